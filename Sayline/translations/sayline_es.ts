<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>El servidor respondió con el estado HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>¡Todavía no hay transmisiones en directo disponibles! Vuelva a intentarlo más tarde. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[EN DIRECTO]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EVENTOS</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>No hay ningún servicio de transmisión configurado, así que aquí no aparece ninguna transmisión. Para seguir una transmisión en tu red local, abre en un navegador el enlace de subtítulos que comparte el organizador, por ejemplo %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Al tocar Continuar, acepta nuestra</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Idioma desconocido</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium se detiene al instante con la configuración regional %1, que este equipo no ha generado. Genérela (sudo dpkg-reconfigure locales) o inicie Sayline con LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Este ordenador no tiene conexión, así que no se puede descargar el modelo. Para usar un modelo sin internet, convierta su checkpoint con la herramienta convert-model en la carpeta «%2» dentro de %1 y luego vuelva a elegirlo.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>El disco que contiene %1 está lleno, así que no se puede descargar allí el modelo «%2». Libere espacio en él y luego vuelva a elegir el modelo.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>El disco que contiene %1 está lleno, así que no se puede instalar allí el modelo «%2»: necesita %3 allí y hay %4 libres. Libere la diferencia en él y luego vuelva a elegir el modelo.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>El disco que contiene %1 está lleno, así que no se puede instalar allí el modelo «%2»: necesita al menos %3 allí y hay %4 libres. Libere la diferencia en él y luego vuelva a elegir el modelo.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>El archivo %2 del modelo «%1» no encaja con el modelo o no se puede leer, así que el modelo se rechazó. Inténtelo de nuevo más tarde o elija otra precisión.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>No se puede instalar el modelo «%1»: su carpeta contiene %2, que no forma parte del modelo, pero el nuevo modelo necesita ese nombre. Muévalo fuera de la carpeta y vuelva a elegir el modelo.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Un archivo del modelo «%1» enviado por el repositorio de modelos no coincidía con su lista, así que se rechazó. Inténtelo de nuevo más tarde o elija otra precisión.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>No se pudo descargar ni cargar el modelo «%1». El motor informa:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>¡Hola! Siga mi transmisión en tiempo real en: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Eventos</translation>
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
        <translation>Imagen del código QR que puede compartir; tóquela para ampliarla</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>La URL apunta a </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Como organizador de eventos</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Crear y gestionar transmisiones</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Como asistente</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Unirse a una transmisión existente</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>¿Cómo se une hoy?</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>La herramienta de transcripción, subtitulado y traducción más rápida del mundo</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Cambiar idioma del orador</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Use esta opción para cambiar el idioma de la app</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logotipo de Orlendo</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Tamaño de traducción personalizado</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Introduzca el número mínimo de caracteres que desea traducir</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Longitud mínima de entrada para traducir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Cambiar idioma de la app</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Use esta opción para cambiar el idioma de la app</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 no se puede traducir desde %2 en este ordenador.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Instalado: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Para instalar: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Ningún paquete de idioma traduce desde este idioma.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>La respuesta era demasiado grande.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Cambiar de modo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Valorar la app</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>¿Le gusta esta app?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Enlace de descarga de Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>¡Hola! Me he descargado Sayline para Linux y de verdad creo que debería probarlo. Puede instalar una versión especial gratuita desde aquí: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Acceso al micrófono denegado.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Descargando recursos de idioma...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>El idioma no es compatible con este dispositivo.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Escuchando...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>¿Subtítulos y traducciones sin Internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>¿Quiere mostrar subtítulos sobre un vídeo proyectado en directo? Toque el icono «Info» para obtener la URL y ver un vídeo tutorial sobre cómo configurarlo, de modo que su equipo audiovisual sea completamente independiente de Internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Parece que no hay conexión a Internet.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>¡Advertencia de memoria en Linux! Cierre otras apps, elija un modelo de IA menos preciso, use un dispositivo más potente o reinicie la app para mejorar el rendimiento. Puede consultar el `Monitor del sistema` para ver la presión de memoria que ocupan otras aplicaciones.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>¡Memoria críticamente baja en Linux! Cierre otras apps, elija un modelo de IA menos preciso, use un dispositivo más potente o reinicie la app para mejorar el rendimiento. Puede consultar el `Monitor del sistema` para ver la presión de memoria que ocupan otras aplicaciones.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>No se concedió acceso al micrófono.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>No se encontraron dispositivos de entrada de audio.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Se produjo un error con el dispositivo de audio seleccionado. Vuelva a la página anterior y elija otra entrada, o reinicie e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>No se pudo iniciar la grabación: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>No se concedió acceso al micrófono. Vaya a los ajustes del dispositivo y conceda el acceso, o reinstale la app y asegúrese de permitirlo.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Error al iniciar el motor de audio: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Intente cerrar la app y volver a abrirla. Error: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Estado HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>La grabación desde %1 terminó: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>la entrada predeterminada</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Error en el flujo de transcripción: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Este campo se rellena en tiempo real mientras se graba la voz</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Velocidad+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Detener transmisión</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Iniciar transmisión en directo</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Detener transcripción</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Iniciar transcripción</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>¡Hola! Siga mi transmisión en tiempo real en: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Toque el código QR para ampliarlo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Toque la transcripción en cualquier momento para copiarla al portapapeles.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL de la página web local:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Para activar los subtítulos sin conexión mediante una URL local, conéctese a un router</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiada correctamente</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcripción copiada correctamente</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Esta función de reconocimiento de voz no está disponible en su idioma</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Para que esta función funcione, debe conceder el permiso en los ajustes</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Configurando el micrófono</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Error al iniciar la escucha de audio =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>El reconocimiento no está disponible en este momento. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problema al generar la respuesta</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Este campo se rellena en tiempo real mientras se graba la voz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Mostrar subtítulos</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>La transmisión no está activa/en directo</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Bienvenido a la app de subtitulado en directo para conferencias de Velmora</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Esta app tiene 3 funciones principales:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Conferencia: conéctese a las transmisiones de las salas de la conferencia para ver los subtítulos en directo</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Voz: comuníquese con otras personas en la conferencia sin barreras</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Texto: VelmoraConf es la única app que puede leer texto en voz alta en sus llamadas telefónicas en directo, con la ayuda de frases predefinidas personalizables</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>El texto en rojo es el texto confirmado que se muestra a los usuarios.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toque el código QR para ampliarlo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toque la transcripción en cualquier momento para copiarla al portapapeles.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Si no se detecta voz, intente reiniciar la app.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Para activar los subtítulos sin conexión mediante una URL local, conéctese a un router</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Quinta traducción</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Idioma 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiada correctamente</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Invitación copiada correctamente</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traducir a:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcripción copiada correctamente</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Para que esta función funcione, debe conceder el permiso en los ajustes</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Dispositivo principal</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Dispositivo de respaldo</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Función de este dispositivo</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Máx. reintentos: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Correo de notificación:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Dirección IP de respaldo:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Obligatorio. Ej.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Comprobar conexión</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Error de conexión. Asegúrese de que ambos dispositivos estén en la misma red Wi-Fi, de que el dispositivo de respaldo tenga activado el uso compartido en la red local y de que ambos ejecuten la misma versión de la app.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Redundancia de respaldo</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Esta función permite activar la redundancia con conmutación por error durante eventos en directo: si, mientras se muestran los subtítulos o traducciones, el ordenador se bloquea o deja de responder, la transmisión de subtítulos pasará automáticamente a usar los subtítulos y traducciones del ordenador de respaldo asignado. Pruebe la función con antelación en los dispositivos que usará durante el evento, con el mismo router. Si usa un Mac para la mezcla de vídeo, es posible que tenga que ir a Ajustes -&gt; Privacidad y seguridad -&gt; Red local -&gt; Permitir para la app de mezcla de vídeo (como OBS). Una vez aceptado, tendrá que reiniciar la app de mezcla de vídeo.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Redundancia con conmutación por error</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>¡Gracias por probar Orlendo en su evento!</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Llamar ahora</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portal de clientes</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logotipo de Orlendo</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>¿Necesita ayuda? Escríbanos o llámenos, o abra el portal de clientes para chatear en directo con nuestro equipo.</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Segunda traducción</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Tercera traducción</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Cuarta traducción</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Idioma 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Idioma 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Idioma 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Activo</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Descargar</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Error</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Solo para organizadores: estos enlaces contienen la clave de control. No los compartas con el público.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Copiar enlace de control</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Copiar enlace del asistente</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Los subtítulos no se comparten en la red local: otro programa usa el puerto %1. Cierre ese programa y vuelva a abrir esta pantalla.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Enlace copiado correctamente</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Los subtítulos no se comparten en la red local desde esta ventana: la otra ventana de esta aplicación ya comparte sus subtítulos en el puerto %1. Salga allí de la pantalla de transmisión y vuelva a abrir esta pantalla.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
        <translation>URL de la página web local:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Use los botones de abajo para cambiar el número de idiomas a los que traducir</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Activar preguntas para asistentes </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Ver preguntas</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Texto personalizado para preguntas. Ej.: `Haga una pregunta`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Activar networking para asistentes </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Añadir: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Vocabulario personalizado. Ej.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Quitar: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Palabras no deseadas. Ej.: `Cualquier palabrota`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Cómputo del codificador (requiere reiniciar la página):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Cómputo del decodificador (requiere reiniciar la página)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Empezar a transmitir en cuanto se abra la app </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Idioma hablado:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Intercambiar idiomas</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Este botón intercambia los idiomas de entrada y salida</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Este campo se rellena en tiempo real mientras se graba la voz</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Detener transmisión</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Iniciar transmisión en directo</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Detener transcripción</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Iniciar transcripción</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Reducir el número de traducciones simultáneas a </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Aumentar el número de traducciones simultáneas a </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Segundos mínimos de audio necesarios para la transcripción: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Máx. de caracteres en eagerResults, confirmedWords y unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Reposo de comprobación del búfer de VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Número de reintentos ante fallos de transcripción de fragmentos (requiere reiniciar la página para aplicar los cambios): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU y Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU y GPU</translation>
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
        <translation>ORGANIZADOR</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Crear una nueva transmisión</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Dispositivo de entrada:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>La aplicación no encuentra ningún dispositivo de entrada de audio. Conecte un micrófono y reinicie la aplicación.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Generar nombre de transmisión</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Nombre de la transmisión:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Transcriptor de IA en el dispositivo</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Usar IA en el dispositivo</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Espacio disponible: %1
Se necesitan 500 MB; se recomiendan 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Guía para elegir la precisión</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Modelo personalizado</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Traducciones ultrarrápidas con Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Ajustes avanzados de cómputo</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decodificador</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Ver modelos descargados</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Eliminar todos los modelos</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>El dispositivo no es compatible con este modelo. Pruebe con una precisión menor.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Descargar transcriptor de IA</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Se recomienda encarecidamente una conexión Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Descripción del evento (opcional)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>p. ej., &apos;Conferencia principal de Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traducir a:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Iniciar transmisión en directo</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Esta función requiere macOS 26 o iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Iniciar transmisión</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Cambiar de modo</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Básico: descarga rápida, tamaño mínimo
⚖️ Estándar: equilibrio entre tamaño, velocidad y precisión
🚀 Mejorado: precisión con acentos
🌎 Multilingüe: cambie de idioma en tiempo real</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Sin conexión a Internet</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Se necesita conexión a Internet para descargar el modelo de IA en el dispositivo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Mejorado</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingüe</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Solo CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>No hay ningún servicio de transmisión en la nube configurado: los subtítulos solo se sirven en la red local.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Modelos descargados:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [en disco: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Se han eliminado todos los modelos locales.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>No se pudo eliminar: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Optimizando para el dispositivo (puede tardar unos minutos)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Nombre de la transmisión: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Idioma de salida: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>sin modelo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Traducción+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Activo</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Descargar</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Error</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL de la página web local: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Menos idiomas</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Más idiomas</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Enrutamiento de traducciones</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Abrir la página del traductor en Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Descargue la última versión desde </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Si ya lo tiene instalado, abra esta URL en su navegador Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>No se pudo abrir Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configuración de la transmisión</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Ajustes avanzados de IA</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Añadir vocabulario (p. ej., Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Quitar vocabulario</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Búfer de audio mín.: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Reposo de VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Hablando:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Intercambiar idiomas</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSCRIPCIÓN EN DIRECTO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Detener transmisión de respaldo</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Detener transmisión</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Iniciar transmisión de respaldo</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Iniciar transmisión en directo</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Ampliar código QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toque el código QR para ampliarlo.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Enrutamiento de traducciones</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Abrir la página del traductor en Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configuración de la transmisión</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Idioma hablado:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Intercambiar idiomas</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traducir a:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Para que esta función funcione, debe conceder el permiso en los ajustes</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSCRIPCIÓN EN DIRECTO</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toque la transcripción en cualquier momento para copiarla al portapapeles.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>La transcripción aparecerá aquí...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>No se pudo abrir Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Detener transmisión de respaldo</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Detener transmisión</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Iniciar transmisión de respaldo</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Iniciar transmisión en directo</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>¡Hola! Siga mi transmisión en tiempo real en: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>El texto en rojo es el texto confirmado que se muestra a los usuarios.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toque el código QR para ampliarlo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toque la transcripción en cualquier momento para copiarla al portapapeles.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Si no se detecta voz, intente reiniciar la app.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL de la página web local: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Para activar los subtítulos sin conexión mediante una URL local, conéctese a un router</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Descargue la última versión desde </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Si ya lo tiene instalado, abra esta URL en su navegador Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcripción copiada correctamente</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiada correctamente</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Preguntas para asistentes</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Ver preguntas</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Texto. Ej.: `Haga una pregunta`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Networking para asistentes</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Reiniciar automáticamente al abrir</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Los asistentes pueden hacer preguntas</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Reinicio automático</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Puede usar esta función para que los asistentes hagan preguntas en tiempo real durante el evento. Si la activa durante la transmisión, aparecerá una opción adicional en el menú de su página de transmisión personalizada, donde los usuarios podrán hacer una pregunta indicando su nombre de forma opcional. Solo usted o el organizador pueden ver las preguntas de forma segura tocando el botón «Ver preguntas». El botón también se puede renombrar con el campo de texto, por ejemplo, a «Pedir una oración» o «Respuestas de trivia».</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Si está transmitiendo los subtítulos o traducciones y su ordenador se reinicia o se apaga accidentalmente, o si la app se cierra inesperadamente, y esta opción está marcada, la app empezará a transcribir automáticamente en cuanto se vuelva a abrir. La función para volver a abrir la app automáticamente solo está disponible a través de nuestro servicio de atención al cliente en «Ayuda».</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌La traducción falló</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
