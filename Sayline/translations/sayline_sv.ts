<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Servern svarade med HTTP-status %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Det finns inga livesändningar ännu! Försök igen senare. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[DIREKT]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EVENEMANG</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Ingen strömningstjänst är konfigurerad, så inga strömmar visas här. För att följa en ström i ditt lokala nätverk öppnar du arrangörens textningslänk i en webbläsare, till exempel %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Genom att trycka på Fortsätt godkänner du vår</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Okänt språk</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium stannar direkt under språkinställningen %1, som den här datorn inte har genererat. Generera den (sudo dpkg-reconfigure locales) eller starta Sayline med LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Den här datorn är offline, så modellen kan inte laddas ned. För att använda en modell utan internet konverterar du dess checkpoint med verktyget convert-model till mappen ”%2” i %1 och väljer den sedan igen.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Disken som rymmer %1 är full, så modellen ”%2” kan inte laddas ned dit. Frigör utrymme på den och välj sedan modellen igen.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Disken som rymmer %1 är full, så modellen ”%2” kan inte installeras där: den behöver %3 där, och %4 är ledigt. Frigör skillnaden på den och välj sedan modellen igen.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Disken som rymmer %1 är full, så modellen ”%2” kan inte installeras där: den behöver minst %3 där, och %4 är ledigt. Frigör skillnaden på den och välj sedan modellen igen.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Filen %2 i modellen ”%1” passar inte modellen eller kan inte läsas, så modellen avvisades. Försök igen senare eller välj en annan noggrannhet.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Modellen ”%1” kan inte installeras: dess mapp innehåller %2, som inte hör till modellen, men den nya modellen behöver det namnet. Flytta det ut ur mappen och välj sedan modellen igen.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>En fil i modellen ”%1” som modellförrådet skickade stämde inte med dess lista och avvisades därför. Försök igen senare eller välj en annan noggrannhet.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Modellen ”%1” kunde inte laddas ned eller läsas in. Motorn rapporterar:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Hej! Följ min sändning i realtid på: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Evenemang</translation>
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
        <translation>Bild av QR-kod som du kan dela, tryck för att förstora</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL:en pekar på </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>En evenemangsarrangör</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Starta och hantera sändningar</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>En deltagare</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Gå med i en befintlig sändning</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Ändra appens språk</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Använd detta för att ändra appens språk</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo-logotyp</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Världens snabbaste verktyg för transkribering, textning och översättning</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Hur deltar du i dag?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Ändra talarens språk</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Använd detta för att ändra appens språk</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Anpassad översättningsstorlek</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Ange det minsta antal tecken som du vill få översatt</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Minsta indatalängd för översättning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 kan inte översättas från %2 på den här datorn.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Installerat: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Att installera: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Inget språkpaket översätter från det här språket.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Svaret var för stort.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Tidsgränsen för begäran överskreds.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Byt läge</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Betygsätt appen</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Gillar du den här appen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Inte</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Nedladdningslänk för Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Hej! Jag har laddat ned Sayline för Linux och tycker verkligen att du ska testa det. Du kan installera en särskild gratisversion här: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Åtkomst till mikrofonen nekades.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Laddar ned språkresurser...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Språket stöds inte på den här enheten.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Lyssnar...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Undertexter och översättningar utan internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Vill du visa undertexter på en projicerad livevideo? Tryck på ikonen ”Info” för att få URL:en och se en självstudievideo om hur du konfigurerar det, så att din AV-utrustning blir helt oberoende av internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Internetanslutningen verkar vara offline.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Minnesvarning i Linux! Stäng andra appar, välj en mindre noggrann AI-modell, använd en kraftfullare enhet eller starta om appen för bättre prestanda. Du kan öppna `Systemövervakare` för att se minnestrycket som andra program orsakar.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Minnet i Linux är kritiskt lågt! Stäng andra appar, välj en mindre noggrann AI-modell, använd en kraftfullare enhet eller starta om appen för bättre prestanda. Du kan öppna `Systemövervakare` för att se minnestrycket som andra program orsakar.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Åtkomst till mikrofonen beviljades inte.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Inga ljudindataenheter hittades.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Ett fel uppstod med den valda ljudenheten. Gå tillbaka till föregående sida och välj en annan indataenhet, eller starta om och försök igen.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Det gick inte att starta inspelningen: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Åtkomst till mikrofonen beviljades inte. Gå till enhetens inställningar och ge åtkomst, eller installera om appen och se till att ge åtkomst.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Fel vid start av ljudmotorn: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Försök att avsluta appen och öppna den igen. Fel: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-status %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Tidsgränsen för begäran överskreds.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Inspelningen från %1 avslutades: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>standardingången</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Fel i transkriptionsströmmen: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Det här fältet fylls i i realtid medan rösten spelas in</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Hastighet+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Stoppa sändning</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Börja livesända</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Stoppa transkribering</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Starta transkribering</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Hej! Följ min sändning i realtid på: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Tryck på QR-koden för att förstora den.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Tryck på transkriptionen när som helst för att kopiera den till urklipp.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>Lokal webbsidas URL:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Anslut till en router för att aktivera offlineundertexter via en lokal URL</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL:en har kopierats</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkriptionen har kopierats</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Den här funktionen för taligenkänning är inte tillgänglig på ditt språk</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>För att den här funktionen ska fungera måste du ge behörighet i inställningarna</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Konfigurerar mikrofonen</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Fel vid start av ljudlyssnaren =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Taligenkänningen är upptagen just nu. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Ett problem uppstod när svaret skulle ges</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Det här fältet fylls i i realtid medan rösten spelas in</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Visa undertexter</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Sändningen är inte aktiv/live</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Välkommen till Velmoras app för liveundertexter på konferenser</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Den här appen har 3 huvudfunktioner:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Konferens – Anslut till sändningar i konferensrummen för att få liveundertexter</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Tal – Kommunicera med andra på konferensen utan gränser</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Text – VelmoraConf är den enda appen som kan läsa upp text i dina pågående telefonsamtal, med hjälp av anpassningsbara förinställda fraser</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Text i rött är bekräftad text som visas för användarna.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tryck på QR-koden för att förstora den.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tryck på transkriptionen när som helst för att kopiera den till urklipp.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Om inget tal upptäcks kan du försöka starta om appen.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Anslut till en router för att aktivera offlineundertexter via en lokal URL</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Självstudie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Femte översättning</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Språk 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL:en har kopierats</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Inbjudan har kopierats</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Översätt till:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkriptionen har kopierats</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>För att den här funktionen ska fungera måste du ge behörighet i inställningarna</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Primär enhet</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Reservenhet</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Den här enhetens roll</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Max antal försök: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-post för aviseringar:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valfritt</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Reservenhetens IP-adress:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Obligatoriskt. T.ex.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Kontrollera anslutning</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Anslutningen misslyckades. Kontrollera att båda enheterna är på samma Wi-Fi-nätverk, att reservenheten har delning i lokalt nätverk aktiverad och att båda kör samma appversion.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Inte kontrollerad</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Reservredundans</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Den här funktionen kan användas för att aktivera redundans med automatisk reservväxling under liveevenemang: om datorn kraschar eller hänger sig medan undertexter eller översättningar visas, växlar undertextsändningen automatiskt till undertexter och översättningar från den dator du har angett som reserv. Se till att prova funktionen i förväg på de enheter du ska använda under evenemanget, med samma router. Om du använder en Mac för videomixning kan du behöva gå till Inställningar -&gt; Integritet och säkerhet -&gt; Lokalt nätverk -&gt; Tillåt för videomixningsappen (t.ex. OBS). När du har godkänt måste du starta om videomixningsappen.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Redundans med automatisk reservväxling</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo-logotyp</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Tack för att du provar Orlendo för ditt evenemang!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Behöver du hjälp? Mejla eller ring oss, eller öppna kundportalen för att chatta med vårt team direkt.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Ring nu</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Kundportal</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Andra översättning</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Tredje översättning</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Fjärde översättning</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Språk 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Språk 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Språk 4:</translation>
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
        <translation>💾Ladda ned</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Misslyckades</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Endast för arrangörer: dessa länkar innehåller kontrollnyckeln. Dela dem inte med publiken.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Kopiera kontrollänk</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Kopiera assistentlänk</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Undertexter delas inte på det lokala nätverket: port %1 används av ett annat program. Stäng det programmet och öppna sedan den här skärmen igen.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Länken har kopierats</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Undertexter från det här fönstret delas inte på det lokala nätverket: appens andra fönster delar redan sina undertexter på port %1. Lämna strömningsskärmen där och öppna sedan den här skärmen igen.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nytt fönster</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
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
        <translation>Lokal webbsidas URL:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Använd knapparna nedan för att ändra antalet språk att översätta till</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Översättning</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Aktivera frågor för deltagare </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Visa frågor</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Anpassad frågetext. T.ex.: `Ställ en fråga`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Aktivera nätverkande för deltagare </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Lägg till: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Anpassat ordförråd. T.ex.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Ta bort: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Ord som du inte vill ha. T.ex.: `Alla svordomar`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Beräkning för kodare (kräver omstart av sidan):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Beräkning för avkodare (kräver omstart av sidan)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Börja sända direkt när appen startar </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Talar på:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Byt plats på språk</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Den här knappen byter plats på indata- och utdataspråk</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Det här fältet fylls i i realtid medan rösten spelas in</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Stoppa sändning</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Börja livesända</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Stoppa transkribering</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Starta transkribering</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Minska antalet samtidiga översättningsspråk till </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Öka antalet samtidiga översättningsspråk till </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Minsta antal sekunder ljud som krävs för transkribering: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Max antal tecken i eagerResults, confirmedWords och unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tecken</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD-vila vid buffertkontroll: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunder</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Antal omförsök vid misslyckad transkribering av ljudsegment (sidan måste startas om för att ändringarna ska gälla): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>gånger</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU och Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU och GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Endast CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>ARRANGÖR</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Skapa en ny sändning</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Indataenhet:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Programmet hittar inga ljudindataenheter. Anslut en mikrofon och starta om programmet.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Ändra namn</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Generera sändningsnamn</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Sändningsnamn:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>AI-transkribering på enheten</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Använd AI på enheten</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Tillgängligt utrymme: %1
500 MB krävs, 2 GB rekommenderas</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Noggrannhet:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Guide för val av noggrannhet</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Anpassad modell</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Supersnabba Chrome-översättningar</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Avancerade beräkningsinställningar</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Kodare</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Avkodare</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Visa nedladdade modeller</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Radera alla modeller</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Enheten är inte kompatibel med den här modellen. Prova en lägre noggrannhet.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Ladda ned AI-transkribering</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Wi-Fi-anslutning rekommenderas starkt</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Beskrivning av evenemanget (valfritt)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>t.ex. ”Keynote av Corvane Pellinor”</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Översätt till:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Starta livesändning</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Den här funktionen kräver macOS 26 eller iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Starta sändning</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Byt läge</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Bas: Snabb nedladdning, liten storlek
⚖️ Standard: Storlek, hastighet och noggrannhet
🚀 Förbättrad: Noggrannhet med dialekter och brytning
🌎 Flerspråkig: Byt språk i realtid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Ingen internetanslutning</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Internetanslutning krävs för att ladda ned AI-modellen på enheten</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Förbättrad</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Snabb</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Flerspråkig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Endast CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Ingen molntjänst för strömning är konfigurerad: textningen visas bara i det lokala nätverket.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Nedladdade modeller:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [på disk: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Alla lokala modeller har raderats.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Kunde inte radera: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Anpassar för enheten (kan ta några minuter)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 är inte tillgängligt i den här versionen ännu.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Sändningsnamn: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beskrivning: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Utdataspråk: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>ingen modell</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Översättning+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Aktiv</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Ladda ned</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Misslyckades</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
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
        <translation>Tänker...</translation>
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
        <translation>Lokal webbsidas URL: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Färre språk</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Fler språk</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Routning av översättningar</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Öppna översättningssidan i Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Ladda ned den senaste versionen från </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Om du redan har det installerat går du till den här URL:en i Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Det gick inte att öppna Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Sändningskonfiguration</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Avancerade AI-inställningar</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Lägg till ord (t.ex. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Ta bort ord</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Min. ljudbuffert: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD-vila: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Talar:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Byt plats på språk</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>LIVETRANSKRIPTION</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Stoppa reservsändning</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Stoppa sändning</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Starta reservsändning</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Börja livesända</translation>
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
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Förstora QR-kod</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tryck på QR-koden för att förstora den.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Routning av översättningar</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Öppna översättningssidan i Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Sändningskonfiguration</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Talar på:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Byt plats på språk</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Översätt till:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>För att den här funktionen ska fungera måste du ge behörighet i inställningarna</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>LIVETRANSKRIPTION</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tryck på transkriptionen när som helst för att kopiera den till urklipp.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Transkriptionen visas här...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Självstudie</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Det gick inte att öppna Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Stoppa reservsändning</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Stoppa sändning</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Starta reservsändning</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Börja livesända</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Hej! Följ min sändning i realtid på: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Text i rött är bekräftad text som visas för användarna.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tryck på QR-koden för att förstora den.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tryck på transkriptionen när som helst för att kopiera den till urklipp.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Om inget tal upptäcks kan du försöka starta om appen.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>Lokal webbsidas URL: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Anslut till en router för att aktivera offlineundertexter via en lokal URL</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Ladda ned den senaste versionen från </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Om du redan har det installerat går du till den här URL:en i Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkriptionen har kopierats</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL:en har kopierats</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Frågor från deltagare</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Visa frågor</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Uppmaning. T.ex.: `Ställ en fråga`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Nätverkande för deltagare</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Automatisk omstart vid start</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Deltagare kan ställa frågor</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Automatisk omstart</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Med den här funktionen kan deltagarna ställa frågor i realtid under evenemanget. Om du aktiverar den under sändningen visas ett extra alternativ i menyn på din anpassade sändningssida, där användarna kan ställa en fråga och valfritt ange sitt namn. Frågorna kan bara visas säkert av dig eller arrangören genom att trycka på knappen ”Visa frågor”. Knappen kan också byta namn via textfältet till exempelvis ”Be om förbön” eller ”Tävlingssvar”.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Om du sänder undertexter/översättningar och datorn råkar starta om/stängas av eller om appen kraschar, och det här alternativet är markerat, börjar appen automatiskt transkribera när den öppnas igen. Funktionen för att öppna appen igen automatiskt är endast tillgänglig via vår kundtjänst under ”Hjälp”.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Översättningen misslyckades</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
