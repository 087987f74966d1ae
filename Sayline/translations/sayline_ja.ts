<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>サーバーは HTTP ステータス %1 で応答しました</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>ライブストリームはまだありません。しばらくしてからもう一度お試しください。 </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[ライブ]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>配信サービスが設定されていないため、ここには配信が表示されません。ローカルネットワークで配信を見るには、主催者が共有する字幕リンクをウェブブラウザーで開いてください。例: %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>「続行」をタップすると、次に同意したものとみなされます:</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>不明な言語</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium は、このコンピューターで生成されていないロケール %1 ではすぐに停止します。ロケールを生成する (sudo dpkg-reconfigure locales) か、LANG=C.UTF-8 で Sayline を起動してください。</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>このコンピューターはオフラインのため、モデルをダウンロードできません。インターネットなしでモデルを使うには、convert-model ツールでチェックポイントを %1 内のフォルダー「%2」に変換し、もう一度選択してください。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>%1 があるディスクがいっぱいのため、モデル「%2」をそこにダウンロードできません。ディスクの空き領域を増やしてから、もう一度モデルを選択してください。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>%1 があるディスクがいっぱいのため、モデル「%2」をそこにインストールできません。そこに %3 が必要で、空きは %4 です。その差の分だけ空き領域を増やしてから、もう一度モデルを選択してください。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>%1 があるディスクがいっぱいのため、モデル「%2」をそこにインストールできません。そこに少なくとも %3 が必要で、空きは %4 です。その差の分だけ空き領域を増やしてから、もう一度モデルを選択してください。</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>モデル「%1」のファイル %2 がモデルに合わないか読み取れないため、モデルは拒否されました。後でもう一度試すか、別の精度を選択してください。</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>モデル「%1」をインストールできません。そのフォルダーにはモデルの一部ではない %2 がありますが、新しいモデルにはその名前が必要です。フォルダーの外に移動してから、もう一度モデルを選択してください。</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>モデルリポジトリから送られたモデル「%1」のファイルが一覧と一致しなかったため、拒否されました。後でもう一度試すか、別の精度を選択してください。</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>モデル「%1」をダウンロードまたは読み込みできませんでした。エンジンからの報告:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>こんにちは！私のストリームをリアルタイムでご覧ください: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>タップして拡大し共有できる QR コードの画像</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL のリンク先: </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>イベント主催者</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>ストリームを主催・管理</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>既存のストリームに参加</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>アプリの言語を変更</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>アプリの言語を変更するにはこちらを使用します</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo ロゴ</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>世界最速の文字起こし・字幕・翻訳ツール</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>本日はどの立場で参加されますか？</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>話者の言語を変更</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>アプリの言語を変更するにはこちらを使用します</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>カスタム翻訳サイズ</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>翻訳する最小文字数を入力してください</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>翻訳する入力の最小文字数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>このコンピューターでは %2 から %1 に翻訳できません。</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>インストール済み: %1。</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>インストールするもの: %1。</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>この言語から翻訳できる言語パックはありません。</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>応答が大きすぎました。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>モードを切り替え</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>アプリを評価</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>このアプリは気に入りましたか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Sayline ダウンロードリンク</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>こんにちは！Linux 向けの Sayline をダウンロードしました。ぜひ試してみてください。こちらから特別な無料版をインストールできます: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>マイクへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>言語アセットをダウンロードしています...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>この言語はこのデバイスではサポートされていません。</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>聞き取り中...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>インターネットなしで字幕と翻訳を使いますか？</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>ライブ投影映像に字幕を表示しますか？「情報」アイコンをタップすると URL を取得でき、設定方法のチュートリアル動画もご覧いただけます。これにより、AV 設備をインターネットから完全に独立させることができます</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>インターネット接続がオフラインのようです。</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux のメモリ警告を受信しました！パフォーマンスを改善するには、他のアプリを閉じるか、精度の低い AI モデルを選択するか、より高性能なデバイスを使用するか、アプリを再起動してください。`システムモニター` で、他のアプリケーションによるメモリプレッシャーを確認できます。</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux のメモリが極端に不足しています！パフォーマンスを改善するには、他のアプリを閉じるか、精度の低い AI モデルを選択するか、より高性能なデバイスを使用するか、アプリを再起動してください。`システムモニター` で、他のアプリケーションによるメモリプレッシャーを確認できます。</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>マイクへのアクセスが許可されませんでした。</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>オーディオ入力デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>選択したオーディオデバイスでエラーが発生しました。前のページに戻って別の入力を選択するか、再起動してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>録音を開始できませんでした: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>マイクへのアクセスが許可されませんでした。デバイスの設定でアクセスを許可するか、アプリを再インストールして必ずアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>オーディオエンジンの起動エラー: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>アプリを終了して、もう一度開いてください。エラー: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP ステータス %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>%1 からの録音が終了しました: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>既定の入力</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>文字起こしストリームでエラーが発生しました: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>このフィールドは、音声の録音中にリアルタイムで入力されます</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>速度+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>配信を停止</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>ライブ配信を開始</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>文字起こしを停止</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>文字起こしを開始</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>こんにちは！私のストリームをリアルタイムでご覧ください: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>QR コードをタップすると拡大します。</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>文字起こしをタップすると、いつでもクリップボードにコピーできます。</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>ローカル Web ページの URL:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>ローカル URL を使ってオフラインで字幕を表示するには、ルーターに接続してください</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL をコピーしました</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>文字起こしをコピーしました</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>お使いの言語では、この音声認識機能はご利用いただけません</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>この機能を使用するには、設定で権限を許可する必要があります</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>マイクを設定しています</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>オーディオリスナーの起動エラー =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>現在、音声認識を利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>応答中に問題が発生しました</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>このフィールドは、音声の録音中にリアルタイムで入力されます</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>字幕を表示</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>ストリームはアクティブ/ライブではありません</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Velmora のカンファレンス ライブ字幕アプリへようこそ</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>このアプリには 3 つの主な機能があります:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>カンファレンス - 会議室のストリームに接続してライブ字幕を表示します</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>スピーチ - カンファレンスで誰とでも垣根なくコミュニケーション</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>テキスト - VelmoraConf は、カスタマイズ可能な定型フレーズを使って、通話中にテキストを読み上げられる唯一のアプリです</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>赤色のテキストは、ユーザーに表示される確定済みのテキストです。</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR コードをタップすると拡大します。</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>文字起こしをタップすると、いつでもクリップボードにコピーできます。</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>音声が検出されない場合は、アプリを再起動してみてください。</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>ローカル URL を使ってオフラインで字幕を表示するには、ルーターに接続してください</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>5 番目の翻訳</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>言語 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL をコピーしました</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>招待をコピーしました</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>翻訳先:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>文字起こしをコピーしました</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>この機能を使用するには、設定で権限を許可する必要があります</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>メインデバイス</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>バックアップデバイス</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>このデバイスの役割</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>最大再試行回数: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>通知用メールアドレス:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>バックアップの IP アドレス:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>必須。例: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>接続を確認</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>接続に失敗しました。両方のデバイスが同じ Wi-Fi ネットワークに接続され、バックアップデバイスでローカルネットワーク共有が有効になっており、両方で同じバージョンのアプリが実行されていることを確認してください。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>バックアップ冗長化</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>この機能を使用すると、ライブイベント中のフェイルオーバー冗長化を有効にできます。字幕や翻訳の表示中にコンピューターがクラッシュまたはフリーズした場合、字幕のストリームは自動的に、バックアップとして割り当てたコンピューターの字幕と翻訳に切り替わります。イベントで使用するデバイスと同じルーターを使って、事前にこの機能をお試しください。Mac で映像のミキシングを行っている場合は、[設定] -&gt; [プライバシーとセキュリティ] -&gt; [ローカルネットワーク] -&gt; で、映像ミキシングアプリ (OBS など) を許可する必要がある場合があります。許可した後は、映像ミキシングアプリを再起動してください。</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>バックアップによるフェイルオーバー冗長化</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo ロゴ</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>イベントで Orlendo をお試しいただきありがとうございます！</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>お困りですか？メールやお電話でご連絡いただくか、カスタマーポータルを開いてチームとライブチャットでお話しください。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>今すぐ電話</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>カスタマーポータル</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>2 番目の翻訳</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>3 番目の翻訳</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>4 番目の翻訳</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>言語 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>言語 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>言語 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅有効</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾ダウンロード</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌失敗</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>主催者専用：これらのリンクには制御キーが含まれています。聴衆と共有しないでください。</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>コントロールリンクをコピー</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>アシスタントリンクをコピー</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>字幕をローカルネットワークで共有できません: ポート %1 は別のプログラムが使用しています。そのプログラムを閉じてから、この画面を開き直してください。</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>リンクをコピーしました</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>このウィンドウの字幕はローカルネットワークで共有できません: このアプリの別のウィンドウがすでにポート %1 で字幕を共有しています。そちらの配信画面を閉じてから、この画面を開き直してください。</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>新しいウィンドウ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>ローカル Web ページの URL:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>下のボタンで翻訳先の言語数を変更できます</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>参加者からの質問を有効にする </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> 質問を表示</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>カスタム質問プロンプト。例: `質問する`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>参加者のネットワーキングを有効にする </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>追加: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>カスタム語彙。例: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>削除: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>除外したい単語。例: `不適切な言葉`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>エンコーダーの計算処理 (ページの再読み込みが必要):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>デコーダーの計算処理 (ページの再読み込みが必要)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>アプリ起動時にすぐに配信を開始 </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>ユニット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>話す言語:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>言語を入れ替え</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>このボタンで入力言語と出力言語を入れ替えます</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>このフィールドは、音声の録音中にリアルタイムで入力されます</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>配信を停止</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>ライブ配信を開始</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>文字起こしを停止</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>文字起こしを開始</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>同時翻訳する言語の数を次に減らす: </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>同時翻訳する言語の数を次に増やす: </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>文字起こしに必要な音声の最小秒数: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>eagerResults、confirmedWords、unconfirmedSegments の最大文字数: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD バッファー確認のスリープ: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>チャンクの文字起こしに失敗したときの再試行回数 (変更を反映するにはページの再起動が必要です): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>回</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU と Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU と GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU のみ</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>主催者</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>新しいストリームを作成</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>入力デバイス:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>オーディオ入力デバイスが見つかりません。マイクを接続して、アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>ストリーム名を生成</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>ストリーム名:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>オンデバイス AI 文字起こし</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 オンデバイス AI を使用</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>空き容量: %1
500 MB 必要、2 GB 推奨</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>精度:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>精度の選び方ガイド</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>カスタムモデル</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 超高速 Chrome 翻訳</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>計算処理の詳細設定</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>エンコーダー</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>デコーダー</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>ユニット</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>ダウンロード済みのモデルを表示</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>すべてのモデルを削除</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>このデバイスはこのモデルに対応していません。より低い精度をお試しください。</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>AI 文字起こしをダウンロード</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Wi-Fi 接続を強くお勧めします</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>イベントの説明 (任意)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>例: 「Corvane Pellinor による基調講演」</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>翻訳先:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>ライブストリームを開始</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>この機能を使用するには macOS 26 または iOS 26 が必要です</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>ストリームを開始</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>モードを切り替え</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ ベーシック: すばやくダウンロード、最小サイズ
⚖️ スタンダード: サイズ、速度、精度のバランス
🚀 エンハンスト: なまりにも強い高精度
🌎 多言語: リアルタイムで言語を切り替え</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>インターネットに接続されていません</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>オンデバイス AI モデルをダウンロードするにはインターネット接続が必要です</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>ベーシック</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>エンハンスト</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多言語</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU のみ</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>クラウド配信サービスが設定されていません。字幕はローカルネットワーク内でのみ配信されます。</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>ダウンロード済みのモデル:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [ディスク上: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>すべてのローカルモデルを削除しました。</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>デバイス向けに最適化しています (数分かかる場合があります)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 はこのバージョンではまだご利用いただけません。</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>ストリーム名: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>説明: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>出力言語: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>エンジン: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>モデルなし</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️翻訳+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅有効</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾ダウンロード</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌失敗</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>考え中...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>ローカル Web ページの URL: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>言語を減らす</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>言語を増やす</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>翻訳のルーティング</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Chrome で翻訳ページを開く</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>最新バージョンのダウンロード先: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. すでにインストール済みの場合は、Chrome ブラウザで次の URL を開いてください:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome を開けませんでした</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>ストリームの設定</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>AI の詳細設定</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>語彙を追加 (例: Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>語彙を削除</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>最小オーディオバッファー: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD スリープ: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>話者:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>言語を入れ替え</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>ライブ文字起こし</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>バックアップ配信を停止</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>配信を停止</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>バックアップ配信を開始</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>ライブ配信を開始</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>QR コードを拡大</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR コードをタップすると拡大します。</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>翻訳のルーティング</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Chrome で翻訳ページを開く</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>ストリームの設定</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>話す言語:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>言語を入れ替え</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>翻訳先:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>この機能を使用するには、設定で権限を許可する必要があります</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>ライブ文字起こし</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>文字起こしをタップすると、いつでもクリップボードにコピーできます。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>ここに文字起こしが表示されます...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome を開けませんでした</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>バックアップ配信を停止</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>配信を停止</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>バックアップ配信を開始</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>ライブ配信を開始</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>こんにちは！私のストリームをリアルタイムでご覧ください: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>赤色のテキストは、ユーザーに表示される確定済みのテキストです。</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR コードをタップすると拡大します。</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>文字起こしをタップすると、いつでもクリップボードにコピーできます。</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>音声が検出されない場合は、アプリを再起動してみてください。</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>ローカル Web ページの URL: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>ローカル URL を使ってオフラインで字幕を表示するには、ルーターに接続してください</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>最新バージョンのダウンロード先: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. すでにインストール済みの場合は、Chrome ブラウザで次の URL を開いてください:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>文字起こしをコピーしました</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL をコピーしました</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>参加者からの質問</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>質問を表示</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>プロンプト。例: `質問する`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>参加者のネットワーキング</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>起動時に自動再開</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>参加者からの質問を受け付ける</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>自動再起動</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>この機能を使用すると、イベント中に参加者がリアルタイムで質問できるようになります。配信中に有効にすると、カスタマイズしたストリームページのメニューに追加のオプションが表示され、ユーザーは名前を任意で添えて質問できます。質問は、「質問を表示」ボタンをタップすることで、あなたまたは主催者のみが安全に閲覧できます。このボタンの名前は、テキストフィールドで「祈りのリクエスト」や「クイズの回答」などに変更することもできます。</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>字幕や翻訳の配信中に、コンピューターが誤って再起動またはシャットダウンした場合、あるいはアプリがクラッシュした場合でも、このオプションがオンになっていれば、アプリを再度開いたときに自動的に文字起こしが始まります。アプリを自動的に再度開く機能は、「ヘルプ」からカスタマーサービスを通じてのみご利用いただけます。</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌翻訳に失敗しました</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
