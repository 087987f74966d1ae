<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Switch Modes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi! I downloaded VelmoraConf- the Tindral for iPhones and I really think you should check it out. You can install a special free version through here: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `Activity Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `Activity Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <comment>Default Error Message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions for Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions for Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
