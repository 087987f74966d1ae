<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Il server ha risposto con lo stato HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Non ci sono ancora stream in diretta disponibili! Riprovare più tardi. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[IN DIRETTA]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EVENTI</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Nessun servizio di streaming configurato, quindi qui non è elencato alcuno stream. Per seguire uno stream sulla tua rete locale, apri in un browser il link dei sottotitoli condiviso dall’organizzatore, ad esempio %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Toccando Continua, si accetta la nostra</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Lingua sconosciuta</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium si interrompe subito con la localizzazione %1, che questo computer non ha generato. Generala (sudo dpkg-reconfigure locales) o avvia Sayline con LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Questo computer è offline, quindi il modello non può essere scaricato. Per usare un modello senza internet, converti il suo checkpoint con lo strumento convert-model nella cartella «%2» in %1, poi sceglilo di nuovo.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Il disco che contiene %1 è pieno, quindi il modello «%2» non può essere scaricato lì. Libera spazio su quel disco, poi scegli di nuovo il modello.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Il disco che contiene %1 è pieno, quindi il modello «%2» non può essere installato lì: servono %3 lì e ne sono liberi %4. Libera la differenza su quel disco, poi scegli di nuovo il modello.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Il disco che contiene %1 è pieno, quindi il modello «%2» non può essere installato lì: servono almeno %3 lì e ne sono liberi %4. Libera la differenza su quel disco, poi scegli di nuovo il modello.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Il file %2 del modello «%1» non è adatto al modello o non può essere letto, quindi il modello è stato rifiutato. Riprova più tardi o scegli un’altra precisione.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Impossibile installare il modello «%1»: la sua cartella contiene %2, che non fa parte del modello, ma il nuovo modello ha bisogno di quel nome. Spostalo fuori dalla cartella, poi scegli di nuovo il modello.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Un file del modello «%1» inviato dal repository dei modelli non corrispondeva al suo elenco, quindi è stato rifiutato. Riprova più tardi o scegli un’altra precisione.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Impossibile scaricare o caricare il modello «%1». Il motore riferisce:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Ciao! Segui il mio stream in tempo reale su: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Eventi</translation>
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
        <translation>Immagine del codice QR da condividere; toccarla per ingrandirla</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>L&apos;URL rimanda a </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Come organizzatore di eventi</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Crea e gestisci stream</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Come partecipante</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Partecipa a uno stream esistente</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Cambia lingua dell&apos;app</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Usare questa opzione per cambiare la lingua dell&apos;app</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logo Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Lo strumento di trascrizione, sottotitolazione e traduzione più veloce al mondo</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Come partecipa oggi?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Cambia lingua del relatore</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Usare questa opzione per cambiare la lingua dell&apos;app</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Dimensione traduzione personalizzata</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Inserire il numero minimo di caratteri da tradurre</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Lunghezza minima del testo da tradurre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 non può essere tradotto da %2 su questo computer.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Installato: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Da installare: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Nessun pacchetto di lingua traduce da questa lingua.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>La risposta era troppo grande.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Cambia modalità</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Valuta l&apos;app</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Le piace questa app?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Link per scaricare Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Ciao! Ho scaricato Sayline per Linux e penso davvero che dovresti provarlo. Puoi installare una versione speciale gratuita da qui: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Accesso al microfono negato.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Download delle risorse linguistiche...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Lingua non supportata su questo dispositivo.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>In ascolto...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Sottotitoli e traduzioni senza Internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Desidera mostrare i sottotitoli su un video proiettato in diretta? Tocchi l&apos;icona &quot;Info&quot; per ottenere l&apos;URL e guardare un video tutorial su come configurarlo, così che il suo impianto audio/video sia completamente indipendente da Internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>La connessione Internet sembra non essere attiva.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Avviso di memoria Linux ricevuto! Chiudere le altre app, scegliere un modello IA meno preciso, usare un dispositivo più potente o riavviare l&apos;app per migliorare le prestazioni. È possibile consultare `Monitor di sistema` per vedere la pressione sulla memoria esercitata dalle altre applicazioni.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Memoria Linux quasi esaurita! Chiudere le altre app, scegliere un modello IA meno preciso, usare un dispositivo più potente o riavviare l&apos;app per migliorare le prestazioni. È possibile consultare `Monitor di sistema` per vedere la pressione sulla memoria esercitata dalle altre applicazioni.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>L&apos;accesso al microfono non è stato concesso.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nessun dispositivo di input audio trovato.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Si è verificato un errore con il dispositivo audio selezionato. Tornare alla pagina precedente e scegliere un altro input, oppure riavviare e riprovare.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Impossibile avviare la registrazione: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>L&apos;accesso al microfono non è stato concesso. Andare nelle impostazioni del dispositivo e concedere l&apos;accesso, oppure reinstallare l&apos;app assicurandosi di consentirlo.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Errore durante l&apos;avvio del motore audio: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Provare a chiudere l&apos;app e riaprirla. Errore: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Stato HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>La registrazione da %1 è terminata: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>l&apos;ingresso predefinito</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Errore nel flusso di trascrizione: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Questo campo si compila in tempo reale durante la registrazione della voce</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Velocità+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Interrompi streaming</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Avvia streaming in diretta</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Interrompi trascrizione</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Avvia trascrizione</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Ciao! Segui il mio stream in tempo reale su: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Toccare il codice QR per ingrandirlo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Toccare la trascrizione in qualsiasi momento per copiarla negli appunti.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL della pagina web locale:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Per attivare i sottotitoli offline tramite un URL locale, connettersi a un router</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiato</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Trascrizione copiata</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Questa funzionalità di riconoscimento vocale non è disponibile nella sua lingua</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Per usare questa funzionalità, è necessario concedere l&apos;autorizzazione nelle impostazioni</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Configurazione del microfono</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Errore durante l&apos;avvio dell&apos;ascolto audio =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Il riconoscimento non è disponibile al momento. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problema durante la generazione della risposta</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Questo campo si compila in tempo reale durante la registrazione della voce</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Mostra sottotitoli</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Lo stream non è attivo/in diretta</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Benvenuti nell&apos;app di sottotitolazione in diretta per conferenze di Velmora</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Questa app ha 3 funzioni principali:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Conferenza - Connettersi agli stream delle sale della conferenza per ricevere i sottotitoli in diretta</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Voce - Comunicare senza barriere con gli altri alla conferenza</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Testo - VelmoraConf è l&apos;unica app in grado di leggere ad alta voce il testo durante le chiamate telefoniche in corso, con l&apos;aiuto di frasi predefinite personalizzabili</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Il testo in rosso è il testo confermato mostrato agli utenti.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toccare il codice QR per ingrandirlo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toccare la trascrizione in qualsiasi momento per copiarla negli appunti.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Se non viene rilevato alcun parlato, provare a riavviare l&apos;app.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Per attivare i sottotitoli offline tramite un URL locale, connettersi a un router</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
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
        <translation>Quinta traduzione</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Lingua 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiato</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Invito copiato</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduci in:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Trascrizione copiata</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Per usare questa funzionalità, è necessario concedere l&apos;autorizzazione nelle impostazioni</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Dispositivo principale</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Dispositivo di backup</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Ruolo di questo dispositivo</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Tentativi max: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-mail per le notifiche:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Indirizzo IP di backup:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Obbligatorio. Es.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Connessione non riuscita. Verificare che entrambi i dispositivi siano sulla stessa rete Wi-Fi, che sul dispositivo di backup sia attiva la condivisione sulla rete locale e che su entrambi sia in esecuzione la stessa versione dell&apos;app.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non verificato</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Ridondanza di backup</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Questa funzionalità consente di attivare la ridondanza con failover durante gli eventi dal vivo: se, mentre vengono mostrati sottotitoli o traduzioni, il computer si arresta in modo anomalo o si blocca, lo stream dei sottotitoli passerà automaticamente ai sottotitoli e alle traduzioni del computer di backup assegnato. Provare la funzionalità in anticipo sui dispositivi che verranno usati durante l&apos;evento, con lo stesso router. Se si usa un Mac per il mixaggio video, potrebbe essere necessario andare in Impostazioni -&gt; Privacy e sicurezza -&gt; Rete locale -&gt; Consenti per l&apos;app di mixaggio video (come OBS). Dopo aver concesso l&apos;accesso, sarà necessario riavviare l&apos;app di mixaggio video.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Ridondanza con failover di backup</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logo Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Grazie per aver provato Orlendo per il suo evento!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Serve aiuto? Ci scriva un&apos;e-mail, ci chiami o apra il portale clienti per chattare dal vivo con il nostro team.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Chiama ora</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portale clienti</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Seconda traduzione</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Terza traduzione</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Quarta traduzione</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Lingua 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Lingua 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Lingua 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Attivo</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Scarica</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Non riuscito</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Solo per gli organizzatori: questi link contengono la chiave di controllo. Non condividerli con il pubblico.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Copia link di controllo</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Copia link dell&apos;assistente</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>I sottotitoli non sono condivisi sulla rete locale: la porta %1 è usata da un altro programma. Chiudi quel programma, poi riapri questa schermata.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>I sottotitoli di questa finestra non sono condivisi sulla rete locale: l&apos;altra finestra di questa app condivide già i suoi sottotitoli sulla porta %1. Esci lì dalla schermata della diretta, poi riapri questa schermata.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nuova finestra</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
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
        <translation>URL della pagina web locale:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Usare i pulsanti qui sotto per cambiare il numero di lingue di traduzione</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Attiva domande per i partecipanti </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Visualizza domande</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Testo personalizzato per le domande. Es.: `Fai una domanda`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Attiva networking per i partecipanti </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Aggiungi: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Vocabolario personalizzato. Es.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Rimuovi: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Parole indesiderate. Es.: `Qualsiasi volgarità`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Calcolo dell&apos;encoder (richiede il riavvio della pagina):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Calcolo del decoder (richiede il riavvio della pagina)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Avvia lo streaming all&apos;apertura dell&apos;app </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Lingua parlata:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverti lingue</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Questo pulsante inverte le lingue di input e di output</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Questo campo si compila in tempo reale durante la registrazione della voce</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Interrompi streaming</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Avvia streaming in diretta</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Interrompi trascrizione</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Avvia trascrizione</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Riduci il numero di traduzioni simultanee a </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Aumenta il numero di traduzioni simultanee a </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Secondi minimi di audio richiesti per la trascrizione: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Caratteri max in eagerResults, confirmedWords e unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Sospensione controllo buffer VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondi</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Numero di tentativi in caso di errore di trascrizione di un segmento (richiede il riavvio della pagina per applicare le modifiche): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>volte</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU e Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU e GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Solo CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>ORGANIZZATORE</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Crea un nuovo stream</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Dispositivo di input:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>L&apos;applicazione non trova alcun dispositivo di input audio. Collegare un microfono e riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Cambia nome</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Genera nome dello stream</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Nome dello stream:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Trascrittore IA sul dispositivo</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Usa IA sul dispositivo</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Spazio disponibile: %1
Necessari 500 MB, consigliati 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Precisione:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Guida alla scelta della precisione</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Modello personalizzato</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Traduzioni ultrarapide con Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Impostazioni di calcolo avanzate</translation>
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
        <translation>Unità</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Visualizza modelli scaricati</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Elimina tutti i modelli</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Dispositivo non compatibile con questo modello. Provare una precisione inferiore.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Scarica trascrittore IA</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Si consiglia vivamente una connessione Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Descrizione dell&apos;evento (facoltativa)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>es. &apos;Keynote di Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduci in:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Avvia diretta</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Questa funzionalità richiede macOS 26 o iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Avvia stream</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Cambia modalità</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Base: download rapido, dimensioni minime
⚖️ Standard: equilibrio tra dimensioni, velocità e precisione
🚀 Avanzato: precisione con gli accenti
🌎 Multilingue: cambio lingua in tempo reale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Nessuna connessione Internet</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Per scaricare il modello IA sul dispositivo è necessaria una connessione Internet</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Solo CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Nessun servizio di streaming cloud configurato: i sottotitoli sono disponibili solo sulla rete locale.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Modelli scaricati:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [su disco: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Tutti i modelli locali sono stati eliminati.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Impossibile eliminare: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Ottimizzazione per il dispositivo (potrebbe richiedere alcuni minuti)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 non è ancora disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Nome dello stream: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descrizione: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Lingua di output: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motore: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>nessun modello</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Traduzione+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Attivo</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Scarica</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Non riuscito</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Elaborazione...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL della pagina web locale: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Meno lingue</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Più lingue</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Instradamento delle traduzioni</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Apri la pagina del traduttore in Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Scaricare l&apos;ultima versione da </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Se è già installato, aprire questo URL nel browser Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Impossibile aprire Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configurazione dello stream</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Impostazioni IA avanzate</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Aggiungi vocabolo (es. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Rimuovi vocabolo</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Buffer audio min: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Sospensione VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Lingua parlata:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverti lingue</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRASCRIZIONE IN DIRETTA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Interrompi stream di backup</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Interrompi streaming</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Avvia stream di backup</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Avvia streaming in diretta</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Ingrandisci codice QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toccare il codice QR per ingrandirlo.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Instradamento delle traduzioni</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Apri la pagina del traduttore in Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configurazione dello stream</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Lingua parlata:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverti lingue</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduci in:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Per usare questa funzionalità, è necessario concedere l&apos;autorizzazione nelle impostazioni</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRASCRIZIONE IN DIRETTA</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toccare la trascrizione in qualsiasi momento per copiarla negli appunti.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>La trascrizione apparirà qui...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Impossibile aprire Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Interrompi stream di backup</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Interrompi streaming</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Avvia stream di backup</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Avvia streaming in diretta</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Ciao! Segui il mio stream in tempo reale su: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Il testo in rosso è il testo confermato mostrato agli utenti.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toccare il codice QR per ingrandirlo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toccare la trascrizione in qualsiasi momento per copiarla negli appunti.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Se non viene rilevato alcun parlato, provare a riavviare l&apos;app.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL della pagina web locale: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Per attivare i sottotitoli offline tramite un URL locale, connettersi a un router</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Scaricare l&apos;ultima versione da </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Se è già installato, aprire questo URL nel browser Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Trascrizione copiata</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiato</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Domande dei partecipanti</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Visualizza domande</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Testo. Es.: `Fai una domanda`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Networking per i partecipanti</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Riavvio automatico all&apos;avvio</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>I partecipanti possono fare domande</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Riavvio automatico</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Questa funzionalità consente ai partecipanti di fare domande in tempo reale durante l&apos;evento. Se la si attiva durante lo streaming, nel menu della pagina dello stream personalizzata compare un&apos;opzione aggiuntiva in cui gli utenti possono fare una domanda, indicando facoltativamente il proprio nome. Le domande possono essere visualizzate in modo sicuro solo da lei o dall&apos;organizzatore, toccando il pulsante &quot;Visualizza domande&quot;. Il pulsante può anche essere rinominato tramite il campo di testo, ad esempio in &quot;Richiedi una preghiera&quot; o &quot;Risposte al quiz&quot;.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Se si stanno trasmettendo sottotitoli/traduzioni e il computer si riavvia/spegne accidentalmente o l&apos;app si arresta in modo anomalo, con questa opzione selezionata l&apos;app riprenderà automaticamente a trascrivere non appena viene riaperta. La riapertura automatica dell&apos;app è disponibile solo tramite il nostro servizio clienti, da &quot;Aiuto&quot;.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Traduzione non riuscita</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
