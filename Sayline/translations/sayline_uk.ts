<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Сервер відповів зі статусом HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Прямих трансляцій поки немає! Спробуйте пізніше. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[НАЖИВО]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>ЗАХОДИ</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Службу трансляцій не налаштовано, тому тут немає трансляцій. Щоб стежити за трансляцією в локальній мережі, відкрийте в браузері посилання на субтитри від організатора, наприклад %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Натискаючи «Продовжити», ви погоджуєтеся з документом</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Невідома мова</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium одразу зупиняється з локаллю %1, яку не згенеровано на цьому комп&apos;ютері. Згенеруйте її (sudo dpkg-reconfigure locales) або запустіть Sayline з LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Цей комп’ютер не під’єднано до мережі, тому модель неможливо завантажити. Щоб використовувати модель без інтернету, перетворіть її контрольну точку інструментом convert-model на теку «%2» в %1, а потім виберіть її знову.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Диск, на якому міститься %1, заповнений, тому модель «%2» неможливо туди завантажити. Звільніть на ньому місце, а потім знову виберіть модель.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Диск, на якому міститься %1, заповнений, тому модель «%2» неможливо туди встановити: їй потрібно там %3, а вільно %4. Звільніть на ньому цю різницю, а потім знову виберіть модель.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Диск, на якому міститься %1, заповнений, тому модель «%2» неможливо туди встановити: їй потрібно там щонайменше %3, а вільно %4. Звільніть на ньому цю різницю, а потім знову виберіть модель.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Файл %2 моделі «%1» не підходить до моделі або не читається, тому модель відхилено. Спробуйте пізніше або виберіть іншу точність.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Не вдається встановити модель «%1»: у її теці є %2, що не належить до моделі, але новій моделі потрібна ця назва. Перемістіть його з теки, а потім знову виберіть модель.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Файл моделі «%1», надісланий репозиторієм моделей, не збігся з його списком, тому його відхилено. Спробуйте пізніше або виберіть іншу точність.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Не вдалося завантажити модель «%1». Повідомлення рушія:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Привіт! Стежте за моєю трансляцією в реальному часі: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Заходи</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Інформація</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Зображення QR-коду, яким можна поділитися; натисніть, щоб розгорнути</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL-адреса вказує на </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Організатор заходу</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Проводити трансляції та керувати ними</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Учасник</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Приєднатися до наявної трансляції</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Змінити мову застосунку</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Тут можна змінити мову застосунку</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Логотип Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Найшвидший у світі інструмент для транскрибування, субтитрів і перекладу</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Як ви берете участь сьогодні?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Змінити мову доповідача</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Тут можна змінити мову застосунку</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Власний розмір перекладу</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Введіть мінімальну кількість символів, яку потрібно перекладати</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Мінімальна довжина тексту для перекладу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>На цьому комп&apos;ютері не можна перекласти з мови %2 на %1.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Встановлено: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Для встановлення: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Жоден мовний пакет не перекладає з цієї мови.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Відповідь була завеликою.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Час очікування запиту минув.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Змінити режим</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Оцінити застосунок</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Вам подобається цей застосунок?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Посилання для завантаження Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ІНФОРМАЦІЯ</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Привіт! Тепер у мене є Sayline для Linux, і я дуже раджу вам його спробувати. Спеціальну безкоштовну версію можна встановити тут: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Доступ до мікрофона заборонено.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Завантаження мовних ресурсів...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Мова не підтримується на цьому пристрої.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Слухаю...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Субтитри й переклади без інтернету?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Хочете показувати субтитри на проєкційному відео в реальному часі? Натисніть значок «Інформація», щоб отримати URL-адресу й переглянути відеоінструкцію з налаштування, — так ваше аудіовізуальне обладнання буде повністю незалежним від інтернету</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Схоже, підключення до інтернету відсутнє.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Отримано попередження про нестачу пам’яті в Linux! Закрийте інші застосунки, виберіть менш точну модель ШІ, використовуйте потужніший пристрій або перезапустіть застосунок для кращої продуктивності. Відкрийте `Системний монітор`, щоб побачити, яке навантаження на пам’ять створюють інші застосунки.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>У Linux критично мало пам’яті! Закрийте інші застосунки, виберіть менш точну модель ШІ, використовуйте потужніший пристрій або перезапустіть застосунок для кращої продуктивності. Відкрийте `Системний монітор`, щоб побачити, яке навантаження на пам’ять створюють інші застосунки.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Доступ до мікрофона не надано.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Пристрої введення звуку не знайдено.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Сталася помилка з вибраним аудіопристроєм. Поверніться на попередню сторінку й виберіть інший пристрій введення або перезапустіть застосунок і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Не вдалося почати запис: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Доступ до мікрофона не надано. Відкрийте налаштування пристрою й надайте доступ або перевстановіть застосунок і переконайтеся, що доступ дозволено.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Помилка запуску аудіорушія: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Спробуйте закрити застосунок і відкрити його знову. Помилка: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Статус HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Час очікування запиту минув.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Запис із %1 припинився: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>типового входу</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Помилка потоку транскрипції: </translation>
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
        <translation>Це поле заповнюється в реальному часі під час запису голосу</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Швидкість+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Зупинити трансляцію</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Почати пряму трансляцію</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Зупинити транскрибування</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Почати транскрибування</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Поради</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Привіт! Стежте за моєю трансляцією в реальному часі: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Натисніть QR-код, щоб розгорнути його.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Натисніть транскрипцію, щоб будь-коли скопіювати її в буфер обміну.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL локальної вебсторінки:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Щоб увімкнути офлайн-субтитри через локальну URL-адресу, підключіться до маршрутизатора</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-адресу скопійовано</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Транскрипцію скопійовано</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Ця функція розпізнавання мовлення недоступна для вашої мови</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Щоб ця функція працювала, надайте дозвіл у налаштуваннях</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Налаштування мікрофона</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Помилка під час запуску прослуховування аудіо =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Розпізнавання зараз недоступне. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Не вдалося отримати відповідь</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Це поле заповнюється в реальному часі під час запису голосу</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Показати субтитри</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Трансляція неактивна / не в ефірі</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Ласкаво просимо до застосунку Velmora для субтитрів на конференціях у реальному часі</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Цей застосунок має 3 основні функції:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Конференція - підключайтеся до трансляцій у залах конференції та отримуйте субтитри в реальному часі</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Мовлення - спілкуйтеся з іншими учасниками конференції без бар’єрів</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Текст - VelmoraConf — єдиний застосунок, який уміє зачитувати текст уголос під час ваших телефонних дзвінків за допомогою готових фраз, які можна налаштувати</translation>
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
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Текст червоного кольору — це підтверджений текст, який бачать користувачі.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Натисніть QR-код, щоб розгорнути його.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Натисніть транскрипцію, щоб будь-коли скопіювати її в буфер обміну.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Якщо мовлення не розпізнається, спробуйте перезапустити застосунок.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Щоб увімкнути офлайн-субтитри через локальну URL-адресу, підключіться до маршрутизатора</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Поради</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Відеоінструкція</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>П’ятий переклад</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Мова 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-адресу скопійовано</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Запрошення скопійовано</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Перекласти на:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Транскрипція</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Транскрипцію скопійовано</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Щоб ця функція працювала, надайте дозвіл у налаштуваннях</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Основний пристрій</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Резервний пристрій</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Роль цього пристрою</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Макс. кількість спроб: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Ел. пошта для сповіщень:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необов’язково</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>IP-адреса резервного пристрою:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Обов’язково. Напр.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Перевірити з’єднання</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Не вдалося підключитися. Переконайтеся, що обидва пристрої підключено до однієї мережі Wi-Fi, на резервному пристрої ввімкнено доступ до локальної мережі, а на обох встановлено однакову версію застосунку.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Не перевірено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Резервування</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>За допомогою цієї функції можна ввімкнути резервування на випадок збою під час заходів: якщо під час показу субтитрів або перекладів комп’ютер аварійно завершить роботу чи зависне, потік субтитрів автоматично перемкнеться на субтитри й переклади з призначеного вами резервного комп’ютера. Обов’язково заздалегідь перевірте функцію на пристроях, які використовуватимуться на заході, з тим самим маршрутизатором. Якщо ви використовуєте Mac для відеомікшування, можливо, доведеться відкрити Параметри -&gt; Конфіденційність і безпека -&gt; Локальна мережа -&gt; Дозволити для застосунку відеомікшування (наприклад, OBS). Після цього перезапустіть застосунок відеомікшування.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Резервування на випадок збою</translation>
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
        <translation>Дякуємо, що спробували Orlendo на своєму заході!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Потрібна допомога? Напишіть або зателефонуйте нам чи відкрийте клієнтський портал, щоб поспілкуватися з нашою командою в чаті.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Зателефонувати</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Клієнтський портал</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Другий переклад</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Третій переклад</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Четвертий переклад</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Мова 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Мова 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Мова 4:</translation>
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
        <translation>💾Завантажити</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Помилка</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Лише для організаторів: ці посилання містять ключ керування. Не діліться ними з глядачами.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Копіювати посилання керування</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Копіювати посилання асистента</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Субтитри не передаються в локальну мережу: порт %1 використовує інша програма. Закрийте цю програму, а потім знову відкрийте цей екран.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Посилання скопійовано</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Субтитри з цього вікна не передаються в локальну мережу: інше вікно цього застосунку вже передає свої субтитри через порт %1. Закрийте там екран трансляції, а потім знову відкрийте цей екран.</translation>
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
        <translation>&amp;Нове вікно</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>URL локальної вебсторінки:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Змініть кількість мов перекладу за допомогою кнопок нижче</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Дозволити учасникам ставити запитання </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Переглянути запитання</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Власний текст запрошення до запитання. Напр.: `Поставте запитання`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Увімкнути нетворкінг для учасників </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Додати: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Власний словник. Напр.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Видалити: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Небажані слова. Напр.: `Будь-яка лайка`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Обчислення енкодера (потрібно перезавантажити сторінку):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Обчислення декодера (потрібно перезавантажити сторінку)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Починати трансляцію одразу після запуску застосунку </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Мова мовлення:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Поміняти мови місцями</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Ця кнопка міняє місцями вхідну й вихідну мови</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Це поле заповнюється в реальному часі під час запису голосу</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Зупинити трансляцію</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Почати пряму трансляцію</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Зупинити транскрибування</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Почати транскрибування</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Зменшити кількість одночасних перекладів до </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Збільшити кількість одночасних перекладів до </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Мінімальна тривалість аудіо для транскрибування: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Макс. кількість символів у eagerResults, confirmedWords і unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Символи</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Пауза перевірки буфера VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Мілісекунди</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Кількість повторних спроб у разі помилок транскрибування фрагмента (щоб застосувати, потрібно перезавантажити сторінку): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>разів</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU і Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU і GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Лише CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>ОРГАНІЗАТОР</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Створити нову трансляцію</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Пристрій введення:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Застосунок не може знайти жодного пристрою введення звуку. Підключіть мікрофон і перезапустіть застосунок.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Змінити назву</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Згенерувати назву</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Назва трансляції:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Локальне ШІ-розпізнавання мовлення</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Використовувати локальний ШІ</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Вільне місце: %1
Потрібно 500 МБ, рекомендовано 2 ГБ</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Точність:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Як вибрати точність</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Власна модель</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Надшвидкі переклади в Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Розширені налаштування обчислень</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Енкодер</translation>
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
        <translation>Завантажені моделі</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Видалити всі моделі</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Пристрій несумісний із цією моделлю. Спробуйте нижчу точність.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Завантажити ШІ-розпізнавання мовлення</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Наполегливо рекомендується підключення через Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Опис заходу (необов’язково)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>напр. &apos;Пленарна доповідь: Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Перекласти на:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Почати пряму трансляцію</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Для роботи цієї функції потрібна MacOS 26 або iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Почати трансляцію</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Змінити режим</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Базова: швидке завантаження, малий розмір
⚖️ Стандартна: баланс розміру, швидкості й точності
🚀 Покращена: точність з акцентами
🌎 Багатомовна: зміна мов у реальному часі</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Немає підключення до інтернету</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Для завантаження локальної ШІ-моделі потрібне підключення до інтернету</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базова</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартна</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Покращена</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Швидка</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Багатомовна</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власна</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Лише CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Хмарну службу трансляцій не налаштовано: субтитри доступні лише в локальній мережі.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Завантажені моделі:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [на диску: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Усі локальні моделі видалено.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Не вдалося видалити: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Оптимізація для пристрою (може тривати кілька хвилин)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 поки що не підтримується в цій версії.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Назва трансляції: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Опис: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Мова перекладу: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Рушій: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>немає моделі</translation>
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
        <translation>⚡️Переклад+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Активно</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Завантажити</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Помилка</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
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
        <translation>Думаю...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Поради</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL локальної вебсторінки: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Менше мов</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Більше мов</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Мови</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Маршрутизація перекладу</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Відкрити сторінку перекладача в Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Завантажте останню версію з </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Якщо його вже встановлено, відкрийте цю URL-адресу в браузері Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Не вдалося відкрити Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Налаштування трансляції</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Розширені налаштування ШІ</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Додати слово (напр. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Видалити слово</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Мін. аудіобуфер: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Пауза VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Мова мовлення:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Поміняти мови місцями</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>ТРАНСКРИПЦІЯ В РЕАЛЬНОМУ ЧАСІ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Зупинити резервну трансляцію</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Зупинити трансляцію</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Почати резервну трансляцію</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Почати пряму трансляцію</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Поради</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Розгорнути QR-код</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Натисніть QR-код, щоб розгорнути його.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Маршрутизація перекладу</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Відкрити сторінку перекладача в Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Налаштування трансляції</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Мова мовлення:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Поміняти мови місцями</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Перекласти на:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Щоб ця функція працювала, надайте дозвіл у налаштуваннях</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>ТРАНСКРИПЦІЯ В РЕАЛЬНОМУ ЧАСІ</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Натисніть транскрипцію, щоб будь-коли скопіювати її в буфер обміну.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Тут з’явиться транскрипція...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Відеоінструкція</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Не вдалося відкрити Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Зупинити резервну трансляцію</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Зупинити трансляцію</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Почати резервну трансляцію</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Почати пряму трансляцію</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Привіт! Стежте за моєю трансляцією в реальному часі: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Текст червоного кольору — це підтверджений текст, який бачать користувачі.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Натисніть QR-код, щоб розгорнути його.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Натисніть транскрипцію, щоб будь-коли скопіювати її в буфер обміну.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Якщо мовлення не розпізнається, спробуйте перезапустити застосунок.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL локальної вебсторінки: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Щоб увімкнути офлайн-субтитри через локальну URL-адресу, підключіться до маршрутизатора</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Завантажте останню версію з </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Якщо його вже встановлено, відкрийте цю URL-адресу в браузері Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Транскрипцію скопійовано</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL-адресу скопійовано</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Запитання учасників</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Переглянути запитання</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Запрошення. Напр.: `Поставте запитання`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Нетворкінг для учасників</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Автоперезапуск під час відкриття</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Учасники можуть ставити запитання</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Автоперезапуск</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>За допомогою цієї функції учасники можуть ставити запитання в реальному часі під час заходу. Якщо ввімкнути її під час трансляції, у меню вашої налаштованої сторінки трансляції з’явиться додатковий пункт, де користувачі можуть поставити запитання, за бажанням вказавши ім’я. Переглядати запитання в захищеному режимі можете лише ви або організатор, натиснувши кнопку «Переглянути запитання». Кнопку також можна перейменувати в текстовому полі, наприклад на «Попросити про молитву» або «Відповіді на вікторину».</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Якщо під час трансляції субтитрів або перекладів комп’ютер випадково перезавантажиться чи вимкнеться або застосунок аварійно завершить роботу, то за ввімкненого параметра застосунок автоматично почне транскрибування після повторного відкриття. Автоматичне повторне відкриття застосунку доступне лише через нашу службу підтримки в розділі «Довідка».</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Переклад не вдався</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
