<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>De server antwoordde met HTTP-status %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Er zijn nog geen livestreams beschikbaar! Probeer het later opnieuw. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[LIVE]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EVENEMENTEN</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Er is geen streamdienst ingesteld, dus hier staan geen streams. Open om een stream op je lokale netwerk te volgen de ondertitellink van de organisator in een webbrowser, bijvoorbeeld %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Door op Doorgaan te tikken, gaat u akkoord met ons</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Onbekende taal</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium stopt meteen onder de locale %1, die deze computer niet heeft gegenereerd. Genereer deze (sudo dpkg-reconfigure locales) of start Sayline met LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Deze computer is offline, dus het model kan niet worden gedownload. Om een model zonder internet te gebruiken, zet u het checkpoint met het hulpmiddel convert-model om naar de map &quot;%2&quot; in %1 en kiest u het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>De schijf met %1 is vol, dus het model &quot;%2&quot; kan daar niet worden gedownload. Maak er ruimte op vrij en kies het model daarna opnieuw.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>De schijf met %1 is vol, dus het model &quot;%2&quot; kan daar niet worden geïnstalleerd: het heeft daar %3 nodig en er is %4 vrij. Maak het verschil erop vrij en kies het model daarna opnieuw.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>De schijf met %1 is vol, dus het model &quot;%2&quot; kan daar niet worden geïnstalleerd: het heeft daar minstens %3 nodig en er is %4 vrij. Maak het verschil erop vrij en kies het model daarna opnieuw.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Het bestand %2 van het model &quot;%1&quot; past niet bij het model of kan niet worden gelezen, dus het model is geweigerd. Probeer het later opnieuw of kies een andere nauwkeurigheid.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Het model ‘%1’ kan niet worden geïnstalleerd: de map bevat %2, dat geen deel van het model is, maar het nieuwe model heeft die naam nodig. Verplaats het uit de map en kies het model daarna opnieuw.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Een bestand van het model &quot;%1&quot; dat de modelopslagplaats stuurde, kwam niet overeen met de lijst en is daarom geweigerd. Probeer het later opnieuw of kies een andere nauwkeurigheid.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Het model &quot;%1&quot; kon niet worden gedownload of geladen. De engine meldt:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Hallo! Volg mijn stream in realtime via: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Evenementen</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Afbeelding van QR-code die u kunt delen; tik om te vergroten</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL verwijst naar </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Als evenementorganisator</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Streams hosten en beheren</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Als deelnemer</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Deelnemen aan een bestaande stream</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Taal van de app wijzigen</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Hiermee wijzigt u de taal van de app</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo-logo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>De snelste tool ter wereld voor transcriptie, ondertiteling en vertaling</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Hoe neemt u vandaag deel?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Taal van spreker wijzigen</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Hiermee wijzigt u de taal van de app</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Aangepaste vertaalgrootte</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Voer het minimale aantal tekens in dat u wilt laten vertalen</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Minimale lengte van te vertalen tekst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 kan op deze computer niet vanuit %2 worden vertaald.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Geïnstalleerd: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Te installeren: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Geen taalpakket vertaalt vanuit deze taal.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Het antwoord was te groot.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Er is een time-out opgetreden voor het verzoek.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Modus wisselen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>App beoordelen</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Vindt u deze app goed?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Niet</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Downloadlink voor Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Hallo! Ik heb Sayline voor Linux gedownload en ik vind echt dat u het eens moet bekijken. U kunt hier een speciale gratis versie installeren: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Toegang tot microfoon geweigerd.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Taalbestanden downloaden...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Taal wordt niet ondersteund op dit apparaat.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Luisteren...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Ondertiteling en vertalingen zonder internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Wilt u ondertiteling tonen op een live geprojecteerde video? Tik op het pictogram &apos;Info&apos; om de URL te krijgen en een instructievideo te bekijken over het instellen, zodat uw AV-installatie volledig onafhankelijk is van internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>De internetverbinding lijkt offline te zijn.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Geheugenwaarschuwing van Linux ontvangen! Sluit andere apps, kies een minder nauwkeurig AI-model, gebruik een krachtiger apparaat of start de app opnieuw voor betere prestaties. In `Systeemmonitor` kunt u de geheugendruk bekijken die andere applicaties veroorzaken.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux-geheugen kritiek laag! Sluit andere apps, kies een minder nauwkeurig AI-model, gebruik een krachtiger apparaat of start de app opnieuw voor betere prestaties. In `Systeemmonitor` kunt u de geheugendruk bekijken die andere applicaties veroorzaken.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Toegang tot microfoon is niet verleend.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Geen audio-invoerapparaten gevonden.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Er is een fout opgetreden met het geselecteerde audioapparaat. Ga terug naar de vorige pagina en kies een andere invoer, of start opnieuw en probeer het nogmaals.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Opname starten mislukt: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Toegang tot microfoon is niet verleend. Ga naar de instellingen van uw apparaat en verleen toegang, of installeer de app opnieuw en zorg ervoor dat u toegang verleent.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Fout bij starten van audio-engine: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Probeer de app af te sluiten en opnieuw te openen. Fout: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-status %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Er is een time-out opgetreden voor het verzoek.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Opname van %1 is beëindigd: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>de standaardinvoer</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Fout in de transcriptiestroom: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Dit veld wordt in realtime gevuld terwijl de stem wordt opgenomen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Snelheid+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Livestreaming starten</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Transcriberen stoppen</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Transcriberen starten</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Hallo! Volg mijn stream in realtime via: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Tik op de QR-code om deze te vergroten.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Tik op elk moment op het transcript om het naar uw klembord te kopiëren.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL van lokale webpagina:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Maak verbinding met een router om offline ondertiteling via een lokale URL in te schakelen</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL gekopieerd</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcript gekopieerd</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Deze functie voor spraakherkenning is niet beschikbaar in uw taal</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Om deze functie te laten werken, moet u toestemming geven in uw instellingen</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Microfoon instellen</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Fout bij starten van audioluisteraar =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Spraakherkenning is nu niet beschikbaar. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Probleem bij het genereren van het antwoord</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Dit veld wordt in realtime gevuld terwijl de stem wordt opgenomen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Ondertiteling tonen</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Stream is niet actief/live</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Welkom bij Velmora&apos;s app voor live ondertiteling op conferenties</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Deze app heeft 3 hoofdfuncties:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Conferentie - Maak verbinding met de streams in de conferentiezalen voor live ondertiteling</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Spraak - Communiceer zonder grenzen met anderen op de conferentie</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Tekst - VelmoraConf is de enige app die tekst hardop kan voorlezen in uw live telefoongesprekken, ondersteund door aanpasbare vooraf ingestelde zinnen</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Rode tekst is de bevestigde tekst die aan gebruikers wordt getoond.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tik op de QR-code om deze te vergroten.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tik op elk moment op het transcript om het naar uw klembord te kopiëren.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Als er geen spraak wordt gedetecteerd, probeer dan de app opnieuw te starten.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Maak verbinding met een router om offline ondertiteling via een lokale URL in te schakelen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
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
        <translation>Vijfde vertaling</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Taal 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL gekopieerd</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Uitnodiging gekopieerd</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Vertalen naar:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcript gekopieerd</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Om deze functie te laten werken, moet u toestemming geven in uw instellingen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Primair apparaat</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Back-upapparaat</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Rol van dit apparaat</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Max. pogingen: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-mailadres voor meldingen:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>IP-adres van back-up:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Verplicht. Bijv.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Verbinding controleren</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Verbinding mislukt. Zorg dat beide apparaten op hetzelfde wifinetwerk zitten, dat delen via het lokale netwerk is ingeschakeld op het back-upapparaat en dat op beide dezelfde versie van de app draait.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Niet gecontroleerd</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Back-upredundantie</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Met deze functie kunt u tijdens live-evenementen redundantie met failover inschakelen: als de computer crasht of vastloopt terwijl de ondertiteling of vertalingen worden weergegeven, schakelt de ondertitelingsstream automatisch over naar de ondertiteling en vertalingen van uw toegewezen back-upcomputer. Probeer de functie vooraf uit op de apparaten die u tijdens het evenement gebruikt, met dezelfde router. Als u een Mac gebruikt voor videomixing, moet u mogelijk naar Instellingen -&gt; Privacy en beveiliging -&gt; Lokaal netwerk -&gt; Sta toe gaan voor de videomixing-app (zoals OBS). Na het toestaan moet u uw videomixing-app opnieuw starten.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Redundantie met back-upfailover</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo-logo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Bedankt dat u Orlendo uitprobeert voor uw evenement!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Hulp nodig? Mail of bel ons, of open het klantenportaal om live met ons team te chatten.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Nu bellen</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Klantenportaal</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Tweede vertaling</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Derde vertaling</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Vierde vertaling</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Taal 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Taal 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Taal 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Actief</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Downloaden</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Mislukt</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Alleen voor organisatoren: deze links bevatten de bedieningssleutel. Deel ze niet met het publiek.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Bedieningslink kopiëren</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Assistentlink kopiëren</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Ondertitels worden niet gedeeld op het lokale netwerk: poort %1 wordt door een ander programma gebruikt. Sluit dat programma en open dit scherm daarna opnieuw.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Link gekopieerd</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Ondertitels uit dit venster worden niet gedeeld op het lokale netwerk: het andere venster van deze app deelt zijn ondertitels al via poort %1. Verlaat daar het streamscherm en open dit scherm daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nieuw venster</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>URL van lokale webpagina:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Gebruik de knoppen hieronder om het aantal doeltalen te wijzigen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertaling</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Vragen voor deelnemers inschakelen </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Vragen bekijken</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Aangepaste vraagtekst. Bijv.: `Stel een vraag`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Netwerken voor deelnemers inschakelen </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Toevoegen: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Aangepaste woordenlijst. Bijv.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Verwijderen: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Ongewenste woorden. Bijv.: `Alle scheldwoorden`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Encoder-rekenkracht (pagina opnieuw laden vereist):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Decoder-rekenkracht (pagina opnieuw laden vereist)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Direct streamen wanneer de app start </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Gesproken taal:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Talen omwisselen</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Met deze knop wisselt u de invoer- en uitvoertaal om</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Dit veld wordt in realtime gevuld terwijl de stem wordt opgenomen</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Livestreaming starten</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Transcriberen stoppen</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Transcriberen starten</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Aantal gelijktijdige vertaaltalen verlagen naar </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Aantal gelijktijdige vertaaltalen verhogen naar </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Minimaal aantal seconden audio vereist voor transcriptie: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Max. tekens in eagerResults, confirmedWords en unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tekens</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD-slaapstand voor buffercontrole: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milliseconden</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Aantal nieuwe pogingen bij mislukte transcriptie van fragmenten (pagina opnieuw laden vereist om wijzigingen toe te passen): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU en Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU en GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Alleen CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>ORGANISATOR</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Nieuwe stream maken</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Invoerapparaat:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>De applicatie kan geen audio-invoerapparaten vinden. Sluit een microfoon aan en start de applicatie opnieuw.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Streamnaam genereren</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Streamnaam:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>AI-transcriber op apparaat</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 AI op apparaat gebruiken</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Beschikbare ruimte: %1
500 MB nodig, 2 GB aanbevolen</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Nauwkeurigheid:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Hulp bij het kiezen van de nauwkeurigheid</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Aangepast model</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Supersnelle vertalingen via Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Geavanceerde rekeninstellingen</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Gedownloade modellen bekijken</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Alle modellen verwijderen</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Apparaat niet compatibel met dit model. Probeer een lagere nauwkeurigheid.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>AI-transcriber downloaden</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Een wifiverbinding wordt sterk aanbevolen</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Beschrijving van evenement (optioneel)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>bijv. &apos;Keynote door Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Vertalen naar:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Livestream starten</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Voor deze functie is macOS 26 of iOS 26 vereist</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Stream starten</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Modus wisselen</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Basis: snel te downloaden, heel klein
⚖️ Standaard: balans tussen grootte, snelheid en nauwkeurigheid
🚀 Verbeterd: nauwkeurig bij accenten
🌎 Meertalig: in realtime van taal wisselen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Geen internetverbinding</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Er is een internetverbinding nodig om het AI-model op het apparaat te downloaden</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Verbeterd</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Meertalig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Alleen CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Er is geen cloudstreamdienst ingesteld: ondertitels zijn alleen op het lokale netwerk beschikbaar.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Gedownloade modellen:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [op schijf: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Alle lokale modellen verwijderd.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Kan niet verwijderen: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Optimaliseren voor apparaat (kan enkele minuten duren)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 is nog niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Streamnaam: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschrijving: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Uitvoertaal: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Engine: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>geen model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Vertaling+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Actief</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Downloaden</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Mislukt</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Bezig met nadenken...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL van lokale webpagina: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Minder talen</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Meer talen</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Vertaalroutering</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Vertaalpagina openen in Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Download de nieuwste versie via </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Als u deze al hebt geïnstalleerd, ga dan in uw Chrome-browser naar deze URL:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Kan Google Chrome niet openen</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Streamconfiguratie</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Geavanceerde AI-instellingen</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Woord toevoegen (bijv. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Woord verwijderen</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Min. audiobuffer: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD-slaapstand: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Spreekt:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Talen omwisselen</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>LIVE TRANSCRIPT</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Back-upstreaming stoppen</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Back-upstreaming starten</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Livestreaming starten</translation>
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
        <translation>Terug</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>QR-code vergroten</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tik op de QR-code om deze te vergroten.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Vertaalroutering</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Vertaalpagina openen in Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Streamconfiguratie</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Gesproken taal:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Talen omwisselen</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Vertalen naar:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Om deze functie te laten werken, moet u toestemming geven in uw instellingen</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>LIVE TRANSCRIPT</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tik op elk moment op het transcript om het naar uw klembord te kopiëren.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Transcriptie verschijnt hier...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Kan Google Chrome niet openen</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Back-upstreaming stoppen</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Back-upstreaming starten</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Livestreaming starten</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Hallo! Volg mijn stream in realtime via: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Rode tekst is de bevestigde tekst die aan gebruikers wordt getoond.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tik op de QR-code om deze te vergroten.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tik op elk moment op het transcript om het naar uw klembord te kopiëren.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Als er geen spraak wordt gedetecteerd, probeer dan de app opnieuw te starten.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL van lokale webpagina: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Maak verbinding met een router om offline ondertiteling via een lokale URL in te schakelen</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Download de nieuwste versie via </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Als u deze al hebt geïnstalleerd, ga dan in uw Chrome-browser naar deze URL:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcript gekopieerd</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL gekopieerd</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Vragen van deelnemers</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Vragen bekijken</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Tekst. Bijv.: `Stel een vraag`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Netwerken voor deelnemers</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Automatisch herstarten bij opstarten</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Deelnemers kunnen vragen stellen</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Automatisch herstarten</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Met deze functie kunnen deelnemers tijdens het evenement in realtime vragen stellen. Als u dit inschakelt tijdens het streamen, verschijnt er een extra optie in het menu van uw aangepaste streampagina waar gebruikers een vraag kunnen stellen, eventueel met hun naam. De vragen kunnen alleen door u of de organisator veilig worden bekeken, door op de knop &apos;Vragen bekijken&apos; te tikken. De knop kan via het tekstveld ook worden hernoemd, bijvoorbeeld naar &apos;Gebedsverzoek indienen&apos; of &apos;Quizantwoorden&apos;.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Als u de ondertiteling/vertalingen streamt en uw computer onverwacht herstart/uitschakelt of de app crasht, en deze optie is aangevinkt, dan begint de app automatisch met transcriberen zodra de app opnieuw wordt geopend. De functie om de app automatisch opnieuw te openen is alleen beschikbaar via onze klantenservice onder &apos;Help&apos;.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Vertaling mislukt</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
