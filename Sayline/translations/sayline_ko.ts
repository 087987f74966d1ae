<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>서버가 HTTP 상태 %1(으)로 응답했습니다</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>아직 이용 가능한 라이브 스트림이 없습니다! 나중에 다시 시도하세요. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[라이브]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>스트림 서비스가 설정되지 않아 여기에는 스트림이 표시되지 않습니다. 로컬 네트워크에서 스트림을 보려면 주최자가 공유한 자막 링크를 웹 브라우저에서 여세요. 예: %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>계속을 탭하면 다음에 동의하는 것으로 간주됩니다:</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>알 수 없는 언어</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium은 이 컴퓨터에서 생성되지 않은 로캘 %1에서 즉시 멈춥니다. 로캘을 생성하거나(sudo dpkg-reconfigure locales) LANG=C.UTF-8로 Sayline을 시작하세요.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>이 컴퓨터가 오프라인이라 모델을 다운로드할 수 없습니다. 인터넷 없이 모델을 사용하려면 convert-model 도구로 체크포인트를 %1 안의 &quot;%2&quot; 폴더로 변환한 다음 다시 선택하세요.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>%1이(가) 있는 디스크가 가득 차서 모델 &quot;%2&quot;을(를) 그곳에 다운로드할 수 없습니다. 디스크 공간을 확보한 다음 모델을 다시 선택하세요.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>%1이(가) 있는 디스크가 가득 차서 모델 &quot;%2&quot;을(를) 그곳에 설치할 수 없습니다. 그곳에 %3이(가) 필요하고 여유 공간은 %4입니다. 그 차이만큼 공간을 확보한 다음 모델을 다시 선택하세요.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>%1이(가) 있는 디스크가 가득 차서 모델 &quot;%2&quot;을(를) 그곳에 설치할 수 없습니다. 그곳에 최소 %3이(가) 필요하고 여유 공간은 %4입니다. 그 차이만큼 공간을 확보한 다음 모델을 다시 선택하세요.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>모델 &quot;%1&quot;의 파일 %2이(가) 모델과 맞지 않거나 읽을 수 없어 모델이 거부되었습니다. 나중에 다시 시도하거나 다른 정확도를 선택하세요.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>모델 &quot;%1&quot;을(를) 설치할 수 없습니다. 폴더에 모델의 일부가 아닌 %2이(가) 있는데, 새 모델에 그 이름이 필요합니다. 폴더 밖으로 옮긴 다음 모델을 다시 선택하세요.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>모델 저장소가 보낸 모델 &quot;%1&quot;의 파일이 목록과 일치하지 않아 거부되었습니다. 나중에 다시 시도하거나 다른 정확도를 선택하세요.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>모델 &quot;%1&quot;을(를) 다운로드하거나 로드할 수 없습니다. 엔진 보고:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>안녕하세요! 제 스트림을 실시간으로 함께 보세요: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>탭하여 확대하고 공유할 수 있는 QR 코드 이미지</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL 연결 대상: </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>이벤트 주최자</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>스트림 호스팅 및 관리</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>참석자</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>기존 스트림에 참여</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>앱 언어 변경</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>앱 언어를 변경하려면 이 항목을 사용하세요</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo 로고</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>세계에서 가장 빠른 전사, 자막 및 번역 도구</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>오늘 어떻게 참여하시나요?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>발표자 언어 변경</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>앱 언어를 변경하려면 이 항목을 사용하세요</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>사용자 지정 번역 길이</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>번역할 최소 글자 수를 입력하세요</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>번역할 최소 입력 길이</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>이 컴퓨터에서는 %2에서 %1(으)로 번역할 수 없습니다.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>설치됨: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>설치할 항목: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>이 언어에서 번역하는 언어 팩이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>응답이 너무 컸습니다.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>모드 전환</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>앱 평가하기</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>이 앱이 마음에 드시나요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Sayline 다운로드 링크</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>안녕하세요! Linux용 Sayline을 다운로드했는데 꼭 한번 써 보셨으면 해요. 여기에서 특별 무료 버전을 설치할 수 있습니다: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>마이크 접근이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>언어 리소스를 다운로드하는 중...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>이 기기에서 지원하지 않는 언어입니다.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>듣는 중...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>인터넷 없이 자막과 번역을 사용하시겠어요?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>실시간 프로젝션 영상에 자막을 표시하려고 하시나요? &apos;정보&apos; 아이콘을 탭하면 URL을 확인하고 설정 방법 튜토리얼 동영상을 볼 수 있어, AV 장비를 인터넷과 완전히 독립적으로 운영할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>인터넷 연결이 오프라인 상태인 것 같습니다.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux 메모리 경고를 받았습니다! 성능을 개선하려면 다른 앱을 닫거나, 정확도가 낮은 AI 모델을 선택하거나, 더 성능이 좋은 기기를 사용하거나, 앱을 다시 시작하세요. `시스템 모니터`에서 다른 애플리케이션이 차지하는 메모리 압력을 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux 메모리가 매우 부족합니다! 성능을 개선하려면 다른 앱을 닫거나, 정확도가 낮은 AI 모델을 선택하거나, 더 성능이 좋은 기기를 사용하거나, 앱을 다시 시작하세요. `시스템 모니터`에서 다른 애플리케이션이 차지하는 메모리 압력을 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>마이크 접근 권한이 허용되지 않았습니다.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>오디오 입력 장치를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>선택한 오디오 장치에 오류가 발생했습니다. 이전 페이지로 돌아가 다른 입력을 선택하거나, 다시 시작한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>녹음을 시작하지 못했습니다: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>마이크 접근 권한이 허용되지 않았습니다. 기기 설정에서 접근을 허용하거나, 앱을 다시 설치하고 반드시 접근을 허용하세요.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>오디오 엔진 시작 오류: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>앱을 종료한 후 다시 열어 보세요. 오류: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP 상태 %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>%1에서 녹음이 끝났습니다: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>기본 입력</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>전사 스트림에서 오류가 발생했습니다: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>이 필드는 음성이 녹음되는 동안 실시간으로 채워집니다</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>속도+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>스트리밍 중지</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>라이브 스트리밍 시작</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>전사 중지</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>전사 시작</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>안녕하세요! 제 스트림을 실시간으로 함께 보세요: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>QR 코드를 탭하면 확대됩니다.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>전사 내용을 탭하면 언제든지 클립보드에 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>로컬 웹페이지 URL:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>로컬 URL로 오프라인 자막을 사용하려면 라우터에 연결하세요</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL을 복사했습니다</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>전사 내용을 복사했습니다</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>이 음성 인식 기능은 사용 중인 언어에서 지원되지 않습니다</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>이 기능을 사용하려면 설정에서 권한을 허용해야 합니다</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>마이크 설정 중</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>오디오 리스너 시작 오류 =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>현재 음성 인식을 사용할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>응답하는 중에 문제가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>이 필드는 음성이 녹음되는 동안 실시간으로 채워집니다</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>자막 표시</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>스트림이 활성/라이브 상태가 아닙니다</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Velmora 컨퍼런스 실시간 자막 앱에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>이 앱에는 3가지 주요 기능이 있습니다:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>컨퍼런스 - 회의실의 스트림에 연결하여 실시간 자막을 받아 보세요</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>음성 - 컨퍼런스에서 경계 없이 다른 사람과 소통하세요</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>텍스트 - VelmoraConf는 사용자 지정 가능한 미리 설정된 문구를 활용해 실시간 전화 통화에서 텍스트를 소리 내어 읽어 주는 유일한 앱입니다</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>빨간색 텍스트는 사용자에게 표시되는 확정된 텍스트입니다.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR 코드를 탭하면 확대됩니다.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>전사 내용을 탭하면 언제든지 클립보드에 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>음성이 감지되지 않으면 앱을 다시 시작해 보세요.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>로컬 URL로 오프라인 자막을 사용하려면 라우터에 연결하세요</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>다섯 번째 번역</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>언어 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL을 복사했습니다</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>초대장을 복사했습니다</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>번역 언어:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>전사 내용</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>전사 내용을 복사했습니다</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>이 기능을 사용하려면 설정에서 권한을 허용해야 합니다</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>기본 기기</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>백업 기기</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>이 기기의 역할</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>최대 재시도 횟수: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>알림 이메일:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>백업 IP 주소:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>필수. 예: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>연결 확인</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>연결에 실패했습니다. 두 기기가 같은 Wi-Fi 네트워크에 연결되어 있는지, 백업 기기에서 로컬 네트워크 공유가 활성화되어 있는지, 두 기기 모두 같은 버전의 앱을 실행 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>확인 안 됨</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>백업 이중화</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>이 기능을 사용하면 라이브 이벤트 중 장애 조치 이중화를 활성화할 수 있습니다. 자막이나 번역이 표시되는 동안 컴퓨터가 비정상 종료되거나 멈추면, 자막 스트림이 자동으로 백업으로 지정한 컴퓨터의 자막과 번역으로 전환됩니다. 이벤트에서 사용할 기기와 동일한 라우터로 미리 이 기능을 테스트해 보세요. Mac에서 비디오 믹싱을 하는 경우 설정 -&gt; 개인정보 보호 및 보안 -&gt; 로컬 네트워크 -&gt; 에서 비디오 믹싱 앱(예: OBS)을 허용해야 할 수 있습니다. 허용한 후에는 비디오 믹싱 앱을 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>백업 장애 조치 이중화</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo 로고</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>이벤트에 Orlendo를 사용해 주셔서 감사합니다!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>도움이 필요하신가요? 이메일이나 전화로 문의하시거나, 고객 포털에서 저희 팀과 실시간으로 채팅하세요.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>지금 전화하기</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>고객 포털</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>두 번째 번역</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>세 번째 번역</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>네 번째 번역</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>언어 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>언어 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>언어 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅활성</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾다운로드</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌실패</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>주최자 전용: 이 링크에는 제어 키가 들어 있습니다. 청중과 공유하지 마세요.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>제어 링크 복사</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>어시스턴트 링크 복사</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>로컬 네트워크에서 자막을 공유할 수 없습니다: 포트 %1을(를) 다른 프로그램이 사용하고 있습니다. 그 프로그램을 닫은 다음 이 화면을 다시 여세요.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>링크를 복사했습니다</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>이 창의 자막은 로컬 네트워크에서 공유되지 않습니다: 이 앱의 다른 창이 이미 포트 %1에서 자막을 공유하고 있습니다. 그 창의 스트림 화면을 나간 다음 이 화면을 다시 여세요.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>새 창(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>로컬 웹페이지 URL:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>아래 버튼을 사용하여 번역할 언어 수를 변경하세요</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>참석자 질문 활성화 </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> 질문 보기</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>사용자 지정 질문 안내 문구. 예: `질문하기`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>참석자 네트워킹 활성화 </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>추가: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>사용자 지정 어휘. 예: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>제거: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>제외할 단어. 예: `모든 비속어`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>인코더 연산 (페이지 다시 시작 필요):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>디코더 연산 (페이지 다시 시작 필요)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>앱 실행 시 바로 스트리밍 시작 </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>발화 언어:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>언어 바꾸기</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>이 버튼은 입력 언어와 출력 언어를 서로 바꿉니다</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>이 필드는 음성이 녹음되는 동안 실시간으로 채워집니다</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>스트리밍 중지</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>라이브 스트리밍 시작</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>전사 중지</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>전사 시작</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>동시 번역 언어 수를 다음으로 줄이기: </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>동시 번역 언어 수를 다음으로 늘리기: </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>전사에 필요한 최소 오디오 길이(초): </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>eagerResults, confirmedWords 및 unconfirmedSegments의 최대 문자 수: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>문자</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD 버퍼 확인 절전: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>청크 전사 실패 시 재시도 횟수(변경 사항을 반영하려면 페이지를 다시 시작해야 함): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>회</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU 및 Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU 및 GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU만</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>주최자</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>새 스트림 만들기</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>입력 장치:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>애플리케이션에서 오디오 입력 장치를 찾을 수 없습니다. 마이크를 연결한 후 애플리케이션을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>스트림 이름 생성</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>스트림 이름:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>온디바이스 AI 전사기</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 온디바이스 AI 사용</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>사용 가능한 공간: %1
500MB 필요, 2GB 권장</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>정확도:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>정확도 선택 가이드</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>사용자 지정 모델</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 초고속 Chrome 번역</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>고급 연산 설정</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>인코더</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>디코더</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>다운로드한 모델 보기</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>모든 모델 삭제</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>기기가 이 모델과 호환되지 않습니다. 더 낮은 정확도를 선택해 보세요.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>AI 전사기 다운로드</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Wi-Fi 연결을 적극 권장합니다</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>이벤트 설명 (선택 사항)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>예: &apos;Corvane Pellinor 기조연설&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>번역 언어:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>라이브 스트림 시작</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>이 기능을 사용하려면 macOS 26 또는 iOS 26이 필요합니다</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>스트림 시작</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>모드 전환</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ 기본: 빠른 다운로드, 매우 작은 크기
⚖️ 표준: 크기, 속도, 정확도의 균형
🚀 향상: 억양까지 정확하게
🌎 다국어: 실시간 언어 전환</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>인터넷 연결 없음</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>온디바이스 AI 모델을 다운로드하려면 인터넷 연결이 필요합니다</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>향상</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>고속</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>다국어</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU만</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>클라우드 스트림 서비스가 설정되지 않았습니다. 자막은 로컬 네트워크에서만 제공됩니다.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>다운로드한 모델:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [디스크 사용량: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>모든 로컬 모델을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>삭제할 수 없음: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>기기에 맞게 최적화하는 중(몇 분 정도 걸릴 수 있음)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1은(는) 이 버전에서 아직 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>스트림 이름: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>설명: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>출력 언어: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>엔진: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>모델 없음</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️번역+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅활성</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾다운로드</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌실패</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>생각 중...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>로컬 웹페이지 URL: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>언어 줄이기</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>언어 늘리기</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>번역 라우팅</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Chrome에서 번역 페이지 열기</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>최신 버전 다운로드: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. 이미 설치되어 있다면 Chrome 브라우저에서 다음 URL로 이동하세요:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>스트림 구성</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>고급 AI 설정</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>어휘 추가 (예: Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>어휘 제거</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>최소 오디오 버퍼: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD 절전: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>발화:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>언어 바꾸기</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>실시간 전사</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>백업 스트리밍 중지</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>스트리밍 중지</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>백업 스트리밍 시작</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>라이브 스트리밍 시작</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>QR 코드 확대</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR 코드를 탭하면 확대됩니다.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>번역 라우팅</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Chrome에서 번역 페이지 열기</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>스트림 구성</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>발화 언어:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>언어 바꾸기</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>번역 언어:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>이 기능을 사용하려면 설정에서 권한을 허용해야 합니다</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>실시간 전사</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>전사 내용을 탭하면 언제든지 클립보드에 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>전사 내용이 여기에 표시됩니다...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>백업 스트리밍 중지</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>스트리밍 중지</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>백업 스트리밍 시작</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>라이브 스트리밍 시작</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>안녕하세요! 제 스트림을 실시간으로 함께 보세요: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>빨간색 텍스트는 사용자에게 표시되는 확정된 텍스트입니다.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR 코드를 탭하면 확대됩니다.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>전사 내용을 탭하면 언제든지 클립보드에 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>음성이 감지되지 않으면 앱을 다시 시작해 보세요.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>로컬 웹페이지 URL: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>로컬 URL로 오프라인 자막을 사용하려면 라우터에 연결하세요</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>최신 버전 다운로드: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. 이미 설치되어 있다면 Chrome 브라우저에서 다음 URL로 이동하세요:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>전사 내용을 복사했습니다</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL을 복사했습니다</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>참석자 질문</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>질문 보기</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>안내 문구. 예: `질문하기`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>참석자 네트워킹</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>실행 시 자동 재시작</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>참석자 질문 허용</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>자동 재시작</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>이 기능을 사용하면 이벤트 중 참석자가 실시간으로 질문할 수 있습니다. 스트리밍 중에 활성화하면 사용자 지정 스트림 페이지의 메뉴에 추가 옵션이 표시되어, 사용자가 이름을 선택적으로 입력하고 질문할 수 있습니다. 질문은 &apos;질문 보기&apos; 버튼을 탭하여 본인 또는 주최자만 안전하게 볼 수 있습니다. 텍스트 필드를 사용해 버튼 이름을 &apos;기도 요청&apos;이나 &apos;퀴즈 답변&apos; 등으로 바꿀 수도 있습니다.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>자막/번역을 스트리밍하는 도중 컴퓨터가 실수로 재시작되거나 종료된 경우 또는 앱이 비정상 종료된 경우, 이 옵션이 선택되어 있으면 앱을 다시 열 때 자동으로 전사가 시작됩니다. 앱을 자동으로 다시 여는 기능은 &apos;도움말&apos;을 통해 고객 서비스에 문의하셔야만 이용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌번역 실패</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
