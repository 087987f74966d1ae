<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Der Server antwortete mit HTTP-Status %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Es sind noch keine Livestreams verfügbar! Versuchen Sie es später erneut. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[LIVE]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>VERANSTALTUNGEN</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Es ist kein Streamingdienst eingerichtet, daher werden hier keine Streams aufgeführt. Um einem Stream in deinem lokalen Netzwerk zu folgen, öffne den Untertitel-Link des Veranstalters in einem Webbrowser, zum Beispiel %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Durch Tippen auf „Weiter“ akzeptieren Sie unsere</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Unbekannte Sprache</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium bricht unter dem Gebietsschema %1 sofort ab, das auf diesem Computer nicht erzeugt wurde. Erzeugen Sie es (sudo dpkg-reconfigure locales) oder starten Sie Sayline mit LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Dieser Computer ist offline, daher kann das Modell nicht heruntergeladen werden. Um ein Modell ohne Internet zu verwenden, konvertieren Sie seinen Checkpoint mit dem Werkzeug convert-model in den Ordner „%2“ in %1 und wählen Sie es dann erneut aus.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Der Datenträger mit %1 ist voll, daher kann das Modell „%2“ dort nicht heruntergeladen werden. Geben Sie darauf Speicherplatz frei und wählen Sie das Modell dann erneut aus.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Der Datenträger mit %1 ist voll, daher kann das Modell „%2“ dort nicht installiert werden: Es benötigt dort %3, frei sind %4. Geben Sie darauf die Differenz frei und wählen Sie das Modell dann erneut aus.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Der Datenträger mit %1 ist voll, daher kann das Modell „%2“ dort nicht installiert werden: Es benötigt dort mindestens %3, frei sind %4. Geben Sie darauf die Differenz frei und wählen Sie das Modell dann erneut aus.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Die Datei %2 des Modells „%1“ passt nicht zum Modell oder lässt sich nicht lesen, daher wurde das Modell abgelehnt. Versuchen Sie es später erneut oder wählen Sie eine andere Genauigkeit.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Das Modell „%1“ kann nicht installiert werden: Sein Ordner enthält %2, das nicht zum Modell gehört, aber das neue Modell braucht diesen Namen. Verschieben Sie es aus dem Ordner und wählen Sie das Modell dann erneut aus.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Eine Datei des Modells „%1“, die das Modell-Repository gesendet hat, stimmte nicht mit seiner Liste überein und wurde daher abgelehnt. Versuchen Sie es später erneut oder wählen Sie eine andere Genauigkeit.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Das Modell „%1“ konnte nicht heruntergeladen oder geladen werden. Die Engine meldet:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Hallo! Verfolgen Sie meinen Stream in Echtzeit unter: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Veranstaltungen</translation>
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
        <translation>Bild des QR-Codes zum Teilen; zum Vergrößern antippen</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL verweist auf </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Als Veranstalter/in</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Streams hosten und verwalten</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Als Teilnehmer/in</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Einem bestehenden Stream beitreten</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>App-Sprache ändern</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Hiermit ändern Sie die Sprache der App</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo-Logo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Das weltweit schnellste Tool für Transkription, Untertitelung &amp; Übersetzung</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Wie nehmen Sie heute teil?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Sprache des Vortragenden ändern</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Hiermit ändern Sie die Sprache der App</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Benutzerdefinierte Übersetzungsgröße</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Geben Sie die Mindestanzahl an Zeichen ein, die übersetzt werden sollen</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Mindestlänge des zu übersetzenden Texts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 kann auf diesem Computer nicht aus %2 übersetzt werden.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Installiert: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Zu installieren: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Kein Sprachpaket übersetzt aus dieser Sprache.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Die Antwort war zu groß.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Modus wechseln</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Gefällt Ihnen diese App?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nicht</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Sayline-Downloadlink</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Hallo! Ich habe Sayline für Linux heruntergeladen und finde wirklich, dass Sie es sich ansehen sollten. Eine spezielle kostenlose Version können Sie hier installieren: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Mikrofonzugriff verweigert.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Sprachressourcen werden heruntergeladen...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Sprache wird auf diesem Gerät nicht unterstützt.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Hört zu...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Untertitel &amp; Übersetzungen ohne Internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Möchten Sie Untertitel in einem live projizierten Video anzeigen? Tippen Sie auf das „Info“-Symbol, um die URL zu erhalten und ein Tutorial-Video zur Einrichtung anzusehen – so ist Ihre AV-Technik völlig unabhängig vom Internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Die Internetverbindung scheint offline zu sein.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux-Speicherwarnung erhalten! Schließen Sie andere Apps, wählen Sie ein weniger genaues KI-Modell, verwenden Sie ein leistungsstärkeres Gerät oder starten Sie die App neu, um die Leistung zu verbessern. In der `Systemüberwachung` können Sie prüfen, wie viel Speicherdruck andere Anwendungen verursachen.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux-Arbeitsspeicher kritisch niedrig! Schließen Sie andere Apps, wählen Sie ein weniger genaues KI-Modell, verwenden Sie ein leistungsstärkeres Gerät oder starten Sie die App neu, um die Leistung zu verbessern. In der `Systemüberwachung` können Sie prüfen, wie viel Speicherdruck andere Anwendungen verursachen.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Der Mikrofonzugriff wurde nicht gewährt.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Keine Audio-Eingabegeräte gefunden.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Beim ausgewählten Audiogerät ist ein Fehler aufgetreten. Gehen Sie zur vorherigen Seite zurück und wählen Sie einen anderen Eingang, oder starten Sie neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Aufnahme konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Der Mikrofonzugriff wurde nicht gewährt. Erteilen Sie den Zugriff in Ihren Geräteeinstellungen, oder installieren Sie die App neu und achten Sie darauf, den Zugriff zu erlauben.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Fehler beim Starten der Audio-Engine: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Beenden Sie die App und öffnen Sie sie erneut. Fehler: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Die Aufnahme von %1 wurde beendet: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>dem Standardeingang</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Fehler im Transkriptionsstrom: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Dieses Feld wird während der Sprachaufnahme in Echtzeit gefüllt</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Tempo+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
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
        <translation>Live-Streaming starten</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Transkription stoppen</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Transkription starten</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Hallo! Verfolgen Sie meinen Stream in Echtzeit unter: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Tippen Sie auf den QR-Code, um ihn zu vergrößern.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Tippen Sie jederzeit auf das Transkript, um es in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL der lokalen Webseite:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Um Offline-Untertitel über eine lokale URL zu aktivieren, verbinden Sie sich mit einem Router</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL kopiert</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkript kopiert</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Diese Spracherkennungsfunktion ist in Ihrer Sprache nicht verfügbar</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Damit diese Funktion funktioniert, müssen Sie die Berechtigung in Ihren Einstellungen erteilen</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Mikrofon wird eingerichtet</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Fehler beim Starten der Audioerfassung =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Die Spracherkennung ist gerade nicht verfügbar. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problem beim Erstellen der Antwort</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Dieses Feld wird während der Sprachaufnahme in Echtzeit gefüllt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Untertitel anzeigen</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Stream ist nicht aktiv/live</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Willkommen bei Velmoras App für Live-Untertitel auf Konferenzen</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Diese App hat 3 Hauptfunktionen:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Konferenz – Verbinden Sie sich mit den Streams in den Konferenzräumen, um Live-Untertitel zu erhalten</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Sprechen – Kommunizieren Sie ohne Barrieren mit anderen auf der Konferenz</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Text – VelmoraConf ist die einzige App, die Text in Ihren laufenden Telefonaten laut vorlesen kann, unterstützt durch anpassbare vordefinierte Phrasen</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Roter Text ist der bestätigte Text, der den Nutzern angezeigt wird.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tippen Sie auf den QR-Code, um ihn zu vergrößern.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tippen Sie jederzeit auf das Transkript, um es in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Wenn keine Sprache erkannt wird, starten Sie die App neu.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Um Offline-Untertitel über eine lokale URL zu aktivieren, verbinden Sie sich mit einem Router</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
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
        <translation>Fünfte Übersetzung</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Sprache 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL kopiert</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Einladung kopiert</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Übersetzen in:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkript kopiert</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Damit diese Funktion funktioniert, müssen Sie die Berechtigung in Ihren Einstellungen erteilen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Primäres Gerät</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Backup-Gerät</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Rolle dieses Geräts</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Max. Wiederholungen: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-Mail für Benachrichtigungen:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>IP-Adresse des Backups:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Erforderlich. Z. B.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Verbindung fehlgeschlagen. Stellen Sie sicher, dass beide Geräte im selben WLAN sind, auf dem Backup-Gerät die Freigabe im lokalen Netzwerk aktiviert ist und auf beiden dieselbe App-Version läuft.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Backup-Redundanz</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Mit dieser Funktion können Sie bei Live-Veranstaltungen eine Ausfallsicherheit mit Failover aktivieren: Stürzt der Computer ab oder hängt er, während Untertitel oder Übersetzungen angezeigt werden, wechselt der Untertitel-Stream automatisch zu den Untertiteln und Übersetzungen Ihres zugewiesenen Backup-Computers. Testen Sie die Funktion vorab auf den Geräten, die Sie bei der Veranstaltung verwenden, mit demselben Router. Wenn Sie einen Mac für das Videomixing verwenden, müssen Sie eventuell unter Einstellungen -&gt; Datenschutz &amp; Sicherheit -&gt; Lokales Netzwerk -&gt; Erlauben die Videomixing-App (z. B. OBS) freigeben. Danach müssen Sie Ihre Videomixing-App neu starten.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Ausfallsicherheit mit Backup-Failover</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo-Logo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Vielen Dank, dass Sie Orlendo für Ihre Veranstaltung ausprobieren!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Brauchen Sie Hilfe? Schreiben Sie uns eine E-Mail, rufen Sie uns an oder öffnen Sie das Kundenportal, um live mit unserem Team zu chatten.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Jetzt anrufen</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Kundenportal</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Zweite Übersetzung</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Dritte Übersetzung</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Vierte Übersetzung</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Sprache 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Sprache 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Sprache 4:</translation>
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
        <translation>💾Herunterladen</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Nur für Veranstalter: Diese Links enthalten den Steuerschlüssel. Teilen Sie sie nicht mit dem Publikum.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Steuerungslink kopieren</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Assistentenlink kopieren</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Untertitel werden nicht im lokalen Netzwerk geteilt: Port %1 wird von einem anderen Programm verwendet. Schließen Sie dieses Programm und öffnen Sie diesen Bildschirm dann erneut.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Untertitel werden aus diesem Fenster nicht im lokalen Netzwerk geteilt: Das andere Fenster dieser App teilt seine Untertitel bereits über Port %1. Verlassen Sie dort den Stream-Bildschirm und öffnen Sie diesen Bildschirm dann erneut.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <translation>URL der lokalen Webseite:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Ändern Sie mit den Schaltflächen unten die Anzahl der Zielsprachen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Fragen für Teilnehmende aktivieren </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Fragen anzeigen</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Eigener Text für Fragen. Z. B.: `Frage stellen`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Networking für Teilnehmende aktivieren </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Hinzufügen: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Eigenes Vokabular. Z. B.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Entfernen: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Unerwünschte Wörter. Z. B.: `Jegliche Schimpfwörter`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Encoder-Berechnung (Neuladen der Seite erforderlich):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Decoder-Berechnung (Neuladen der Seite erforderlich)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Streaming sofort beim Start der App beginnen </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Gesprochene Sprache:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Diese Schaltfläche tauscht Eingabe- und Ausgabesprache</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Dieses Feld wird während der Sprachaufnahme in Echtzeit gefüllt</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Live-Streaming starten</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Transkription stoppen</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Transkription starten</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Anzahl gleichzeitiger Übersetzungssprachen verringern auf </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Anzahl gleichzeitiger Übersetzungssprachen erhöhen auf </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Mindestanzahl an Audiosekunden für die Transkription: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Max. Zeichen in eagerResults, confirmedWords &amp; unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD-Ruhezeit der Pufferprüfung: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Anzahl der Wiederholungen bei fehlgeschlagener Transkription eines Abschnitts (Neuladen der Seite erforderlich, damit Änderungen wirksam werden): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU &amp; Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU &amp; GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Nur CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>VERANSTALTER</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Neuen Stream erstellen</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Eingabegerät:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Die Anwendung findet keine Audio-Eingabegeräte. Schließen Sie ein Mikrofon an und starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Stream-Namen generieren</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Stream-Name:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>KI-Transkription auf dem Gerät</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 KI auf dem Gerät verwenden</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Verfügbarer Speicher: %1
500 MB erforderlich, 2 GB empfohlen</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Hilfe zur Auswahl der Genauigkeit</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Benutzerdefiniertes Modell</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Ultraschnelle Chrome-Übersetzungen</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Erweiterte Recheneinstellungen</translation>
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
        <translation>Einheit</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Heruntergeladene Modelle anzeigen</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Alle Modelle löschen</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Gerät ist mit diesem Modell nicht kompatibel. Versuchen Sie eine niedrigere Genauigkeit.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>KI-Transkription herunterladen</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Eine WLAN-Verbindung wird dringend empfohlen</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Veranstaltungsbeschreibung (optional)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>z. B. &apos;Keynote von Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Übersetzen in:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Livestream starten</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Für diese Funktion ist macOS 26 oder iOS 26 erforderlich</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Stream starten</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Modus wechseln</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Basic: schneller Download, sehr klein
⚖️ Standard: Größe, Tempo &amp; Genauigkeit
🚀 Erweitert: Genauigkeit bei Akzenten
🌎 Mehrsprachig: Sprachen in Echtzeit wechseln</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Zum Herunterladen des KI-Modells auf dem Gerät ist eine Internetverbindung erforderlich</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Nur CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Kein Cloud-Streamingdienst eingerichtet: Untertitel gibt es nur im lokalen Netzwerk.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Heruntergeladene Modelle:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [auf dem Datenträger: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Alle lokalen Modelle wurden gelöscht.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Wird für das Gerät optimiert (kann einige Minuten dauern)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Stream-Name: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Ausgabesprache: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Engine: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>kein Modell</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Übersetzung+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Aktiv</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Herunterladen</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Denkt nach...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL der lokalen Webseite: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Weniger Sprachen</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Mehr Sprachen</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Übersetzungs-Routing</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Übersetzerseite in Chrome öffnen</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Laden Sie die neueste Version herunter von </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Wenn Sie ihn bereits installiert haben, öffnen Sie diese URL in Ihrem Chrome-Browser:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Stream-Konfiguration</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Erweiterte KI-Einstellungen</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Vokabel hinzufügen (z. B. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Vokabel entfernen</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Min. Audiopuffer: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD-Ruhezeit: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>LIVE-TRANSKRIPT</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Backup-Streaming stoppen</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Backup-Streaming starten</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Live-Streaming starten</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>QR-Code vergrößern</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tippen Sie auf den QR-Code, um ihn zu vergrößern.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Übersetzungs-Routing</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Übersetzerseite in Chrome öffnen</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Stream-Konfiguration</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Gesprochene Sprache:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Übersetzen in:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Damit diese Funktion funktioniert, müssen Sie die Berechtigung in Ihren Einstellungen erteilen</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>LIVE-TRANSKRIPT</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tippen Sie jederzeit auf das Transkript, um es in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Die Transkription erscheint hier...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Backup-Streaming stoppen</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Backup-Streaming starten</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Live-Streaming starten</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Hallo! Verfolgen Sie meinen Stream in Echtzeit unter: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Roter Text ist der bestätigte Text, der den Nutzern angezeigt wird.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tippen Sie auf den QR-Code, um ihn zu vergrößern.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tippen Sie jederzeit auf das Transkript, um es in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Wenn keine Sprache erkannt wird, starten Sie die App neu.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL der lokalen Webseite: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Um Offline-Untertitel über eine lokale URL zu aktivieren, verbinden Sie sich mit einem Router</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Laden Sie die neueste Version herunter von </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Wenn Sie ihn bereits installiert haben, öffnen Sie diese URL in Ihrem Chrome-Browser:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkript kopiert</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL kopiert</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Fragen von Teilnehmenden</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Fragen anzeigen</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Text. Z. B.: `Frage stellen`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Networking für Teilnehmende</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Automatischer Neustart beim Start</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Teilnehmende können Fragen stellen</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Automatischer Neustart</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Mit dieser Funktion können Teilnehmende während der Veranstaltung in Echtzeit Fragen stellen. Wenn Sie sie während des Streamings aktivieren, erscheint im Menü Ihrer angepassten Stream-Seite eine zusätzliche Option, über die Nutzer eine Frage stellen können – die Angabe des Namens ist optional. Die Fragen können sicher nur von Ihnen oder dem Veranstalter eingesehen werden, indem Sie auf die Schaltfläche „Fragen anzeigen“ tippen. Die Schaltfläche kann über das Textfeld auch umbenannt werden, z. B. in „Gebetsanliegen senden“ oder „Quiz-Antworten“.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Wenn Sie die Untertitel/Übersetzungen streamen und Ihr Computer versehentlich neu startet/herunterfährt oder die App abstürzt, beginnt die App bei aktivierter Option automatisch mit der Transkription, sobald sie wieder geöffnet wird. Das automatische Wiederöffnen der App ist nur über unseren Kundenservice unter „Hilfe“ verfügbar.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Übersetzung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
