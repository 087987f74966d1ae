<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Сервер ответил со статусом HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Прямых трансляций пока нет! Повторите попытку позже. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[В ЭФИРЕ]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>МЕРОПРИЯТИЯ</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Служба трансляций не настроена, поэтому здесь нет трансляций. Чтобы смотреть трансляцию в локальной сети, откройте в браузере ссылку на субтитры, которой делится организатор, например %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Нажимая «Продолжить», вы соглашаетесь с документом</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Неизвестный язык</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium сразу останавливается с локалью %1, которая не сгенерирована на этом компьютере. Сгенерируйте её (sudo dpkg-reconfigure locales) или запустите Sayline с LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Этот компьютер не подключён к сети, поэтому модель нельзя загрузить. Чтобы использовать модель без интернета, преобразуйте её контрольную точку инструментом convert-model в папку «%2» в %1, а затем выберите её снова.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Диск, на котором находится %1, заполнен, поэтому модель «%2» нельзя туда загрузить. Освободите на нём место, а затем снова выберите модель.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Диск, на котором находится %1, заполнен, поэтому модель «%2» нельзя туда установить: ей нужно там %3, а свободно %4. Освободите на нём эту разницу, а затем снова выберите модель.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Диск, на котором находится %1, заполнен, поэтому модель «%2» нельзя туда установить: ей нужно там не меньше %3, а свободно %4. Освободите на нём эту разницу, а затем снова выберите модель.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Файл %2 модели «%1» не подходит к модели или не читается, поэтому модель отклонена. Повторите попытку позже или выберите другую точность.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Не удаётся установить модель «%1»: в её папке есть %2, который не относится к модели, но новой модели нужно это имя. Переместите его из папки, затем снова выберите модель.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Файл модели «%1», присланный репозиторием моделей, не совпал с его списком, поэтому он был отклонён. Повторите попытку позже или выберите другую точность.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Не удалось загрузить модель «%1». Сообщение движка:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Привет! Следите за моей трансляцией в реальном времени: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Мероприятия</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Изображение QR-кода, которым можно поделиться; нажмите, чтобы развернуть</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL указывает на </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Организатор мероприятия</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Проводить трансляции и управлять ими</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Участник</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Подключиться к существующей трансляции</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Сменить язык приложения</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Здесь можно сменить язык приложения</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Логотип Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Самый быстрый в мире инструмент для транскрипции, субтитров и перевода</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Как вы участвуете сегодня?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Сменить язык докладчика</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Здесь можно сменить язык приложения</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Свой размер перевода</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Введите минимальное количество символов, которое нужно переводить</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Минимальная длина текста для перевода</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>На этом компьютере нельзя перевести с языка %2 на %1.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Установлено: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Для установки: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Ни один языковой пакет не переводит с этого языка.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Ответ был слишком большим.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Время ожидания запроса истекло.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Сменить режим</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Вам нравится это приложение?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Ссылка для скачивания Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ИНФОРМАЦИЯ</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Привет! У меня теперь есть Sayline для Linux, и я очень советую вам его попробовать. Специальную бесплатную версию можно установить здесь: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Доступ к микрофону запрещён.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Загрузка языковых ресурсов...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Язык не поддерживается на этом устройстве.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Слушаю...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Субтитры и переводы без интернета?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Хотите выводить субтитры на проецируемое видео в реальном времени? Нажмите на значок «Информация», чтобы получить URL и посмотреть видеоинструкцию по настройке, — так ваше аудиовизуальное оборудование будет полностью независимо от интернета</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Похоже, подключение к интернету отсутствует.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Получено предупреждение о нехватке памяти в Linux! Закройте другие приложения, выберите менее точную ИИ-модель, используйте более мощное устройство или перезапустите приложение для повышения производительности. Откройте `Системный монитор`, чтобы посмотреть, какую нагрузку на память создают другие приложения.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>В Linux критически мало памяти! Закройте другие приложения, выберите менее точную ИИ-модель, используйте более мощное устройство или перезапустите приложение для повышения производительности. Откройте `Системный монитор`, чтобы посмотреть, какую нагрузку на память создают другие приложения.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Доступ к микрофону не предоставлен.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Устройства ввода звука не найдены.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Произошла ошибка с выбранным аудиоустройством. Вернитесь на предыдущую страницу и выберите другое устройство ввода или перезапустите приложение и повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Не удалось начать запись: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Доступ к микрофону не предоставлен. Откройте настройки устройства и предоставьте доступ или переустановите приложение и убедитесь, что доступ разрешён.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Ошибка запуска аудиодвижка: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Попробуйте закрыть приложение и открыть его снова. Ошибка: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Статус HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Время ожидания запроса истекло.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Запись с %1 прекратилась: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>входа по умолчанию</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Ошибка потока транскрипции: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Это поле заполняется в реальном времени во время записи голоса</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Скорость+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Начать прямую трансляцию</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Остановить транскрипцию</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Начать транскрипцию</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Привет! Следите за моей трансляцией в реальном времени: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Нажмите на QR-код, чтобы развернуть его.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Нажмите на расшифровку, чтобы в любой момент скопировать её в буфер обмена.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL локальной веб-страницы:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Чтобы включить офлайн-субтитры через локальный URL, подключитесь к маршрутизатору</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL скопирован</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Расшифровка скопирована</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Эта функция распознавания речи недоступна для вашего языка</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Для работы этой функции предоставьте разрешение в настройках</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Настройка микрофона</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Ошибка при запуске прослушивания аудио =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Распознавание сейчас недоступно. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Не удалось получить ответ</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Это поле заполняется в реальном времени во время записи голоса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Показать субтитры</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Трансляция не активна / не в эфире</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Добро пожаловать в приложение Velmora для субтитров на конференциях в реальном времени</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>У этого приложения 3 основные функции:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Конференция - подключайтесь к трансляциям в залах конференции и получайте субтитры в реальном времени</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Речь - общайтесь с другими участниками конференции без границ</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Текст - VelmoraConf — единственное приложение, которое умеет зачитывать текст вслух во время ваших телефонных звонков с помощью настраиваемых готовых фраз</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Текст красного цвета — это подтверждённый текст, который видят пользователи.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Нажмите на QR-код, чтобы развернуть его.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Нажмите на расшифровку, чтобы в любой момент скопировать её в буфер обмена.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Если речь не распознаётся, попробуйте перезапустить приложение.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Чтобы включить офлайн-субтитры через локальный URL, подключитесь к маршрутизатору</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Видеоинструкция</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Пятый перевод</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Язык 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL скопирован</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Приглашение скопировано</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Перевести на:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Расшифровка скопирована</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Для работы этой функции предоставьте разрешение в настройках</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Основное устройство</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Резервное устройство</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Роль этого устройства</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Макс. число попыток: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Эл. почта для уведомлений:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>IP-адрес резервного устройства:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Обязательно. Напр.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Проверить подключение</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Не удалось подключиться. Убедитесь, что оба устройства подключены к одной сети Wi-Fi, на резервном устройстве включён доступ к локальной сети и на обоих установлена одна и та же версия приложения.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Не проверено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Резервирование</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>С помощью этой функции можно включить резервирование на случай сбоя во время мероприятий: если при показе субтитров или переводов компьютер аварийно завершит работу или зависнет, поток субтитров автоматически переключится на субтитры и переводы с назначенного вами резервного компьютера. Обязательно заранее проверьте функцию на устройствах, которые будут использоваться на мероприятии, с тем же маршрутизатором. Если вы используете Mac для видеомикширования, возможно, потребуется открыть Настройки -&gt; Конфиденциальность и безопасность -&gt; Локальная сеть -&gt; Разрешить для приложения видеомикширования (например, OBS). После этого перезапустите приложение видеомикширования.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Резервирование на случай сбоя</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Логотип Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>Спасибо, что попробовали Orlendo на своём мероприятии!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Нужна помощь? Напишите или позвоните нам либо откройте клиентский портал, чтобы пообщаться с нашей командой в чате.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Клиентский портал</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Второй перевод</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Третий перевод</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Четвёртый перевод</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Язык 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Язык 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Язык 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Активно</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Скачать</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Ошибка</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Только для организаторов: эти ссылки содержат ключ управления. Не делитесь ими со зрителями.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Копировать ссылку управления</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Копировать ссылку ассистента</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Субтитры не передаются в локальную сеть: порт %1 занят другой программой. Закройте эту программу, а затем снова откройте этот экран.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Субтитры из этого окна не передаются в локальную сеть: другое окно этого приложения уже передаёт свои субтитры через порт %1. Закройте там экран трансляции, а затем снова откройте этот экран.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>URL локальной веб-страницы:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>С помощью кнопок ниже измените количество языков перевода</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Разрешить участникам задавать вопросы </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Просмотреть вопросы</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Свой текст приглашения к вопросу. Напр.: `Задайте вопрос`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Включить нетворкинг для участников </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Добавить: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Свой словарь. Напр.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Удалить: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Нежелательные слова. Напр.: `Любая нецензурная лексика`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Вычисления энкодера (требуется перезагрузка страницы):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Вычисления декодера (требуется перезагрузка страницы)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Начинать трансляцию сразу при запуске приложения </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Язык речи:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Поменять языки местами</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Эта кнопка меняет местами исходный и целевой языки</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Это поле заполняется в реальном времени во время записи голоса</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Начать прямую трансляцию</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Остановить транскрипцию</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Начать транскрипцию</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Уменьшить число одновременных переводов до </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Увеличить число одновременных переводов до </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Минимальная длительность аудио для транскрипции: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Макс. число символов в eagerResults, confirmedWords и unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Пауза проверки буфера VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Миллисекунды</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Число повторных попыток при ошибках транскрипции фрагмента (для применения требуется перезагрузка страницы): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>раз</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU и Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU и GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Только CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>ОРГАНИЗАТОР</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Создать новую трансляцию</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Устройство ввода:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Приложению не удаётся найти ни одного устройства ввода звука. Подключите микрофон и перезапустите приложение.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Сгенерировать название</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Название трансляции:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Локальное ИИ-распознавание речи</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Использовать локальный ИИ</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Свободное место: %1
Требуется 500 МБ, рекомендуется 2 ГБ</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Точность:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Как выбрать точность</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Своя модель</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Сверхбыстрые переводы в Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Расширенные настройки вычислений</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Энкодер</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Декодер</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Загруженные модели</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Удалить все модели</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Устройство несовместимо с этой моделью. Попробуйте более низкую точность.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Скачать ИИ-распознавание речи</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Настоятельно рекомендуется подключение по Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Описание мероприятия (необязательно)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>напр. &apos;Пленарный доклад: Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Перевести на:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Начать прямую трансляцию</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Для работы этой функции требуется MacOS 26 или iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Начать трансляцию</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Сменить режим</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Базовая: быстрая загрузка, малый размер
⚖️ Стандартная: баланс размера, скорости и точности
🚀 Улучшенная: точность при акцентах
🌎 Многоязычная: смена языков в реальном времени</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Нет подключения к интернету</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Для загрузки локальной ИИ-модели требуется подключение к интернету</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базовая</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Улучшенная</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Быстрая</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Многоязычная</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Только CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Облачная служба трансляций не настроена: субтитры доступны только в локальной сети.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Загруженные модели:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [на диске: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Все локальные модели удалены.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Оптимизация для устройства (может занять несколько минут)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 пока не поддерживается в этой версии.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Название трансляции: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Описание: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Язык перевода: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Движок: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>нет модели</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Перевод+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Активно</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Скачать</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Ошибка</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>Думаю...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL локальной веб-страницы: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Меньше языков</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Больше языков</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Маршрутизация перевода</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Открыть страницу переводчика в Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Скачайте последнюю версию с </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Если он уже установлен, откройте этот URL в браузере Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Не удалось открыть Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Настройки трансляции</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Расширенные настройки ИИ</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Добавить слово (напр. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Удалить слово</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Мин. аудиобуфер: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Пауза VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Язык речи:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Поменять языки местами</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>РАСШИФРОВКА В РЕАЛЬНОМ ВРЕМЕНИ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Остановить резервную трансляцию</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Начать резервную трансляцию</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Начать прямую трансляцию</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Развернуть QR-код</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Нажмите на QR-код, чтобы развернуть его.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Маршрутизация перевода</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Открыть страницу переводчика в Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Настройки трансляции</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Язык речи:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Поменять языки местами</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Перевести на:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Для работы этой функции предоставьте разрешение в настройках</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>РАСШИФРОВКА В РЕАЛЬНОМ ВРЕМЕНИ</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Нажмите на расшифровку, чтобы в любой момент скопировать её в буфер обмена.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Здесь появится транскрипция...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Видеоинструкция</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Не удалось открыть Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Остановить резервную трансляцию</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Начать резервную трансляцию</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Начать прямую трансляцию</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Привет! Следите за моей трансляцией в реальном времени: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Текст красного цвета — это подтверждённый текст, который видят пользователи.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Нажмите на QR-код, чтобы развернуть его.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Нажмите на расшифровку, чтобы в любой момент скопировать её в буфер обмена.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Если речь не распознаётся, попробуйте перезапустить приложение.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL локальной веб-страницы: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Чтобы включить офлайн-субтитры через локальный URL, подключитесь к маршрутизатору</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Скачайте последнюю версию с </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Если он уже установлен, откройте этот URL в браузере Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Расшифровка скопирована</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL скопирован</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Вопросы участников</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Просмотреть вопросы</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Приглашение. Напр.: `Задайте вопрос`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Нетворкинг для участников</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Автоперезапуск при открытии</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Участники могут задавать вопросы</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Автоперезапуск</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>С помощью этой функции участники могут задавать вопросы в реальном времени во время мероприятия. Если включить её во время трансляции, в меню вашей настроенной страницы трансляции появится дополнительный пункт, где пользователи могут задать вопрос, по желанию указав имя. Просматривать вопросы можете только вы или организатор — в защищённом режиме, нажав кнопку «Просмотреть вопросы». Кнопку также можно переименовать в текстовом поле, например в «Попросить о молитве» или «Ответы на викторину».</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Если во время трансляции субтитров или переводов компьютер случайно перезагрузится или выключится либо приложение аварийно завершит работу, то при включённом параметре приложение автоматически начнёт транскрипцию после повторного открытия. Автоматическое повторное открытие приложения доступно только через нашу службу поддержки в разделе «Справка».</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Перевод не удался</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
