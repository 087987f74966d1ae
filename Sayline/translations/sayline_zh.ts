<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>服务器返回了 HTTP 状态 %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>暂无可用的直播流！请稍后再试。 </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[直播]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>尚未设置直播服务，因此这里没有列出直播。要在本地网络上观看直播，请在网页浏览器中打开主办方分享的字幕链接，例如 %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>点按“继续”即表示您同意我们的</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>未知语言</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium 在此计算机未生成的区域设置 %1 下会立即停止。请生成该区域设置（sudo dpkg-reconfigure locales），或使用 LANG=C.UTF-8 启动 Sayline。</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>这台电脑处于离线状态，因此无法下载模型。要在没有互联网的情况下使用模型，请用 convert-model 工具将其检查点转换到 %1 中的“%2”文件夹，然后再次选择它。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>存放 %1 的磁盘已满，因此无法将模型“%2”下载到那里。请先在该磁盘上释放一些空间，然后再次选择该模型。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>存放 %1 的磁盘已满，因此无法将模型“%2”安装到那里：那里需要 %3，可用空间为 %4。请在该磁盘上释放相差的空间，然后再次选择该模型。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>存放 %1 的磁盘已满，因此无法将模型“%2”安装到那里：那里至少需要 %3，可用空间为 %4。请在该磁盘上释放相差的空间，然后再次选择该模型。</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>模型“%1”的文件 %2 与模型不符或无法读取，因此该模型已被拒绝。请稍后重试，或选择其他精度。</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>无法安装模型“%1”：其文件夹中有 %2，它不属于该模型，但新模型需要这个名称。请将它移出该文件夹，然后重新选择该模型。</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>模型仓库发送的模型“%1”的一个文件与其清单不符，因此已被拒绝。请稍后重试，或选择其他精度。</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>无法下载或加载模型“%1”。引擎报告:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>您好！欢迎实时关注我的直播流: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>活动</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>可点按放大并分享的二维码图片</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>网址指向 </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>活动组织者</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>主持和管理直播流</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>加入现有直播流</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>更改应用语言</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>使用此项更改应用的语言</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo 标志</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>全球最快的转写、字幕和翻译工具</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>您今天以什么身份加入？</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>更改演讲者语言</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>使用此项更改应用的语言</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>自定义翻译长度</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>请输入需要翻译的最少字符数</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>最小输入翻译长度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>此电脑无法将%2翻译为%1。</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>已安装：%1。</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>待安装：%1。</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>没有语言包能从此语言翻译。</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>回复过大。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>切换模式</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>为应用评分</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>您喜欢这个应用吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>不</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Sayline 下载链接</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>嗨！我下载了 Linux 版的 Sayline，真心推荐你试试。你可以通过这里安装特别免费版: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>麦克风访问被拒绝。</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>正在下载语言资源...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>此设备不支持该语言。</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>正在聆听...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>无需联网即可使用字幕和翻译？</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>想在现场投影视频上显示字幕吗？您可以点按“信息”图标获取网址，并观看设置教程视频，让您的音视频设备完全不依赖互联网</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>互联网连接似乎已断开。</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>收到 Linux 内存警告！请关闭其他应用、选择准确度较低的 AI 模型、使用性能更强的设备，或重启应用以提升性能。您可以打开`系统监视器`查看其他应用程序占用的内存压力。</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux 内存严重不足！请关闭其他应用、选择准确度较低的 AI 模型、使用性能更强的设备，或重启应用以提升性能。您可以打开`系统监视器`查看其他应用程序占用的内存压力。</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>未获得麦克风访问权限。</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>未找到音频输入设备。</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>所选音频设备出错。请返回上一页选择其他输入设备，或重启后重试。</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>无法开始录音: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>未获得麦克风访问权限。请前往设备设置授予访问权限，或重新安装应用并确保授予权限。</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>启动音频引擎出错: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>请尝试退出应用后重新打开。错误: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP 状态 %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>来自%1的录音已结束：%2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>默认输入</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>转录流出错: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>录制语音时，此字段会实时填充</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>速度+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>开始实时直播</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>停止转写</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>开始转写</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>您好！欢迎实时关注我的直播流: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>点按二维码即可放大。</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>随时点按转写文本即可将其复制到剪贴板。</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>本地网页网址:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>要通过本地网址启用离线字幕，请连接到路由器</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>网址已成功复制</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>转写文本已成功复制</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>此语音识别功能不支持您的语言</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>要使用此功能，您需要在设置中授予权限</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>正在设置麦克风</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>启动音频监听器出错 =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>语音识别当前繁忙，请稍后再试。</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>响应时出现问题</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>录制语音时，此字段会实时填充</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>显示字幕</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>直播流未处于活动/直播状态</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>欢迎使用 Velmora 会议实时字幕应用</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>此应用有 3 项主要功能:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>会议 - 连接会议室中的直播流，获取实时字幕</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>语音 - 在会议中与他人无障碍交流</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>文字 - VelmoraConf 是唯一一款能借助可自定义的预设短语，在实时电话通话中朗读文字的应用</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>红色文字是已确认并向用户显示的文本。</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>点按二维码即可放大。</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>随时点按转写文本即可将其复制到剪贴板。</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>如果未检测到语音，请尝试重启应用。</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>要通过本地网址启用离线字幕，请连接到路由器</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>第五种翻译</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>语言 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>网址已成功复制</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>邀请已成功复制</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>翻译为:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>转写文本</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>转写文本已成功复制</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>要使用此功能，您需要在设置中授予权限</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>主设备</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>备用设备</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>此设备的角色</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>最大重试次数: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>通知邮箱:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>备用设备 IP 地址:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>必填。例如: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>检查连接</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>连接失败。请确保两台设备连接到同一 Wi-Fi 网络，备用设备已启用本地网络共享，并且两台设备运行相同版本的应用。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>备用冗余</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>此功能可在现场活动期间启用故障转移冗余：当字幕或翻译正在显示时，如果电脑崩溃或卡死，字幕直播流将自动切换为使用您指定的备用电脑提供的字幕和翻译。请务必提前在活动中将使用的设备上、通过同一台路由器测试此功能。如果您使用 Mac 进行视频混合，可能需要前往 设置 -&gt; 隐私与安全性 -&gt; 本地网络 -&gt; 允许视频混合应用（如 OBS）。允许后，您需要重启视频混合应用。</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>备用故障转移冗余</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo 标志</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>感谢您在活动中试用 Orlendo！</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>需要帮助？请给我们发邮件或致电，或打开客户门户与我们的团队实时聊天。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>立即致电</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>客户门户</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>第二种翻译</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>第三种翻译</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>第四种翻译</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>语言 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>语言 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>语言 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅已启用</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾下载</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌失败</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>仅限组织者：这些链接包含控制密钥。请勿与观众分享。</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>复制控制链接</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>复制助手链接</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>字幕未在本地网络共享：端口 %1 正被另一个程序使用。请关闭该程序，然后重新打开此屏幕。</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>链接已成功复制</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>此窗口的字幕未在本地网络共享：此应用的另一个窗口已在端口 %1 上共享其字幕。请离开那里的直播屏幕，然后重新打开此屏幕。</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>新建窗口(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>本地网页网址:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>使用下方按钮更改要翻译的语言数量</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>为参会者启用提问 </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> 查看提问</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>自定义提问提示语。例如: `提个问题`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>为参会者启用社交联络 </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>添加: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>自定义词汇。例如: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>移除: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>不想要的词语。例如: `任何脏话`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>编码器计算（需要重新加载页面）:</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>解码器计算（需要重新加载页面）</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>应用启动时立即开始直播 </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单元</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>演讲语言:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>互换语言</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>此按钮可互换输入和输出语言</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>录制语音时，此字段会实时填充</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>开始实时直播</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>停止转写</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>开始转写</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>将同时翻译的语言数量减少到 </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>将同时翻译的语言数量增加到 </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>转写所需的最短音频秒数: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>eagerResults、confirmedWords 和 unconfirmedSegments 中的最大字符数: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字符</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD 缓冲检查休眠: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>分块转写失败时的重试次数（需重启页面才能生效）: </translation>
    </message>
    <message>
        <source>times</source>
        <translation>次</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU 和神经网络引擎</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU 和 GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>仅 CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>组织者</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>创建新直播流</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>输入设备:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>应用程序找不到任何音频输入设备。请连接麦克风并重启应用程序。</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>更改名称</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>生成直播流名称</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>直播流名称:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>设备端 AI 转写器</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 使用设备端 AI</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>可用空间: %1
需要 500 MB，建议 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>准确度:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>准确度选择指南</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>自定义模型</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 超快速 Chrome 翻译</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>高级计算设置</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单元</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>查看已下载的模型</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>删除所有模型</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>设备与此模型不兼容。请尝试较低的准确度。</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>下载 AI 转写器</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>强烈建议使用 Wi-Fi 连接</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>活动描述（可选）</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>例如 “Corvane Pellinor 的主题演讲”</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>翻译为:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>开始直播</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>此功能需要 macOS 26 或 iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>开始直播流</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>切换模式</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ 基础: 下载快，体积小
⚖️ 标准: 兼顾大小、速度和准确度
🚀 增强: 口音识别更准确
🌎 多语言: 实时切换语言</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>无互联网连接</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>下载设备端 AI 模型需要连接互联网</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多语言</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>仅 CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>未设置云端直播服务：字幕仅在本地网络中提供。</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>已下载的模型:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [磁盘占用: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>已删除所有本地模型。</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>无法删除: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>正在针对设备进行优化（可能需要几分钟）...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>此版本暂不支持 %1。</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>直播流名称: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>描述: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>输出语言: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>引擎: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>无模型</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️翻译+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅已启用</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾下载</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌失败</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>思考中...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>本地网页网址: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>减少语言</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>更多语言</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>翻译路由</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 在 Chrome 中打开翻译页面</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>从以下地址下载最新版本 </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. 如果您已安装，请在 Chrome 浏览器中打开此网址:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>无法打开 Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>直播流配置</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>高级 AI 设置</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>添加词汇（例如 Joren）</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>移除词汇</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>最小音频缓冲: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD 休眠: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>演讲:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>互换语言</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>实时转写</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>停止备用直播</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>开始备用直播</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>开始实时直播</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>放大二维码</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>点按二维码即可放大。</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>翻译路由</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 在 Chrome 中打开翻译页面</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>直播流配置</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>演讲语言:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>互换语言</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>翻译为:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>要使用此功能，您需要在设置中授予权限</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>实时转写</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>随时点按转写文本即可将其复制到剪贴板。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>转写内容将显示在这里...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>无法打开 Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>停止备用直播</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>开始备用直播</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>开始实时直播</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>您好！欢迎实时关注我的直播流: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>红色文字是已确认并向用户显示的文本。</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>点按二维码即可放大。</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>随时点按转写文本即可将其复制到剪贴板。</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>如果未检测到语音，请尝试重启应用。</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>本地网页网址: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>要通过本地网址启用离线字幕，请连接到路由器</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>从以下地址下载最新版本 </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. 如果您已安装，请在 Chrome 浏览器中打开此网址:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>转写文本已成功复制</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>网址已成功复制</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>参会者提问</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>查看提问</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>提示语。例如: `提个问题`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>参会者社交联络</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>启动时自动重新开始</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>允许参会者提问</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>自动重启</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>您可以使用此功能，让参会者在活动期间实时提问。在直播时启用此功能后，您自定义的直播流页面菜单中会显示一个额外选项，用户可以在其中提问，姓名可选填。只有您或组织者可以通过点按“查看提问”按钮安全地查看这些问题。您还可以使用文本框将该按钮重命名为“代祷请求”或“知识问答回复”等。</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>如果您正在直播字幕/翻译时电脑意外重启/关机，或应用崩溃，而此选项已勾选，则应用重新打开后将自动开始转写。自动重新打开应用的功能仅可通过“帮助”联系我们的客户服务获得。</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌翻译失败</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
