<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>سرور نے HTTP اسٹیٹس %1 کے ساتھ جواب دیا</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>ابھی کوئی لائیو اسٹریم دستیاب نہیں ہے! بعد میں دوبارہ کوشش کریں۔ </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[لائیو]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>ایونٹس</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>کوئی اسٹریم سروس سیٹ نہیں ہے، اس لیے یہاں کوئی اسٹریم درج نہیں۔ اپنے مقامی نیٹ ورک پر اسٹریم دیکھنے کے لیے منتظم کا شیئر کردہ کیپشن لنک ویب براؤزر میں کھولیں، مثلاً %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>«جاری رکھیں» پر ٹیپ کر کے آپ اس سے اتفاق کرتے ہیں:</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>رازداری کی پالیسی</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>نامعلوم زبان</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium لوکیل %1 میں فوراً رک جاتا ہے، جو اس کمپیوٹر پر تیار نہیں کیا گیا۔ اسے تیار کریں (sudo dpkg-reconfigure locales) یا Sayline کو LANG=C.UTF-8 کے ساتھ شروع کریں۔</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>یہ کمپیوٹر آف لائن ہے، اس لیے ماڈل ڈاؤن لوڈ نہیں ہو سکتا۔ انٹرنیٹ کے بغیر ماڈل استعمال کرنے کے لیے، اس کے چیک پوائنٹ کو convert-model ٹول سے %1 میں &quot;%2&quot; فولڈر میں تبدیل کریں، پھر اسے دوبارہ منتخب کریں۔</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>%1 والی ڈسک بھر گئی ہے، اس لیے ماڈل &quot;%2&quot; وہاں ڈاؤن لوڈ نہیں ہو سکتا۔ اس پر کچھ جگہ خالی کریں، پھر ماڈل دوبارہ منتخب کریں۔</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>%1 والی ڈسک بھر گئی ہے، اس لیے ماڈل &quot;%2&quot; وہاں انسٹال نہیں ہو سکتا: اسے وہاں %3 درکار ہے، اور %4 خالی ہے۔ اس پر اتنا فرق خالی کریں، پھر ماڈل دوبارہ منتخب کریں۔</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>%1 والی ڈسک بھر گئی ہے، اس لیے ماڈل &quot;%2&quot; وہاں انسٹال نہیں ہو سکتا: اسے وہاں کم از کم %3 درکار ہے، اور %4 خالی ہے۔ اس پر اتنا فرق خالی کریں، پھر ماڈل دوبارہ منتخب کریں۔</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>ماڈل &quot;%1&quot; کی فائل %2 ماڈل سے میل نہیں کھاتی یا پڑھی نہیں جا سکتی، اس لیے ماڈل مسترد کر دیا گیا۔ بعد میں دوبارہ کوشش کریں، یا کوئی اور درستگی منتخب کریں۔</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>ماڈل &quot;%1&quot; انسٹال نہیں ہو سکتا: اس کے فولڈر میں %2 ہے، جو ماڈل کا حصہ نہیں، مگر نئے ماڈل کو یہی نام درکار ہے۔ اسے فولڈر سے باہر منتقل کریں، پھر ماڈل دوبارہ منتخب کریں۔</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>ماڈل ریپوزٹری کی بھیجی ہوئی ماڈل &quot;%1&quot; کی ایک فائل اس کی فہرست سے میل نہیں کھاتی تھی، اس لیے اسے مسترد کر دیا گیا۔ بعد میں دوبارہ کوشش کریں، یا کوئی اور درستگی منتخب کریں۔</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>ماڈل &quot;%1&quot; ڈاؤن لوڈ یا لوڈ نہیں ہو سکا۔ انجن کی رپورٹ:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>ہیلو! میری اسٹریم کو براہِ راست یہاں فالو کریں: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>ایونٹس</translation>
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
        <translation>QR کوڈ کی تصویر جسے آپ شیئر کر سکتے ہیں، بڑا کرنے کے لیے ٹیپ کریں</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL کی منزل: </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>ایک ایونٹ منتظم</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>اسٹریمز کی میزبانی اور انتظام کریں</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>ایک شرکت کنندہ</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>موجودہ اسٹریم میں شامل ہوں</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>ایپ کی زبان تبدیل کریں</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>ایپ کی زبان تبدیل کرنے کے لیے اسے استعمال کریں</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo لوگو</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>دنیا کا تیز ترین ٹرانسکرپشن، کیپشننگ اور ترجمہ ٹول</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>آج آپ کس طرح شامل ہو رہے ہیں؟</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>مقرر کی زبان تبدیل کریں</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>ایپ کی زبان تبدیل کرنے کے لیے اسے استعمال کریں</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>ترجمے کا حسبِ ضرورت سائز</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>براہِ کرم حروف کی وہ کم از کم تعداد درج کریں جس کا آپ ترجمہ چاہتے ہیں</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>ترجمے کے لیے کم از کم ان پٹ لمبائی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>اس کمپیوٹر پر %1 کا %2 سے ترجمہ نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>انسٹال شدہ: %1۔</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>انسٹال کرنے کے لیے: %1۔</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>کوئی زبان پیک اس زبان سے ترجمہ نہیں کرتا۔</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>جواب بہت بڑا تھا۔</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>درخواست کا وقت ختم ہو گیا۔</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>موڈ تبدیل کریں</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>ایپ کی درجہ بندی کریں</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>کیا آپ کو یہ ایپ پسند ہے؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Sayline ڈاؤن لوڈ لنک</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>ہیلو! میں نے Linux کے لیے Sayline ڈاؤن لوڈ کیا ہے اور میرا خیال ہے کہ آپ کو بھی اسے ضرور آزمانا چاہیے۔ آپ یہاں سے ایک خاص مفت ورژن انسٹال کر سکتے ہیں: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>مائیکروفون تک رسائی مسترد کر دی گئی۔</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>زبان کی فائلیں ڈاؤن لوڈ ہو رہی ہیں...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>یہ زبان اس ڈیوائس پر معاون نہیں ہے۔</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>سن رہا ہے...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>انٹرنیٹ کے بغیر کیپشنز اور ترجمے؟</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>کیا آپ براہِ راست پروجیکٹ کی جانے والی ویڈیو پر کیپشنز دکھانا چاہتے ہیں؟ URL حاصل کرنے کے لیے &apos;معلومات&apos; آئیکن پر ٹیپ کریں، اور اسے سیٹ اپ کرنے کی ٹیوٹوریل ویڈیو بھی دیکھیں تاکہ آپ کا آڈیو/ویڈیو سیٹ اپ انٹرنیٹ سے مکمل طور پر آزاد رہے</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>ایسا لگتا ہے کہ انٹرنیٹ کنکشن دستیاب نہیں ہے۔</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux میموری کی وارننگ موصول ہوئی! بہتر کارکردگی کے لیے دوسری ایپس بند کریں، کم درستگی والا AI ماڈل منتخب کریں، زیادہ طاقتور ڈیوائس استعمال کریں، یا ایپ دوبارہ شروع کریں۔ آپ اپنے `System Monitor` میں جا کر دیکھ سکتے ہیں کہ دوسری ایپلیکیشنز میموری پر کتنا دباؤ ڈال رہی ہیں۔</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux میموری انتہائی کم ہے! بہتر کارکردگی کے لیے دوسری ایپس بند کریں، کم درستگی والا AI ماڈل منتخب کریں، زیادہ طاقتور ڈیوائس استعمال کریں، یا ایپ دوبارہ شروع کریں۔ آپ اپنے `System Monitor` میں جا کر دیکھ سکتے ہیں کہ دوسری ایپلیکیشنز میموری پر کتنا دباؤ ڈال رہی ہیں۔</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>مائیکروفون تک رسائی کی اجازت نہیں دی گئی۔</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>کوئی آڈیو ان پٹ ڈیوائس نہیں ملی۔</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>منتخب کردہ آڈیو ڈیوائس میں خرابی پیش آئی۔ پچھلے صفحے پر جا کر کوئی دوسرا ان پٹ منتخب کریں، یا دوبارہ شروع کر کے پھر کوشش کریں۔</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>ریکارڈنگ شروع نہیں ہو سکی: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>مائیکروفون تک رسائی کی اجازت نہیں دی گئی۔ اپنی ڈیوائس کی ترتیبات میں جا کر اجازت دیں، یا ایپ دوبارہ انسٹال کریں اور یقینی بنائیں کہ اجازت دی گئی ہے۔</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>آڈیو انجن شروع کرنے میں خرابی: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>ایپ بند کر کے دوبارہ کھولنے کی کوشش کریں۔ خرابی: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP اسٹیٹس %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>درخواست کا وقت ختم ہو گیا۔</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>%1 سے ریکارڈنگ ختم ہو گئی: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>طے شدہ ان پٹ</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>ٹرانسکرپشن اسٹریم میں خرابی: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>آواز ریکارڈ ہوتے وقت یہ فیلڈ براہِ راست بھرتی جاتی ہے</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>رفتار+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>اسٹریمنگ روکیں</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>لائیو اسٹریمنگ شروع کریں</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>ٹرانسکرائب کرنا روکیں</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>ٹرانسکرائب کرنا شروع کریں</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تجاویز</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>ہیلو! میری اسٹریم کو براہِ راست یہاں فالو کریں: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>QR کوڈ بڑا کرنے کے لیے اس پر ٹیپ کریں۔</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>ٹرانسکرپٹ کو کسی بھی وقت اپنے کلپ بورڈ پر کاپی کرنے کے لیے اس پر ٹیپ کریں۔</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>مقامی ویب پیج کا url:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>مقامی url کے ذریعے آف لائن کیپشنز فعال کرنے کے لیے کسی راؤٹر سے جڑیں</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL کامیابی سے کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>ٹرانسکرپٹ کامیابی سے کاپی ہو گیا</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>آواز کی شناخت کی یہ سہولت آپ کی زبان میں دستیاب نہیں ہے</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>اس سہولت کے کام کرنے کے لیے آپ کو اپنی ترتیبات میں اجازت دینا ہوگی</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>مائیکروفون سیٹ اپ ہو رہا ہے</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>آڈیو لسنر شروع کرنے میں خرابی =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>آواز کی شناخت کی سروس اس وقت مصروف ہے، براہِ کرم کچھ دیر بعد دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>جواب دینے میں مسئلہ پیش آیا</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>آواز ریکارڈ ہوتے وقت یہ فیلڈ براہِ راست بھرتی جاتی ہے</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>روکیں</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>کیپشنز دکھائیں</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>فونٹ سائز</translation>
    </message>
    <message>
        <source>A</source>
        <translation>ا</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>اسٹریم فعال/لائیو نہیں ہے</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Velmora کی کانفرنس لائیو کیپشننگ ایپ میں خوش آمدید</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>اس ایپ کے 3 اہم کام ہیں:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>کانفرنس - لائیو کیپشنز حاصل کرنے کے لیے کانفرنس رومز کی اسٹریمز سے جڑیں</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>گفتگو - کانفرنس میں دوسروں سے بلا رکاوٹ بات چیت کریں</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>ٹیکسٹ - VelmoraConf واحد ایپ ہے جو حسبِ ضرورت پہلے سے طے شدہ جملوں کی مدد سے آپ کی لائیو فون کالز میں متن بلند آواز سے پڑھ سکتی ہے</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>سرخ رنگ کا متن تصدیق شدہ متن ہے جو صارفین کو دکھایا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR کوڈ بڑا کرنے کے لیے اس پر ٹیپ کریں۔</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>ٹرانسکرپٹ کو کسی بھی وقت اپنے کلپ بورڈ پر کاپی کرنے کے لیے اس پر ٹیپ کریں۔</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>اگر کوئی گفتگو شناخت نہ ہو تو ایپ دوبارہ شروع کرنے کی کوشش کریں۔</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>مقامی url کے ذریعے آف لائن کیپشنز فعال کرنے کے لیے کسی راؤٹر سے جڑیں</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تجاویز</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>ٹیوٹوریل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>پانچواں ترجمہ</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>زبان 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL کامیابی سے کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>دعوت نامہ کامیابی سے کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>ترجمے کی زبان:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>ٹرانسکرپٹ</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>ٹرانسکرپٹ کامیابی سے کاپی ہو گیا</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>اس سہولت کے کام کرنے کے لیے آپ کو اپنی ترتیبات میں اجازت دینا ہوگی</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>پیغام</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>بنیادی ڈیوائس</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>بیک اپ ڈیوائس</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>اس ڈیوائس کا کردار</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>زیادہ سے زیادہ دوبارہ کوششیں: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>اطلاعات کے لیے ای میل:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختیاری</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>بیک اپ IP ایڈریس:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>لازمی۔ مثال: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>کنکشن چیک کریں</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>کنکشن ناکام ہو گیا۔ براہِ کرم یقینی بنائیں کہ دونوں ڈیوائسز ایک ہی Wi-Fi نیٹ ورک پر ہیں، بیک اپ ڈیوائس پر لوکل نیٹ ورک شیئرنگ فعال ہے، اور دونوں پر ایپ کا ایک ہی ورژن چل رہا ہے۔</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>چیک ہو رہا ہے</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>چیک نہیں کیا گیا</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>منسلک</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ناکام</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>بیک اپ ریڈنڈنسی</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>اس سہولت کے ذریعے لائیو ایونٹس کے دوران فیل اوور ریڈنڈنسی فعال کی جا سکتی ہے، تاکہ کیپشنز یا ترجمے دکھائے جانے کے دوران اگر کمپیوٹر کریش ہو جائے یا رک جائے تو کیپشنز کی اسٹریم خودکار طور پر آپ کے مقرر کردہ بیک اپ کمپیوٹر کے کیپشنز اور ترجموں پر منتقل ہو جائے۔ ایونٹ میں استعمال ہونے والی ڈیوائسز پر اسی راؤٹر کے ساتھ یہ سہولت پہلے سے ضرور آزما لیں۔ اگر آپ ویڈیو مکسنگ کے لیے Mac استعمال کر رہے ہیں تو آپ کو Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow میں جا کر ویڈیو مکسنگ ایپ (جیسے OBS) کو اجازت دینا پڑ سکتی ہے۔ اجازت دینے کے بعد آپ کو اپنی ویڈیو مکسنگ ایپ دوبارہ شروع کرنا ہوگی۔</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>بیک اپ فیل اوور ریڈنڈنسی</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo لوگو</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>اپنے ایونٹ کے لیے Orlendo آزمانے کا شکریہ!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>مدد چاہیے؟ ہمیں ای میل یا کال کریں، یا ہماری ٹیم سے براہِ راست چیٹ کرنے کے لیے کسٹمر پورٹل کھولیں۔</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>ابھی کال کریں</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>کسٹمر پورٹل</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>دوسرا ترجمہ</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>تیسرا ترجمہ</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>چوتھا ترجمہ</translation>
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
        <translation>💾ڈاؤن لوڈ</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌ناکام</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>صرف منتظمین کے لیے: ان لنکس میں کنٹرول کلید ہے۔ انہیں سامعین کے ساتھ شیئر نہ کریں۔</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>کنٹرول لنک کاپی کریں</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>اسسٹنٹ لنک کاپی کریں</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>کیپشن مقامی نیٹ ورک پر شیئر نہیں ہو رہے: پورٹ %1 کو کوئی دوسرا پروگرام استعمال کر رہا ہے۔ اس پروگرام کو بند کریں، پھر یہ اسکرین دوبارہ کھولیں۔</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>لنک کامیابی سے کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>اس ونڈو سے کیپشن مقامی نیٹ ورک پر شیئر نہیں ہو رہے: اس ایپ کی دوسری ونڈو پہلے ہی پورٹ %1 پر اپنے کیپشن شیئر کر رہی ہے۔ وہاں اسٹریم اسکرین چھوڑیں، پھر یہ اسکرین دوبارہ کھولیں۔</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فائل</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;نئی ونڈو</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;باہر نکلیں</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مدد</translation>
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
        <translation>مقامی ویب پیج کا url:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>ترجمے کی زبانوں کی تعداد تبدیل کرنے کے لیے نیچے دیے گئے بٹن استعمال کریں</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>ترجمہ</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>شرکاء کے لیے سوالات فعال کریں </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> سوالات دیکھیں</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>حسبِ ضرورت سوال پرامپٹ۔ مثال: `سوال پوچھیں`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>شرکاء کے لیے نیٹ ورکنگ فعال کریں </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>شامل کریں: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>حسبِ ضرورت الفاظ۔ مثال: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>ہٹائیں: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>ناپسندیدہ الفاظ۔ مثال: `کوئی بھی نازیبا لفظ`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>انکوڈر کمپیوٹ (صفحہ دوبارہ شروع کرنا ضروری ہے):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>ڈیکوڈر کمپیوٹ (صفحہ دوبارہ شروع کرنا ضروری ہے)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>ایپ کھلتے ہی فوراً اسٹریمنگ شروع کریں </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>یونٹس</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>بولنے کی زبان:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>زبانیں آپس میں بدلیں</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>یہ بٹن ان پٹ اور آؤٹ پٹ زبانوں کو آپس میں بدل دیتا ہے</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>آواز ریکارڈ ہوتے وقت یہ فیلڈ براہِ راست بھرتی جاتی ہے</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>اسٹریمنگ روکیں</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>لائیو اسٹریمنگ شروع کریں</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>ٹرانسکرائب کرنا روکیں</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>ٹرانسکرائب کرنا شروع کریں</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>بیک وقت ترجمے کی زبانوں کی تعداد کم کر کے کریں: </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>بیک وقت ترجمے کی زبانوں کی تعداد بڑھا کر کریں: </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>ٹرانسکرپشن کے لیے درکار آڈیو کے کم از کم سیکنڈ: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>سیکنڈ</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>eagerResults، confirmedWords اور unconfirmedSegments میں زیادہ سے زیادہ حروف: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>حروف</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD بفر چیک سلیپ: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>ملی سیکنڈ</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>حصوں کی ٹرانسکرپشن ناکام ہونے پر دوبارہ کوششوں کی تعداد (تبدیلیاں لاگو کرنے کے لیے صفحہ دوبارہ شروع کرنا ضروری ہے): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>بار</translation>
    </message>
    <message>
        <source>All</source>
        <translation>تمام</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU اور Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU اور GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>صرف CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>منتظم</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>نئی اسٹریم بنائیں</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>ان پٹ ڈیوائس:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>ایپلیکیشن کو کوئی آڈیو ان پٹ ڈیوائس نہیں مل رہی۔ براہِ کرم مائیک منسلک کریں اور ایپلیکیشن دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>نام تبدیل کریں</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>اسٹریم کا نام بنائیں</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>اسٹریم کا نام:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>آن ڈیوائس AI ٹرانسکرائبر</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 آن ڈیوائس AI استعمال کریں</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>دستیاب جگہ: %1
500 MB درکار، 2GB تجویز کردہ</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>درستگی:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>درستگی کے انتخاب کی رہنمائی</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>حسبِ ضرورت ماڈل</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 انتہائی تیز Chrome ترجمے</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>اعلیٰ درجے کی کمپیوٹ ترتیبات</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>انکوڈر</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>ڈیکوڈر</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>یونٹ</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>ڈاؤن لوڈ شدہ ماڈلز دیکھیں</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>تمام ماڈلز حذف کریں</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>ڈیوائس اس ماڈل کے ساتھ مطابقت نہیں رکھتی۔ کم درستگی آزمائیں۔</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>AI ٹرانسکرائبر ڈاؤن لوڈ کریں</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Wi-Fi کنکشن کی پرزور سفارش کی جاتی ہے</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>ایونٹ کی تفصیل (اختیاری)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>مثلاً &apos;Corvane Pellinor کا کلیدی خطاب&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>ترجمے کی زبان:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>لائیو اسٹریم شروع کریں</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>اس سہولت کے لیے MacOS 26 یا iOS 26 درکار ہے</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>اسٹریم شروع کریں</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>موڈ تبدیل کریں</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ بنیادی: تیز ڈاؤن لوڈ، بہت چھوٹا سائز
⚖️ معیاری: سائز، رفتار اور درستگی
🚀 بہتر: مختلف لہجوں کے ساتھ درستگی
🌎 کثیر لسانی: براہِ راست زبانیں تبدیل کریں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>انٹرنیٹ کنکشن نہیں ہے</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>آن ڈیوائس AI ماڈل ڈاؤن لوڈ کرنے کے لیے انٹرنیٹ کنکشن درکار ہے</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>بنیادی</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>معیاری</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>بہتر</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>تیز</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>کثیر لسانی</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>حسبِ ضرورت</translation>
    </message>
    <message>
        <source>All</source>
        <translation>تمام</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>صرف CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>کوئی کلاؤڈ اسٹریم سروس سیٹ نہیں ہے: کیپشن صرف مقامی نیٹ ورک پر دستیاب ہیں۔</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>ڈاؤن لوڈ شدہ ماڈلز:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [ڈسک پر: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>تمام مقامی ماڈلز حذف کر دیے گئے۔</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>حذف نہیں ہو سکا: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>ڈیوائس کے لیے موزوں بنایا جا رہا ہے (چند منٹ لگ سکتے ہیں)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>لوڈ ہو رہا ہے...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 ابھی اس ورژن میں دستیاب نہیں ہے۔</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>اسٹریم کا نام: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>تفصیل: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>آؤٹ پٹ زبان: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>انجن: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>کوئی ماڈل نہیں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️ترجمہ+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅فعال</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾ڈاؤن لوڈ</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌ناکام</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>سوچ رہا ہے...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>تجاویز</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>مقامی ویب پیج کا url: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>کم زبانیں</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>مزید زبانیں</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>زبانیں</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>ترجمے کی روٹنگ</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Chrome میں مترجم صفحہ کھولیں</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>تازہ ترین ورژن یہاں سے ڈاؤن لوڈ کریں: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. اگر یہ پہلے سے انسٹال ہے تو اپنے Chrome براؤزر میں اس URL پر جائیں:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome نہیں کھل سکا</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>اسٹریم کنفیگریشن</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>اعلیٰ درجے کی AI ترتیبات</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>الفاظ شامل کریں (مثلاً Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>الفاظ ہٹائیں</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>کم از کم آڈیو بفر: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD سلیپ: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>بول رہے ہیں:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>زبانیں آپس میں بدلیں</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>لائیو ٹرانسکرپٹ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>بیک اپ اسٹریمنگ روکیں</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>اسٹریمنگ روکیں</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>بیک اپ اسٹریمنگ شروع کریں</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>لائیو اسٹریمنگ شروع کریں</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تجاویز</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>QR کوڈ بڑا کریں</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR کوڈ بڑا کرنے کے لیے اس پر ٹیپ کریں۔</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>ترجمے کی روٹنگ</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Chrome میں مترجم صفحہ کھولیں</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>اسٹریم کنفیگریشن</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>بولنے کی زبان:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>زبانیں آپس میں بدلیں</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>ترجمے کی زبان:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>اس سہولت کے کام کرنے کے لیے آپ کو اپنی ترتیبات میں اجازت دینا ہوگی</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>لائیو ٹرانسکرپٹ</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>ٹرانسکرپٹ کو کسی بھی وقت اپنے کلپ بورڈ پر کاپی کرنے کے لیے اس پر ٹیپ کریں۔</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>ٹرانسکرپشن یہاں ظاہر ہوگی...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>ٹیوٹوریل</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome نہیں کھل سکا</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>بیک اپ اسٹریمنگ روکیں</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>اسٹریمنگ روکیں</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>بیک اپ اسٹریمنگ شروع کریں</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>لائیو اسٹریمنگ شروع کریں</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>ہیلو! میری اسٹریم کو براہِ راست یہاں فالو کریں: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>سرخ رنگ کا متن تصدیق شدہ متن ہے جو صارفین کو دکھایا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR کوڈ بڑا کرنے کے لیے اس پر ٹیپ کریں۔</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>ٹرانسکرپٹ کو کسی بھی وقت اپنے کلپ بورڈ پر کاپی کرنے کے لیے اس پر ٹیپ کریں۔</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>اگر کوئی گفتگو شناخت نہ ہو تو ایپ دوبارہ شروع کرنے کی کوشش کریں۔</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>مقامی ویب پیج کا url: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>مقامی url کے ذریعے آف لائن کیپشنز فعال کرنے کے لیے کسی راؤٹر سے جڑیں</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>تازہ ترین ورژن یہاں سے ڈاؤن لوڈ کریں: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. اگر یہ پہلے سے انسٹال ہے تو اپنے Chrome براؤزر میں اس URL پر جائیں:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>ٹرانسکرپٹ کامیابی سے کاپی ہو گیا</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL کامیابی سے کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>شرکاء کے لیے سوالات</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>سوالات دیکھیں</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>پرامپٹ۔ مثال: `سوال پوچھیں`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>شرکاء کے لیے نیٹ ورکنگ</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>ایپ کھلنے پر خودکار دوبارہ آغاز</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>شرکاء سوالات پوچھ سکتے ہیں</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>خودکار دوبارہ آغاز</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>اس سہولت کے ذریعے آپ شرکاء کو ایونٹ کے دوران براہِ راست سوالات پوچھنے کی اجازت دے سکتے ہیں۔ اسٹریمنگ کے دوران اسے فعال کرنے سے آپ کے حسبِ ضرورت اسٹریم صفحے کے مینو میں ایک اضافی آپشن ظاہر ہوتا ہے جہاں صارفین سوال پوچھ سکتے ہیں، نام لکھنا اختیاری ہے۔ سوالات صرف آپ یا منتظم &apos;سوالات دیکھیں&apos; بٹن پر ٹیپ کر کے محفوظ طریقے سے دیکھ سکتے ہیں۔ ٹیکسٹ فیلڈ کے ذریعے اس بٹن کا نام بدل کر &apos;دعا کی درخواست&apos; یا &apos;کوئز کے جوابات&apos; بھی رکھا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>اگر آپ کیپشنز/ترجمے اسٹریم کر رہے ہیں اور اچانک آپ کا کمپیوٹر دوبارہ شروع/بند ہو جائے یا ایپ کریش ہو جائے، اور یہ آپشن منتخب ہو، تو ایپ دوبارہ کھلتے ہی خودکار طور پر ٹرانسکرائب کرنا شروع کر دے گی۔ ایپ کو خودکار طور پر دوبارہ کھولنے کی سہولت صرف &apos;مدد&apos; کے ذریعے ہماری کسٹمر سروس سے دستیاب ہے۔</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌ترجمہ ناکام ہو گیا</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
</TS>
