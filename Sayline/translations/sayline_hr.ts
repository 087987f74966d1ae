<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Poslužitelj je odgovorio HTTP statusom %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Još nema dostupnih prijenosa uživo! Pokušajte ponovno kasnije. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[UŽIVO]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>DOGAĐAJI</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Nije postavljena usluga prijenosa pa ovdje nema popisa prijenosa. Da biste pratili prijenos u lokalnoj mreži, otvorite poveznicu na titlove koju dijeli organizator u web-pregledniku, na primjer %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Dodirom na „Nastavi” prihvaćate naša</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Pravila privatnosti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Nepoznat jezik</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium odmah staje pod lokalizacijom %1, koju ovo računalo nije generiralo. Generirajte je (sudo dpkg-reconfigure locales) ili pokrenite Sayline s LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Ovo računalo nije povezano s internetom pa se model ne može preuzeti. Da biste koristili model bez interneta, pretvorite njegov checkpoint alatom convert-model u mapu „%2” u %1, a zatim ga ponovno odaberite.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Disk na kojem je %1 pun je pa se model „%2” ondje ne može preuzeti. Oslobodite prostor na njemu, a zatim ponovno odaberite model.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Disk na kojem je %1 pun je pa se model „%2” ondje ne može instalirati: treba mu ondje %3, a slobodno je %4. Oslobodite tu razliku na njemu, a zatim ponovno odaberite model.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Disk na kojem je %1 pun je pa se model „%2” ondje ne može instalirati: treba mu ondje najmanje %3, a slobodno je %4. Oslobodite tu razliku na njemu, a zatim ponovno odaberite model.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Datoteka %2 modela „%1” ne odgovara modelu ili se ne može pročitati pa je model odbijen. Pokušajte ponovno kasnije ili odaberite drugu točnost.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Model „%1” ne može se instalirati: njegova mapa sadrži %2, što nije dio modela, ali novom modelu treba taj naziv. Premjestite ga iz mape, a zatim ponovno odaberite model.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Datoteka modela „%1” koju je poslao repozitorij modela nije odgovarala njegovu popisu pa je odbijena. Pokušajte ponovno kasnije ili odaberite drugu točnost.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Model „%1” nije se mogao preuzeti ni učitati. Mehanizam javlja:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Bok! Pratite moj prijenos u stvarnom vremenu na: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Događaji</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Informacije</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Slika QR koda koju možete podijeliti – dodirnite za proširenje</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL vodi na </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Organizator događaja</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Vodite prijenose i upravljajte njima</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Sudionik</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Pridruži se postojećem prijenosu</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Promijeni jezik aplikacije</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Ovdje možete promijeniti jezik aplikacije</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logotip Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Najbrži alat na svijetu za transkripciju, titlove i prijevod</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Kako se danas pridružujete?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Promijeni jezik govornika</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Ovdje možete promijeniti jezik aplikacije</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Prilagođena veličina prijevoda</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Unesite minimalan broj znakova koje želite prevesti</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Minimalna duljina teksta za prijevod</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 se na ovom računalu ne može prevesti s jezika %2.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Instalirano: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Za instalaciju: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Nijedan jezični paket ne prevodi s ovog jezika.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Odgovor je bio prevelik.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zahtjev je istekao.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Promijeni način rada</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Podijeli</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Ocijenite aplikaciju</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Sviđa li Vam se ova aplikacija?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nije</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Poveznica za preuzimanje aplikacije Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMACIJE</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Bok! Koristim Sayline za Linux i stvarno vam preporučujem da ga isprobate. Posebnu besplatnu verziju možete instalirati ovdje: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Pristup mikrofonu je odbijen.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Preuzimanje jezičnih resursa...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Jezik nije podržan na ovom uređaju.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Slušam...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Titlovi i prijevodi bez interneta?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Želite li prikazivati titlove na projiciranom videu uživo? Dodirnite ikonu „Informacije” da biste dobili URL i pogledali video s uputama za postavljanje, tako da Vaša AV oprema bude potpuno neovisna o internetu</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Čini se da nema internetske veze.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Primljeno upozorenje o memoriji u Linuxu! Zatvorite druge aplikacije, odaberite manje točan AI model, upotrijebite snažniji uređaj ili ponovno pokrenite aplikaciju za bolje performanse. Otvorite `Nadzor sustava` da biste vidjeli koliko memorije opterećuju druge aplikacije.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Kritično malo memorije u Linuxu! Zatvorite druge aplikacije, odaberite manje točan AI model, upotrijebite snažniji uređaj ili ponovno pokrenite aplikaciju za bolje performanse. Otvorite `Nadzor sustava` da biste vidjeli koliko memorije opterećuju druge aplikacije.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Pristup mikrofonu nije odobren.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nije pronađen nijedan ulazni audiouređaj.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Došlo je do pogreške s odabranim audiouređajem. Vratite se na prethodnu stranicu i odaberite drugi ulaz ili ponovno pokrenite aplikaciju i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Pokretanje snimanja nije uspjelo: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Pristup mikrofonu nije odobren. Otvorite postavke uređaja i dopustite pristup ili ponovno instalirajte aplikaciju i provjerite je li pristup dopušten.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Pogreška pri pokretanju audiomodula: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Pokušajte zatvoriti aplikaciju i ponovno je otvoriti. Pogreška: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Status HTTP-a: %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zahtjev je istekao.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Snimanje s %1 je završilo: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>zadanog ulaza</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Pogreška u toku transkripcije: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ovo se polje popunjava u stvarnom vremenu dok se glas snima</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Podijeli</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Brzina+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ponovno pokreni</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Zaustavi prijenos</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Pokreni prijenos uživo</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Zaustavi transkripciju</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Pokreni transkripciju</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Savjeti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Bok! Pratite moj prijenos u stvarnom vremenu na: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Dodirnite QR kôd da biste ga proširili.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Dodirnite transkript da biste ga u bilo kojem trenutku kopirali u međuspremnik.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL lokalne web-stranice:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Da biste omogućili izvanmrežne titlove putem lokalnog URL-a, povežite se s usmjerivačem</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL je kopiran</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkript je kopiran</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Ova funkcija prepoznavanja govora nije dostupna na vašem jeziku</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Da bi ova funkcija radila, morate dati dopuštenje u postavkama</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Postavljanje mikrofona</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Pogreška pri pokretanju osluškivanja zvuka =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Prepoznavanje trenutačno nije dostupno. Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problem pri dohvaćanju odgovora</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ovo se polje popunjava u stvarnom vremenu dok se glas snima</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Prikaži titlove</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Veličina fonta</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Prijenos nije aktivan / uživo</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Dobro došli u Velmorinu aplikaciju za titlove uživo na konferencijama</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Ova aplikacija ima 3 glavne funkcije:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Konferencija - povežite se s prijenosima u konferencijskim dvoranama i pratite titlove uživo</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Govor - komunicirajte s drugima na konferenciji bez granica</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Tekst - VelmoraConf jedina je aplikacija koja može naglas čitati tekst u Vašim telefonskim pozivima uživo, uz pomoć prilagodljivih unaprijed zadanih fraza</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ponovno pokreni</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Tekst u crvenoj boji potvrđeni je tekst koji se prikazuje korisnicima.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Dodirnite QR kôd da biste ga proširili.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Dodirnite transkript da biste ga u bilo kojem trenutku kopirali u međuspremnik.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Ako se ne prepoznaje govor, pokušajte ponovno pokrenuti aplikaciju.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Da biste omogućili izvanmrežne titlove putem lokalnog URL-a, povežite se s usmjerivačem</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Savjeti</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Vodič</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Peti prijevod</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Jezik 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Podijeli</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL je kopiran</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Pozivnica je kopirana</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Prevedi na:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkript je kopiran</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Da bi ova funkcija radila, morate dati dopuštenje u postavkama</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Poruka</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Primarni uređaj</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Rezervni uređaj</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Uloga ovog uređaja</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Maks. broj pokušaja: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-pošta za obavijesti:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Neobavezno</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>IP adresa rezervnog uređaja:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Obavezno. Npr.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Provjeri vezu</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Povezivanje nije uspjelo. Provjerite jesu li oba uređaja na istoj Wi-Fi mreži, je li na rezervnom uređaju omogućeno dijeljenje lokalne mreže i koriste li oba istu verziju aplikacije.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Provjera</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nije provjereno</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspjelo</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Rezervna zalihost</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Ovom značajkom možete omogućiti rezervnu zalihost za slučaj kvara tijekom događaja uživo: ako se računalo sruši ili zamrzne dok se prikazuju titlovi ili prijevodi, tok titlova automatski će se prebaciti na titlove i prijevode s Vašeg dodijeljenog rezervnog računala. Obavezno unaprijed isprobajte značajku na uređajima koje ćete koristiti tijekom događaja, s istim usmjerivačem. Ako za miješanje videa koristite Mac, možda ćete morati otići na Postavke -&gt; Privatnost i sigurnost -&gt; Lokalna mreža -&gt; Dopusti za aplikaciju za miješanje videa (npr. OBS). Nakon prihvaćanja morat ćete ponovno pokrenuti aplikaciju za miješanje videa.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Rezervna zalihost za slučaj kvara</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logotip Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Hvala Vam što ste isprobali Orlendo za svoj događaj!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Trebate pomoć? Pošaljite nam e-poruku, nazovite nas ili otvorite korisnički portal i razgovarajte s našim timom uživo.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Nazovi sada</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Korisnički portal</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Drugi prijevod</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Treći prijevod</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Četvrti prijevod</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Jezik 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Jezik 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Jezik 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Aktivno</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Preuzmi</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Neuspjelo</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Samo za organizatore: ove poveznice sadrže kontrolni ključ. Ne dijelite ih s publikom.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Kopiraj poveznicu za upravljanje</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Kopiraj poveznicu asistenta</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Titlovi se ne dijele na lokalnoj mreži: priključak %1 koristi drugi program. Zatvorite taj program, a zatim ponovno otvorite ovaj zaslon.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Poveznica je kopirana</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Titlovi se iz ovog prozora ne dijele na lokalnoj mreži: drugi prozor ove aplikacije već dijeli svoje titlove na priključku %1. Tamo napustite zaslon prijenosa, a zatim ponovno otvorite ovaj zaslon.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Novi prozor</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>URL lokalne web-stranice:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Pomoću gumba u nastavku promijenite broj jezika na koje se prevodi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prijevod</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Omogući pitanja za sudionike </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Prikaži pitanja</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Prilagođeni poziv na pitanje. Npr.: `Postavite pitanje`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Omogući umrežavanje za sudionike </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Dodaj: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Prilagođeni rječnik. Npr.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Ukloni: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Neželjene riječi. Npr.: `Sve psovke`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Izračun kodera (potrebno je ponovno učitati stranicu):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Izračun dekodera (potrebno je ponovno učitati stranicu)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Pokreni prijenos odmah pri pokretanju aplikacije </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jedinice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Jezik govora:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Zamijeni jezike</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Ovaj gumb zamjenjuje ulazni i izlazni jezik</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ovo se polje popunjava u stvarnom vremenu dok se glas snima</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Zaustavi prijenos</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Pokreni prijenos uživo</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Zaustavi transkripciju</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Pokreni transkripciju</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Smanji broj istovremenih prijevoda na </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Povećaj broj istovremenih prijevoda na </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Minimalno trajanje zvuka potrebno za transkripciju: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Maks. broj znakova u eagerResults, confirmedWords i unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Znakovi</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Mirovanje pri provjeri VAD međuspremnika: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekunde</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Broj ponovnih pokušaja pri neuspjeloj transkripciji odsječka (za primjenu promjena potrebno je ponovno učitati stranicu): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>puta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU i Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU i GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Samo CPU</translation>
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
        <translation>Stvori novi prijenos</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Ulazni uređaj:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Aplikacija ne može pronaći nijedan ulazni audiouređaj. Priključite mikrofon i ponovno pokrenite aplikaciju.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Promijeni naziv</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Generiraj naziv prijenosa</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Naziv prijenosa:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>AI transkripcija na uređaju</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Koristi AI na uređaju</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Slobodan prostor: %1
Potrebno 500 MB, preporučeno 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Točnost:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Vodič za odabir točnosti</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Prilagođeni model</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Ultrabrzi prijevodi u Chromeu</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Napredne postavke izračuna</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Koder</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Dekoder</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Prikaži preuzete modele</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Izbriši sve modele</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Uređaj nije kompatibilan s ovim modelom. Pokušajte s nižom točnošću.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Preuzmi AI transkripciju</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Izričito se preporučuje Wi-Fi veza</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Opis događaja (neobavezno)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>npr. &apos;Uvodno predavanje: Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Prevedi na:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Pokreni prijenos uživo</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Za ovu je funkciju potreban MacOS 26 ili iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Pokreni prijenos</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Promijeni način rada</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Osnovni: brzo preuzimanje, mala veličina
⚖️ Standardni: veličina, brzina i točnost
🚀 Poboljšani: točnost uz naglaske
🌎 Višejezični: promjena jezika u stvarnom vremenu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Nema internetske veze</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Za preuzimanje AI modela na uređaju potrebna je internetska veza</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Osnovni</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardni</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Poboljšani</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Brzi</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Višejezični</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeni</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Samo CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Nije postavljena usluga prijenosa u oblaku: titlovi se poslužuju samo u lokalnoj mreži.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Preuzeti modeli:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [na disku: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Svi lokalni modeli su izbrisani.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Brisanje nije uspjelo: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Prilagodba uređaju (može potrajati nekoliko minuta)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Učitavanje...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 još nije dostupno u ovoj verziji.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Naziv prijenosa: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Opis: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Izlazni jezik: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Mehanizam: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>nema modela</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Prijevod+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Aktivno</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Preuzmi</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Neuspjelo</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>Razmišljam...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Savjeti</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL lokalne web-stranice: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Manje jezika</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Više jezika</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Jezici</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Usmjeravanje prijevoda</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Otvori stranicu prevoditelja u Chromeu</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Preuzmite najnoviju verziju s </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Ako ga već imate instaliranog, otvorite ovaj URL u pregledniku Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Nije moguće otvoriti Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Konfiguracija prijenosa</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Napredne postavke AI-ja</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Dodaj riječ (npr. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Ukloni riječ</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Min. audiomeđuspremnik: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Mirovanje VAD-a: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Jezik govora:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Zamijeni jezike</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSKRIPT UŽIVO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Zaustavi rezervni prijenos</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Zaustavi prijenos</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Pokreni rezervni prijenos</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Pokreni prijenos uživo</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ponovno pokreni</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Savjeti</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Proširi QR kôd</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Dodirnite QR kôd da biste ga proširili.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Usmjeravanje prijevoda</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Otvori stranicu prevoditelja u Chromeu</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Konfiguracija prijenosa</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Jezik govora:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Zamijeni jezike</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Prevedi na:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Da bi ova funkcija radila, morate dati dopuštenje u postavkama</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSKRIPT UŽIVO</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Dodirnite transkript da biste ga u bilo kojem trenutku kopirali u međuspremnik.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Podijeli</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Transkripcija će se pojaviti ovdje...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Vodič</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Nije moguće otvoriti Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Zaustavi rezervni prijenos</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Zaustavi prijenos</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Pokreni rezervni prijenos</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Pokreni prijenos uživo</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Bok! Pratite moj prijenos u stvarnom vremenu na: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Tekst u crvenoj boji potvrđeni je tekst koji se prikazuje korisnicima.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Dodirnite QR kôd da biste ga proširili.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Dodirnite transkript da biste ga u bilo kojem trenutku kopirali u međuspremnik.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Ako se ne prepoznaje govor, pokušajte ponovno pokrenuti aplikaciju.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL lokalne web-stranice: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Da biste omogućili izvanmrežne titlove putem lokalnog URL-a, povežite se s usmjerivačem</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Preuzmite najnoviju verziju s </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Ako ga već imate instaliranog, otvorite ovaj URL u pregledniku Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkript je kopiran</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL je kopiran</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Pitanja za sudionike</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Prikaži pitanja</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Poziv. Npr.: `Postavite pitanje`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Umrežavanje za sudionike</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Automatsko ponovno pokretanje pri otvaranju</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Sudionici mogu postavljati pitanja</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Automatsko ponovno pokretanje</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Ovom funkcijom sudionicima možete omogućiti postavljanje pitanja u stvarnom vremenu tijekom događaja. Ako je omogućite tijekom prijenosa, u izborniku Vaše prilagođene stranice prijenosa prikazat će se dodatna opcija u kojoj korisnici mogu postaviti pitanje, uz neobavezno ime. Pitanja na siguran način možete pregledavati samo Vi ili organizator, dodirom na gumb „Prikaži pitanja”. Gumb se može i preimenovati pomoću tekstnog polja, npr. u „Zatraži molitvu” ili „Odgovori za kviz”.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Ako se tijekom prijenosa titlova ili prijevoda računalo slučajno ponovno pokrene ili isključi ili se aplikacija sruši, a ova je opcija označena, aplikacija će automatski početi s transkripcijom nakon ponovnog otvaranja. Automatsko ponovno otvaranje aplikacije dostupno je samo putem naše korisničke podrške u odjeljku „Pomoć”.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Prijevod nije uspio</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
</TS>
