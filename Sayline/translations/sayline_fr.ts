<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Le serveur a répondu avec le statut HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Aucun flux en direct n’est encore disponible&#xa0;! Réessayez plus tard. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[EN DIRECT]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>ÉVÉNEMENTS</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Aucun service de diffusion n’est configuré : aucune diffusion n’est listée ici. Pour suivre une diffusion sur votre réseau local, ouvrez dans un navigateur le lien des sous-titres que l’organisateur partage, par exemple %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>En touchant Continuer, vous acceptez notre</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Langue inconnue</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium s&apos;arrête aussitôt sous la locale %1, que cet ordinateur n&apos;a pas générée. Générez-la (sudo dpkg-reconfigure locales) ou lancez Sayline avec LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Cet ordinateur est hors ligne, le modèle ne peut donc pas être téléchargé. Pour utiliser un modèle sans internet, convertissez son checkpoint avec l’outil convert-model dans le dossier « %2 » de %1, puis choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Le disque qui contient %1 est plein, le modèle « %2 » ne peut donc pas y être téléchargé. Libérez de l’espace sur ce disque, puis choisissez à nouveau le modèle.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Le disque qui contient %1 est plein, le modèle « %2 » ne peut donc pas y être installé : il lui faut %3 à cet endroit, et %4 sont libres. Libérez la différence sur ce disque, puis choisissez à nouveau le modèle.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Le disque qui contient %1 est plein, le modèle « %2 » ne peut donc pas y être installé : il lui faut au moins %3 à cet endroit, et %4 sont libres. Libérez la différence sur ce disque, puis choisissez à nouveau le modèle.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Le fichier %2 du modèle « %1 » ne correspond pas au modèle ou ne peut pas être lu, le modèle a donc été refusé. Réessayez plus tard ou choisissez une autre précision.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Le modèle « %1 » ne peut pas être installé : son dossier contient %2, qui ne fait pas partie du modèle, mais le nouveau modèle a besoin de ce nom. Déplacez-le hors du dossier, puis choisissez à nouveau le modèle.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Un fichier du modèle « %1 » envoyé par le dépôt de modèles ne correspondait pas à sa liste, il a donc été refusé. Réessayez plus tard ou choisissez une autre précision.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Le modèle « %1 » n’a pas pu être téléchargé ni chargé. Le moteur signale&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Bonjour&#xa0;! Suivez mon flux en temps réel sur&#xa0;: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Infos</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Image du code QR que vous pouvez partager&#xa0;; touchez-la pour l’agrandir</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>L’URL pointe vers </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>En tant qu’organisateur d’événement</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Créer et gérer des flux</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>En tant que participant</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Rejoindre un flux existant</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Changer la langue de l’app</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Utilisez cette option pour changer la langue de l’app</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logo Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>L’outil de transcription, de sous-titrage et de traduction le plus rapide au monde</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Comment participez-vous aujourd’hui&#xa0;?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Changer la langue de l’intervenant</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Utilisez cette option pour changer la langue de l’app</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Taille de traduction personnalisée</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Saisissez le nombre minimal de caractères à traduire</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Longueur minimale du texte à traduire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 ne peut pas être traduit depuis %2 sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Installé : %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>À installer : %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Aucun pack de langue ne traduit depuis cette langue.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>La réponse était trop volumineuse.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Changer de mode</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Noter l’app</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Vous aimez cette app&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Lien de téléchargement de Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFOS</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Bonjour&#xa0;! J’ai téléchargé Sayline pour Linux et je pense vraiment que vous devriez l’essayer. Vous pouvez installer une version spéciale gratuite ici&#xa0;: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Accès au micro refusé.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Téléchargement des ressources linguistiques...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Langue non prise en charge sur cet appareil.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>À l’écoute...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Sous-titres et traductions sans Internet&#xa0;?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Vous souhaitez afficher des sous-titres sur une vidéo projetée en direct&#xa0;? Touchez l’icône «&#xa0;Infos&#xa0;» pour obtenir l’URL et regarder un tutoriel vidéo expliquant comment la configurer, afin que votre installation audiovisuelle soit totalement indépendante d’Internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>La connexion Internet semble interrompue.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Avertissement de mémoire Linux reçu&#xa0;! Fermez d’autres apps, choisissez un modèle d’IA moins précis, utilisez un appareil plus puissant ou redémarrez l’app pour de meilleures performances. Vous pouvez consulter le `Moniteur système` pour voir la pression de la mémoire exercée par les autres applications.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Mémoire Linux extrêmement faible&#xa0;! Fermez d’autres apps, choisissez un modèle d’IA moins précis, utilisez un appareil plus puissant ou redémarrez l’app pour de meilleures performances. Vous pouvez consulter le `Moniteur système` pour voir la pression de la mémoire exercée par les autres applications.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>L’accès au micro n’a pas été accordé.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Aucun périphérique d’entrée audio trouvé.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Une erreur s’est produite avec le périphérique audio sélectionné. Revenez à la page précédente et choisissez une autre entrée, ou redémarrez et réessayez.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Impossible de démarrer l’enregistrement&#xa0;: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>L’accès au micro n’a pas été accordé. Accédez aux réglages de votre appareil pour l’autoriser, ou réinstallez l’app en veillant à accorder l’accès.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Erreur lors du démarrage du moteur audio&#xa0;: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Essayez de quitter l’app puis de la rouvrir. Erreur&#xa0;: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Statut HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>L&apos;enregistrement depuis %1 s&apos;est arrêté : %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>l&apos;entrée par défaut</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Erreur du flux de transcription&#xa0;: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ce champ se remplit en temps réel pendant l’enregistrement de la voix</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Vitesse+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Démarrer la diffusion en direct</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Arrêter la transcription</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Démarrer la transcription</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Bonjour&#xa0;! Suivez mon flux en temps réel sur&#xa0;: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Touchez le code QR pour l’agrandir.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Touchez la transcription à tout moment pour la copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL de la page web locale&#xa0;:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Pour activer les sous-titres hors ligne via une URL locale, connectez-vous à un routeur</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiée</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcription copiée</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Cette fonctionnalité de reconnaissance vocale n’est pas disponible dans votre langue</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Pour que cette fonctionnalité fonctionne, vous devez accorder l’autorisation dans vos réglages</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Configuration du micro</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Erreur lors du démarrage de l’écoute audio =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>La reconnaissance n’est pas disponible pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problème lors de la génération de la réponse</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ce champ se remplit en temps réel pendant l’enregistrement de la voix</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Afficher les sous-titres</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Le flux n’est pas actif/en direct</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Bienvenue dans l’app de sous-titrage en direct pour conférences de Velmora</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Cette app offre 3 fonctions principales&#xa0;:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Conférence – Connectez-vous aux flux des salles de conférence pour obtenir les sous-titres en direct</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Parole – Communiquez sans barrières avec les autres participants de la conférence</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Texte – VelmoraConf est la seule app capable de lire du texte à voix haute pendant vos appels téléphoniques en direct, à l’aide de phrases prédéfinies personnalisables</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Le texte en rouge est le texte confirmé, affiché aux utilisateurs.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Touchez le code QR pour l’agrandir.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Touchez la transcription à tout moment pour la copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Si aucune parole n’est détectée, essayez de redémarrer l’app.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Pour activer les sous-titres hors ligne via une URL locale, connectez-vous à un routeur</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Cinquième traduction</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Langue 5&#xa0;:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiée</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Invitation copiée</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduire en&#xa0;:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcription copiée</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Pour que cette fonctionnalité fonctionne, vous devez accorder l’autorisation dans vos réglages</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Appareil principal</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Appareil de secours</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Rôle de cet appareil</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Tentatives max.&#xa0;: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-mail de notification&#xa0;:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Adresse IP de secours&#xa0;:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Obligatoire. Ex.&#xa0;: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Vérifier la connexion</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Échec de la connexion. Vérifiez que les deux appareils sont sur le même réseau Wi-Fi, que le partage sur le réseau local est activé sur l’appareil de secours et que les deux utilisent la même version de l’app.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Redondance de secours</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Cette fonctionnalité permet d’activer une redondance avec basculement pendant les événements en direct&#xa0;: si l’ordinateur plante ou se fige pendant l’affichage des sous-titres ou des traductions, le flux de sous-titres bascule automatiquement sur les sous-titres et traductions de l’ordinateur de secours désigné. Testez la fonctionnalité à l’avance sur les appareils que vous utiliserez pendant l’événement, avec le même routeur. Si vous utilisez un Mac pour le mixage vidéo, vous devrez peut-être aller dans Réglages -&gt; Confidentialité et sécurité -&gt; Réseau local -&gt; Autoriser pour l’app de mixage vidéo (comme OBS). Une fois l’accès accordé, vous devrez redémarrer votre app de mixage vidéo.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Redondance avec basculement de secours</translation>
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
        <translation>Merci d’avoir essayé Orlendo pour votre événement&#xa0;!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Besoin d’aide&#xa0;? Envoyez-nous un e-mail, appelez-nous ou ouvrez le portail client pour discuter en direct avec notre équipe.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portail client</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Deuxième traduction</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Troisième traduction</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Quatrième traduction</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Langue 2&#xa0;:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Langue 3&#xa0;:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Langue 4&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Actif</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Télécharger</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Échec</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Réservé aux organisateurs : ces liens contiennent la clé de contrôle. Ne les partagez pas avec le public.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Copier le lien de contrôle</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Copier le lien de l&apos;assistant</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Les sous-titres ne sont pas partagés sur le réseau local : le port %1 est utilisé par un autre programme. Fermez ce programme, puis rouvrez cet écran.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Les sous-titres de cette fenêtre ne sont pas partagés sur le réseau local : l’autre fenêtre de cette application partage déjà ses sous-titres sur le port %1. Quittez l’écran de diffusion de cette fenêtre, puis rouvrez cet écran.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>URL de la page web locale&#xa0;:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Utilisez les boutons ci-dessous pour modifier le nombre de langues cibles</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Activer les questions pour les participants </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Voir les questions</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Invite de question personnalisée. Ex.&#xa0;: `Posez une question`&#xa0;: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Activer le réseautage pour les participants </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Ajouter&#xa0;: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Vocabulaire personnalisé. Ex.&#xa0;: `Joren Adlett`&#xa0;: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Retirer&#xa0;: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Mots indésirables. Ex.&#xa0;: `Tout juron`&#xa0;: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Calcul de l’encodeur (redémarrage de la page requis)&#xa0;:</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Calcul du décodeur (redémarrage de la page requis)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Démarrer la diffusion dès le lancement de l’app </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Langue parlée&#xa0;:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverser les langues</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Ce bouton inverse les langues d’entrée et de sortie</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Ce champ se remplit en temps réel pendant l’enregistrement de la voix</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Démarrer la diffusion en direct</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Arrêter la transcription</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Démarrer la transcription</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Réduire le nombre de traductions simultanées à </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Augmenter le nombre de traductions simultanées à </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Nombre minimal de secondes d’audio requis pour la transcription&#xa0;: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Nombre max. de caractères dans eagerResults, confirmedWords et unconfirmedSegments&#xa0;: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Veille de vérification du tampon VAD&#xa0;: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Nombre de tentatives en cas d’échec de transcription d’un segment (redémarrage de la page requis pour appliquer les modifications)&#xa0;: </translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU et Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU et GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU uniquement</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>ORGANISATEUR</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Créer un nouveau flux</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Périphérique d’entrée&#xa0;:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>L’application ne trouve aucun périphérique d’entrée audio. Branchez un micro et redémarrez l’application.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Générer un nom de flux</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Nom du flux&#xa0;:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Transcripteur IA sur l’appareil</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Utiliser l’IA sur l’appareil</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Espace disponible&#xa0;: %1
500 Mo nécessaires, 2 Go recommandés</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Précision&#xa0;:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Guide de choix de la précision</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Modèle personnalisé</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Traductions ultra-rapides via Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Paramètres de calcul avancés</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encodeur</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Décodeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Voir les modèles téléchargés</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Supprimer tous les modèles</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Appareil incompatible avec ce modèle. Essayez une précision inférieure.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Télécharger le transcripteur IA</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Une connexion Wi-Fi est vivement recommandée</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Description de l’événement (facultatif)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>ex.&#xa0;: &apos;Keynote de Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduire en&#xa0;:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Démarrer le direct</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Cette fonctionnalité nécessite macOS 26 ou iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Démarrer le flux</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Changer de mode</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Basique&#xa0;: téléchargement rapide, très petite taille
⚖️ Standard&#xa0;: équilibre taille, vitesse et précision
🚀 Amélioré&#xa0;: précision avec les accents
🌎 Multilingue&#xa0;: changement de langue en temps réel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Aucune connexion Internet</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Une connexion Internet est requise pour télécharger le modèle d’IA sur l’appareil</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basique</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Amélioré</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU uniquement</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Aucun service de diffusion cloud n’est configuré : les sous-titres ne sont servis que sur le réseau local.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Modèles téléchargés&#xa0;:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [sur le disque&#xa0;: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Tous les modèles locaux ont été supprimés.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Impossible de supprimer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Optimisation pour l’appareil (peut prendre quelques minutes)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Nom du flux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description&#xa0;: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Langue de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Moteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>aucun modèle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Traduction+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Actif</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Télécharger</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Échec</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Réflexion...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL de la page web locale&#xa0;: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Moins de langues</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Plus de langues</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Routage des traductions</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Ouvrir la page du traducteur dans Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Téléchargez la dernière version sur </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Si vous l’avez déjà installé, ouvrez cette URL dans votre navigateur Chrome&#xa0;:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Impossible d’ouvrir Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configuration du flux</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Paramètres IA avancés</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Ajouter du vocabulaire (ex.&#xa0;: Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Retirer du vocabulaire</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Tampon audio min.&#xa0;: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Veille VAD&#xa0;: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Langue parlée&#xa0;:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverser les langues</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSCRIPTION EN DIRECT</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Arrêter la diffusion de secours</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Démarrer la diffusion de secours</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Démarrer la diffusion en direct</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Agrandir le code QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Touchez le code QR pour l’agrandir.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Routage des traductions</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Ouvrir la page du traducteur dans Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configuration du flux</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Langue parlée&#xa0;:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverser les langues</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduire en&#xa0;:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Pour que cette fonctionnalité fonctionne, vous devez accorder l’autorisation dans vos réglages</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSCRIPTION EN DIRECT</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Touchez la transcription à tout moment pour la copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>La transcription s’affichera ici...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Impossible d’ouvrir Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Arrêter la diffusion de secours</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Démarrer la diffusion de secours</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Démarrer la diffusion en direct</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Bonjour&#xa0;! Suivez mon flux en temps réel sur&#xa0;: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Le texte en rouge est le texte confirmé, affiché aux utilisateurs.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Touchez le code QR pour l’agrandir.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Touchez la transcription à tout moment pour la copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Si aucune parole n’est détectée, essayez de redémarrer l’app.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL de la page web locale&#xa0;: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Pour activer les sous-titres hors ligne via une URL locale, connectez-vous à un routeur</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Téléchargez la dernière version sur </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Si vous l’avez déjà installé, ouvrez cette URL dans votre navigateur Chrome&#xa0;:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcription copiée</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiée</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Questions des participants</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Voir les questions</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Invite. Ex.&#xa0;: `Posez une question`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Réseautage pour les participants</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Redémarrage auto au lancement</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Les participants peuvent poser des questions</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Redémarrage auto</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Cette fonctionnalité permet aux participants de poser des questions en temps réel pendant l’événement. Si vous l’activez pendant la diffusion, une option supplémentaire apparaît dans le menu de votre page de flux personnalisée, où les utilisateurs peuvent poser une question, en indiquant leur nom s’ils le souhaitent. Seuls vous ou l’organisateur pouvez consulter les questions en toute sécurité, en touchant le bouton «&#xa0;Voir les questions&#xa0;». Vous pouvez aussi renommer ce bouton à l’aide du champ de texte, par exemple en «&#xa0;Demander une prière&#xa0;» ou «&#xa0;Réponses au quiz&#xa0;».</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Si vous diffusez les sous-titres ou traductions et que votre ordinateur redémarre ou s’éteint accidentellement, ou si l’app plante, et que cette option est cochée, l’app recommencera automatiquement à transcrire dès sa réouverture. La réouverture automatique de l’app n’est disponible que via notre service client, depuis «&#xa0;Aide&#xa0;».</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌La traduction a échoué</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
