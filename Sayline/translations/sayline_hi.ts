<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>सर्वर ने HTTP स्थिति %1 के साथ जवाब दिया</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>अभी कोई लाइव स्ट्रीम उपलब्ध नहीं है! कृपया बाद में फिर से प्रयास करें। </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[लाइव]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>इवेंट</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>कोई स्ट्रीम सेवा सेट नहीं है, इसलिए यहाँ कोई स्ट्रीम सूचीबद्ध नहीं है। अपने स्थानीय नेटवर्क पर किसी स्ट्रीम को देखने के लिए, आयोजक द्वारा साझा किया गया कैप्शन लिंक वेब ब्राउज़र में खोलें, उदाहरण के लिए %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>&apos;जारी रखें&apos; पर टैप करके, आप इससे सहमत होते हैं:</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>अज्ञात भाषा</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium लोकेल %1 में तुरंत रुक जाता है, जो इस कंप्यूटर पर बनाया नहीं गया है। इसे बनाएँ (sudo dpkg-reconfigure locales) या Sayline को LANG=C.UTF-8 के साथ शुरू करें।</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>यह कंप्यूटर ऑफ़लाइन है, इसलिए मॉडल डाउनलोड नहीं किया जा सकता। इंटरनेट के बिना मॉडल इस्तेमाल करने के लिए, उसके चेकपॉइंट को convert-model टूल से %1 में &quot;%2&quot; फ़ोल्डर में बदलें, फिर उसे दोबारा चुनें।</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>%1 वाली डिस्क भरी हुई है, इसलिए मॉडल &quot;%2&quot; वहाँ डाउनलोड नहीं किया जा सकता। उस पर कुछ जगह खाली करें, फिर मॉडल दोबारा चुनें।</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>%1 वाली डिस्क भरी हुई है, इसलिए मॉडल &quot;%2&quot; वहाँ इंस्टॉल नहीं किया जा सकता: उसे वहाँ %3 चाहिए, और %4 खाली है। उस पर इतना अंतर खाली करें, फिर मॉडल दोबारा चुनें।</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>%1 वाली डिस्क भरी हुई है, इसलिए मॉडल &quot;%2&quot; वहाँ इंस्टॉल नहीं किया जा सकता: उसे वहाँ कम से कम %3 चाहिए, और %4 खाली है। उस पर इतना अंतर खाली करें, फिर मॉडल दोबारा चुनें।</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>मॉडल &quot;%1&quot; की फ़ाइल %2 मॉडल से मेल नहीं खाती या पढ़ी नहीं जा सकती, इसलिए मॉडल अस्वीकार कर दिया गया। बाद में फिर कोशिश करें, या कोई दूसरी सटीकता चुनें।</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>मॉडल &quot;%1&quot; इंस्टॉल नहीं किया जा सकता: इसके फ़ोल्डर में %2 है, जो मॉडल का हिस्सा नहीं है, लेकिन नए मॉडल को यही नाम चाहिए। इसे फ़ोल्डर से बाहर ले जाएँ, फिर मॉडल दोबारा चुनें।</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>मॉडल रिपॉज़िटरी से भेजी गई मॉडल &quot;%1&quot; की एक फ़ाइल उसकी सूची से मेल नहीं खाती थी, इसलिए उसे अस्वीकार कर दिया गया। बाद में फिर कोशिश करें, या कोई दूसरी सटीकता चुनें।</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>मॉडल &quot;%1&quot; डाउनलोड या लोड नहीं किया जा सका। इंजन की रिपोर्ट:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>नमस्ते! मेरी स्ट्रीम को रीयल-टाइम में यहाँ फ़ॉलो करें: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>इवेंट</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>जानकारी</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>QR कोड की छवि जिसे आप साझा कर सकते हैं, बड़ा करने के लिए टैप करें</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL का गंतव्य: </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>एक इवेंट आयोजक</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>स्ट्रीम होस्ट और प्रबंधित करें</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>एक प्रतिभागी</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>मौजूदा स्ट्रीम से जुड़ें</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>ऐप की भाषा बदलें</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>ऐप की भाषा बदलने के लिए इसका उपयोग करें</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo लोगो</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>दुनिया का सबसे तेज़ ट्रांसक्रिप्शन, कैप्शनिंग और अनुवाद टूल</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>आज आप कैसे जुड़ रहे हैं?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>वक्ता की भाषा बदलें</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>ऐप की भाषा बदलने के लिए इसका उपयोग करें</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>कस्टम अनुवाद आकार</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>कृपया वर्णों की वह न्यूनतम संख्या दर्ज करें जिसका आप अनुवाद चाहते हैं</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>अनुवाद के लिए न्यूनतम इनपुट लंबाई</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>इस कंप्यूटर पर %1 का %2 से अनुवाद नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>इंस्टॉल किया गया: %1।</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>इंस्टॉल करने के लिए: %1।</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>कोई भी भाषा पैक इस भाषा से अनुवाद नहीं करता।</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>जवाब बहुत बड़ा था।</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>अनुरोध का समय समाप्त हो गया।</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>मोड बदलें</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>ऐप को रेट करें</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>क्या आपको यह ऐप पसंद है?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Sayline डाउनलोड लिंक</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>नमस्ते! मैंने Linux के लिए Sayline डाउनलोड किया है और मुझे सच में लगता है कि आपको इसे ज़रूर आज़माना चाहिए। आप यहाँ से एक विशेष मुफ़्त संस्करण इंस्टॉल कर सकते हैं: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>माइक्रोफ़ोन एक्सेस अस्वीकार कर दिया गया।</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>भाषा फ़ाइलें डाउनलोड हो रही हैं...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>यह भाषा इस डिवाइस पर समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>सुन रहा है...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>इंटरनेट के बिना कैप्शन और अनुवाद?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>क्या आप लाइव प्रोजेक्ट किए जा रहे वीडियो पर कैप्शन दिखाना चाहते हैं? URL पाने के लिए &apos;जानकारी&apos; आइकन पर टैप करें और इसे सेट अप करने का ट्यूटोरियल वीडियो भी देखें, ताकि आपका AV सेटअप इंटरनेट से पूरी तरह स्वतंत्र रहे</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>ऐसा लगता है कि इंटरनेट कनेक्शन ऑफ़लाइन है।</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux मेमोरी चेतावनी मिली! बेहतर प्रदर्शन के लिए अन्य ऐप बंद करें, कम सटीक AI मॉडल चुनें, अधिक शक्तिशाली डिवाइस का उपयोग करें, या ऐप को पुनः आरंभ करें। अन्य एप्लिकेशन मेमोरी पर कितना दबाव डाल रहे हैं, यह देखने के लिए आप अपना `System Monitor` जाँच सकते हैं।</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Linux मेमोरी बहुत कम है! बेहतर प्रदर्शन के लिए अन्य ऐप बंद करें, कम सटीक AI मॉडल चुनें, अधिक शक्तिशाली डिवाइस का उपयोग करें, या ऐप को पुनः आरंभ करें। अन्य एप्लिकेशन मेमोरी पर कितना दबाव डाल रहे हैं, यह देखने के लिए आप अपना `System Monitor` जाँच सकते हैं।</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>माइक्रोफ़ोन एक्सेस की अनुमति नहीं दी गई।</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>कोई ऑडियो इनपुट डिवाइस नहीं मिला।</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>चयनित ऑडियो डिवाइस में त्रुटि हुई। पिछले पेज पर जाकर कोई दूसरा इनपुट चुनें, या पुनः आरंभ करके फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>रिकॉर्डिंग शुरू नहीं हो सकी: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>माइक्रोफ़ोन एक्सेस की अनुमति नहीं दी गई। अपने डिवाइस की सेटिंग्स में जाकर अनुमति दें, या ऐप को फिर से इंस्टॉल करें और सुनिश्चित करें कि अनुमति दी गई है।</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>ऑडियो इंजन शुरू करने में त्रुटि: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>ऐप बंद करके फिर से खोलकर देखें। त्रुटि: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP स्थिति %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>अनुरोध का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>%1 से रिकॉर्डिंग समाप्त हुई: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>डिफ़ॉल्ट इनपुट</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>ट्रांसक्रिप्शन स्ट्रीम में त्रुटि: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>आवाज़ रिकॉर्ड होते समय यह फ़ील्ड रीयल-टाइम में भरता है</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>गति+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>स्ट्रीमिंग रोकें</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>लाइव स्ट्रीमिंग शुरू करें</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>ट्रांसक्राइब करना रोकें</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>ट्रांसक्राइब करना शुरू करें</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>नमस्ते! मेरी स्ट्रीम को रीयल-टाइम में यहाँ फ़ॉलो करें: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>QR कोड को बड़ा करने के लिए उस पर टैप करें।</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>ट्रांसक्रिप्ट को किसी भी समय अपने क्लिपबोर्ड पर कॉपी करने के लिए उस पर टैप करें।</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>लोकल वेबपेज url:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>लोकल url का उपयोग करके ऑफ़लाइन कैप्शन सक्षम करने के लिए, किसी राउटर से कनेक्ट करें</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL सफलतापूर्वक कॉपी किया गया</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>ट्रांसक्रिप्ट सफलतापूर्वक कॉपी किया गया</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>वाक् पहचान की यह सुविधा आपकी भाषा में उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>इस सुविधा के काम करने के लिए, आपको अपनी सेटिंग्स में अनुमति देनी होगी</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>माइक्रोफ़ोन सेट अप हो रहा है</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>ऑडियो लिसनर शुरू करने में त्रुटि =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>वाक् पहचान सेवा अभी व्यस्त है, कृपया कुछ समय बाद फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>प्रतिक्रिया देने में समस्या हुई</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>आवाज़ रिकॉर्ड होते समय यह फ़ील्ड रीयल-टाइम में भरता है</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>कैप्शन दिखाएँ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>फ़ॉन्ट आकार</translation>
    </message>
    <message>
        <source>A</source>
        <translation>अ</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>स्ट्रीम सक्रिय/लाइव नहीं है</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Velmora के कॉन्फ़्रेंस लाइव कैप्शनिंग ऐप में आपका स्वागत है</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>इस ऐप के 3 मुख्य कार्य हैं:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>सम्मेलन - लाइव कैप्शन पाने के लिए सम्मेलन कक्षों की स्ट्रीम से जुड़ें</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>वाणी - सम्मेलन में दूसरों से बिना किसी बाधा के संवाद करें</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>टेक्स्ट - VelmoraConf एकमात्र ऐप है जो अनुकूलन योग्य पूर्वनिर्धारित वाक्यांशों की सहायता से आपकी लाइव फ़ोन कॉल में टेक्स्ट को ज़ोर से पढ़ सकता है</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>लाल रंग का टेक्स्ट पुष्टि किया गया टेक्स्ट है जो उपयोगकर्ताओं को दिखाया जाता है।</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR कोड को बड़ा करने के लिए उस पर टैप करें।</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>ट्रांसक्रिप्ट को किसी भी समय अपने क्लिपबोर्ड पर कॉपी करने के लिए उस पर टैप करें।</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>यदि कोई वाणी पहचानी नहीं जाती है, तो ऐप को पुनः आरंभ करके देखें।</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>लोकल url का उपयोग करके ऑफ़लाइन कैप्शन सक्षम करने के लिए, किसी राउटर से कनेक्ट करें</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>ट्यूटोरियल</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>पाँचवाँ अनुवाद</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>भाषा 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL सफलतापूर्वक कॉपी किया गया</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>आमंत्रण सफलतापूर्वक कॉपी किया गया</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>इसमें अनुवाद करें:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>ट्रांसक्रिप्ट</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>ट्रांसक्रिप्ट सफलतापूर्वक कॉपी किया गया</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>इस सुविधा के काम करने के लिए, आपको अपनी सेटिंग्स में अनुमति देनी होगी</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>प्राथमिक डिवाइस</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>बैकअप डिवाइस</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>इस डिवाइस की भूमिका</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>अधिकतम पुनःप्रयास: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>सूचना ईमेल:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>बैकअप IP पता:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>आवश्यक। उदा.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>कनेक्शन जाँचें</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>कनेक्शन विफल रहा। कृपया सुनिश्चित करें कि दोनों डिवाइस एक ही Wi-Fi नेटवर्क पर हैं, बैकअप डिवाइस पर लोकल नेटवर्क शेयरिंग सक्षम है, और दोनों पर ऐप का एक ही संस्करण चल रहा है।</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>जाँच हो रही है</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>जाँचा नहीं गया</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>कनेक्टेड</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>बैकअप रिडंडेंसी</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>इस सुविधा का उपयोग लाइव इवेंट के दौरान फ़ेलओवर रिडंडेंसी सक्षम करने के लिए किया जा सकता है, ताकि कैप्शन या अनुवाद दिखाए जाते समय यदि कंप्यूटर क्रैश हो जाए या अटक जाए, तो कैप्शन की स्ट्रीम अपने आप आपके निर्धारित बैकअप कंप्यूटर के कैप्शन और अनुवादों पर चली जाए। इवेंट में उपयोग किए जाने वाले डिवाइसों पर उसी राउटर के साथ इस सुविधा को पहले से अवश्य आज़माएँ। यदि आप वीडियो मिक्सिंग के लिए Mac का उपयोग कर रहे हैं, तो आपको Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow में जाकर वीडियो मिक्सिंग ऐप (जैसे OBS) को अनुमति देनी पड़ सकती है। अनुमति देने के बाद आपको अपना वीडियो मिक्सिंग ऐप पुनः आरंभ करना होगा।</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>बैकअप फ़ेलओवर रिडंडेंसी</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Orlendo लोगो</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>अपने इवेंट के लिए Orlendo आज़माने के लिए धन्यवाद!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>मदद चाहिए? हमें ईमेल या कॉल करें, या हमारी टीम से लाइव चैट करने के लिए ग्राहक पोर्टल खोलें।</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>अभी कॉल करें</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>ग्राहक पोर्टल</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>दूसरा अनुवाद</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>तीसरा अनुवाद</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>चौथा अनुवाद</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>भाषा 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>भाषा 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>भाषा 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅सक्रिय</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾डाउनलोड</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌विफल</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>केवल आयोजकों के लिए: इन लिंक में नियंत्रण कुंजी है। इन्हें दर्शकों के साथ साझा न करें।</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>नियंत्रण लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>सहायक लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>कैप्शन स्थानीय नेटवर्क पर साझा नहीं हो रहे हैं: पोर्ट %1 किसी अन्य प्रोग्राम द्वारा उपयोग किया जा रहा है। उस प्रोग्राम को बंद करें, फिर यह स्क्रीन दोबारा खोलें।</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>लिंक सफलतापूर्वक कॉपी किया गया</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>इस विंडो से कैप्शन स्थानीय नेटवर्क पर साझा नहीं हो रहे हैं: इस ऐप की दूसरी विंडो पहले से पोर्ट %1 पर अपने कैप्शन साझा कर रही है। वहाँ स्ट्रीम स्क्रीन छोड़ें, फिर यह स्क्रीन दोबारा खोलें।</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;फ़ाइल</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;नई विंडो</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;बाहर निकलें</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;सहायता</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>लोकल वेबपेज url:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>अनुवाद की भाषाओं की संख्या बदलने के लिए नीचे दिए गए बटनों का उपयोग करें</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>अनुवाद</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>प्रतिभागियों के लिए प्रश्न सक्षम करें </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> प्रश्न देखें</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>कस्टम प्रश्न प्रॉम्प्ट। उदा.: `प्रश्न पूछें`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>प्रतिभागियों के लिए नेटवर्किंग सक्षम करें </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>जोड़ें: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>कस्टम शब्दावली। उदा.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>हटाएँ: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>अवांछित शब्द। उदा.: `कोई भी अपशब्द`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>एन्कोडर कंप्यूट (पेज पुनः आरंभ करना आवश्यक):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>डिकोडर कंप्यूट (पेज पुनः आरंभ करना आवश्यक)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>ऐप लॉन्च होते ही तुरंत स्ट्रीमिंग शुरू करें </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>इकाइयाँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>बोलने की भाषा:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>भाषाओं की अदला-बदली करें</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>यह बटन इनपुट और आउटपुट भाषाओं की अदला-बदली करता है</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>आवाज़ रिकॉर्ड होते समय यह फ़ील्ड रीयल-टाइम में भरता है</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>स्ट्रीमिंग रोकें</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>लाइव स्ट्रीमिंग शुरू करें</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>ट्रांसक्राइब करना रोकें</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>ट्रांसक्राइब करना शुरू करें</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>एक साथ अनुवाद की जाने वाली भाषाओं की संख्या घटाकर करें: </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>एक साथ अनुवाद की जाने वाली भाषाओं की संख्या बढ़ाकर करें: </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>ट्रांसक्रिप्शन के लिए आवश्यक ऑडियो के न्यूनतम सेकंड: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>eagerResults, confirmedWords और unconfirmedSegments में अधिकतम वर्ण: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>वर्ण</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>VAD बफ़र जाँच स्लीप: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>मिलीसेकंड</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>खंड ट्रांसक्रिप्शन विफल होने पर पुनःप्रयासों की संख्या (बदलाव लागू करने के लिए पेज पुनः आरंभ करना आवश्यक): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>बार</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU और Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU और GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>केवल CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>आयोजक</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>नई स्ट्रीम बनाएँ</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>इनपुट डिवाइस:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>एप्लिकेशन को कोई ऑडियो इनपुट डिवाइस नहीं मिल रहा है। कृपया माइक कनेक्ट करें और एप्लिकेशन को पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>स्ट्रीम का नाम जनरेट करें</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>स्ट्रीम का नाम:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>ऑन-डिवाइस AI ट्रांसक्राइबर</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 ऑन-डिवाइस AI का उपयोग करें</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>उपलब्ध स्थान: %1
500 MB आवश्यक, 2GB अनुशंसित</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>सटीकता:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>सटीकता चयन गाइड</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>कस्टम मॉडल</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 अल्ट्रा फ़ास्ट Chrome अनुवाद</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>उन्नत कंप्यूट सेटिंग्स</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>एन्कोडर</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>डिकोडर</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>डाउनलोड किए गए मॉडल देखें</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>सभी मॉडल हटाएँ</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>डिवाइस इस मॉडल के साथ संगत नहीं है। कम सटीकता आज़माएँ।</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>AI ट्रांसक्राइबर डाउनलोड करें</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Wi-Fi कनेक्शन की पुरज़ोर अनुशंसा की जाती है</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>इवेंट विवरण (वैकल्पिक)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>उदा. &apos;Corvane Pellinor का मुख्य भाषण&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>इसमें अनुवाद करें:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>लाइव स्ट्रीम शुरू करें</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>इस सुविधा के लिए MacOS 26 या iOS 26 आवश्यक है</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>स्ट्रीम शुरू करें</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>मोड बदलें</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ बेसिक: त्वरित डाउनलोड, बहुत छोटा आकार
⚖️ स्टैंडर्ड: आकार, गति और सटीकता
🚀 एन्हांस्ड: लहजों के साथ सटीकता
🌎 बहुभाषी: रीयल-टाइम में भाषाएँ बदलें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>इंटरनेट कनेक्शन नहीं है</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>ऑन-डिवाइस AI मॉडल डाउनलोड करने के लिए इंटरनेट कनेक्शन आवश्यक है</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>बेसिक</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>स्टैंडर्ड</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>एन्हांस्ड</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>रैपिड</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>बहुभाषी</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>केवल CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>कोई क्लाउड स्ट्रीम सेवा सेट नहीं है: कैप्शन केवल स्थानीय नेटवर्क पर उपलब्ध हैं।</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>डाउनलोड किए गए मॉडल:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [डिस्क पर: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>सभी लोकल मॉडल हटा दिए गए।</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>हटाया नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>डिवाइस के लिए अनुकूलित किया जा रहा है (कुछ मिनट लग सकते हैं)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>लोड हो रहा है...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 इस संस्करण में अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>स्ट्रीम का नाम: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>विवरण: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>आउटपुट भाषा: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>इंजन: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>कोई मॉडल नहीं</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️अनुवाद+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅सक्रिय</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾डाउनलोड</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌विफल</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>सोच रहा है...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>लोकल वेबपेज url: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>कम भाषाएँ</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>अधिक भाषाएँ</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>भाषाएँ</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>अनुवाद रूटिंग</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Chrome में अनुवादक पेज खोलें</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>नवीनतम संस्करण यहाँ से डाउनलोड करें: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. यदि आपने इसे पहले से इंस्टॉल किया है, तो अपने Chrome ब्राउज़र में इस URL पर जाएँ:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome नहीं खुल सका</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>स्ट्रीम कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>उन्नत AI सेटिंग्स</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>शब्दावली जोड़ें (जैसे Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>शब्दावली हटाएँ</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>न्यूनतम ऑडियो बफ़र: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>VAD स्लीप: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>बोल रहे हैं:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>भाषाओं की अदला-बदली करें</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>लाइव ट्रांसक्रिप्ट</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>बैकअप स्ट्रीमिंग रोकें</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>स्ट्रीमिंग रोकें</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>बैकअप स्ट्रीमिंग शुरू करें</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>लाइव स्ट्रीमिंग शुरू करें</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>QR कोड बड़ा करें</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR कोड को बड़ा करने के लिए उस पर टैप करें।</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>अनुवाद रूटिंग</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Chrome में अनुवादक पेज खोलें</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>स्ट्रीम कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>बोलने की भाषा:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>भाषाओं की अदला-बदली करें</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>इसमें अनुवाद करें:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>इस सुविधा के काम करने के लिए, आपको अपनी सेटिंग्स में अनुमति देनी होगी</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>लाइव ट्रांसक्रिप्ट</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>ट्रांसक्रिप्ट को किसी भी समय अपने क्लिपबोर्ड पर कॉपी करने के लिए उस पर टैप करें।</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>ट्रांसक्रिप्शन यहाँ दिखाई देगा...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>ट्यूटोरियल</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Google Chrome नहीं खुल सका</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>बैकअप स्ट्रीमिंग रोकें</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>स्ट्रीमिंग रोकें</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>बैकअप स्ट्रीमिंग शुरू करें</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>लाइव स्ट्रीमिंग शुरू करें</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>नमस्ते! मेरी स्ट्रीम को रीयल-टाइम में यहाँ फ़ॉलो करें: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>लाल रंग का टेक्स्ट पुष्टि किया गया टेक्स्ट है जो उपयोगकर्ताओं को दिखाया जाता है।</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>QR कोड को बड़ा करने के लिए उस पर टैप करें।</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>ट्रांसक्रिप्ट को किसी भी समय अपने क्लिपबोर्ड पर कॉपी करने के लिए उस पर टैप करें।</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>यदि कोई वाणी पहचानी नहीं जाती है, तो ऐप को पुनः आरंभ करके देखें।</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>लोकल वेबपेज url: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>लोकल url का उपयोग करके ऑफ़लाइन कैप्शन सक्षम करने के लिए, किसी राउटर से कनेक्ट करें</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>नवीनतम संस्करण यहाँ से डाउनलोड करें: </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. यदि आपने इसे पहले से इंस्टॉल किया है, तो अपने Chrome ब्राउज़र में इस URL पर जाएँ:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>ट्रांसक्रिप्ट सफलतापूर्वक कॉपी किया गया</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL सफलतापूर्वक कॉपी किया गया</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>प्रतिभागियों के लिए प्रश्न</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>प्रश्न देखें</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>प्रॉम्प्ट। उदा.: `प्रश्न पूछें`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>प्रतिभागियों के लिए नेटवर्किंग</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>लॉन्च पर स्वतः पुनः आरंभ</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>प्रतिभागी प्रश्न पूछ सकते हैं</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>स्वतः पुनः आरंभ</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>आप इस सुविधा का उपयोग करके प्रतिभागियों को इवेंट के दौरान रीयल-टाइम में प्रश्न पूछने की सुविधा दे सकते हैं। स्ट्रीमिंग के दौरान इसे सक्षम करने पर आपके कस्टमाइज़ किए गए स्ट्रीम पेज के मेनू में एक अतिरिक्त विकल्प दिखाई देता है, जहाँ उपयोगकर्ता प्रश्न पूछ सकते हैं; नाम देना वैकल्पिक है। प्रश्नों को केवल आप या आयोजक &apos;प्रश्न देखें&apos; बटन पर टैप करके सुरक्षित रूप से देख सकते हैं। टेक्स्ट फ़ील्ड का उपयोग करके बटन का नाम बदलकर &apos;प्रार्थना अनुरोध&apos; या &apos;क्विज़ के जवाब&apos; भी रखा जा सकता है।</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>यदि आप कैप्शन/अनुवाद स्ट्रीम कर रहे हैं और आपका कंप्यूटर गलती से पुनः आरंभ/बंद हो जाता है या ऐप क्रैश हो जाता है, और यह विकल्प चुना हुआ है, तो ऐप दोबारा खुलते ही अपने आप ट्रांसक्राइब करना शुरू कर देगा। ऐप को अपने आप दोबारा खोलने की सुविधा केवल &apos;सहायता&apos; के माध्यम से हमारी ग्राहक सेवा द्वारा उपलब्ध है।</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌अनुवाद विफल हुआ</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
</TS>
