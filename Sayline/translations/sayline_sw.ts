<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Seva ilijibu kwa hali ya HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Bado hakuna mitiririko ya moja kwa moja inayopatikana! Jaribu tena baadaye. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[MOJA KWA MOJA]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>MATUKIO</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Hakuna huduma ya mtiririko iliyowekwa, kwa hivyo hakuna mitiririko hapa. Ili kufuatilia mtiririko kwenye mtandao wako wa ndani, fungua kiungo cha manukuu anachoshiriki mratibu kwenye kivinjari, kwa mfano %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Kwa kugusa Endelea, unakubali</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Sera ya faragha</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Lugha Isiyojulikana</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium husimama mara moja chini ya lokali %1, ambayo kompyuta hii haijaitengeneza. Itengeneze (sudo dpkg-reconfigure locales) au anzisha Sayline kwa LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Kompyuta hii haiko mtandaoni, kwa hivyo modeli haiwezi kupakuliwa. Ili kutumia modeli bila intaneti, geuza checkpoint yake kwa zana ya convert-model kuwa folda &quot;%2&quot; ndani ya %1, kisha uichague tena.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Diski iliyo na %1 imejaa, kwa hivyo modeli &quot;%2&quot; haiwezi kupakuliwa hapo. Futa nafasi kiasi kwenye diski hiyo, kisha uchague modeli tena.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Diski iliyo na %1 imejaa, kwa hivyo modeli &quot;%2&quot; haiwezi kusakinishwa hapo: inahitaji %3 hapo, na %4 ziko wazi. Futa nafasi ya tofauti hiyo kwenye diski hiyo, kisha uchague modeli tena.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Diski iliyo na %1 imejaa, kwa hivyo modeli &quot;%2&quot; haiwezi kusakinishwa hapo: inahitaji angalau %3 hapo, na %4 ziko wazi. Futa nafasi ya tofauti hiyo kwenye diski hiyo, kisha uchague modeli tena.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Faili %2 la modeli &quot;%1&quot; haliendani na modeli au haliwezi kusomwa, kwa hivyo modeli ilikataliwa. Jaribu tena baadaye, au uchague usahihi mwingine.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Modeli &quot;%1&quot; haiwezi kusakinishwa: folda yake ina %2, ambayo si sehemu ya modeli, lakini modeli mpya inahitaji jina hilo. Ihamishe nje ya folda, kisha uchague modeli tena.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Faili la modeli &quot;%1&quot; lililotumwa na hazina ya modeli halikulingana na orodha yake, kwa hivyo lilikataliwa. Jaribu tena baadaye, au uchague usahihi mwingine.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Modeli &quot;%1&quot; haikuweza kupakuliwa au kupakiwa. Injini inaripoti:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Habari! Fuatilia mtiririko wangu moja kwa moja kwenye: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Matukio</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Maelezo</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Picha ya msimbo wa QR unayoweza kushiriki, gusa ili kuipanua</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL inaelekeza kwa </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Mwandaaji wa tukio</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Pangisha na udhibiti mitiririko</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Mhudhuriaji</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Jiunge na mtiririko uliopo</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Badilisha lugha ya programu</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Tumia hiki kubadilisha lugha ya programu</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Nembo ya Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Zana ya kasi zaidi duniani ya unukuzi, manukuu na tafsiri</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Unajiunga vipi leo?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Badilisha lugha ya mzungumzaji</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Tumia hiki kubadilisha lugha ya programu</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Ukubwa maalum wa tafsiri</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Tafadhali weka idadi ya chini ya herufi unazotaka zitafsiriwe</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Urefu wa chini wa maandishi ya kutafsiri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 haiwezi kutafsiriwa kutoka %2 kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Imesakinishwa: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Ya kusakinisha: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Hakuna kifurushi cha lugha kinachotafsiri kutoka lugha hii.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Jibu lilikuwa kubwa mno.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Muda wa ombi umekwisha.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Badilisha hali</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Shiriki</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Kadiria programu</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Je, unaipenda programu hii?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ndiyo</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Kiungo cha kupakua Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>MAELEZO</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Habari! Nimepakua Sayline ya Linux na kwa kweli nadhani unapaswa kuijaribu. Unaweza kusakinisha toleo maalum la bure kupitia hapa: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Ufikiaji wa maikrofoni umekataliwa.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Inapakua faili za lugha...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Lugha hii haitumiki kwenye kifaa hiki.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Inasikiliza...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Manukuu na tafsiri bila intaneti?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Je, unataka kuonyesha manukuu kwenye video inayoonyeshwa moja kwa moja kwa projekta? Unaweza kugusa aikoni ya &apos;Maelezo&apos; ili kupata URL na pia kutazama video ya mafunzo kuhusu jinsi ya kuiweka, ili mfumo wako wa sauti na picha usitegemee intaneti hata kidogo</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Inaonekana hakuna muunganisho wa intaneti.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Onyo la kumbukumbu la Linux limepokelewa! Funga programu nyingine, chagua modeli ya AI yenye usahihi mdogo zaidi, tumia kifaa chenye nguvu zaidi, au anzisha upya programu kwa utendaji bora. Unaweza kukagua `System Monitor` yako ili kuona shinikizo la kumbukumbu linalosababishwa na programu nyingine.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Kumbukumbu ya Linux iko chini sana! Funga programu nyingine, chagua modeli ya AI yenye usahihi mdogo zaidi, tumia kifaa chenye nguvu zaidi, au anzisha upya programu kwa utendaji bora. Unaweza kukagua `System Monitor` yako ili kuona shinikizo la kumbukumbu linalosababishwa na programu nyingine.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Ruhusa ya kufikia maikrofoni haikutolewa.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Hakuna vifaa vya kuingiza sauti vilivyopatikana.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Kumetokea hitilafu kwenye kifaa cha sauti kilichochaguliwa. Rudi kwenye ukurasa uliotangulia na uchague kifaa kingine cha kuingiza sauti, au anzisha upya na ujaribu tena.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Imeshindwa kuanza kurekodi: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Ruhusa ya kufikia maikrofoni haikutolewa. Nenda kwenye mipangilio ya kifaa chako na utoe ruhusa, au sakinisha upya programu na uhakikishe umetoa ruhusa.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Hitilafu wakati wa kuanzisha injini ya sauti: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Jaribu kufunga programu kisha uifungue tena. Hitilafu: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Hali ya HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Muda wa ombi umekwisha.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Kurekodi kutoka %1 kumeisha: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>ingizo chaguomsingi</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Hitilafu katika mtiririko wa unukuzi: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Sehemu hii hujazwa papo hapo sauti inaporekodiwa</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Shiriki</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Kasi+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Anzisha upya</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Simamisha kutiririsha</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Anza kutiririsha moja kwa moja</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Simamisha kunukuu</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Anza kunukuu</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Vidokezo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Habari! Fuatilia mtiririko wangu moja kwa moja kwenye: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Gusa msimbo wa QR ili kuupanua.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Gusa nakala ili kuinakili kwenye ubao wa kunakili wakati wowote.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>url ya ukurasa wa wavuti wa karibu:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Ili kuwasha manukuu nje ya mtandao kwa kutumia url ya karibu, unganisha kwenye ruta</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL imenakiliwa</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Nakala imenakiliwa</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Kipengele hiki cha utambuzi wa usemi hakipatikani katika lugha yako</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Ili kipengele hiki kifanye kazi, unahitaji kutoa ruhusa katika mipangilio yako</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Inaandaa maikrofoni</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Hitilafu wakati wa kuanzisha kisikilizaji sauti =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Huduma ya utambuzi wa usemi ina shughuli nyingi kwa sasa, tafadhali jaribu tena baada ya muda.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Tatizo katika kutoa jibu</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Sehemu hii hujazwa papo hapo sauti inaporekodiwa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Simamisha</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Onyesha manukuu</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Ukubwa wa fonti</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Mtiririko haujawashwa/hauko hewani</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Karibu kwenye programu ya Velmora ya manukuu ya moja kwa moja ya mikutano</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Programu hii ina kazi 3 kuu:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Mkutano - Unganisha na mitiririko katika vyumba vya mkutano ili kupata manukuu ya moja kwa moja</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Usemi - Wasiliana na wengine kwenye mkutano bila vikwazo</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Maandishi - VelmoraConf ndiyo programu pekee inayoweza kusoma maandishi kwa sauti katika simu zako zinazoendelea, ikisaidiwa na misemo iliyowekwa tayari inayoweza kubinafsishwa</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Anzisha upya</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Maandishi mekundu ni maandishi yaliyothibitishwa yanayoonyeshwa kwa watumiaji.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Gusa msimbo wa QR ili kuupanua.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Gusa nakala ili kuinakili kwenye ubao wa kunakili wakati wowote.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Ikiwa hakuna usemi unaotambuliwa, jaribu kuanzisha upya programu.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Ili kuwasha manukuu nje ya mtandao kwa kutumia url ya karibu, unganisha kwenye ruta</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Vidokezo</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Mafunzo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Tafsiri ya tano</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Lugha ya 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Shiriki</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL imenakiliwa</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Mwaliko umenakiliwa</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Tafsiri kwa:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Nakala</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Nakala imenakiliwa</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Ili kipengele hiki kifanye kazi, unahitaji kutoa ruhusa katika mipangilio yako</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Ujumbe</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Kifaa kikuu</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Kifaa cha akiba</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Jukumu la kifaa hiki</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Idadi ya juu ya majaribio: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Barua pepe ya arifa:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Si lazima</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Anwani ya IP ya kifaa cha akiba:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Inahitajika. Mf: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Angalia muunganisho</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Muunganisho umeshindwa. Tafadhali hakikisha vifaa vyote viwili viko kwenye mtandao mmoja wa Wi-Fi, kifaa cha akiba kimewasha kushiriki mtandao wa karibu, na vyote vinatumia toleo moja la programu.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Inakagua</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Haijakaguliwa</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Imeunganishwa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Imeshindwa</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Kifaa cha akiba cha dharura</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Kipengele hiki kinaweza kutumika kuwasha kifaa cha akiba cha dharura wakati wa matukio ya moja kwa moja, ili manukuu au tafsiri zinapoonyeshwa, kompyuta ikiacha kufanya kazi au ikikwama, mtiririko wa manukuu uhamie kiotomatiki kwenye manukuu na tafsiri kutoka kwenye kompyuta ya akiba uliyoiteua. Hakikisha umejaribu kipengele hiki mapema kwenye vifaa utakavyotumia wakati wa tukio ukitumia ruta ileile. Ikiwa unatumia Mac kuchanganya video, huenda ukahitaji kwenda Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow kwa ajili ya programu ya kuchanganya video (kama OBS). Ukishakubali, utahitaji kuanzisha upya programu yako ya kuchanganya video.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Kifaa cha akiba cha kuchukua nafasi hitilafu ikitokea</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Nembo ya Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Asante kwa kujaribu Orlendo kwa ajili ya tukio lako!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Unahitaji msaada? Tutumie barua pepe au utupigie simu, au fungua tovuti ya wateja ili kuzungumza na timu yetu moja kwa moja.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Piga simu sasa</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Tovuti ya wateja</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Tafsiri ya pili</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Tafsiri ya tatu</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Tafsiri ya nne</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Lugha ya 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Lugha ya 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Lugha ya 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Inatumika</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Pakua</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Imeshindwa</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Kwa waandaaji pekee: viungo hivi vina ufunguo wa udhibiti. Usivishiriki na hadhira.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Nakili kiungo cha udhibiti</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Nakili kiungo cha msaidizi</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Manukuu hayashirikiwi kwenye mtandao wa ndani: mlango %1 unatumiwa na programu nyingine. Funga programu hiyo, kisha fungua skrini hii tena.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Kiungo kimenakiliwa</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Manukuu ya dirisha hili hayashirikiwi kwenye mtandao wa ndani: dirisha lingine la programu hii tayari linashiriki manukuu yake kwenye mlango %1. Ondoka kwenye skrini ya mtiririko huko, kisha fungua skrini hii tena.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faili</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Dirisha jipya</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ondoka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Msaada</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>url ya ukurasa wa wavuti wa karibu:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Tumia vitufe vilivyo hapa chini kubadilisha idadi ya lugha za kutafsiri</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tafsiri</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Washa maswali kwa wahudhuriaji </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Tazama maswali</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Kidokezo maalum cha swali. Mf: `Uliza swali`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Washa kuungana kwa wahudhuriaji </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Ongeza: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Msamiati maalum. Mf: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Ondoa: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Maneno usiyoyataka. Mf: `Matusi yoyote`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Uchakataji wa kisimbaji (inahitaji kuanzisha ukurasa upya):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Uchakataji wa kisimbuzi (inahitaji kuanzisha ukurasa upya)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Anza kutiririsha mara tu programu inapofunguliwa </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Vipimo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Lugha ya kuzungumza:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Badilishana lugha</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Kitufe hiki hubadilishana lugha ya kuingiza na lugha ya matokeo</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Sehemu hii hujazwa papo hapo sauti inaporekodiwa</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Simamisha kutiririsha</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Anza kutiririsha moja kwa moja</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Simamisha kunukuu</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Anza kunukuu</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Punguza idadi ya lugha za tafsiri kwa wakati mmoja hadi </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Ongeza idadi ya lugha za tafsiri kwa wakati mmoja hadi </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Idadi ya chini ya sekunde za sauti zinazohitajika kwa unukuzi: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Idadi ya juu ya herufi katika eagerResults, confirmedWords na unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Herufi</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Usingizi wa ukaguzi wa bafa ya VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekunde</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Idadi ya majaribio upya unukuzi wa kipande unaposhindwa (inahitaji kuanzisha ukurasa upya ili mabadiliko yaonekane): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>mara</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU na Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU na GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU pekee</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>MWANDAAJI</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Unda mtiririko mpya</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Kifaa cha kuingiza sauti:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Programu haiwezi kupata kifaa chochote cha kuingiza sauti. Tafadhali unganisha maikrofoni na uanzishe programu upya.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Badilisha jina</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Tengeneza jina la mtiririko</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Jina la mtiririko:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Kinukuzi cha AI cha kwenye kifaa</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Tumia AI ya kwenye kifaa</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Nafasi inayopatikana: %1
Inahitajika 500 MB, inapendekezwa 2GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Usahihi:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Mwongozo wa kuchagua usahihi</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Modeli maalum</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Tafsiri za Chrome za kasi kubwa</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Mipangilio ya kina ya uchakataji</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Kisimbaji</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Kisimbuzi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Kipimo</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Tazama modeli zilizopakuliwa</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Futa modeli zote</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Kifaa hakioani na modeli hii. Jaribu usahihi wa chini.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Pakua kinukuzi cha AI</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Muunganisho wa Wi-Fi unapendekezwa sana</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Maelezo ya tukio (si lazima)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>k.m. &apos;Hotuba kuu ya Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Tafsiri kwa:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Anza mtiririko wa moja kwa moja</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Unahitaji MacOS 26 au iOS 26 ili kipengele hiki kifanye kazi</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Anza mtiririko</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Badilisha hali</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Msingi: Upakuaji wa haraka, ukubwa mdogo sana
⚖️ Kawaida: Ukubwa, kasi na usahihi
🚀 Iliyoboreshwa: Usahihi pamoja na lafudhi
🌎 Lugha nyingi: Badilisha lugha papo hapo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Hakuna muunganisho wa intaneti</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Muunganisho wa intaneti unahitajika ili kupakua modeli ya AI ya kwenye kifaa</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Msingi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Kawaida</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Iliyoboreshwa</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Haraka</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Lugha nyingi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU pekee</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Hakuna huduma ya mtiririko wa wingu iliyowekwa: manukuu yanatolewa kwenye mtandao wa ndani pekee.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Modeli zilizopakuliwa:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [kwenye diski: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>NDIYO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAPANA</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Modeli zote za ndani zimefutwa.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Imeshindwa kufuta: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Inaboresha kwa ajili ya kifaa (huenda ikachukua dakika kadhaa)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Inapakia...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 bado haipatikani katika toleo hili.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Jina la mtiririko: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Maelezo: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Lugha ya matokeo: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Injini: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>hakuna modeli</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Tafsiri+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Inatumika</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Pakua</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Imeshindwa</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Msaada</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>Inafikiri...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Vidokezo</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>url ya ukurasa wa wavuti wa karibu: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Lugha chache</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Lugha zaidi</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lugha</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Uelekezaji wa tafsiri</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Fungua ukurasa wa Mtafsiri katika Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Pakua toleo jipya zaidi kutoka </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Ikiwa tayari umeisakinisha, nenda kwenye URL hii katika kivinjari chako cha Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Imeshindwa kufungua Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Usanidi wa mtiririko</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Mipangilio ya kina ya AI</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Ongeza msamiati (k.m. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Ondoa msamiati</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Bafa ya chini ya sauti: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Usingizi wa VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Inazungumzwa:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Badilishana lugha</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>NAKALA YA MOJA KWA MOJA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Simamisha kutiririsha kwa kifaa cha akiba</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Simamisha kutiririsha</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Anza kutiririsha kwa kifaa cha akiba</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Anza kutiririsha moja kwa moja</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Anzisha upya</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Vidokezo</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Panua msimbo wa QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Gusa msimbo wa QR ili kuupanua.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Uelekezaji wa tafsiri</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Fungua ukurasa wa Mtafsiri katika Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Usanidi wa mtiririko</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Lugha ya kuzungumza:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Badilishana lugha</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Tafsiri kwa:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Ili kipengele hiki kifanye kazi, unahitaji kutoa ruhusa katika mipangilio yako</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>NAKALA YA MOJA KWA MOJA</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Gusa nakala ili kuinakili kwenye ubao wa kunakili wakati wowote.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Shiriki</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Unukuzi utaonekana hapa...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Mafunzo</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Imeshindwa kufungua Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Simamisha kutiririsha kwa kifaa cha akiba</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Simamisha kutiririsha</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Anza kutiririsha kwa kifaa cha akiba</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Anza kutiririsha moja kwa moja</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Habari! Fuatilia mtiririko wangu moja kwa moja kwenye: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Maandishi mekundu ni maandishi yaliyothibitishwa yanayoonyeshwa kwa watumiaji.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Gusa msimbo wa QR ili kuupanua.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Gusa nakala ili kuinakili kwenye ubao wa kunakili wakati wowote.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Ikiwa hakuna usemi unaotambuliwa, jaribu kuanzisha upya programu.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>url ya ukurasa wa wavuti wa karibu: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Ili kuwasha manukuu nje ya mtandao kwa kutumia url ya karibu, unganisha kwenye ruta</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Pakua toleo jipya zaidi kutoka </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Ikiwa tayari umeisakinisha, nenda kwenye URL hii katika kivinjari chako cha Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Nakala imenakiliwa</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL imenakiliwa</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Maswali kwa wahudhuriaji</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Tazama maswali</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Kidokezo. Mf: `Uliza swali`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Kuungana kwa wahudhuriaji</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Anzisha upya kiotomatiki programu inapofunguliwa</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Wahudhuriaji wanaweza kuuliza maswali</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Kuanzisha upya kiotomatiki</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Unaweza kutumia kipengele hiki kuwawezesha wahudhuriaji kuuliza maswali papo hapo wakati wa tukio. Ukiwasha hiki wakati wa kutiririsha, chaguo la ziada litaonekana kwenye menyu ya ukurasa wako maalum wa mtiririko, ambapo watumiaji wanaweza kuuliza swali na kuweka jina lao si lazima. Maswali yanaweza kutazamwa kwa usalama na wewe au mwandaaji pekee, kwa kugusa kitufe cha &apos;Tazama maswali&apos;. Kitufe hiki pia kinaweza kupewa jina jipya kwa kutumia sehemu ya maandishi, kama &apos;Ombi la kuombewa&apos; au &apos;Majibu ya chemsha bongo&apos;.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Ikiwa unatiririsha manukuu/tafsiri na kwa bahati mbaya kompyuta yako ikajiwasha upya/ikazimika au programu ikaacha kufanya kazi, na chaguo hili limechaguliwa, programu itaanza kunukuu kiotomatiki mara tu itakapofunguliwa tena. Uwezo wa kufungua programu upya kiotomatiki unapatikana tu kupitia huduma yetu kwa wateja kupitia &apos;Msaada&apos;.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Tafsiri imeshindwa</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
</context>
</TS>
