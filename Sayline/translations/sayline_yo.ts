<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yo" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Sáfà dáhùn pẹ̀lú ipò HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Kò tíì sí ìgbésáfẹ́fẹ́ láàyè kankan! Gbìyànjú lẹ́ẹ̀kan sí i nígbà míì. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[LÁÀYÈ]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>ÀWỌN ÌṢẸ̀LẸ̀</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Kò sí iṣẹ́ ìṣàn tí a ṣètò, nítorí náà kò sí ìṣàn kankan níbí. Láti tẹ̀lé ìṣàn lórí nẹ́tíwọ́ọ̀kì agbègbè rẹ, ṣí ìjápọ̀ àkọlé tí olùṣètò pín nínú ẹ̀rọ aṣàwákiri, fún àpẹẹrẹ %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Nípa títẹ Tẹ̀síwájú, o gbà pẹ̀lú</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Ìlànà àṣírí</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tẹ̀síwájú</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Èdè Àìmọ̀</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium máa ń dúró lẹ́sẹ̀kẹsẹ̀ lábẹ́ locale %1, tí kọ̀ǹpútà yìí kò tíì ṣẹ̀dá. Ṣẹ̀dá rẹ̀ (sudo dpkg-reconfigure locales) tàbí bẹ̀rẹ̀ Sayline pẹ̀lú LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Kọ̀mpútà yìí kò sí lórí ayélujára, nítorí náà a kò lè ṣe ìgbàsílẹ̀ àwòṣe náà. Láti lo àwòṣe láìsí ayélujára, yí checkpoint rẹ̀ padà pẹ̀lú irinṣẹ́ convert-model sí fódà &quot;%2&quot; nínú %1, lẹ́yìn náà yàn án lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Díìsì tí ó ní %1 nínú ti kún, nítorí náà a kò lè ṣe ìgbàsílẹ̀ àwòṣe &quot;%2&quot; síbẹ̀. Ṣe àyè díẹ̀ sílẹ̀ lórí rẹ̀, lẹ́yìn náà yan àwòṣe náà lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Díìsì tí ó ní %1 nínú ti kún, nítorí náà a kò lè fi àwòṣe &quot;%2&quot; sórí ẹ̀rọ níbẹ̀: ó nílò %3 níbẹ̀, àyè tó ṣófo sì jẹ́ %4. Ṣe àyè ìyàtọ̀ náà sílẹ̀ lórí rẹ̀, lẹ́yìn náà yan àwòṣe náà lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Díìsì tí ó ní %1 nínú ti kún, nítorí náà a kò lè fi àwòṣe &quot;%2&quot; sórí ẹ̀rọ níbẹ̀: ó nílò ó kéré tán %3 níbẹ̀, àyè tó ṣófo sì jẹ́ %4. Ṣe àyè ìyàtọ̀ náà sílẹ̀ lórí rẹ̀, lẹ́yìn náà yan àwòṣe náà lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Fáìlì %2 ti àwòṣe &quot;%1&quot; kò bá àwòṣe náà mu tàbí a kò lè kà á, nítorí náà a kọ àwòṣe náà. Gbìyànjú lẹ́ẹ̀kan sí i nígbà míì, tàbí yan ìpéye míì.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>A kò lè fi àwòṣe &quot;%1&quot; sílẹ̀: fódà rẹ̀ ní %2, tí kì í ṣe apá kan àwòṣe náà, ṣùgbọ́n àwòṣe tuntun nílò orúkọ yẹn. Gbé e jáde kúrò nínú fódà náà, lẹ́yìn náà yan àwòṣe náà lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Fáìlì kan ti àwòṣe &quot;%1&quot; tí ibi ìpamọ́ àwòṣe fi ránṣẹ́ kò bá àkọsílẹ̀ rẹ̀ mu, nítorí náà a kọ̀ ọ́. Gbìyànjú lẹ́ẹ̀kan sí i nígbà míì, tàbí yan ìpéye míì.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>A kò lè ṣe ìgbàsílẹ̀ tàbí gbé àwòṣe &quot;%1&quot; wọlé. Ohun tí ẹ̀rọ náà ròyìn:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Báwo! Tẹ̀lé ìgbésáfẹ́fẹ́ mi ní àkókò gidi ní: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Àwọn ìṣẹ̀lẹ̀</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Ìsọfúnni</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Àwòrán kóòdù QR tí o lè pín, tẹ̀ ẹ́ láti sọ ọ́ di ńlá</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL náà tọ́ka sí </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Olùṣètò ìṣẹ̀lẹ̀ kan</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Gbàlejò àti ṣàkóso àwọn ìgbésáfẹ́fẹ́</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Olùkópa kan</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Darapọ̀ mọ́ ìgbésáfẹ́fẹ́ tó wà tẹ́lẹ̀</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Yí èdè áàpù padà</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Lo èyí láti yí èdè áàpù padà</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Àmì Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Irinṣẹ́ àkọsílẹ̀, àkọlé àti ìtúmọ̀ tó yára jùlọ lágbàáyé</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Báwo ni o ṣe ń darapọ̀ lónìí?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Yí èdè olùsọ̀rọ̀ padà</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Lo èyí láti yí èdè áàpù padà</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Ìwọ̀n ìtúmọ̀ àdáni</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Jọ̀wọ́ tẹ iye lẹ́tà tó kéré jùlọ tí o fẹ́ kí a túmọ̀</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Gígùn ọ̀rọ̀ tó kéré jùlọ fún ìtúmọ̀</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>A kò lè túmọ̀ %1 láti %2 lórí kọ̀ǹpútà yìí.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Ti fi sórí ẹ̀rọ: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Láti fi sórí ẹ̀rọ: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Kò sí àkójọ èdè tí ó ń túmọ̀ láti èdè yìí.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Ìdáhùn náà tóbi jù.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Àkókò ìbéèrè ti tán.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Yí ipò padà</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Pín</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Ṣe ìdíyelé áàpù</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Ṣé o fẹ́ràn áàpù yìí?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Bẹ́ẹ̀ni</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Kò</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Ìjápọ̀ ìgbàsílẹ̀ Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ṣe àdàkọ</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ÌSỌFÚNNI</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Báwo! Mo ṣe ìgbàsílẹ̀ Sayline fún Linux, mo sì rò gan-an pé ó yẹ kí o wò ó. O lè fi ẹ̀dà ọ̀fẹ́ àkànṣe kan sórí ẹ̀rọ láti ibí: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>A kọ àyè sí máíkì.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Ń ṣe ìgbàsílẹ̀ àwọn fáìlì èdè...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Ẹ̀rọ yìí kò ṣe àtìlẹ́yìn fún èdè yìí.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Ń tẹ́tí sílẹ̀...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Àkọlé àti ìtúmọ̀ láìsí ayélujára?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Ṣé o fẹ́ fi àkọlé hàn lórí fídíò tí a ń ṣàfihàn láàyè? O lè tẹ àmì &apos;Ìsọfúnni&apos; láti gba URL náà, kí o sì wo fídíò ìkẹ́kọ̀ọ́ lórí bí a ṣe ń ṣètò rẹ̀, kí ètò ohùn àti àwòrán rẹ lè dá dúró pátápátá láìsí ayélujára</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Ó dàbí pé kò sí ìsopọ̀ ayélujára.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>A gba ìkìlọ̀ nípa ìrántí Linux! Pa àwọn áàpù mìíràn dé, yan àwòṣe AI tí ìpéye rẹ̀ kéré sí i, lo ẹ̀rọ tó lágbára jù, tàbí tún áàpù náà bẹ̀rẹ̀ kí ó lè ṣiṣẹ́ dáadáa sí i. O lè ṣàyẹ̀wò `System Monitor` rẹ láti rí ìfúnpá ìrántí tí àwọn áàpù mìíràn ń fà.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Ìrántí Linux ti lọ sílẹ̀ gidigidi! Pa àwọn áàpù mìíràn dé, yan àwòṣe AI tí ìpéye rẹ̀ kéré sí i, lo ẹ̀rọ tó lágbára jù, tàbí tún áàpù náà bẹ̀rẹ̀ kí ó lè ṣiṣẹ́ dáadáa sí i. O lè ṣàyẹ̀wò `System Monitor` rẹ láti rí ìfúnpá ìrántí tí àwọn áàpù mìíràn ń fà.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>A kò fúnni ní àyè sí máíkì.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>A kò rí ẹ̀rọ ìgbohùn kankan.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Àṣìṣe kan wáyé pẹ̀lú ẹ̀rọ ohùn tí o yàn. Padà sí ojú-ìwé tó ṣáájú kí o sì yan ẹ̀rọ ìgbéwọlé mìíràn, tàbí tún bẹ̀rẹ̀ kí o sì gbìyànjú lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Kò ṣeé ṣe láti bẹ̀rẹ̀ gbígbasílẹ̀: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>A kò fúnni ní àyè sí máíkì. Lọ sí àwọn ètò ẹ̀rọ rẹ kí o sì fúnni ní àyè, tàbí tún áàpù náà fi sórí ẹ̀rọ kí o sì rí i dájú pé o fúnni ní àyè.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Àṣìṣe nígbà tí a ń bẹ̀rẹ̀ ẹ̀rọ ìṣiṣẹ́ ohùn: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Gbìyànjú láti pa áàpù náà dé kí o sì tún padà wá. Àṣìṣe: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Ipò HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Àkókò ìbéèrè ti tán.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Gbígbàsílẹ̀ láti %1 ti parí: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>ìgbéwọlé àìyípadà</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Àṣìṣe nínú ìṣàn àkọsílẹ̀ ọ̀rọ̀: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Àyè yìí ń kún ní àkókò gidi bí a ṣe ń gba ohùn sílẹ̀</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Pín</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ṣe àdàkọ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Ìyára+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Tún bẹ̀rẹ̀</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Ìsọfúnni</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Dá ìgbésáfẹ́fẹ́ dúró</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́ láàyè</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Dá àkọsílẹ̀ dúró</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Bẹ̀rẹ̀ àkọsílẹ̀</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Àwọn ìmọ̀ràn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Báwo! Tẹ̀lé ìgbésáfẹ́fẹ́ mi ní àkókò gidi ní: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Tẹ kóòdù QR náà láti sọ ọ́ di ńlá.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Tẹ àkọsílẹ̀ náà láti ṣe àdàkọ rẹ̀ sí pátákó àdàkọ rẹ nígbàkígbà.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>url ojú-ìwé wẹ́ẹ̀bù agbègbè:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Láti mú àkọlé láìsí ayélujára ṣiṣẹ́ nípa lílo url agbègbè, sopọ̀ mọ́ rọ́útà kan</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>A ti ṣe àdàkọ URL náà ní àṣeyọrí</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>A ti ṣe àdàkọ àkọsílẹ̀ náà ní àṣeyọrí</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Iṣẹ́ ìdámọ̀ ọ̀rọ̀ sísọ yìí kò sí ní èdè rẹ</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Kí iṣẹ́ yìí tó lè ṣiṣẹ́, o ní láti fúnni ní àṣẹ nínú àwọn ètò rẹ</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Ń ṣètò máíkì</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Àṣìṣe nígbà tí a ń bẹ̀rẹ̀ olùgbọ́ ohùn =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Iṣẹ́ ìdámọ̀ ọ̀rọ̀ sísọ kò ráyè báyìí, jọ̀wọ́ gbìyànjú lẹ́ẹ̀kan sí i lẹ́yìn ìgbà díẹ̀.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Ìṣòro wà nínú fífúnni ní ìdáhùn</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Àyè yìí ń kún ní àkókò gidi bí a ṣe ń gba ohùn sílẹ̀</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dúró</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Fi àkọlé hàn</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Ìwọ̀n lẹ́tà</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Ìgbésáfẹ́fẹ́ kò ṣiṣẹ́/kò sí láàyè</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Ẹ káàbọ̀ sí áàpù àkọlé láàyè fún àpéjọ ti Velmora</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Áàpù yìí ní iṣẹ́ pàtàkì 3:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Àpéjọ - Sopọ̀ mọ́ àwọn ìgbésáfẹ́fẹ́ nínú àwọn yàrá àpéjọ láti gba àkọlé láàyè</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Ọ̀rọ̀ sísọ - Bá àwọn mìíràn sọ̀rọ̀ níbi àpéjọ láìsí ìdènà</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Ọ̀rọ̀ kíkọ - VelmoraConf nìkan ni áàpù tó lè ka ọ̀rọ̀ sókè sínú àwọn ìpè fóònù rẹ tó ń lọ lọ́wọ́, pẹ̀lú ìrànlọ́wọ́ àwọn gbólóhùn tí a ti ṣètò sílẹ̀ tí o lè ṣàtúnṣe</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Tún bẹ̀rẹ̀</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Ọ̀rọ̀ pupa ni ọ̀rọ̀ tí a ti fìdí rẹ̀ múlẹ̀ tí a ń fi han àwọn olùlò.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tẹ kóòdù QR náà láti sọ ọ́ di ńlá.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tẹ àkọsílẹ̀ náà láti ṣe àdàkọ rẹ̀ sí pátákó àdàkọ rẹ nígbàkígbà.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Tí a kò bá gbọ́ ọ̀rọ̀ sísọ kankan, gbìyànjú láti tún áàpù náà bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Láti mú àkọlé láìsí ayélujára ṣiṣẹ́ nípa lílo url agbègbè, sopọ̀ mọ́ rọ́útà kan</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Àwọn ìmọ̀ràn</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Ìkẹ́kọ̀ọ́</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Ìtúmọ̀ karùn-ún</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Èdè 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Pín</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ṣe àdàkọ</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>A ti ṣe àdàkọ URL náà ní àṣeyọrí</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>A ti ṣe àdàkọ ìpè náà ní àṣeyọrí</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Túmọ̀ sí:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Àkọsílẹ̀</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>A ti ṣe àdàkọ àkọsílẹ̀ náà ní àṣeyọrí</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Kí iṣẹ́ yìí tó lè ṣiṣẹ́, o ní láti fúnni ní àṣẹ nínú àwọn ètò rẹ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Ìfiránṣẹ́</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Ẹ̀rọ àkọ́kọ́</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Ẹ̀rọ àfidípò</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Ipa ẹ̀rọ yìí</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Iye ìgbìyànjú tó pọ̀ jùlọ: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Ímeèlì ìfitónilétí:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Kò pọndandan</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Àdírẹ́sì IP ẹ̀rọ àfidípò:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Ó pọndandan. Àpẹẹrẹ: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Ṣàyẹ̀wò ìsopọ̀</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Ìsopọ̀ kùnà. Jọ̀wọ́ rí i dájú pé àwọn ẹ̀rọ méjèèjì wà lórí nẹ́tíwọ́ọ̀kì Wi-Fi kan náà, pé ẹ̀rọ àfidípò ti mú pípín nẹ́tíwọ́ọ̀kì agbègbè ṣiṣẹ́, àti pé àwọn méjèèjì ń lo ẹ̀dà áàpù kan náà.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Ń ṣàyẹ̀wò</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>A kò tíì ṣàyẹ̀wò</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ti sopọ̀</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Kùnà</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Ìmúrasílẹ̀ ẹ̀rọ àfidípò</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>A lè lo iṣẹ́ yìí láti mú ẹ̀rọ àfidípò ṣiṣẹ́ nígbà àwọn ìṣẹ̀lẹ̀ láàyè, kí ó jẹ́ pé nígbà tí àkọlé tàbí ìtúmọ̀ bá ń hàn, tí kọ̀ǹpútà bá dáwọ́ dúró lójijì tàbí tí ó bá há, ìgbésáfẹ́fẹ́ àkọlé yóò yí padà fúnra rẹ̀ sí lílo àkọlé àti ìtúmọ̀ láti ọ̀dọ̀ kọ̀ǹpútà àfidípò tí o yàn. Rí i dájú pé o dán iṣẹ́ yìí wò ṣáájú lórí àwọn ẹ̀rọ tí o máa lò nígbà ìṣẹ̀lẹ̀ náà, pẹ̀lú rọ́útà kan náà. Tí o bá ń lo Mac fún ìdàpọ̀ fídíò, o lè nílò láti lọ sí Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow fún áàpù ìdàpọ̀ fídíò náà (bíi OBS). Lẹ́yìn tí o bá ti gbà á, o ní láti tún áàpù ìdàpọ̀ fídíò rẹ bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Ẹ̀rọ àfidípò tí yóò gba iṣẹ́ nígbà ìkùnà</translation>
    </message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message>
        <source>Orlendo Logo</source>
        <translation>Àmì Orlendo</translation>
    </message>
    <message>
        <source>Thank you for trying Orlendo for your event!</source>
        <translation>A dúpẹ́ pé o gbìyànjú Orlendo fún ìṣẹ̀lẹ̀ rẹ!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Ṣé o nílò ìrànlọ́wọ́? Fi ímeèlì ránṣẹ́ sí wa tàbí pè wá, tàbí ṣí ojú-òpó oníbàárà láti bá ẹgbẹ́ wa sọ̀rọ̀ láàyè.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Ímeèlì</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Pè nísinsìnyí</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Ojú-òpó àwọn oníbàárà</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Ìtúmọ̀ kejì</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Ìtúmọ̀ kẹta</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Ìtúmọ̀ kẹrin</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Èdè 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Èdè 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Èdè 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Ń ṣiṣẹ́</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Ṣe ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Kùnà</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Fún àwọn olùṣètò nìkan: àwọn ìjápọ̀ wọ̀nyí ní kọ́kọ́rọ́ ìṣàkóso. Má ṣe pín wọn pẹ̀lú àwọn olùgbọ́.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Da ìjápọ̀ ìṣàkóso kọ</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Da ìjápọ̀ olùrànlọ́wọ́ kọ</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>A kò pín àkọlé lórí nẹ́tíwọ̀ọ̀kì àdúgbò: ètò mìíràn ń lo pọ́ọ̀tì %1. Pa ètò náà, lẹ́yìn náà ṣí ojú-ìwé yìí lẹ́ẹ̀kan sí i.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>A ti ṣe àdàkọ ìjápọ̀ náà ní àṣeyọrí</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>A kò pín àkọlé ti fèrèsé yìí lórí nẹ́tíwọ̀ọ̀kì àdúgbò: fèrèsé mìíràn ti áàpù yìí ti ń pín àkọlé rẹ̀ lórí pọ́ọ̀tì %1. Fi ojú-ìwé ìgbóhùnsáfẹ́fẹ́ sílẹ̀ níbẹ̀, lẹ́yìn náà ṣí ojú-ìwé yìí lẹ́ẹ̀kan sí i.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fáìlì</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Fèrèsé tuntun</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Jáde</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ìrànlọ́wọ́</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Ìsọfúnni</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>url ojú-ìwé wẹ́ẹ̀bù agbègbè:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Lo àwọn bọ́tìnnì ìsàlẹ̀ yìí láti yí iye àwọn èdè tí a ó túmọ̀ sí padà</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Ìtúmọ̀</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Mú ìbéèrè ṣiṣẹ́ fún àwọn olùkópa </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Wo àwọn ìbéèrè</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Ìtọ́kasí ìbéèrè àdáni. Àpẹẹrẹ: `Béèrè ìbéèrè kan`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Mú ìbáraẹnimọ̀ ṣiṣẹ́ fún àwọn olùkópa </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Ṣàfikún: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Àwọn ọ̀rọ̀ àdáni. Àpẹẹrẹ: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Yọ kúrò: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Àwọn ọ̀rọ̀ tí o kò fẹ́. Àpẹẹrẹ: `Ọ̀rọ̀ èébú èyíkéyìí`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Agbára ìṣiṣẹ́ olùṣe kóòdù (ó nílò àtúnbẹ̀rẹ̀ ojú-ìwé):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Agbára ìṣiṣẹ́ olùtú kóòdù (ó nílò àtúnbẹ̀rẹ̀ ojú-ìwé)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́ lẹ́sẹ̀kẹsẹ̀ tí áàpù bá ṣí </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Àwọn ẹ̀ka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Èdè tí a ń sọ:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Pààrọ̀ àwọn èdè</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Bọ́tìnnì yìí ń pààrọ̀ èdè ìgbéwọlé àti èdè ìjáde</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Àyè yìí ń kún ní àkókò gidi bí a ṣe ń gba ohùn sílẹ̀</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Dá ìgbésáfẹ́fẹ́ dúró</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́ láàyè</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Dá àkọsílẹ̀ dúró</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Bẹ̀rẹ̀ àkọsílẹ̀</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Dín iye àwọn èdè ìtúmọ̀ alákòókò kan náà kù sí </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Fi kún iye àwọn èdè ìtúmọ̀ alákòókò kan náà sí </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Ìṣẹ́jú-àáyá ohùn tó kéré jùlọ tí a nílò fún àkọsílẹ̀: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Ìṣẹ́jú-àáyá</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Iye lẹ́tà tó pọ̀ jùlọ nínú eagerResults, confirmedWords àti unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Lẹ́tà</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Oorun àyẹ̀wò ìfipamọ́ VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Mílísẹ́kọ́ǹdì</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Iye ìgbà tí a ó tún gbìyànjú nígbà tí àkọsílẹ̀ apá kan bá kùnà (ó nílò àtúnbẹ̀rẹ̀ ojú-ìwé kí àwọn àyípadà tó hàn): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>ìgbà</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Gbogbo rẹ̀</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU àti Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU àti GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU nìkan</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>OLÙṢÈTÒ</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Ṣẹ̀dá ìgbésáfẹ́fẹ́ tuntun</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Ẹ̀rọ ìgbéwọlé:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Áàpù náà kò rí ẹ̀rọ ìgbohùn kankan. Jọ̀wọ́ so máíkì kan pọ̀ kí o sì tún áàpù náà bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Yí orúkọ padà</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Ṣẹ̀dá orúkọ ìgbésáfẹ́fẹ́</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Orúkọ ìgbésáfẹ́fẹ́:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Olùkọsílẹ̀ AI orí ẹ̀rọ</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Lo AI orí ẹ̀rọ</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Àyè tó wà: %1
A nílò 500 MB, a dábàá 2GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Ìpéye:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Ìtọ́sọ́nà yíyan ìpéye</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Àwòṣe àdáni</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Ìtúmọ̀ Chrome tó yára jùlọ</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Àwọn ètò agbára ìṣiṣẹ́ tó ga jù</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Olùṣe kóòdù</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Olùtú kóòdù</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ẹ̀ka</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Wo àwọn àwòṣe tí a ti gbà sílẹ̀</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Pa gbogbo àwọn àwòṣe rẹ́</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Ẹ̀rọ náà kò bá àwòṣe yìí mu. Gbìyànjú ìpéye tó kéré sí i.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Ṣe ìgbàsílẹ̀ olùkọsílẹ̀ AI</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>A gbà ọ́ níyànjú gidigidi láti lo ìsopọ̀ Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Àpèjúwe ìṣẹ̀lẹ̀ (kò pọndandan)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>àpẹẹrẹ &apos;Ọ̀rọ̀ pàtàkì láti ẹnu Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Túmọ̀ sí:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́ láàyè</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>O nílò MacOS 26 tàbí iOS 26 kí iṣẹ́ yìí tó lè ṣiṣẹ́</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Yí ipò padà</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Ìpìlẹ̀: Ìgbàsílẹ̀ kíákíá, ìwọ̀n kékeré
⚖️ Àgbedeméjì: Ìwọ̀n, ìyára àti ìpéye
🚀 Ìmúdára: Ìpéye pẹ̀lú oríṣiríṣi ìró ohùn
🌎 Onírúurú èdè: Yí èdè padà ní àkókò gidi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Kò sí ìsopọ̀ ayélujára</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>A nílò ìsopọ̀ ayélujára láti ṣe ìgbàsílẹ̀ àwòṣe AI orí ẹ̀rọ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Ìpìlẹ̀</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Àgbedeméjì</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Ìmúdára</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Kíákíá</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Onírúurú èdè</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Àdáni</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Gbogbo rẹ̀</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>CPU nìkan</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Kò sí iṣẹ́ ìṣàn-àfẹ́fẹ́ tí a ṣètò: àkọlé wà lórí nẹ́tíwọ́ọ̀kì agbègbè nìkan.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Àwọn àwòṣe tí a ti gbà sílẹ̀:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [lórí díìsì: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>BẸ́Ẹ̀NI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>RÁRÁ</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>A ti pa gbogbo àwọn àwòṣe agbègbè rẹ́.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Kò ṣeé ṣe láti pa á rẹ́: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Ń ṣe àmúdọ́gba fún ẹ̀rọ yìí (ó lè gba ìṣẹ́jú díẹ̀)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ń gbé e wọlé...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 kò tíì sí nínú ẹ̀dà yìí.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Orúkọ ìgbésáfẹ́fẹ́: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Àpèjúwe: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Èdè ìjáde: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Ẹ̀rọ ìṣiṣẹ́: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>kò sí àwòṣe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Ìtúmọ̀+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Ń ṣiṣẹ́</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Ṣe ìgbàsílẹ̀</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Kùnà</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Ìrànlọ́wọ́</translation>
    </message>
</context>
<context>
    <name>sayline::SettingsRows</name>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
</context>
<context>
    <name>sayline::Smart26View</name>
    <message>
        <source>Thinking...</source>
        <translation>Ó ń ronú...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Àwọn ìmọ̀ràn</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>url ojú-ìwé wẹ́ẹ̀bù agbègbè: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Àwọn èdè díẹ̀</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Àwọn èdè sí i</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Àwọn èdè</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Ìdarí ìtúmọ̀</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Ṣí ojú-ìwé Atúmọ̀ nínú Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Ṣe ìgbàsílẹ̀ ẹ̀dà tuntun jùlọ láti </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Tí o bá ti fi sórí ẹ̀rọ tẹ́lẹ̀, lọ sí URL yìí nínú aṣàwákiri Chrome rẹ:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Kò ṣeé ṣe láti ṣí Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Ìṣètò ìgbésáfẹ́fẹ́</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Àwọn ètò AI tó ga jù</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Ṣàfikún ọ̀rọ̀ (bí àpẹẹrẹ Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Yọ ọ̀rọ̀ kúrò</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Ìfipamọ́ ohùn tó kéré jùlọ: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Oorun VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Ń sọ̀rọ̀:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Pààrọ̀ àwọn èdè</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>ÀKỌSÍLẸ̀ LÁÀYÈ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Dá ìgbésáfẹ́fẹ́ àfidípò dúró</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Dá ìgbésáfẹ́fẹ́ dúró</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́ àfidípò</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́ láàyè</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26View</name>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Tún bẹ̀rẹ̀</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Àwọn ìmọ̀ràn</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Sọ kóòdù QR di ńlá</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tẹ kóòdù QR náà láti sọ ọ́ di ńlá.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Ìdarí ìtúmọ̀</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Ṣí ojú-ìwé Atúmọ̀ nínú Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Ìṣètò ìgbésáfẹ́fẹ́</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Èdè tí a ń sọ:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Pààrọ̀ àwọn èdè</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Túmọ̀ sí:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Kí iṣẹ́ yìí tó lè ṣiṣẹ́, o ní láti fúnni ní àṣẹ nínú àwọn ètò rẹ</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>ÀKỌSÍLẸ̀ LÁÀYÈ</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tẹ àkọsílẹ̀ náà láti ṣe àdàkọ rẹ̀ sí pátákó àdàkọ rẹ nígbàkígbà.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Pín</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ṣe àdàkọ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Àkọsílẹ̀ yóò hàn níbí...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Ìkẹ́kọ̀ọ́</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Kò ṣeé ṣe láti ṣí Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Dá ìgbésáfẹ́fẹ́ àfidípò dúró</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Dá ìgbésáfẹ́fẹ́ dúró</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́ àfidípò</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Bẹ̀rẹ̀ ìgbésáfẹ́fẹ́ láàyè</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Báwo! Tẹ̀lé ìgbésáfẹ́fẹ́ mi ní àkókò gidi ní: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Ọ̀rọ̀ pupa ni ọ̀rọ̀ tí a ti fìdí rẹ̀ múlẹ̀ tí a ń fi han àwọn olùlò.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Tẹ kóòdù QR náà láti sọ ọ́ di ńlá.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Tẹ àkọsílẹ̀ náà láti ṣe àdàkọ rẹ̀ sí pátákó àdàkọ rẹ nígbàkígbà.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Tí a kò bá gbọ́ ọ̀rọ̀ sísọ kankan, gbìyànjú láti tún áàpù náà bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>url ojú-ìwé wẹ́ẹ̀bù agbègbè: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Láti mú àkọlé láìsí ayélujára ṣiṣẹ́ nípa lílo url agbègbè, sopọ̀ mọ́ rọ́útà kan</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Ṣe ìgbàsílẹ̀ ẹ̀dà tuntun jùlọ láti </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Tí o bá ti fi sórí ẹ̀rọ tẹ́lẹ̀, lọ sí URL yìí nínú aṣàwákiri Chrome rẹ:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>A ti ṣe àdàkọ àkọsílẹ̀ náà ní àṣeyọrí</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>A ti ṣe àdàkọ URL náà ní àṣeyọrí</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Ìbéèrè fún àwọn olùkópa</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Wo àwọn ìbéèrè</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Ìtọ́kasí. Àpẹẹrẹ: `Béèrè ìbéèrè kan`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Ìbáraẹnimọ̀ fún àwọn olùkópa</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Àtúnbẹ̀rẹ̀ aládàáṣe nígbà tí áàpù bá ṣí</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Àwọn olùkópa lè béèrè ìbéèrè</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Àtúnbẹ̀rẹ̀ aládàáṣe</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>O lè lo iṣẹ́ yìí láti jẹ́ kí àwọn olùkópa lè béèrè ìbéèrè ní àkókò gidi nígbà ìṣẹ̀lẹ̀ náà. Mímú èyí ṣiṣẹ́ nígbà ìgbésáfẹ́fẹ́ yóò fi àṣàyàn àfikún kan hàn nínú àkójọ ojú-ìwé ìgbésáfẹ́fẹ́ àdáni rẹ, níbi tí àwọn olùlò ti lè béèrè ìbéèrè, kíkọ orúkọ wọn kò sì pọndandan. Ìwọ tàbí olùṣètò nìkan ló lè wo àwọn ìbéèrè náà ní ààbò, nípa títẹ bọ́tìnnì &apos;Wo àwọn ìbéèrè&apos;. A tún lè yí orúkọ bọ́tìnnì náà padà nípa lílo àyè ọ̀rọ̀ sí &apos;Ìbéèrè àdúrà&apos; tàbí &apos;Ìdáhùn ìdíje&apos;.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Tí o bá ń gbé àkọlé/ìtúmọ̀ sáfẹ́fẹ́, tí kọ̀ǹpútà rẹ sì ṣèèṣì tún bẹ̀rẹ̀/pa, tàbí tí áàpù náà bá dáwọ́ dúró lójijì, tí a sì ti yan àṣàyàn yìí, áàpù náà yóò bẹ̀rẹ̀ sí í kọ ọ̀rọ̀ sílẹ̀ fúnra rẹ̀ ní kété tí a bá tún un ṣí. Iṣẹ́ ṣíṣí áàpù náà padà fúnra rẹ̀ wà nípasẹ̀ iṣẹ́ ìránṣẹ́ oníbàárà wa nìkan, nípasẹ̀ &apos;Ìrànlọ́wọ́&apos;.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Ìtúmọ̀ kùnà</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
</context>
</TS>
