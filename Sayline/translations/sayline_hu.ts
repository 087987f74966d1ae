<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>A kiszolgáló ezzel a HTTP-állapottal válaszolt: %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Még nincs elérhető élő közvetítés! Próbálja újra később. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[ÉLŐ]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>ESEMÉNYEK</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Nincs beállítva streamszolgáltatás, ezért itt nem jelennek meg streamek. Ha a helyi hálózaton szeretnél követni egy streamet, nyisd meg böngészőben a szervező által megosztott feliratlinket, például: %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>A Folytatás gombra koppintva Ön elfogadja a következőt:</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Ismeretlen nyelv</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Az Apertium azonnal leáll a(z) %1 területi beállítással, amelyet ez a számítógép nem hozott létre. Hozza létre (sudo dpkg-reconfigure locales), vagy indítsa a Sayline-t LANG=C.UTF-8 beállítással.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Ez a számítógép offline, ezért a modell nem tölthető le. Ha internet nélkül szeretne modellt használni, alakítsa át az ellenőrzőpontját a convert-model eszközzel a(z) „%2” mappába itt: %1, majd válassza ki újra.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>A(z) %1 helyet tartalmazó lemez megtelt, ezért a(z) „%2” modell nem tölthető le oda. Szabadítson fel rajta helyet, majd válassza ki újra a modellt.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>A(z) %1 helyet tartalmazó lemez megtelt, ezért a(z) „%2” modell nem telepíthető oda: %3 kell neki ott, és %4 szabad. Szabadítsa fel rajta a különbséget, majd válassza ki újra a modellt.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>A(z) %1 helyet tartalmazó lemez megtelt, ezért a(z) „%2” modell nem telepíthető oda: legalább %3 kell neki ott, és %4 szabad. Szabadítsa fel rajta a különbséget, majd válassza ki újra a modellt.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>A(z) „%1” modell %2 fájlja nem illik a modellhez, vagy nem olvasható, ezért a modellt elutasítottuk. Próbálja újra később, vagy válasszon másik pontosságot.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>A(z) „%1” modell nem telepíthető: a mappájában van %2, amely nem része a modellnek, de az új modellnek szüksége van erre a névre. Helyezze át a mappán kívülre, majd válassza ki újra a modellt.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>A(z) „%1” modell egyik fájlja, amelyet a modelltár küldött, nem egyezett a listájával, ezért elutasítottuk. Próbálja újra később, vagy válasszon másik pontosságot.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>A(z) „%1” modellt nem sikerült letölteni vagy betölteni. A motor jelentése:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Szia! Kövesse valós időben a közvetítésemet itt: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Események</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Megosztható QR-kód képe – koppintson rá a nagyításhoz</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>Az URL célja: </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Eseményszervező</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Közvetítések indítása és kezelése</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Résztvevő</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Csatlakozás meglévő közvetítéshez</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Az alkalmazás nyelvének módosítása</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Itt módosíthatja az alkalmazás nyelvét</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo logó</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>A világ leggyorsabb átíró, feliratozó és fordító eszköze</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Milyen szerepben csatlakozik ma?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Előadó nyelvének módosítása</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Itt módosíthatja az alkalmazás nyelvét</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Egyéni fordítási méret</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Adja meg, legalább hány karakter legyen a lefordítandó szövegben</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Fordítandó szöveg minimális hossza</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>Ezen a számítógépen a(z) %1 nem fordítható erről: %2.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Telepítve: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Telepítendő: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Egyetlen nyelvi csomag sem fordít erről a nyelvről.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>A válasz túl nagy volt.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>A kérés időtúllépés miatt megszakadt.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Módváltás</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Értékelje az alkalmazást</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Tetszik ez az alkalmazás?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Sayline letöltési link</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMÁCIÓ</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Szia! Letöltöttem a Sayline-t Linuxra, és tényleg érdemes kipróbálnia. Egy különleges ingyenes verziót itt telepíthet: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>A mikrofonhoz való hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Nyelvi erőforrások letöltése...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>A nyelv nem támogatott ezen az eszközön.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Figyelek...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Feliratok és fordítások internet nélkül?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Feliratokat szeretne megjeleníteni élőben kivetített videón? Koppintson az „Információ” ikonra az URL megtekintéséhez és a beállításról szóló oktatóvideóhoz, így AV-rendszere teljesen független lesz az internettől</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Úgy tűnik, nincs internetkapcsolat.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux memóriafigyelmeztetés érkezett! Zárjon be más alkalmazásokat, válasszon kevésbé pontos AI-modellt, használjon erősebb eszközt, vagy indítsa újra az alkalmazást a jobb teljesítmény érdekében. A `Rendszerfigyelő` alkalmazásban megnézheti, mennyire terhelik a memóriát más alkalmazások.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>A Linux memóriája kritikusan kevés! Zárjon be más alkalmazásokat, válasszon kevésbé pontos AI-modellt, használjon erősebb eszközt, vagy indítsa újra az alkalmazást a jobb teljesítmény érdekében. A `Rendszerfigyelő` alkalmazásban megnézheti, mennyire terhelik a memóriát más alkalmazások.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>A mikrofonhoz való hozzáférés nincs engedélyezve.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nem található hangbemeneti eszköz.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Hiba történt a kiválasztott hangeszközzel. Lépjen vissza az előző oldalra, és válasszon másik bemenetet, vagy indítsa újra, és próbálja meg ismét.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Nem sikerült elindítani a felvételt: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>A mikrofonhoz való hozzáférés nincs engedélyezve. Nyissa meg az eszköz beállításait, és adjon hozzáférést, vagy telepítse újra az alkalmazást, és győződjön meg arról, hogy a hozzáférés engedélyezve van.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Hiba a hangmotor indításakor: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Próbáljon kilépni az alkalmazásból, majd nyissa meg újra. Hiba: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-állapot: %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>A kérés időtúllépés miatt megszakadt.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>A felvétel véget ért (%1): %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>alapértelmezett bemenet</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Hiba az átírási adatfolyamban: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ez a mező valós időben töltődik ki a hangfelvétel közben</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Sebesség+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Közvetítés leállítása</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Élő közvetítés indítása</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Átírás leállítása</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Átírás indítása</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tippek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Szia! Kövesse valós időben a közvetítésemet itt: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>A nagyításhoz koppintson a QR-kódra.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Koppintson az átiratra, hogy bármikor a vágólapra másolja.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>Helyi weboldal URL-je:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Ha helyi URL-en keresztül szeretne offline feliratokat használni, csatlakozzon egy routerhez</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL másolva</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Átirat másolva</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Ez a beszédfelismerési funkció nem érhető el az Ön nyelvén</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>A funkció működéséhez engedélyt kell adnia a beállításokban</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Mikrofon beállítása</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Hiba a hangfigyelés indításakor =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>A felismerés jelenleg nem érhető el. Próbálja újra később.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Hiba a válasz előállításakor</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ez a mező valós időben töltődik ki a hangfelvétel közben</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Feliratok megjelenítése</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>A közvetítés nem aktív / nem élő</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Üdvözöljük a Velmora konferenciákhoz készült élő feliratozó alkalmazásában</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Az alkalmazás 3 fő funkcióval rendelkezik:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Konferencia - csatlakozzon a konferenciatermek közvetítéseihez, és kövesse az élő feliratokat</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Beszéd - kommunikáljon korlátok nélkül a konferencia többi résztvevőjével</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Szöveg - A VelmoraConf az egyetlen alkalmazás, amely testreszabható előre beállított kifejezések segítségével fel tud olvasni szöveget az élő telefonhívásaiba</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>A piros szöveg a megerősített szöveg, amely megjelenik a felhasználóknak.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>A nagyításhoz koppintson a QR-kódra.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Koppintson az átiratra, hogy bármikor a vágólapra másolja.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Ha az alkalmazás nem észlel beszédet, próbálja meg újraindítani.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Ha helyi URL-en keresztül szeretne offline feliratokat használni, csatlakozzon egy routerhez</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tippek</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Oktatóanyag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Ötödik fordítás</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>5. nyelv:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL másolva</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Meghívó másolva</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Fordítás erre:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Átirat</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Átirat másolva</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>A funkció működéséhez engedélyt kell adnia a beállításokban</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Elsődleges eszköz</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Tartalékeszköz</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Az eszköz szerepe</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Újrapróbálkozások max. száma: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Értesítési e-mail-cím:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Nem kötelező</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Tartalékeszköz IP-címe:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Kötelező. Pl.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Kapcsolat ellenőrzése</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>A kapcsolódás sikertelen. Győződjön meg arról, hogy mindkét eszköz ugyanazon a Wi-Fi-hálózaton van, a tartalékeszközön engedélyezve van a helyi hálózati megosztás, és mindkettőn ugyanaz az alkalmazásverzió fut.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nincs ellenőrizve</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Tartalék redundancia</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Ezzel a funkcióval hibatűrő tartalék redundanciát engedélyezhet élő eseményeken: ha a feliratok vagy fordítások megjelenítése közben a számítógép összeomlik vagy lefagy, a feliratfolyam automatikusan átvált a kijelölt tartalékszámítógép feliratainak és fordításainak használatára. Az esemény előtt mindenképp próbálja ki a funkciót azokon az eszközökön, amelyeket az eseményen használni fog, ugyanazzal a routerrel. Ha Macet használ videókeveréshez, előfordulhat, hogy meg kell nyitnia a Beállítások -&gt; Adatvédelem és biztonság -&gt; Helyi hálózat -&gt; Engedélyezés lehetőséget a videókeverő alkalmazáshoz (például OBS). Az elfogadás után újra kell indítania a videókeverő alkalmazást.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Tartalék hibatűrő redundancia</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo logó</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Köszönjük, hogy kipróbálta az Orlendót az eseményén!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Segítségre van szüksége? Írjon e-mailt, hívjon minket, vagy nyissa meg az ügyfélportált, és csevegjen élőben csapatunkkal.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Hívás most</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Ügyfélportál</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Második fordítás</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Harmadik fordítás</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Negyedik fordítás</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>2. nyelv:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>3. nyelv:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>4. nyelv:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Aktív</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Letöltés</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Sikertelen</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Csak szervezőknek: ezek a hivatkozások tartalmazzák a vezérlőkulcsot. Ne ossza meg őket a közönséggel.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Vezérlő hivatkozás másolása</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Asszisztens hivatkozás másolása</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>A feliratok nem érhetők el a helyi hálózaton: a(z) %1 portot egy másik program használja. Zárja be azt a programot, majd nyissa meg újra ezt a képernyőt.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Hivatkozás másolva</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>A feliratok ebből az ablakból nem érhetők el a helyi hálózaton: az alkalmazás másik ablaka már megosztja a feliratait a(z) %1 porton. Ott lépjen ki a közvetítés képernyőjéről, majd nyissa meg újra ezt a képernyőt.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Új ablak</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>Helyi weboldal URL-je:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Az alábbi gombokkal módosíthatja a célnyelvek számát</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Fordítás</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Kérdések engedélyezése a résztvevőknek </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Kérdések megtekintése</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Egyéni kérdésfelhívás. Pl.: `Tegyen fel egy kérdést`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Kapcsolatépítés engedélyezése a résztvevőknek </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Hozzáadás: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Egyéni szókincs. Pl.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Eltávolítás: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Nem kívánt szavak. Pl.: `Bármilyen trágárság`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Kódoló számítási egysége (az oldal újratöltése szükséges):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Dekóder számítási egysége (az oldal újratöltése szükséges)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Közvetítés indítása azonnal az alkalmazás megnyitásakor </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Egységek</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Beszéd nyelve:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Nyelvek felcserélése</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Ez a gomb felcseréli a bemeneti és a kimeneti nyelvet</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ez a mező valós időben töltődik ki a hangfelvétel közben</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Közvetítés leállítása</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Élő közvetítés indítása</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Átírás leállítása</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Átírás indítása</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Egyidejű fordítások számának csökkentése erre: </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Egyidejű fordítások számának növelése erre: </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Az átíráshoz szükséges minimális hanghossz: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Másodperc</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Karakterek max. száma az eagerResults, confirmedWords és unconfirmedSegments mezőkben: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Karakter</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD-puffer ellenőrzési szünete: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Ezredmásodperc</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Újrapróbálkozások száma szakaszátírási hiba esetén (a változtatáshoz az oldal újratöltése szükséges): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>alkalommal</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU és Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU és GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Csak CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>SZERVEZŐ</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Új közvetítés létrehozása</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Bemeneti eszköz:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Az alkalmazás nem talál hangbemeneti eszközt. Csatlakoztasson egy mikrofont, és indítsa újra az alkalmazást.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Név módosítása</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Közvetítésnév generálása</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Közvetítés neve:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Eszközön futó AI-átíró</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Eszközön futó AI használata</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Szabad hely: %1
500 MB szükséges, 2 GB ajánlott</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Pontosság:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Útmutató a pontosság kiválasztásához</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Egyéni modell</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Villámgyors Chrome-fordítások</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Speciális számítási beállítások</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Kódoló</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Dekóder</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Egység</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Letöltött modellek megtekintése</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Összes modell törlése</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Az eszköz nem kompatibilis ezzel a modellel. Próbáljon alacsonyabb pontosságot.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>AI-átíró letöltése</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Wi-Fi-kapcsolat használata erősen ajánlott</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Esemény leírása (nem kötelező)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>pl. &apos;Nyitóelőadás: Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Fordítás erre:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Élő közvetítés indítása</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>A funkció működéséhez MacOS 26 vagy iOS 26 szükséges</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Közvetítés indítása</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Módváltás</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Alap: gyors letöltés, kis méret
⚖️ Normál: méret, sebesség és pontosság
🚀 Továbbfejlesztett: pontosság akcentusokkal is
🌎 Többnyelvű: nyelvváltás valós időben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Nincs internetkapcsolat</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Az eszközön futó AI-modell letöltéséhez internetkapcsolat szükséges</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Alap</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Továbbfejlesztett</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Többnyelvű</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Csak CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Nincs beállítva felhőalapú streamszolgáltatás: a feliratok csak a helyi hálózaton érhetők el.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Letöltött modellek:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [lemezen: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>IGEN</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEM</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Az összes helyi modell törölve.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Nem sikerült törölni: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Optimalizálás az eszközre (több percig is tarthat)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>A(z) %1 ebben a verzióban még nem érhető el.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Közvetítés neve: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Leírás: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Kimeneti nyelv: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>nincs modell</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Fordítás+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Aktív</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Letöltés</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Sikertelen</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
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
        <translation>Gondolkodom...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Tippek</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>Helyi weboldal URL-je: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Kevesebb nyelv</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Több nyelv</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Nyelvek</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Fordítás útválasztása</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Fordítóoldal megnyitása a Chrome-ban</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Töltse le a legújabb verziót innen: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Ha már telepítve van, nyissa meg ezt az URL-t a Chrome böngészőben:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Nem sikerült megnyitni a Google Chrome-ot</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Közvetítés beállításai</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Speciális AI-beállítások</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Szó hozzáadása (pl. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Szó eltávolítása</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Min. hangpuffer: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD alvás: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Beszéd nyelve:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Nyelvek felcserélése</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>ÉLŐ ÁTIRAT</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Tartalék közvetítés leállítása</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Közvetítés leállítása</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Tartalék közvetítés indítása</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Élő közvetítés indítása</translation>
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
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tippek</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>QR-kód nagyítása</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>A nagyításhoz koppintson a QR-kódra.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Fordítás útválasztása</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Fordítóoldal megnyitása a Chrome-ban</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Közvetítés beállításai</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Beszéd nyelve:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Nyelvek felcserélése</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Fordítás erre:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>A funkció működéséhez engedélyt kell adnia a beállításokban</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>ÉLŐ ÁTIRAT</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Koppintson az átiratra, hogy bármikor a vágólapra másolja.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Az átírás itt jelenik meg...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Oktatóanyag</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Nem sikerült megnyitni a Google Chrome-ot</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Tartalék közvetítés leállítása</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Közvetítés leállítása</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Tartalék közvetítés indítása</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Élő közvetítés indítása</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Szia! Kövesse valós időben a közvetítésemet itt: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>A piros szöveg a megerősített szöveg, amely megjelenik a felhasználóknak.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>A nagyításhoz koppintson a QR-kódra.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Koppintson az átiratra, hogy bármikor a vágólapra másolja.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Ha az alkalmazás nem észlel beszédet, próbálja meg újraindítani.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>Helyi weboldal URL-je: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Ha helyi URL-en keresztül szeretne offline feliratokat használni, csatlakozzon egy routerhez</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Töltse le a legújabb verziót innen: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Ha már telepítve van, nyissa meg ezt az URL-t a Chrome böngészőben:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Átirat másolva</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL másolva</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Kérdések a résztvevőktől</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Kérdések megtekintése</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Felhívás. Pl.: `Tegyen fel egy kérdést`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Kapcsolatépítés a résztvevőknek</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Automatikus újraindítás megnyitáskor</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>A résztvevők kérdezhetnek</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Automatikus újraindítás</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Ezzel a funkcióval lehetővé teheti, hogy a résztvevők valós időben kérdezzenek az esemény során. Ha közvetítés közben engedélyezi, a testreszabott közvetítési oldal menüjében megjelenik egy további lehetőség, ahol a felhasználók kérdést tehetnek fel, a nevük megadása nem kötelező. A kérdéseket biztonságosan csak Ön vagy a szervező tekintheti meg a „Kérdések megtekintése” gombra koppintva. A gomb a szövegmezőben át is nevezhető, például „Imakérés” vagy „Kvízválaszok” névre.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Ha feliratokat/fordításokat közvetít, és a számítógép véletlenül újraindul vagy leáll, illetve az alkalmazás összeomlik, ennek a beállításnak a bejelölése esetén az alkalmazás az újbóli megnyitáskor automatikusan elkezdi az átírást. Az alkalmazás automatikus újbóli megnyitása csak ügyfélszolgálatunkon keresztül, a „Súgó” menüpontban érhető el.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌A fordítás sikertelen</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
</TS>
