<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>O servidor respondeu com o estado HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Ainda não há transmissões ao vivo disponíveis! Tente novamente mais tarde. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[AO VIVO]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EVENTOS</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Nenhum serviço de transmissão está configurado, por isso nenhuma transmissão aparece aqui. Para acompanhar uma transmissão na sua rede local, abra num navegador o link de legendas partilhado pelo organizador, por exemplo %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Ao tocar em Continuar, você concorda com nossa</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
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
        <translation>Idioma desconhecido</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>O Apertium para de imediato com a localidade %1, que este computador não gerou. Gere-a (sudo dpkg-reconfigure locales) ou inicie o Sayline com LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Este computador está offline, portanto o modelo não pode ser baixado. Para usar um modelo sem internet, converta o checkpoint dele com a ferramenta convert-model na pasta &quot;%2&quot; em %1 e depois escolha-o novamente.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>O disco que contém %1 está cheio, portanto o modelo &quot;%2&quot; não pode ser baixado nele. Libere espaço nesse disco e depois escolha o modelo novamente.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>O disco que contém %1 está cheio, portanto o modelo &quot;%2&quot; não pode ser instalado nele: ele precisa de %3 ali, e há %4 livres. Libere a diferença nesse disco e depois escolha o modelo novamente.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>O disco que contém %1 está cheio, portanto o modelo &quot;%2&quot; não pode ser instalado nele: ele precisa de pelo menos %3 ali, e há %4 livres. Libere a diferença nesse disco e depois escolha o modelo novamente.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>O arquivo %2 do modelo &quot;%1&quot; não corresponde ao modelo ou não pode ser lido, por isso o modelo foi recusado. Tente novamente mais tarde ou escolha outra precisão.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Não é possível instalar o modelo &quot;%1&quot;: a pasta dele contém %2, que não faz parte do modelo, mas o novo modelo precisa desse nome. Mova-o para fora da pasta e escolha o modelo novamente.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Um arquivo do modelo &quot;%1&quot; enviado pelo repositório de modelos não correspondia à lista dele, por isso foi recusado. Tente novamente mais tarde ou escolha outra precisão.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Não foi possível baixar nem carregar o modelo &quot;%1&quot;. O mecanismo informa:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Olá! Acompanhe minha transmissão em tempo real em: </translation>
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
        <translation>Imagem do código QR que você pode compartilhar; toque para ampliar</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>A URL aponta para </translation>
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
        <translation>Criar e gerenciar transmissões</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Como participante</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Entrar em uma transmissão existente</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Alterar idioma do app</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Use esta opção para alterar o idioma do app</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logotipo da Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>A ferramenta de transcrição, legendagem e tradução mais rápida do mundo</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Como você vai participar hoje?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Alterar idioma do palestrante</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Use esta opção para alterar o idioma do app</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Tamanho de tradução personalizado</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Digite o número mínimo de caracteres que você quer traduzir</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Tamanho mínimo do texto para tradução</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 não pode ser traduzido de %2 neste computador.</translation>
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
        <translation>Nenhum pacote de idioma traduz deste idioma.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>A resposta era grande demais.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>O pedido excedeu o tempo limite.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Alternar modo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Avaliar o app</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Você gosta deste app?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Link de download do Sayline</translation>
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
        <translation>Oi! Baixei o Sayline para Linux e acho muito que você deveria conferir. Você pode instalar uma versão especial gratuita por aqui: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Acesso ao microfone negado.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Baixando recursos de idioma...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Idioma não compatível com este dispositivo.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Ouvindo...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Legendas e traduções sem internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Quer exibir legendas em um vídeo projetado ao vivo? Toque no ícone &quot;Info&quot; para obter a URL e assistir a um vídeo tutorial sobre como configurar tudo, para que sua estrutura de áudio e vídeo fique totalmente independente da internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>A conexão com a internet parece estar offline.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Aviso de memória do Linux recebido! Feche outros apps, escolha um modelo de IA menos preciso, use um dispositivo mais potente ou reinicie o app para melhorar o desempenho. Você pode consultar o `Monitor do sistema` para ver a pressão de memória ocupada por outros aplicativos.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Memória do Linux criticamente baixa! Feche outros apps, escolha um modelo de IA menos preciso, use um dispositivo mais potente ou reinicie o app para melhorar o desempenho. Você pode consultar o `Monitor do sistema` para ver a pressão de memória ocupada por outros aplicativos.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>O acesso ao microfone não foi concedido.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nenhum dispositivo de entrada de áudio encontrado.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Ocorreu um erro com o dispositivo de áudio selecionado. Volte à página anterior e escolha outra entrada, ou reinicie e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Falha ao iniciar a gravação: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>O acesso ao microfone não foi concedido. Acesse as configurações do dispositivo e conceda o acesso, ou reinstale o app e certifique-se de permitir o acesso.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Erro ao iniciar o mecanismo de áudio: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Tente fechar o app e abri-lo novamente. Erro: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Estado HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>O pedido excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>A gravação a partir de %1 terminou: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>a entrada predefinida</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Erro no fluxo de transcrição: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Este campo é preenchido em tempo real enquanto a voz é gravada</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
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
        <translation>Velocidade+</translation>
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
        <translation>Parar transmissão</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Iniciar transmissão ao vivo</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Parar transcrição</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Iniciar transcrição</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Olá! Acompanhe minha transmissão em tempo real em: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Toque no código QR para ampliá-lo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Toque na transcrição a qualquer momento para copiá-la para a área de transferência.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL da página web local:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Para ativar legendas offline usando uma URL local, conecte-se a um roteador</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiada</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcrição copiada</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Este recurso de reconhecimento de fala não está disponível no seu idioma</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Para que este recurso funcione, você precisa conceder a permissão nas configurações</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Configurando o microfone</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Erro ao iniciar a escuta de áudio =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>O reconhecimento não está disponível no momento. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problema ao gerar a resposta</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Este campo é preenchido em tempo real enquanto a voz é gravada</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>A transmissão não está ativa/ao vivo</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Bem-vindo ao app de legendas ao vivo para conferências da Velmora</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Este app tem 3 funções principais:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Conferência – Conecte-se às transmissões das salas da conferência para ver as legendas ao vivo</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Fala – Comunique-se sem barreiras com outras pessoas na conferência</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Texto – O VelmoraConf é o único app capaz de ler textos em voz alta nas suas chamadas telefônicas ao vivo, com a ajuda de frases predefinidas personalizáveis</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>O texto em vermelho é o texto confirmado exibido aos usuários.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toque no código QR para ampliá-lo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toque na transcrição a qualquer momento para copiá-la para a área de transferência.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Se nenhuma fala for detectada, tente reiniciar o app.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Para ativar legendas offline usando uma URL local, conecte-se a um roteador</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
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
        <translation>Quinta tradução</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Idioma 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiada</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Convite copiado</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduzir para:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcrição copiada</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Para que este recurso funcione, você precisa conceder a permissão nas configurações</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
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
        <translation>Dispositivo de backup</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Função deste dispositivo</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Máx. de tentativas: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-mail de notificação:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Endereço IP do backup:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Obrigatório. Ex.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Verificar conexão</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Falha na conexão. Verifique se os dois dispositivos estão na mesma rede Wi-Fi, se o dispositivo de backup está com o compartilhamento na rede local ativado e se ambos estão usando a mesma versão do app.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Não verificado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Redundância de backup</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Este recurso pode ser usado para ativar a redundância com failover durante eventos ao vivo: se o computador travar ou parar de responder enquanto as legendas ou traduções estiverem sendo exibidas, a transmissão de legendas passará automaticamente a usar as legendas e traduções do computador de backup designado. Teste o recurso com antecedência nos dispositivos que serão usados no evento, com o mesmo roteador. Se você usa um Mac para mixagem de vídeo, talvez precise acessar Ajustes -&gt; Privacidade e Segurança -&gt; Rede Local -&gt; Permitir para o app de mixagem de vídeo (como o OBS). Depois de permitir, será necessário reiniciar o app de mixagem de vídeo.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Redundância com failover de backup</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logotipo da Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Obrigado por experimentar a Orlendo no seu evento!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Precisa de ajuda? Envie um e-mail, ligue para nós ou abra o portal do cliente para conversar ao vivo com nossa equipe.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Ligar agora</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portal do cliente</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Segunda tradução</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Terceira tradução</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Quarta tradução</translation>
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
        <translation>✅Ativo</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Baixar</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Falhou</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Apenas para organizadores: estes links contêm a chave de controle. Não os compartilhe com o público.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Copiar link de controle</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Copiar link do assistente</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>As legendas não estão sendo compartilhadas na rede local: a porta %1 está sendo usada por outro programa. Feche esse programa e abra esta tela novamente.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>As legendas desta janela não estão sendo compartilhadas na rede local: a outra janela deste app já compartilha as legendas dela na porta %1. Saia da tela de transmissão de lá e abra esta tela novamente.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nova janela</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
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
        <translation>URL da página web local:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Use os botões abaixo para alterar o número de idiomas de destino</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Ativar perguntas para participantes </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Ver perguntas</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Texto personalizado para perguntas. Ex.: `Faça uma pergunta`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Ativar networking para participantes </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Adicionar: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Vocabulário personalizado. Ex.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Remover: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Palavras indesejadas. Ex.: `Qualquer palavrão`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Processamento do codificador (requer reiniciar a página):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Processamento do decodificador (requer reiniciar a página)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Começar a transmitir assim que o app for aberto </translation>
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
        <translation>Idioma falado:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverter idiomas</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Este botão inverte os idiomas de entrada e saída</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Este campo é preenchido em tempo real enquanto a voz é gravada</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Parar transmissão</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Iniciar transmissão ao vivo</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Parar transcrição</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Iniciar transcrição</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Diminuir o número de traduções simultâneas para </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Aumentar o número de traduções simultâneas para </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Mínimo de segundos de áudio necessários para a transcrição: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Máx. de caracteres em eagerResults, confirmedWords e unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Repouso da verificação do buffer do VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milissegundos</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Número de tentativas em caso de falha na transcrição de trechos (requer reiniciar a página para aplicar as alterações): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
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
        <translation>Somente CPU</translation>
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
        <translation>Criar uma nova transmissão</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Dispositivo de entrada:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>O aplicativo não encontrou nenhum dispositivo de entrada de áudio. Conecte um microfone e reinicie o aplicativo.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Alterar nome</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Gerar nome da transmissão</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Nome da transmissão:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Transcritor de IA no dispositivo</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Usar IA no dispositivo</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Espaço disponível: %1
500 MB necessários, 2 GB recomendados</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Precisão:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Guia de escolha da precisão</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Modelo personalizado</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Traduções ultrarrápidas com o Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Configurações avançadas de processamento</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Ver modelos baixados</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Excluir todos os modelos</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Dispositivo incompatível com este modelo. Tente uma precisão menor.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Baixar transcritor de IA</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Uma conexão Wi-Fi é altamente recomendada</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Descrição do evento (opcional)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>ex.: &apos;Palestra principal de Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduzir para:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Iniciar transmissão ao vivo</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Este recurso requer macOS 26 ou iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Iniciar transmissão</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Alternar modo</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Básico: download rápido, tamanho mínimo
⚖️ Padrão: equilíbrio entre tamanho, velocidade e precisão
🚀 Aprimorado: precisão com sotaques
🌎 Multilíngue: troque de idioma em tempo real</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Sem conexão com a internet</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>É necessária uma conexão com a internet para baixar o modelo de IA no dispositivo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Aprimorado</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilíngue</translation>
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
        <translation>Somente CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Nenhum serviço de transmissão na nuvem está configurado: as legendas são servidas apenas na rede local.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Modelos baixados:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [no disco: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Todos os modelos locais foram excluídos.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Não foi possível excluir: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Otimizando para o dispositivo (pode levar alguns minutos)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Nome da transmissão: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descrição: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Idioma de saída: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Mecanismo: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>nenhum modelo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Tradução+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Ativo</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Baixar</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Falhou</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Pensando...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL da página web local: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Menos idiomas</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Mais idiomas</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Roteamento de traduções</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Abrir página do tradutor no Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Baixe a versão mais recente em </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Se você já o tiver instalado, acesse esta URL no navegador Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Não foi possível abrir o Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configuração da transmissão</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Configurações avançadas de IA</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Adicionar vocabulário (ex.: Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Remover vocabulário</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Buffer de áudio mín.: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Repouso do VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Falando:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverter idiomas</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSCRIÇÃO AO VIVO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Parar transmissão de backup</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Parar transmissão</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Iniciar transmissão de backup</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Iniciar transmissão ao vivo</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Ampliar código QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toque no código QR para ampliá-lo.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Roteamento de traduções</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Abrir página do tradutor no Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Configuração da transmissão</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Idioma falado:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Inverter idiomas</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Traduzir para:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Para que este recurso funcione, você precisa conceder a permissão nas configurações</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSCRIÇÃO AO VIVO</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toque na transcrição a qualquer momento para copiá-la para a área de transferência.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>A transcrição aparecerá aqui...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Não foi possível abrir o Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Parar transmissão de backup</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Parar transmissão</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Iniciar transmissão de backup</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Iniciar transmissão ao vivo</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Olá! Acompanhe minha transmissão em tempo real em: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>O texto em vermelho é o texto confirmado exibido aos usuários.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Toque no código QR para ampliá-lo.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Toque na transcrição a qualquer momento para copiá-la para a área de transferência.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Se nenhuma fala for detectada, tente reiniciar o app.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL da página web local: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Para ativar legendas offline usando uma URL local, conecte-se a um roteador</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Baixe a versão mais recente em </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Se você já o tiver instalado, acesse esta URL no navegador Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transcrição copiada</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL copiada</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Perguntas dos participantes</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Ver perguntas</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Texto. Ex.: `Faça uma pergunta`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Networking para participantes</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Reiniciar automaticamente ao abrir</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Participantes podem fazer perguntas</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Reinício automático</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Você pode usar este recurso para permitir que os participantes façam perguntas em tempo real durante o evento. Ao ativá-lo durante a transmissão, uma opção adicional aparece no menu da sua página de transmissão personalizada, onde os usuários podem fazer uma pergunta, informando o nome se quiserem. As perguntas só podem ser vistas com segurança por você ou pelo organizador, tocando no botão &quot;Ver perguntas&quot;. O botão também pode ser renomeado pelo campo de texto para &quot;Pedir uma oração&quot; ou &quot;Respostas do quiz&quot;, por exemplo.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Se você estiver transmitindo as legendas/traduções e o computador reiniciar/desligar acidentalmente, ou se o app travar, e esta opção estiver marcada, o app começará a transcrever automaticamente assim que for reaberto. O recurso de reabrir o app automaticamente só está disponível pelo nosso atendimento ao cliente, em &quot;Ajuda&quot;.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌A tradução falhou</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
