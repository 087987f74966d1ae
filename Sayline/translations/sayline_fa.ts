<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>سرور با وضعیت HTTP %1 پاسخ داد</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>هنوز هیچ پخش زنده‌ای در دسترس نیست! بعداً دوباره امتحان کنید. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[زنده]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>رویدادها</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>هیچ سرویس پخشی تنظیم نشده است، بنابراین پخشی در اینجا فهرست نمی‌شود. برای دنبال کردن پخش در شبکهٔ محلی، پیوند زیرنویسی را که برگزارکننده به اشتراک می‌گذارد در مرورگر وب باز کنید، برای مثال %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>با ضربه زدن روی «ادامه»، موافقت خود را اعلام می‌کنید با</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سیاست حفظ حریم خصوصی</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>زبان ناشناخته</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium با محلی‌سازی %1 که روی این رایانه ساخته نشده است، بی‌درنگ متوقف می‌شود. آن را بسازید (sudo dpkg-reconfigure locales) یا Sayline را با LANG=C.UTF-8 اجرا کنید.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>این رایانه آفلاین است، بنابراین مدل را نمی‌توان بارگیری کرد. برای استفاده از مدل بدون اینترنت، نقطهٔ ذخیرهٔ آن را با ابزار convert-model به پوشهٔ «%2» در %1 تبدیل کنید و سپس دوباره آن را انتخاب کنید.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>دیسکی که %1 روی آن است پر است، بنابراین مدل «%2» را نمی‌توان آنجا بارگیری کرد. مقداری فضا روی آن آزاد کنید و سپس دوباره مدل را انتخاب کنید.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>دیسکی که %1 روی آن است پر است، بنابراین مدل «%2» را نمی‌توان آنجا نصب کرد: به %3 فضا در آنجا نیاز دارد و %4 آزاد است. این تفاوت را روی آن آزاد کنید و سپس دوباره مدل را انتخاب کنید.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>دیسکی که %1 روی آن است پر است، بنابراین مدل «%2» را نمی‌توان آنجا نصب کرد: دست‌کم به %3 فضا در آنجا نیاز دارد و %4 آزاد است. این تفاوت را روی آن آزاد کنید و سپس دوباره مدل را انتخاب کنید.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>فایل %2 از مدل «%1» با مدل سازگار نیست یا خوانده نمی‌شود، بنابراین مدل رد شد. بعداً دوباره تلاش کنید یا دقت دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>مدل «%1» نصب نمی‌شود: پوشهٔ آن %2 را دارد که بخشی از مدل نیست، اما مدل جدید به این نام نیاز دارد. آن را از پوشه بیرون ببرید و سپس دوباره مدل را انتخاب کنید.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>فایلی از مدل «%1» که مخزن مدل فرستاد با فهرست آن مطابقت نداشت، بنابراین رد شد. بعداً دوباره تلاش کنید یا دقت دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>مدل «%1» بارگیری یا بارگذاری نشد. گزارش موتور:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>سلام! پخش زنده من را به‌صورت هم‌زمان در این نشانی دنبال کنید: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>رویدادها</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>تصویر کد QR که می‌توانید به اشتراک بگذارید؛ برای بزرگ‌نمایی ضربه بزنید</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>نشانی URL اشاره می‌کند به </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>یک برگزارکننده رویداد</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>میزبانی و مدیریت پخش‌های زنده</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>یک شرکت‌کننده</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>پیوستن به پخش زنده موجود</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>تغییر زبان برنامه</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>با این گزینه زبان برنامه را تغییر دهید</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>لوگوی Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>سریع‌ترین ابزار رونویسی، زیرنویس‌گذاری و ترجمه در جهان</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>امروز چگونه می‌پیوندید؟</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>تغییر زبان سخنران</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>با این گزینه زبان برنامه را تغییر دهید</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>اندازه سفارشی ترجمه</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>لطفاً حداقل تعداد نویسه‌هایی را که می‌خواهید ترجمه شوند وارد کنید</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>حداقل طول ورودی برای ترجمه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 را نمی‌توان در این رایانه از %2 ترجمه کرد.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>نصب‌شده: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>برای نصب: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>هیچ بسته زبانی از این زبان ترجمه نمی‌کند.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>پاسخ بیش از حد بزرگ بود.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>مهلت درخواست به پایان رسید.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>تغییر حالت</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>اشتراک‌گذاری</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>به برنامه امتیاز دهید</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>آیا این برنامه را دوست دارید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>نه</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>پیوند دانلود Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>سلام! من Sayline برای Linux را دانلود کردم و واقعاً فکر می‌کنم شما هم باید آن را امتحان کنید. می‌توانید یک نسخه رایگان ویژه را از اینجا نصب کنید: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>دسترسی به میکروفون رد شد.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>در حال دانلود فایل‌های زبان...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>این زبان در این دستگاه پشتیبانی نمی‌شود.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>در حال شنیدن...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>زیرنویس و ترجمه بدون اینترنت؟</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>می‌خواهید زیرنویس‌ها را روی ویدیوی زنده‌ای که با پروژکتور نمایش داده می‌شود نشان دهید؟ می‌توانید روی نماد «اطلاعات» ضربه بزنید تا نشانی URL را دریافت کنید و ویدیوی آموزشی نحوه راه‌اندازی آن را هم ببینید تا تجهیزات صوتی و تصویری شما کاملاً مستقل از اینترنت باشد</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>به نظر می‌رسد اتصال اینترنت قطع است.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>هشدار حافظه Linux دریافت شد! برای عملکرد بهتر، برنامه‌های دیگر را ببندید، مدل هوش مصنوعی کم‌دقت‌تری انتخاب کنید، از دستگاه قوی‌تری استفاده کنید یا برنامه را دوباره راه‌اندازی کنید. می‌توانید `System Monitor` را بررسی کنید تا فشار حافظه‌ای را که برنامه‌های دیگر ایجاد کرده‌اند ببینید.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>حافظه Linux به‌شدت کم است! برای عملکرد بهتر، برنامه‌های دیگر را ببندید، مدل هوش مصنوعی کم‌دقت‌تری انتخاب کنید، از دستگاه قوی‌تری استفاده کنید یا برنامه را دوباره راه‌اندازی کنید. می‌توانید `System Monitor` را بررسی کنید تا فشار حافظه‌ای را که برنامه‌های دیگر ایجاد کرده‌اند ببینید.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>اجازه دسترسی به میکروفون داده نشد.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>هیچ دستگاه ورودی صوتی پیدا نشد.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>دستگاه صوتی انتخاب‌شده با خطا مواجه شد. به صفحه قبل بروید و ورودی دیگری انتخاب کنید، یا برنامه را دوباره راه‌اندازی کرده و دوباره امتحان کنید.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>شروع ضبط ناموفق بود: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>اجازه دسترسی به میکروفون داده نشد. به تنظیمات دستگاه خود بروید و اجازه دسترسی بدهید، یا برنامه را دوباره نصب کنید و مطمئن شوید که اجازه دسترسی داده شده است.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>خطا در راه‌اندازی موتور صوتی: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>از برنامه خارج شوید و دوباره برگردید. خطا: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>وضعیت HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>مهلت درخواست به پایان رسید.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>ضبط از %1 پایان یافت: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>ورودی پیش‌فرض</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>خطا در جریان رونویسی: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>این فیلد هنگام ضبط صدا به‌صورت هم‌زمان پر می‌شود</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>اشتراک‌گذاری</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>سرعت+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>راه‌اندازی مجدد</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>توقف پخش</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>شروع پخش زنده</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>توقف رونویسی</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>شروع رونویسی</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>نکته‌ها</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>سلام! پخش زنده من را به‌صورت هم‌زمان در این نشانی دنبال کنید: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>برای بزرگ‌نمایی کد QR روی آن ضربه بزنید.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>هر زمان که بخواهید، با ضربه زدن روی متن رونویسی آن را در کلیپ‌بورد کپی کنید.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>نشانی url صفحه وب محلی:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>برای فعال‌سازی زیرنویس آفلاین با نشانی url محلی، به یک روتر متصل شوید</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>نشانی URL با موفقیت کپی شد</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>متن رونویسی با موفقیت کپی شد</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>این قابلیت تشخیص گفتار برای زبان شما در دسترس نیست</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>برای کارکرد این قابلیت، باید در تنظیمات اجازه دسترسی بدهید</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>در حال راه‌اندازی میکروفون</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>خطا در شروع شنونده صوتی =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>سرویس تشخیص گفتار در حال حاضر مشغول است، لطفاً کمی بعد دوباره امتحان کنید.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>مشکل در ارائه پاسخ</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>این فیلد هنگام ضبط صدا به‌صورت هم‌زمان پر می‌شود</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>نمایش زیرنویس‌ها</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>اندازه قلم</translation>
    </message>
    <message>
        <source>A</source>
        <translation>آ</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>پخش فعال/زنده نیست</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>به برنامه زیرنویس زنده همایش Velmora خوش آمدید</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>این برنامه 3 کارکرد اصلی دارد:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>همایش - به پخش‌های زنده در سالن‌های همایش متصل شوید تا زیرنویس زنده دریافت کنید</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>گفتار - بدون مرز با دیگران در همایش ارتباط برقرار کنید</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>متن - VelmoraConf تنها برنامه‌ای است که می‌تواند با کمک عبارت‌های ازپیش‌تعیین‌شده و قابل تنظیم، متن را در تماس‌های تلفنی زنده شما با صدای بلند بخواند</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>راه‌اندازی مجدد</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>متن قرمز، متن تأییدشده‌ای است که به کاربران نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>برای بزرگ‌نمایی کد QR روی آن ضربه بزنید.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>هر زمان که بخواهید، با ضربه زدن روی متن رونویسی آن را در کلیپ‌بورد کپی کنید.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>اگر گفتاری شناسایی نشد، برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>برای فعال‌سازی زیرنویس آفلاین با نشانی url محلی، به یک روتر متصل شوید</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>نکته‌ها</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>آموزش</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>ترجمه پنجم</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>زبان 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>اشتراک‌گذاری</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>نشانی URL با موفقیت کپی شد</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>دعوت‌نامه با موفقیت کپی شد</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>ترجمه به:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>متن رونویسی</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>متن رونویسی با موفقیت کپی شد</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>برای کارکرد این قابلیت، باید در تنظیمات اجازه دسترسی بدهید</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>پیام</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>دستگاه اصلی</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>دستگاه پشتیبان</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>نقش این دستگاه</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>حداکثر تلاش مجدد: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>ایمیل اطلاع‌رسانی:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختیاری</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>نشانی IP دستگاه پشتیبان:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>الزامی. مثال: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>بررسی اتصال</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>اتصال ناموفق بود. لطفاً مطمئن شوید که هر دو دستگاه به یک شبکه Wi-Fi متصل‌اند، اشتراک‌گذاری شبکه محلی در دستگاه پشتیبان فعال است و هر دو دستگاه از یک نسخه برنامه استفاده می‌کنند.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>در حال بررسی</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>بررسی نشده</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ناموفق</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>افزونگی پشتیبان</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>با این قابلیت می‌توانید در رویدادهای زنده افزونگی پشتیبان را فعال کنید تا اگر هنگام نمایش زیرنویس‌ها یا ترجمه‌ها رایانه از کار بیفتد یا هنگ کند، پخش زیرنویس‌ها به‌طور خودکار به زیرنویس‌ها و ترجمه‌های رایانه پشتیبانی که تعیین کرده‌اید منتقل شود. حتماً این قابلیت را از قبل روی دستگاه‌هایی که در رویداد استفاده خواهید کرد و با همان روتر امتحان کنید. اگر برای میکس ویدیو از Mac استفاده می‌کنید، ممکن است لازم باشد به Settings -&gt; Privacy &amp; Security -&gt; Local Network بروید و گزینه Allow را برای برنامه میکس ویدیو (مانند OBS) فعال کنید. پس از تأیید، باید برنامه میکس ویدیو را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>افزونگی پشتیبان و جایگزینی خودکار</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>لوگوی Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>از اینکه Orlendo را برای رویداد خود امتحان کردید سپاسگزاریم!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>کمک لازم دارید؟ به ما ایمیل بزنید یا تماس بگیرید، یا پورتال مشتریان را باز کنید تا به‌صورت زنده با تیم ما گفتگو کنید.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>همین حالا تماس بگیرید</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>پورتال مشتریان</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>ترجمه دوم</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>ترجمه سوم</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>ترجمه چهارم</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>زبان 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>زبان 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>زبان 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅فعال</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾دانلود</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌ناموفق</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>فقط برای برگزارکنندگان: این پیوندها کلید کنترل را دارند. آن‌ها را با مخاطبان به اشتراک نگذارید.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>کپی پیوند کنترل</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>کپی پیوند دستیار</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>زیرنویس‌ها در شبکهٔ محلی به اشتراک گذاشته نمی‌شوند: درگاه %1 را برنامهٔ دیگری استفاده می‌کند. آن برنامه را ببندید و سپس این صفحه را دوباره باز کنید.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>پیوند با موفقیت کپی شد</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>زیرنویس‌ها از این پنجره در شبکهٔ محلی به اشتراک گذاشته نمی‌شوند: پنجرهٔ دیگر این برنامه هم‌اکنون زیرنویس‌های خود را روی درگاه %1 به اشتراک می‌گذارد. صفحهٔ پخش را در آنجا ترک کنید و سپس این صفحه را دوباره باز کنید.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فایل</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;پنجره جدید</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>نشانی url صفحه وب محلی:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>با دکمه‌های زیر تعداد زبان‌های ترجمه را تغییر دهید</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>ترجمه</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>فعال‌سازی پرسش برای شرکت‌کنندگان </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> مشاهده پرسش‌ها</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>متن درخواست پرسش سفارشی. مثال: `یک پرسش بپرسید`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>فعال‌سازی شبکه‌سازی برای شرکت‌کنندگان </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>افزودن: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>واژگان سفارشی. مثال: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>حذف: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>واژه‌هایی که نمی‌خواهید. مثال: `هرگونه ناسزا`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>پردازش رمزگذار (نیازمند راه‌اندازی مجدد صفحه):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>پردازش رمزگشا (نیازمند راه‌اندازی مجدد صفحه)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>شروع پخش بلافاصله پس از اجرای برنامه </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>واحدها</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>زبان گفتار:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>جابه‌جایی زبان‌ها</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>این دکمه زبان‌های ورودی و خروجی را جابه‌جا می‌کند</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>این فیلد هنگام ضبط صدا به‌صورت هم‌زمان پر می‌شود</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>توقف پخش</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>شروع پخش زنده</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>توقف رونویسی</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>شروع رونویسی</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>کاهش تعداد زبان‌های ترجمه هم‌زمان به </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>افزایش تعداد زبان‌های ترجمه هم‌زمان به </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>حداقل ثانیه‌های صدای لازم برای رونویسی: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>حداکثر نویسه‌ها در eagerResults، confirmedWords و unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>نویسه</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>خواب بررسی بافر VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>میلی‌ثانیه</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>تعداد تلاش‌های مجدد هنگام خطای رونویسی قطعه‌ها (برای اعمال تغییرات، صفحه باید دوباره راه‌اندازی شود): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>بار</translation>
    </message>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU و Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU و GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>فقط CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>برگزارکننده</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>ایجاد پخش زنده جدید</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>دستگاه ورودی:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>برنامه هیچ دستگاه ورودی صوتی پیدا نمی‌کند. لطفاً یک میکروفون متصل کنید و برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>ایجاد نام پخش زنده</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>نام پخش زنده:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>رونویس‌گر هوش مصنوعی روی دستگاه</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 استفاده از هوش مصنوعی روی دستگاه</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>فضای در دسترس: %1
500 MB لازم است، 2GB توصیه می‌شود</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>دقت:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>راهنمای انتخاب دقت</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>مدل سفارشی</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 ترجمه‌های فوق‌سریع Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>تنظیمات پیشرفته پردازش</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>رمزگذار</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>رمزگشا</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>واحد</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>مشاهده مدل‌های دانلودشده</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>حذف همه مدل‌ها</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>دستگاه با این مدل سازگار نیست. دقت پایین‌تری را امتحان کنید.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>دانلود رونویس‌گر هوش مصنوعی</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>اتصال Wi-Fi اکیداً توصیه می‌شود</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>توضیحات رویداد (اختیاری)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>مثلاً «سخنرانی اصلی Corvane Pellinor»</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>ترجمه به:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>شروع پخش زنده</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>این قابلیت به MacOS 26 یا iOS 26 نیاز دارد</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>شروع پخش</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>تغییر حالت</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ پایه: دانلود سریع، حجم بسیار کم
⚖️ استاندارد: حجم، سرعت و دقت
🚀 پیشرفته: دقت با لهجه‌ها
🌎 چندزبانه: تغییر زبان به‌صورت هم‌زمان</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>اتصال اینترنت برقرار نیست</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>برای دانلود مدل هوش مصنوعی روی دستگاه، اتصال به اینترنت لازم است</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>پایه</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>استاندارد</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>پیشرفته</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>سریع</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>چندزبانه</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>سفارشی</translation>
    </message>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>فقط CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>هیچ سرویس پخش ابری تنظیم نشده است: زیرنویس‌ها فقط در شبکهٔ محلی ارائه می‌شوند.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>مدل‌های دانلودشده:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [روی دیسک: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>همه مدل‌های محلی حذف شدند.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>حذف ممکن نشد: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>در حال بهینه‌سازی برای دستگاه (ممکن است چند دقیقه طول بکشد)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>در حال بارگذاری...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 هنوز در این نسخه در دسترس نیست.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>نام پخش زنده: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>توضیحات: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>زبان خروجی: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>موتور: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>بدون مدل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️ترجمه+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅فعال</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾دانلود</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌ناموفق</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>در حال فکر کردن...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>نکته‌ها</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>نشانی url صفحه وب محلی: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>زبان‌های کمتر</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>زبان‌های بیشتر</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>زبان‌ها</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>مسیریابی ترجمه</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 باز کردن صفحه مترجم در Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>دانلود آخرین نسخه از </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. اگر آن را قبلاً نصب کرده‌اید، در مرورگر Chrome به این نشانی URL بروید:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>باز کردن Google Chrome ممکن نشد</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>پیکربندی پخش زنده</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>تنظیمات پیشرفته هوش مصنوعی</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>افزودن واژه (مثلاً Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>حذف واژه</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>حداقل بافر صوتی: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>خواب VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>گفتار:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>جابه‌جایی زبان‌ها</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>رونویسی زنده</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>توقف پخش پشتیبان</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>توقف پخش</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>شروع پخش پشتیبان</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>شروع پخش زنده</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>راه‌اندازی مجدد</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>نکته‌ها</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>بزرگ‌نمایی کد QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>برای بزرگ‌نمایی کد QR روی آن ضربه بزنید.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>مسیریابی ترجمه</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 باز کردن صفحه مترجم در Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>پیکربندی پخش زنده</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>زبان گفتار:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>جابه‌جایی زبان‌ها</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>ترجمه به:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>برای کارکرد این قابلیت، باید در تنظیمات اجازه دسترسی بدهید</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>رونویسی زنده</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>هر زمان که بخواهید، با ضربه زدن روی متن رونویسی آن را در کلیپ‌بورد کپی کنید.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>اشتراک‌گذاری</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>رونویسی اینجا نمایش داده می‌شود...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>آموزش</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>باز کردن Google Chrome ممکن نشد</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>توقف پخش پشتیبان</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>توقف پخش</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>شروع پخش پشتیبان</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>شروع پخش زنده</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>سلام! پخش زنده من را به‌صورت هم‌زمان در این نشانی دنبال کنید: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>متن قرمز، متن تأییدشده‌ای است که به کاربران نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>برای بزرگ‌نمایی کد QR روی آن ضربه بزنید.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>هر زمان که بخواهید، با ضربه زدن روی متن رونویسی آن را در کلیپ‌بورد کپی کنید.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>اگر گفتاری شناسایی نشد، برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>نشانی url صفحه وب محلی: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>برای فعال‌سازی زیرنویس آفلاین با نشانی url محلی، به یک روتر متصل شوید</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>دانلود آخرین نسخه از </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. اگر آن را قبلاً نصب کرده‌اید، در مرورگر Chrome به این نشانی URL بروید:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>متن رونویسی با موفقیت کپی شد</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>نشانی URL با موفقیت کپی شد</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>پرسش‌های شرکت‌کنندگان</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>مشاهده پرسش‌ها</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>متن درخواست. مثال: `یک پرسش بپرسید`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>شبکه‌سازی برای شرکت‌کنندگان</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>راه‌اندازی مجدد خودکار هنگام اجرا</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>شرکت‌کنندگان می‌توانند پرسش بپرسند</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>راه‌اندازی مجدد خودکار</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>با این قابلیت می‌توانید به شرکت‌کنندگان امکان دهید در طول رویداد به‌صورت هم‌زمان پرسش بپرسند. فعال کردن آن در حین پخش، گزینه‌ای اضافی در منوی صفحه پخش سفارشی شما نمایش می‌دهد که کاربران می‌توانند از طریق آن پرسشی بپرسند و وارد کردن نامشان اختیاری است. پرسش‌ها فقط توسط شما یا برگزارکننده و به‌صورت امن، با ضربه زدن روی دکمه «مشاهده پرسش‌ها» قابل مشاهده‌اند. همچنین می‌توانید با استفاده از فیلد متنی، نام این دکمه را به «درخواست دعا» یا «پاسخ‌های مسابقه» تغییر دهید.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>اگر در حال پخش زیرنویس‌ها/ترجمه‌ها هستید و رایانه شما ناخواسته دوباره راه‌اندازی یا خاموش شود یا برنامه از کار بیفتد، در صورتی که این گزینه فعال باشد، برنامه پس از باز شدن دوباره به‌طور خودکار رونویسی را آغاز می‌کند. قابلیت باز شدن خودکار برنامه فقط از طریق خدمات مشتریان ما و از بخش «راهنما» در دسترس است.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌ترجمه ناموفق بود</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
</TS>
