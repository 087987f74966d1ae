<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Serveri u përgjigj me statusin HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Ende nuk ka transmetime drejtpërdrejt të disponueshme! Provoni përsëri më vonë. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[DREJTPËRDREJT]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EVENTET</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Nuk është konfiguruar asnjë shërbim transmetimi, ndaj këtu nuk listohen transmetime. Për të ndjekur një transmetim në rrjetin tuaj lokal, hapni në shfletues lidhjen e titrave që ndan organizatori, për shembull %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Duke prekur „Vazhdo”, ju pranoni dokumentin tonë</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politika e privatësisë</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Gjuhë e panjohur</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium ndalon menjëherë me lokalitetin %1, të cilin ky kompjuter nuk e ka gjeneruar. Gjenerojeni (sudo dpkg-reconfigure locales) ose nisni Sayline me LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Ky kompjuter nuk është i lidhur, prandaj modeli nuk mund të shkarkohet. Për të përdorur një model pa internet, konvertoni checkpoint-in e tij me mjetin convert-model në dosjen &quot;%2&quot; te %1, pastaj zgjidheni përsëri.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Disku që mban %1 është plot, prandaj modeli &quot;%2&quot; nuk mund të shkarkohet atje. Lironi pak hapësirë në të, pastaj zgjidheni përsëri modelin.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Disku që mban %1 është plot, prandaj modeli &quot;%2&quot; nuk mund të instalohet atje: i duhen %3 atje, dhe të lira janë %4. Lironi diferencën në të, pastaj zgjidheni përsëri modelin.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Disku që mban %1 është plot, prandaj modeli &quot;%2&quot; nuk mund të instalohet atje: i duhen të paktën %3 atje, dhe të lira janë %4. Lironi diferencën në të, pastaj zgjidheni përsëri modelin.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Skedari %2 i modelit &quot;%1&quot; nuk i përshtatet modelit ose nuk mund të lexohet, prandaj modeli u refuzua. Provoni përsëri më vonë ose zgjidhni një saktësi tjetër.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Modeli „%1” nuk mund të instalohet: dosja e tij përmban %2, që nuk është pjesë e modelit, por modeli i ri ka nevojë për këtë emër. Zhvendoseni jashtë dosjes, pastaj zgjidhni sërish modelin.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Një skedar i modelit &quot;%1&quot; që dërgoi depoja e modeleve nuk përputhej me listën e saj, prandaj u refuzua. Provoni përsëri më vonë ose zgjidhni një saktësi tjetër.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Modeli &quot;%1&quot; nuk mund të shkarkohej ose të ngarkohej. Motori raporton:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Përshëndetje! Ndiqeni transmetimin tim në kohë reale në: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Eventet</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Informacion</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Imazhi i kodit QR që mund ta ndani – prekeni për ta zmadhuar</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL-ja të çon te </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Organizator eventi</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Organizoni dhe menaxhoni transmetime</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Pjesëmarrës</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Bashkohu me një transmetim ekzistues</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Ndrysho gjuhën e aplikacionit</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Përdoreni këtë për të ndryshuar gjuhën e aplikacionit</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logoja e Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Mjeti më i shpejtë në botë për transkriptim, titrim dhe përkthim</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Si po merrni pjesë sot?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Ndrysho gjuhën e folësit</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Përdoreni këtë për të ndryshuar gjuhën e aplikacionit</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Madhësi e personalizuar e përkthimit</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Shkruani numrin minimal të karaktereve që dëshironi të përkthehen</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Gjatësia minimale e tekstit për përkthim</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 nuk mund të përkthehet nga %2 në këtë kompjuter.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Të instaluara: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Për t&apos;u instaluar: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Asnjë paketë gjuhe nuk përkthen nga kjo gjuhë.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Përgjigjja ishte shumë e madhe.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Kërkesës i mbaroi koha.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Ndrysho modalitetin</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Ndaj</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Vlerësoni aplikacionin</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Ju pëlqen ky aplikacion?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Jo</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Lidhja e shkarkimit të Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopjo</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMACION</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Përshëndetje! Shkarkova Sayline për Linux dhe mendoj vërtet se duhet ta provoni. Mund të instaloni një version të veçantë falas këtu: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Qasja në mikrofon u refuzua.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Po shkarkohen burimet gjuhësore...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Gjuha nuk mbështetet në këtë pajisje.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Po dëgjoj...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Titra dhe përkthime pa internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Dëshironi të shfaqni titra në një video të projektuar drejtpërdrejt? Prekni ikonën „Informacion” për të marrë URL-në dhe për të parë një video udhëzuese se si ta konfiguroni, në mënyrë që pajisjet tuaja AV të jenë plotësisht të pavarura nga interneti</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Duket se nuk ka lidhje interneti.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>U mor paralajmërim për memorien në Linux! Mbyllni aplikacionet e tjera, zgjidhni një model AI më pak të saktë, përdorni një pajisje më të fuqishme ose riniseni aplikacionin për performancë më të mirë. Hapni `Monitori i sistemit` për të parë ngarkesën e memories nga aplikacionet e tjera.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Memoria në Linux është në nivel kritik! Mbyllni aplikacionet e tjera, zgjidhni një model AI më pak të saktë, përdorni një pajisje më të fuqishme ose riniseni aplikacionin për performancë më të mirë. Hapni `Monitori i sistemit` për të parë ngarkesën e memories nga aplikacionet e tjera.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Qasja në mikrofon nuk u lejua.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nuk u gjet asnjë pajisje hyrëse audio.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Ndodhi një gabim me pajisjen audio të zgjedhur. Kthehuni te faqja e mëparshme dhe zgjidhni një hyrje tjetër, ose riniseni dhe provoni përsëri.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Nisja e regjistrimit dështoi: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Qasja në mikrofon nuk u lejua. Shkoni te cilësimet e pajisjes dhe jepni qasje, ose riinstaloni aplikacionin dhe sigurohuni që qasja është e lejuar.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Gabim gjatë nisjes së motorit audio: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Provoni ta mbyllni aplikacionin dhe ta hapni përsëri. Gabim: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Statusi HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Kërkesës i mbaroi koha.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Regjistrimi nga %1 përfundoi: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>hyrja e parazgjedhur</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Gabim në rrjedhën e transkriptimit: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Kjo fushë plotësohet në kohë reale ndërsa regjistrohet zëri</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Ndaj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopjo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Shpejtësi+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Rinis</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacion</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Ndalo transmetimin</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Nis transmetimin drejtpërdrejt</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Ndalo transkriptimin</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Nis transkriptimin</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Këshilla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Përshëndetje! Ndiqeni transmetimin tim në kohë reale në: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Prekni kodin QR për ta zmadhuar.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Prekni transkriptimin për ta kopjuar në kujtesën e fragmenteve në çdo kohë.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL-ja e faqes lokale:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Për të aktivizuar titrat jashtë linje me një URL lokale, lidhuni me një ruter</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-ja u kopjua</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkriptimi u kopjua</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Ky funksion i njohjes së të folurit nuk është i disponueshëm në gjuhën tuaj</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Që ky funksion të punojë, duhet të jepni leje te cilësimet</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Po konfigurohet mikrofoni</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Gabim gjatë nisjes së dëgjimit audio =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Njohja nuk është e disponueshme tani. Provoni përsëri pas pak.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problem gjatë marrjes së përgjigjes</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Kjo fushë plotësohet në kohë reale ndërsa regjistrohet zëri</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ndalo</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Shfaq titrat</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Madhësia e shkronjave</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Transmetimi nuk është aktiv / drejtpërdrejt</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Mirë se vini në aplikacionin e Velmora për titrim të drejtpërdrejtë në konferenca</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Ky aplikacion ka 3 funksione kryesore:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Konferencë - lidhuni me transmetimet në sallat e konferencës për të marrë titrat drejtpërdrejt</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Të folurit - komunikoni me të tjerët në konferencë pa kufij</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Tekst - VelmoraConf është i vetmi aplikacion që mund të lexojë tekst me zë gjatë telefonatave tuaja të drejtpërdrejta, i ndihmuar nga fraza të paracaktuara që mund t&apos;i personalizoni</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Rinis</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Teksti me ngjyrë të kuqe është teksti i konfirmuar që u shfaqet përdoruesve.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Prekni kodin QR për ta zmadhuar.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Prekni transkriptimin për ta kopjuar në kujtesën e fragmenteve në çdo kohë.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Nëse nuk zbulohet të folur, provoni ta rinisni aplikacionin.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Për të aktivizuar titrat jashtë linje me një URL lokale, lidhuni me një ruter</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Këshilla</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Udhëzues</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Përkthimi i pestë</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Gjuha 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Ndaj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopjo</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-ja u kopjua</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Ftesa u kopjua</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Përkthe në:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkriptimi</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkriptimi u kopjua</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Që ky funksion të punojë, duhet të jepni leje te cilësimet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesazh</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Pajisja kryesore</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Pajisja rezervë</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Roli i kësaj pajisjeje</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Maks. i riprovave: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Email për njoftime:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opsionale</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Adresa IP e pajisjes rezervë:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>E detyrueshme. P.sh.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Kontrollo lidhjen</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Lidhja dështoi. Sigurohuni që të dyja pajisjet të jenë në të njëjtin rrjet Wi-Fi, që pajisja rezervë të ketë aktivizuar ndarjen në rrjetin lokal dhe që të dyja të përdorin të njëjtin version të aplikacionit.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Po kontrollohet</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>I pakontrolluar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Lidhur</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Dështoi</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Tepricë rezervë</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Ky funksion mund të përdoret për të aktivizuar tepricën rezervë për rastet e dështimit gjatë eventeve drejtpërdrejt, në mënyrë që, nëse kompjuteri rrëzohet ose ngec ndërsa shfaqen titrat ose përkthimet, rrjedha e titrave të kalojë automatikisht te titrat dhe përkthimet nga kompjuteri rezervë që keni caktuar. Sigurohuni ta provoni funksionin paraprakisht në pajisjet që do të përdorni gjatë eventit, me të njëjtin ruter. Nëse përdorni një Mac për miksimin e videos, mund t&apos;ju duhet të shkoni te Cilësimet -&gt; Privatësia dhe siguria -&gt; Rrjeti lokal -&gt; Lejo për aplikacionin e miksimit të videos (si OBS). Pasi ta pranoni, do t&apos;ju duhet ta rinisni aplikacionin e miksimit të videos.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Tepricë rezervë për rastet e dështimit</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logoja e Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Faleminderit që provuat Orlendo për eventin tuaj!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Ju duhet ndihmë? Na shkruani me email, na telefononi ose hapni portalin e klientit për të biseduar drejtpërdrejt me ekipin tonë.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Telefono tani</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portali i klientit</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Përkthimi i dytë</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Përkthimi i tretë</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Përkthimi i katërt</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Gjuha 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Gjuha 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Gjuha 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Aktiv</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Shkarko</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Dështoi</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Vetëm për organizatorët: këto lidhje përmbajnë çelësin e kontrollit. Mos i ndani me publikun.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Kopjo lidhjen e kontrollit</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Kopjo lidhjen e asistentit</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Titrat nuk ndahen në rrjetin lokal: porta %1 përdoret nga një program tjetër. Mbyllni atë program, pastaj hapeni përsëri këtë ekran.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Lidhja u kopjua</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Titrat e kësaj dritareje nuk ndahen në rrjetin lokal: dritarja tjetër e këtij aplikacioni i ndan tashmë titrat e saj në portën %1. Dilni atje nga ekrani i transmetimit, pastaj hapeni përsëri këtë ekran.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Skedari</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Dritare e re</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Mbyll</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ndihmë</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Informacion</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>URL-ja e faqes lokale:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Përdorni butonat më poshtë për të ndryshuar numrin e gjuhëve në të cilat përkthehet</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Përkthimi</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Aktivizo pyetjet për pjesëmarrësit </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Shiko pyetjet</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Ftesë e personalizuar për pyetje. P.sh.: `Bëni një pyetje`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Aktivizo rrjetëzimin për pjesëmarrësit </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Shto: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Fjalor i personalizuar. P.sh.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Hiq: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Fjalë të padëshiruara. P.sh.: `Çdo fjalë fyese`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Llogaritja e koduesit (kërkon rinisjen e faqes):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Llogaritja e dekoduesit (kërkon rinisjen e faqes)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Nis transmetimin menjëherë kur hapet aplikacioni </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Njësitë</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Gjuha e folur:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Ndërro gjuhët</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Ky buton ndërron gjuhën hyrëse me gjuhën dalëse</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Kjo fushë plotësohet në kohë reale ndërsa regjistrohet zëri</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Ndalo transmetimin</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Nis transmetimin drejtpërdrejt</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Ndalo transkriptimin</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Nis transkriptimin</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Zvogëlo numrin e përkthimeve të njëkohshme në </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Rrit numrin e përkthimeve të njëkohshme në </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Sekondat minimale të audios për transkriptim: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekonda</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Maks. i karaktereve në eagerResults, confirmedWords dhe unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Karaktere</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Pushimi i kontrollit të buferit VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekonda</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Numri i riprovave për dështimet e transkriptimit të pjesëve (kërkon rinisjen e faqes që të zbatohet): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>herë</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU dhe Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU dhe GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Vetëm CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>ORGANIZATOR</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Krijo një transmetim të ri</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Pajisja hyrëse:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Aplikacioni nuk gjen asnjë pajisje hyrëse audio. Lidhni një mikrofon dhe riniseni aplikacionin.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Ndrysho emrin</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Gjenero emrin e transmetimit</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Emri i transmetimit:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Transkriptues me AI në pajisje</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Përdor AI në pajisje</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Hapësira e lirë: %1
Nevojiten 500 MB, rekomandohen 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Saktësia:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Udhëzues për zgjedhjen e saktësisë</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Model i personalizuar</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Përkthime ultra të shpejta në Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Cilësimet e përparuara të llogaritjes</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Koduesi</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Dekoduesi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Njësia</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Shiko modelet e shkarkuara</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Fshi të gjitha modelet</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Pajisja nuk është e përputhshme me këtë model. Provoni një saktësi më të ulët.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Shkarko transkriptuesin me AI</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Rekomandohet fuqimisht lidhja Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Përshkrimi i eventit (opsional)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>p.sh. &apos;Fjalim kryesor nga Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Përkthe në:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Nis transmetimin drejtpërdrejt</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Ky funksion kërkon MacOS 26 ose iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Nis transmetimin</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Ndrysho modalitetin</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Bazë: shkarkim i shpejtë, madhësi e vogël
⚖️ Standard: madhësi, shpejtësi dhe saktësi
🚀 I përmirësuar: saktësi me theks të ndryshëm
🌎 Shumëgjuhësh: ndërrim i gjuhëve në kohë reale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Nuk ka lidhje interneti</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Për të shkarkuar modelin AI në pajisje nevojitet lidhje interneti</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Bazë</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>I përmirësuar</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>I shpejtë</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Shumëgjuhësh</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>I personalizuar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Vetëm CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Nuk është konfiguruar asnjë shërbim transmetimi në cloud: titrat shërbehen vetëm në rrjetin lokal.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Modelet e shkarkuara:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [në disk: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>JO</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Të gjitha modelet lokale u fshinë.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Nuk mund të fshihej: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Po optimizohet për pajisjen (mund të zgjasë disa minuta)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Po ngarkohet...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 nuk ofrohet ende në këtë version.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Emri i transmetimit: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Përshkrimi: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Gjuha e daljes: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motori: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>pa model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Përkthim+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Aktiv</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Shkarko</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Dështoi</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Ndihmë</translation>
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
        <translation>Duke menduar...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Këshilla</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL-ja e faqes lokale: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Më pak gjuhë</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Më shumë gjuhë</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Gjuhët</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Drejtimi i përkthimeve</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Hap faqen e përkthyesit në Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Shkarkoni versionin më të fundit nga </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Nëse e keni të instaluar, hapni këtë URL në shfletuesin Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome nuk u hap dot</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Konfigurimi i transmetimit</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Cilësimet e përparuara të AI</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Shto fjalë (p.sh. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Hiq fjalën</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Buferi min. i audios: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Gjumi i VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Gjuha e folur:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Ndërro gjuhët</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSKRIPTIM DREJTPËRDREJT</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Ndalo transmetimin rezervë</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Ndalo transmetimin</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Nis transmetimin rezervë</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Nis transmetimin drejtpërdrejt</translation>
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
        <translation>Prapa</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Rinis</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Këshilla</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Zmadho kodin QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Prekni kodin QR për ta zmadhuar.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Drejtimi i përkthimeve</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Hap faqen e përkthyesit në Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Konfigurimi i transmetimit</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Gjuha e folur:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Ndërro gjuhët</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Përkthe në:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Që ky funksion të punojë, duhet të jepni leje te cilësimet</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSKRIPTIM DREJTPËRDREJT</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Prekni transkriptimin për ta kopjuar në kujtesën e fragmenteve në çdo kohë.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Ndaj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopjo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Transkriptimi do të shfaqet këtu...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Udhëzues</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome nuk u hap dot</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Ndalo transmetimin rezervë</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Ndalo transmetimin</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Nis transmetimin rezervë</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Nis transmetimin drejtpërdrejt</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Përshëndetje! Ndiqeni transmetimin tim në kohë reale në: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Teksti me ngjyrë të kuqe është teksti i konfirmuar që u shfaqet përdoruesve.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Prekni kodin QR për ta zmadhuar.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Prekni transkriptimin për ta kopjuar në kujtesën e fragmenteve në çdo kohë.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Nëse nuk zbulohet të folur, provoni ta rinisni aplikacionin.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL-ja e faqes lokale: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Për të aktivizuar titrat jashtë linje me një URL lokale, lidhuni me një ruter</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Shkarkoni versionin më të fundit nga </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Nëse e keni të instaluar, hapni këtë URL në shfletuesin Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkriptimi u kopjua</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-ja u kopjua</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Pyetje për pjesëmarrësit</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Shiko pyetjet</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Ftesë. P.sh.: `Bëni një pyetje`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Rrjetëzim për pjesëmarrësit</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Rinisje automatike në hapje</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Pjesëmarrësit mund të bëjnë pyetje</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Rinisje automatike</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Me këtë funksion mund t&apos;u mundësoni pjesëmarrësve të bëjnë pyetje në kohë reale gjatë eventit. Nëse e aktivizoni gjatë transmetimit, në menynë e faqes suaj të personalizuar të transmetimit shfaqet një opsion shtesë ku përdoruesit mund të bëjnë një pyetje, me emrin si opsional. Pyetjet mund t&apos;i shohin në mënyrë të sigurt vetëm ju ose organizatori, duke prekur butonin „Shiko pyetjet”. Butoni mund të riemërtohet edhe përmes fushës së tekstit, p.sh. në „Kërko një lutje” ose „Përgjigje kuizi”.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Nëse jeni duke transmetuar titrat/përkthimet dhe kompjuteri juaj riniset ose fiket aksidentalisht, ose nëse aplikacioni rrëzohet, dhe ky opsion është i zgjedhur, aplikacioni do të nisë automatikisht transkriptimin pasi të rihapet. Funksioni për rihapjen automatike të aplikacionit ofrohet vetëm nëpërmjet shërbimit tonë të klientit te „Ndihmë”.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Përkthimi dështoi</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
</context>
</TS>
