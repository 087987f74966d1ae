<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Serverul a răspuns cu starea HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Încă nu există transmisiuni în direct disponibile! Încercați din nou mai târziu. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[ÎN DIRECT]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EVENIMENTE</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Nu este configurat niciun serviciu de streaming, așa că aici nu apare niciun stream. Pentru a urmări un stream în rețeaua locală, deschide într-un browser linkul de subtitrări oferit de organizator, de exemplu %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Atingând „Continuați”, sunteți de acord cu</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuați</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Limbă necunoscută</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium se oprește imediat sub localizarea %1, pe care acest computer nu a generat-o. Generați-o (sudo dpkg-reconfigure locales) sau porniți Sayline cu LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Acest computer este offline, așa că modelul nu poate fi descărcat. Pentru a folosi un model fără internet, convertiți checkpoint-ul său cu instrumentul convert-model în dosarul „%2” din %1, apoi alegeți-l din nou.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Discul care conține %1 este plin, așa că modelul „%2” nu poate fi descărcat acolo. Eliberați spațiu pe el, apoi alegeți din nou modelul.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Discul care conține %1 este plin, așa că modelul „%2” nu poate fi instalat acolo: are nevoie acolo de %3, iar liberi sunt %4. Eliberați diferența pe el, apoi alegeți din nou modelul.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Discul care conține %1 este plin, așa că modelul „%2” nu poate fi instalat acolo: are nevoie acolo de cel puțin %3, iar liberi sunt %4. Eliberați diferența pe el, apoi alegeți din nou modelul.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Fișierul %2 al modelului „%1” nu se potrivește cu modelul sau nu poate fi citit, așa că modelul a fost refuzat. Încercați din nou mai târziu sau alegeți altă precizie.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Modelul „%1” nu poate fi instalat: folderul lui conține %2, care nu face parte din model, dar noul model are nevoie de acest nume. Mutați-l în afara folderului, apoi alegeți din nou modelul.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Un fișier al modelului „%1” trimis de depozitul de modele nu corespundea listei sale, așa că a fost refuzat. Încercați din nou mai târziu sau alegeți altă precizie.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Modelul „%1” nu a putut fi descărcat sau încărcat. Motorul raportează:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Bună! Urmăriți transmisiunea mea în timp real la: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Evenimente</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Imagine a codului QR pe care îl puteți distribui; atingeți pentru a-l extinde</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL-ul indică spre </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Organizator de eveniment</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Găzduiți și gestionați transmisiuni</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Alăturați-vă unei transmisiuni existente</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Schimbați limba aplicației</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Folosiți această opțiune pentru a schimba limba aplicației</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Sigla Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Cel mai rapid instrument din lume pentru transcriere, subtitrare și traducere</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Cum participați astăzi?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Schimbați limba vorbitorului</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Folosiți această opțiune pentru a schimba limba aplicației</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Dimensiune personalizată a traducerii</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Introduceți numărul minim de caractere pe care doriți să fie traduse</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Lungimea minimă a textului pentru traducere</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 nu poate fi tradus din %2 pe acest computer.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Instalat: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>De instalat: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Niciun pachet de limbă nu traduce din această limbă.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Răspunsul a fost prea mare.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Solicitarea a expirat.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Schimbați modul</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Distribuiți</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Evaluați aplicația</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Vă place această aplicație?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Link de descărcare Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiați</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMAȚII</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Bună! Am descărcat Sayline pentru Linux și chiar cred că ar trebui să îl încercați. Puteți instala o versiune gratuită specială de aici: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Accesul la microfon a fost refuzat.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Se descarcă resursele de limbă...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Limba nu este acceptată pe acest dispozitiv.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Se ascultă...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Subtitrări și traduceri fără internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Doriți să afișați subtitrări pe un videoclip proiectat în direct? Atingeți pictograma „Informații” pentru a obține URL-ul și a urmări un tutorial video despre configurare, astfel încât echipamentul AV să fie complet independent de internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Se pare că nu există conexiune la internet.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Avertisment de memorie primit de la Linux! Închideți alte aplicații, alegeți un model AI mai puțin precis, folosiți un dispozitiv mai puternic sau reporniți aplicația pentru performanțe mai bune. Deschideți `Monitor de sistem` pentru a vedea cât de mult încarcă memoria celelalte aplicații.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Memorie critic de scăzută în Linux! Închideți alte aplicații, alegeți un model AI mai puțin precis, folosiți un dispozitiv mai puternic sau reporniți aplicația pentru performanțe mai bune. Deschideți `Monitor de sistem` pentru a vedea cât de mult încarcă memoria celelalte aplicații.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Accesul la microfon nu a fost acordat.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nu s-au găsit dispozitive de intrare audio.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>A apărut o eroare la dispozitivul audio selectat. Reveniți la pagina anterioară și alegeți altă intrare sau reporniți și încercați din nou.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Nu s-a putut porni înregistrarea: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Accesul la microfon nu a fost acordat. Accesați setările dispozitivului și acordați accesul sau reinstalați aplicația și asigurați-vă că accesul este permis.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Eroare la pornirea motorului audio: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Încercați să închideți aplicația și să o redeschideți. Eroare: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Stare HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Solicitarea a expirat.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Înregistrarea de la %1 s-a încheiat: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>intrarea implicită</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Eroare în fluxul de transcriere: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Acest câmp se completează în timp real în timp ce vocea este înregistrată</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Distribuiți</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiați</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Viteză+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reporniți</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Opriți transmisiunea</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Porniți transmisiunea în direct</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Opriți transcrierea</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Porniți transcrierea</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Sfaturi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închideți</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Bună! Urmăriți transmisiunea mea în timp real la: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Atingeți codul QR pentru a-l extinde.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Atingeți transcrierea pentru a o copia oricând în clipboard.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL-ul paginii web locale:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Pentru a activa subtitrările offline printr-un URL local, conectați-vă la un router</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-ul a fost copiat</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcrierea a fost copiată</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Această funcție de recunoaștere a vorbirii nu este disponibilă în limba dvs.</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Pentru ca această funcție să funcționeze, trebuie să acordați permisiunea din setări</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Se configurează microfonul</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Eroare la pornirea ascultării audio =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Recunoașterea nu este disponibilă momentan. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problemă la obținerea răspunsului</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Acest câmp se completează în timp real în timp ce vocea este înregistrată</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Opriți</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Afișați subtitrările</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Transmisiunea nu este activă / în direct</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Bun venit în aplicația Velmora de subtitrare live pentru conferințe</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Această aplicație are 3 funcții principale:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Conferință - conectați-vă la transmisiunile din sălile conferinței pentru a primi subtitrări în direct</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Vorbire - comunicați cu ceilalți la conferință fără bariere</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Text - VelmoraConf este singura aplicație care poate citi textul cu voce tare în apelurile telefonice live, cu ajutorul unor expresii predefinite personalizabile</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reporniți</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Textul cu roșu este textul confirmat care le este afișat utilizatorilor.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Atingeți codul QR pentru a-l extinde.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Atingeți transcrierea pentru a o copia oricând în clipboard.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Dacă nu este detectată vorbire, încercați să reporniți aplicația.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Pentru a activa subtitrările offline printr-un URL local, conectați-vă la un router</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Sfaturi</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>A cincea traducere</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Limba 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Distribuiți</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiați</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-ul a fost copiat</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Invitația a fost copiată</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduceți în:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcrierea a fost copiată</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Pentru ca această funcție să funcționeze, trebuie să acordați permisiunea din setări</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Dispozitiv principal</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Dispozitiv de rezervă</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Rolul acestui dispozitiv</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Nr. maxim de reîncercări: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-mail pentru notificări:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opțional</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Adresa IP a dispozitivului de rezervă:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Obligatoriu. De ex.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Verificați conexiunea</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Conexiunea a eșuat. Asigurați-vă că ambele dispozitive sunt în aceeași rețea Wi-Fi, că dispozitivul de rezervă are activată partajarea în rețeaua locală și că pe ambele rulează aceeași versiune a aplicației.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Se verifică</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Neverificat</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Redundanță de rezervă</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Această funcție poate fi folosită pentru a activa redundanța de rezervă la defecțiuni în timpul evenimentelor live: dacă în timp ce se afișează subtitrările sau traducerile computerul se blochează sau nu mai răspunde, fluxul de subtitrări va trece automat la subtitrările și traducerile de pe computerul de rezervă atribuit. Testați funcția din timp pe dispozitivele pe care le veți folosi la eveniment, cu același router. Dacă folosiți un Mac pentru mixaj video, poate fi necesar să accesați Setări -&gt; Confidențialitate și securitate -&gt; Rețea locală -&gt; Permiteți pentru aplicația de mixaj video (de ex. OBS). După acceptare, va trebui să reporniți aplicația de mixaj video.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Redundanță de rezervă la defecțiuni</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Sigla Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Vă mulțumim că ați încercat Orlendo pentru evenimentul dvs.!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Aveți nevoie de ajutor? Trimiteți-ne un e-mail, sunați-ne sau deschideți portalul clienților pentru a discuta live cu echipa noastră.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Sunați acum</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portalul clienților</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>A doua traducere</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>A treia traducere</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>A patra traducere</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Limba 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Limba 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Limba 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Activ</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Descărcați</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Eșuat</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Doar pentru organizatori: aceste linkuri conțin cheia de control. Nu le partajați cu publicul.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Copiază linkul de control</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Copiază linkul asistentului</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Subtitrările nu sunt partajate în rețeaua locală: portul %1 este folosit de alt program. Închideți acel program, apoi deschideți din nou acest ecran.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Linkul a fost copiat</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Subtitrările din această fereastră nu sunt partajate în rețeaua locală: cealaltă fereastră a acestei aplicații își partajează deja subtitrările pe portul %1. Părăsiți acolo ecranul de transmisie, apoi deschideți din nou acest ecran.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Fereastră nouă</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>URL-ul paginii web locale:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Folosiți butoanele de mai jos pentru a schimba numărul limbilor în care se traduce</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducere</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Activați întrebările pentru participanți </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Vizualizați întrebările</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Mesaj personalizat pentru întrebări. De ex.: `Puneți o întrebare`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Activați networkingul pentru participanți </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Adăugați: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Vocabular personalizat. De ex.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Eliminați: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Cuvinte nedorite. De ex.: `Orice obscenitate`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Calcul codor (necesită reîncărcarea paginii):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Calcul decodor (necesită reîncărcarea paginii)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Porniți transmisiunea imediat la lansarea aplicației </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unități</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Limba vorbită:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inversați limbile</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Acest buton inversează limba de intrare cu cea de ieșire</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Acest câmp se completează în timp real în timp ce vocea este înregistrată</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Opriți transmisiunea</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Porniți transmisiunea în direct</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Opriți transcrierea</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Porniți transcrierea</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Reduceți numărul de traduceri simultane la </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Măriți numărul de traduceri simultane la </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Durata minimă a sunetului necesară pentru transcriere: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secunde</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Nr. maxim de caractere în eagerResults, confirmedWords și unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractere</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Repaus la verificarea bufferului VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisecunde</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Număr de reîncercări la erori de transcriere a fragmentelor (necesită reîncărcarea paginii pentru aplicare): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>ori</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU și Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU și GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Doar CPU</translation>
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
        <translation>Creați o transmisiune nouă</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Dispozitiv de intrare:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Aplicația nu găsește niciun dispozitiv de intrare audio. Conectați un microfon și reporniți aplicația.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Schimbați numele</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Generați numele transmisiunii</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Numele transmisiunii:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Transcriere AI pe dispozitiv</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Folosiți AI pe dispozitiv</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Spațiu disponibil: %1
Necesar 500 MB, recomandat 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Precizie:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Ghid pentru alegerea preciziei</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Model personalizat</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Traduceri ultrarapide în Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Setări avansate de calcul</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codor</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decodor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Vizualizați modelele descărcate</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Ștergeți toate modelele</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Dispozitivul nu este compatibil cu acest model. Încercați o precizie mai mică.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Descărcați transcrierea AI</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Se recomandă insistent o conexiune Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Descrierea evenimentului (opțional)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>de ex. &apos;Discurs principal: Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduceți în:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Porniți transmisiunea în direct</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Această funcție necesită MacOS 26 sau iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Porniți transmisiunea</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Schimbați modul</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ De bază: descărcare rapidă, dimensiune mică
⚖️ Standard: dimensiune, viteză și precizie
🚀 Îmbunătățit: precizie cu accente
🌎 Multilingv: schimbarea limbilor în timp real</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Nu există conexiune la internet</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Pentru a descărca modelul AI pe dispozitiv este necesară o conexiune la internet</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>De bază</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Îmbunătățit</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rapid</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingv</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Doar CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Nu este configurat niciun serviciu de streaming în cloud: subtitrările sunt disponibile doar în rețeaua locală.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Modele descărcate:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [pe disc: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NU</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Toate modelele locale au fost șterse.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Nu s-a putut șterge: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Se optimizează pentru dispozitiv (poate dura câteva minute)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 nu este încă disponibil în această versiune.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Numele transmisiunii: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descriere: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Limba de ieșire: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>niciun model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Traducere+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Activ</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Descărcați</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Eșuat</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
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
        <translation>Mă gândesc...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Sfaturi</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL-ul paginii web locale: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Mai puține limbi</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Mai multe limbi</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Limbi</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Rutarea traducerilor</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Deschideți pagina de traducere în Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Descărcați cea mai recentă versiune de pe </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Dacă îl aveți deja instalat, accesați acest URL în browserul Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome nu a putut fi deschis</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configurarea transmisiunii</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Setări AI avansate</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Adăugați un cuvânt (de ex. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Eliminați cuvântul</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Buffer audio minim: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Repaus VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Limba vorbită:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inversați limbile</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSCRIERE ÎN DIRECT</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închideți</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Opriți transmisiunea de rezervă</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Opriți transmisiunea</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Porniți transmisiunea de rezervă</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Porniți transmisiunea în direct</translation>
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
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reporniți</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Sfaturi</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Extindeți codul QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Atingeți codul QR pentru a-l extinde.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Rutarea traducerilor</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Deschideți pagina de traducere în Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configurarea transmisiunii</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Limba vorbită:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inversați limbile</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduceți în:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Pentru ca această funcție să funcționeze, trebuie să acordați permisiunea din setări</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSCRIERE ÎN DIRECT</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Atingeți transcrierea pentru a o copia oricând în clipboard.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Distribuiți</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiați</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închideți</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Transcrierea va apărea aici...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome nu a putut fi deschis</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Opriți transmisiunea de rezervă</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Opriți transmisiunea</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Porniți transmisiunea de rezervă</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Porniți transmisiunea în direct</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Bună! Urmăriți transmisiunea mea în timp real la: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Textul cu roșu este textul confirmat care le este afișat utilizatorilor.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Atingeți codul QR pentru a-l extinde.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Atingeți transcrierea pentru a o copia oricând în clipboard.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Dacă nu este detectată vorbire, încercați să reporniți aplicația.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL-ul paginii web locale: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Pentru a activa subtitrările offline printr-un URL local, conectați-vă la un router</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Descărcați cea mai recentă versiune de pe </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Dacă îl aveți deja instalat, accesați acest URL în browserul Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcrierea a fost copiată</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-ul a fost copiat</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Întrebări pentru participanți</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Vizualizați întrebările</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Mesaj. De ex.: `Puneți o întrebare`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Networking pentru participanți</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Repornire automată la lansare</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Participanții pot pune întrebări</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Repornire automată</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Puteți folosi această funcție pentru a le permite participanților să pună întrebări în timp real în timpul evenimentului. Dacă o activați în timpul transmisiunii, în meniul paginii personalizate a transmisiunii apare o opțiune suplimentară prin care utilizatorii pot pune o întrebare, cu numele opțional. Întrebările pot fi vizualizate în siguranță doar de dvs. sau de organizator, atingând butonul „Vizualizați întrebările”. Butonul poate fi și redenumit din câmpul de text, de ex. în „Cereți o rugăciune” sau „Răspunsuri la trivia”.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Dacă transmiteți subtitrări/traduceri și computerul repornește sau se oprește accidental ori aplicația se blochează, iar această opțiune este bifată, aplicația va începe automat transcrierea după redeschidere. Funcția de redeschidere automată a aplicației este disponibilă doar prin serviciul nostru pentru clienți, din secțiunea „Ajutor”.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Traducerea a eșuat</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Închideți</translation>
    </message>
</context>
</TS>
