<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>ردّ الخادم بحالة HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>لا يوجد بث مباشر متاح بعد! حاول مرة أخرى لاحقًا. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[مباشر]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>الفعاليات</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>لم يتم إعداد خدمة بث، لذلك لا تُعرض هنا أي بثوث. لمتابعة بث على شبكتك المحلية، افتح رابط الترجمة النصية الذي يشاركه المنظم في متصفح ويب، مثل %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>بالنقر على «متابعة»، فإنك توافق على</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>لغة غير معروفة</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>تتوقف Apertium فورًا مع الإعداد المحلي %1 الذي لم يُنشأ على هذا الحاسوب. أنشئه (sudo dpkg-reconfigure locales) أو شغّل Sayline مع LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>هذا الحاسوب غير متصل بالإنترنت، لذا لا يمكن تنزيل النموذج. لاستخدام نموذج دون إنترنت، حوّل نقطة الحفظ الخاصة به بأداة convert-model إلى المجلد &quot;%2&quot; في %1، ثم اختره مرة أخرى.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>القرص الذي يحتوي على %1 ممتلئ، لذا لا يمكن تنزيل النموذج &quot;%2&quot; هناك. أفرغ بعض المساحة عليه، ثم اختر النموذج مرة أخرى.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>القرص الذي يحتوي على %1 ممتلئ، لذا لا يمكن تثبيت النموذج &quot;%2&quot; هناك: يحتاج إلى %3 هناك، والمتاح %4. أفرغ الفرق عليه، ثم اختر النموذج مرة أخرى.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>القرص الذي يحتوي على %1 ممتلئ، لذا لا يمكن تثبيت النموذج &quot;%2&quot; هناك: يحتاج إلى %3 على الأقل هناك، والمتاح %4. أفرغ الفرق عليه، ثم اختر النموذج مرة أخرى.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>الملف %2 من النموذج &quot;%1&quot; لا يلائم النموذج أو لا يمكن قراءته، لذا رُفض النموذج. حاول مرة أخرى لاحقًا، أو اختر دقة أخرى.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>لا يمكن تثبيت النموذج „%1“: يحتوي مجلده على %2، وهو ليس جزءًا من النموذج، لكن النموذج الجديد يحتاج إلى هذا الاسم. انقله خارج المجلد، ثم اختر النموذج مرة أخرى.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>لم يطابق ملف من النموذج &quot;%1&quot; أرسله مستودع النماذج قائمتَه، لذا رُفض. حاول مرة أخرى لاحقًا، أو اختر دقة أخرى.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>تعذّر تنزيل النموذج &quot;%1&quot; أو تحميله. ما يذكره المحرك:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>مرحبًا! تابع البث الخاص بي مباشرةً على: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>الفعاليات</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>صورة رمز QR يمكنك مشاركتها، انقر لتكبيرها</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>يشير عنوان URL إلى </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>منظِّم فعالية</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>استضافة البث وإدارته</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>أحد الحضور</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>الانضمام إلى بث موجود</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>تغيير لغة التطبيق</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>استخدم هذا لتغيير لغة التطبيق</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>شعار Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>أسرع أداة في العالم للنسخ النصي والترجمة النصية والترجمة</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>كيف ستنضم اليوم؟</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>تغيير لغة المتحدث</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>استخدم هذا لتغيير لغة التطبيق</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>حجم ترجمة مخصص</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>يُرجى إدخال الحد الأدنى لعدد الأحرف التي تريد ترجمتها</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>الحد الأدنى لطول النص المُدخل للترجمة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>لا يمكن ترجمة %1 من %2 على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>مثبّت: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>للتثبيت: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>لا توجد حزمة لغة تترجم من هذه اللغة.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>كان الرد كبيرًا جدًا.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>انتهت مهلة الطلب.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>تبديل الأوضاع</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>قيّم التطبيق</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>هل أعجبك هذا التطبيق؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>غير</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>رابط تنزيل Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>مرحبًا! لقد نزّلت Sayline لنظام Linux، وأعتقد حقًا أنه يجب عليك تجربته. يمكنك تثبيت إصدار مجاني خاص من هنا: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>تم رفض الوصول إلى الميكروفون.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>جارٍ تنزيل ملفات اللغة...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>اللغة غير مدعومة على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>جارٍ الاستماع...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>ترجمة نصية وترجمات بدون إنترنت؟</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>هل تريد عرض الترجمة النصية على فيديو معروض مباشرةً؟ يمكنك النقر على أيقونة &apos;معلومات&apos; للحصول على عنوان URL ومشاهدة فيديو تعليمي حول كيفية إعداد ذلك، بحيث يكون نظام الصوت والصورة لديك مستقلًا تمامًا عن الإنترنت</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>يبدو أن الاتصال بالإنترنت غير متاح.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>تم تلقي تحذير بشأن الذاكرة في Linux! أغلق التطبيقات الأخرى، أو اختر نموذج ذكاء اصطناعي أقل دقة، أو استخدم جهازًا أقوى، أو أعد تشغيل التطبيق للحصول على أداء أفضل. يمكنك مراجعة `System Monitor` للاطلاع على ضغط الذاكرة الذي تشغله التطبيقات الأخرى.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>ذاكرة Linux منخفضة للغاية! أغلق التطبيقات الأخرى، أو اختر نموذج ذكاء اصطناعي أقل دقة، أو استخدم جهازًا أقوى، أو أعد تشغيل التطبيق للحصول على أداء أفضل. يمكنك مراجعة `System Monitor` للاطلاع على ضغط الذاكرة الذي تشغله التطبيقات الأخرى.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>لم يتم منح إذن الوصول إلى الميكروفون.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>لم يتم العثور على أجهزة إدخال صوتي.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>حدث خطأ في جهاز الصوت المحدد. ارجع إلى الصفحة السابقة واختر جهاز إدخال آخر، أو أعد التشغيل وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>تعذّر بدء التسجيل: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>لم يتم منح إذن الوصول إلى الميكروفون. انتقل إلى إعدادات جهازك وامنح الإذن، أو أعد تثبيت التطبيق وتأكّد من منح الإذن.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>خطأ في بدء تشغيل محرك الصوت: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>حاول إغلاق التطبيق ثم العودة إليه مرة أخرى. الخطأ: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>حالة HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>انتهت مهلة الطلب.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>انتهى التسجيل من %1: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>الإدخال الافتراضي</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>حدث خطأ في مسار النسخ: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>يُملأ هذا الحقل في الوقت الفعلي أثناء تسجيل الصوت</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>السرعة+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>إيقاف البث</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>بدء البث المباشر</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>إيقاف النسخ النصي</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>بدء النسخ النصي</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>نصائح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>مرحبًا! تابع البث الخاص بي مباشرةً على: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>انقر على رمز QR لتكبيره.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>انقر على النص المكتوب لنسخه إلى الحافظة في أي وقت.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>عنوان url لصفحة الويب المحلية:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>لتفعيل الترجمة النصية دون اتصال بالإنترنت باستخدام عنوان url محلي، اتصل بجهاز توجيه (راوتر)</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>تم نسخ عنوان URL بنجاح</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>تم نسخ النص المكتوب بنجاح</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>ميزة التعرّف على الكلام هذه غير متوفرة بلغتك</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>لكي تعمل هذه الميزة، يجب منح الإذن في الإعدادات</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>جارٍ إعداد الميكروفون</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>خطأ في بدء مستمع الصوت =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>خدمة التعرّف على الكلام مشغولة حاليًا، يُرجى المحاولة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>حدثت مشكلة في تقديم الاستجابة</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>يُملأ هذا الحقل في الوقت الفعلي أثناء تسجيل الصوت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>عرض الترجمة النصية</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>A</source>
        <translation>أ</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>البث غير نشط/غير مباشر</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>مرحبًا بك في تطبيق Velmora للترجمة النصية المباشرة للمؤتمرات</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>لهذا التطبيق 3 وظائف رئيسية:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>المؤتمر - اتصل بالبث في قاعات المؤتمر للحصول على الترجمة النصية المباشرة</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>الكلام - تواصل مع الآخرين في المؤتمر بلا حدود</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>النص - VelmoraConf هو التطبيق الوحيد الذي يمكنه قراءة النص بصوت عالٍ في مكالماتك الهاتفية المباشرة، بمساعدة عبارات جاهزة قابلة للتخصيص</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>النص باللون الأحمر هو النص المؤكَّد الذي يُعرض للمستخدمين.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>انقر على رمز QR لتكبيره.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>انقر على النص المكتوب لنسخه إلى الحافظة في أي وقت.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>إذا لم يتم اكتشاف أي كلام، فحاول إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>لتفعيل الترجمة النصية دون اتصال بالإنترنت باستخدام عنوان url محلي، اتصل بجهاز توجيه (راوتر)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>نصائح</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>شرح تعليمي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>الترجمة الخامسة</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>اللغة 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>تم نسخ عنوان URL بنجاح</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>تم نسخ الدعوة بنجاح</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>الترجمة إلى:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>النص المكتوب</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>تم نسخ النص المكتوب بنجاح</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>لكي تعمل هذه الميزة، يجب منح الإذن في الإعدادات</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>الجهاز الأساسي</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>الجهاز الاحتياطي</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>دور هذا الجهاز</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>الحد الأقصى لإعادة المحاولة: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>البريد الإلكتروني للإشعارات:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>عنوان IP للجهاز الاحتياطي:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>مطلوب. مثال: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>التحقق من الاتصال</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>فشل الاتصال. يُرجى التأكد من أن كلا الجهازين متصلان بشبكة Wi-Fi نفسها، وأن مشاركة الشبكة المحلية مفعّلة على الجهاز الاحتياطي، وأن كليهما يعملان بإصدار التطبيق نفسه.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>جارٍ التحقق</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>لم يتم التحقق</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>التكرار الاحتياطي</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>يمكن استخدام هذه الميزة لتفعيل التكرار الاحتياطي لتجاوز الأعطال أثناء الفعاليات المباشرة، بحيث إذا تعطّل الكمبيوتر أو توقف عن الاستجابة أثناء عرض الترجمة النصية أو الترجمات، ينتقل بث الترجمة النصية تلقائيًا إلى استخدام الترجمة النصية والترجمات من الكمبيوتر الاحتياطي الذي عيّنته. احرص على تجربة الميزة مسبقًا على الأجهزة التي ستستخدمها أثناء الفعالية باستخدام جهاز التوجيه (الراوتر) نفسه. إذا كنت تستخدم جهاز Mac لمزج الفيديو، فقد تحتاج إلى الانتقال إلى الإعدادات -&gt; الخصوصية والأمان -&gt; الشبكة المحلية -&gt; السماح لتطبيق مزج الفيديو (مثل OBS). بعد الموافقة، سيتعيّن عليك إعادة تشغيل تطبيق مزج الفيديو.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>التكرار الاحتياطي لتجاوز الأعطال</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>شعار Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>شكرًا لتجربتك Orlendo في فعاليتك!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>هل تحتاج إلى مساعدة؟ راسلنا عبر البريد الإلكتروني أو اتصل بنا، أو افتح بوابة العملاء للدردشة مباشرةً مع فريقنا.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>اتصل الآن</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>بوابة العملاء</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>الترجمة الثانية</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>الترجمة الثالثة</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>الترجمة الرابعة</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>اللغة 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>اللغة 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>اللغة 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅نشط</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾تنزيل</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌فشل</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>للمنظمين فقط: تحمل هذه الروابط مفتاح التحكم. لا تشاركها مع الجمهور.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>نسخ رابط التحكم</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>نسخ رابط المساعد</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>لا تتم مشاركة التسميات التوضيحية على الشبكة المحلية: المنفذ %1 يستخدمه برنامج آخر. أغلق ذلك البرنامج، ثم افتح هذه الشاشة مرة أخرى.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>تم نسخ الرابط بنجاح</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>لا تتم مشاركة التسميات التوضيحية على الشبكة المحلية من هذه النافذة: نافذة أخرى من هذا التطبيق تشارك تسمياتها التوضيحية بالفعل على المنفذ %1. اترك شاشة البث هناك، ثم افتح هذه الشاشة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;نافذة جديدة</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;إنهاء</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>عنوان url لصفحة الويب المحلية:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>استخدم الأزرار أدناه لتغيير عدد اللغات المراد الترجمة إليها</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>تفعيل الأسئلة للحضور </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> عرض الأسئلة</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>موجّه سؤال مخصص. مثال: `اطرح سؤالاً`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>تفعيل التواصل بين الحضور </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>إضافة: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>مفردات مخصصة. مثال: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>إزالة: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>الكلمات غير المرغوب فيها. مثال: `أي ألفاظ نابية`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>حوسبة وحدة الترميز (تتطلب إعادة تشغيل الصفحة):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>حوسبة وحدة فك الترميز (تتطلب إعادة تشغيل الصفحة)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>بدء البث فور تشغيل التطبيق </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>الوحدات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>لغة التحدث:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>تبديل اللغات</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>يبدّل هذا الزر بين لغتي الإدخال والإخراج</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>يُملأ هذا الحقل في الوقت الفعلي أثناء تسجيل الصوت</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>إيقاف البث</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>بدء البث المباشر</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>إيقاف النسخ النصي</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>بدء النسخ النصي</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>تقليل عدد لغات الترجمة المتزامنة إلى </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>زيادة عدد لغات الترجمة المتزامنة إلى </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>الحد الأدنى لعدد ثواني الصوت المطلوبة للنسخ النصي: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>الحد الأقصى لعدد الأحرف في eagerResults وconfirmedWords وunconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>أحرف</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>سكون فحص المخزن المؤقت لـ VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>مللي ثانية</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>عدد مرات إعادة المحاولة عند فشل النسخ النصي لمقطع (يتطلب إعادة تشغيل الصفحة لتطبيق التغييرات): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>مرات</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU وNeural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU وGPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU فقط</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>المنظِّم</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>إنشاء بث جديد</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>جهاز الإدخال:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>يتعذّر على التطبيق العثور على أي أجهزة إدخال صوتي. يُرجى توصيل ميكروفون وإعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>إنشاء اسم للبث</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>اسم البث:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>أداة النسخ النصي بالذكاء الاصطناعي على الجهاز</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 استخدام الذكاء الاصطناعي على الجهاز</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>المساحة المتاحة: %1
مطلوب 500 MB، ويُوصى بـ 2GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>دليل اختيار الدقة</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>نموذج مخصص</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 ترجمات Chrome فائقة السرعة</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>إعدادات الحوسبة المتقدمة</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>وحدة الترميز</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>وحدة فك الترميز</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>عرض النماذج التي تم تنزيلها</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>حذف جميع النماذج</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>الجهاز غير متوافق مع هذا النموذج. جرّب دقة أقل.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>تنزيل أداة النسخ النصي بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>يُوصى بشدة بالاتصال عبر Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>وصف الفعالية (اختياري)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>مثال: &apos;الكلمة الرئيسية لـ Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>الترجمة إلى:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>بدء البث المباشر</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>يلزم MacOS 26 أو iOS 26 لكي تعمل هذه الميزة</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>بدء البث</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>تبديل الأوضاع</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ أساسي: تنزيل سريع، حجم صغير جدًا
⚖️ قياسي: الحجم والسرعة والدقة
🚀 محسّن: دقة مع اللكنات
🌎 متعدد اللغات: تبديل اللغات في الوقت الفعلي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>يلزم الاتصال بالإنترنت لتنزيل نموذج الذكاء الاصطناعي على الجهاز</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>محسّن</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>متعدد اللغات</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU فقط</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>لم يتم إعداد خدمة بث سحابية: تُقدَّم الترجمات النصية على الشبكة المحلية فقط.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>النماذج التي تم تنزيلها:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [على القرص: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>تم حذف جميع النماذج المحلية.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>تعذّر الحذف: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>جارٍ التهيئة لهذا الجهاز (قد يستغرق ذلك بضع دقائق)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 غير متوفر في هذا الإصدار بعد.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>اسم البث: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>الوصف: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>لغة الإخراج: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>المحرك: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>لا يوجد نموذج</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️الترجمة+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅نشط</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾تنزيل</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌فشل</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>جارٍ التفكير...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>نصائح</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>عنوان url لصفحة الويب المحلية: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>لغات أقل</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>لغات أكثر</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>توجيه الترجمة</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 فتح صفحة المترجم في Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>نزّل أحدث إصدار من </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. إذا كان مثبتًا لديك بالفعل، فانتقل إلى عنوان URL هذا في متصفح Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>تعذّر فتح Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>إعدادات البث</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>إعدادات الذكاء الاصطناعي المتقدمة</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>إضافة مفردات (مثل Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>إزالة مفردات</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>الحد الأدنى للمخزن الصوتي المؤقت: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>سكون VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>التحدث:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>تبديل اللغات</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>النص المكتوب المباشر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>إيقاف البث الاحتياطي</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>إيقاف البث</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>بدء البث الاحتياطي</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>بدء البث المباشر</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>نصائح</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>تكبير رمز QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>انقر على رمز QR لتكبيره.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>توجيه الترجمة</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 فتح صفحة المترجم في Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>إعدادات البث</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>لغة التحدث:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>تبديل اللغات</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>الترجمة إلى:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>لكي تعمل هذه الميزة، يجب منح الإذن في الإعدادات</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>النص المكتوب المباشر</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>انقر على النص المكتوب لنسخه إلى الحافظة في أي وقت.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>سيظهر النسخ النصي هنا...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>شرح تعليمي</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>تعذّر فتح Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>إيقاف البث الاحتياطي</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>إيقاف البث</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>بدء البث الاحتياطي</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>بدء البث المباشر</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>مرحبًا! تابع البث الخاص بي مباشرةً على: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>النص باللون الأحمر هو النص المؤكَّد الذي يُعرض للمستخدمين.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>انقر على رمز QR لتكبيره.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>انقر على النص المكتوب لنسخه إلى الحافظة في أي وقت.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>إذا لم يتم اكتشاف أي كلام، فحاول إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>عنوان url لصفحة الويب المحلية: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>لتفعيل الترجمة النصية دون اتصال بالإنترنت باستخدام عنوان url محلي، اتصل بجهاز توجيه (راوتر)</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>نزّل أحدث إصدار من </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. إذا كان مثبتًا لديك بالفعل، فانتقل إلى عنوان URL هذا في متصفح Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>تم نسخ النص المكتوب بنجاح</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>تم نسخ عنوان URL بنجاح</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>أسئلة الحضور</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>عرض الأسئلة</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>الموجّه. مثال: `اطرح سؤالاً`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>التواصل بين الحضور</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>إعادة التشغيل التلقائي عند بدء التطبيق</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>يمكن للحضور طرح الأسئلة</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>إعادة التشغيل التلقائي</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>يمكنك استخدام هذه الميزة لتمكين الحضور من طرح الأسئلة في الوقت الفعلي أثناء الفعالية. يؤدي تفعيلها أثناء البث إلى عرض خيار إضافي في قائمة صفحة البث المخصصة لديك، حيث يمكن للمستخدمين طرح سؤال مع ذكر أسمائهم اختياريًا. لا يمكن عرض الأسئلة بشكل آمن إلا بواسطتك أو بواسطة المنظِّم، بالنقر على زر &apos;عرض الأسئلة&apos;. ويمكن أيضًا إعادة تسمية الزر باستخدام حقل النص إلى &apos;طلب صلاة&apos; أو &apos;إجابات المسابقة&apos;.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>إذا كنت تبث الترجمة النصية/الترجمات وأُعيد تشغيل الكمبيوتر أو أُوقف تشغيله عن طريق الخطأ، أو تعطّل التطبيق، وكان هذا الخيار محددًا، فسيبدأ التطبيق النسخ النصي تلقائيًا بمجرد إعادة فتحه. لا تتوفر ميزة إعادة فتح التطبيق تلقائيًا إلا من خلال خدمة العملاء لدينا عبر &apos;مساعدة&apos;.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌فشلت الترجمة</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
