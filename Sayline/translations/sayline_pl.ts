<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Serwer odpowiedział statusem HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Nie ma jeszcze dostępnych transmisji na żywo! Spróbuj ponownie później. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[NA ŻYWO]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>WYDARZENIA</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Nie skonfigurowano usługi transmisji, więc nie ma tu żadnych transmisji. Aby śledzić transmisję w sieci lokalnej, otwórz w przeglądarce link do napisów udostępniony przez organizatora, na przykład %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Dotykając „Dalej”, akceptujesz dokument</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Nieznany język</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium zatrzymuje się od razu przy ustawieniach regionalnych %1, których ten komputer nie wygenerował. Wygeneruj je (sudo dpkg-reconfigure locales) lub uruchom Sayline z LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Ten komputer jest offline, więc nie można pobrać modelu. Aby używać modelu bez internetu, przekonwertuj jego checkpoint narzędziem convert-model do folderu „%2” w %1, a następnie wybierz go ponownie.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Dysk, na którym znajduje się %1, jest pełny, więc nie można tam pobrać modelu „%2”. Zwolnij na nim trochę miejsca, a następnie wybierz model ponownie.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Dysk, na którym znajduje się %1, jest pełny, więc nie można tam zainstalować modelu „%2”: potrzebuje tam %3, a wolne jest %4. Zwolnij na nim tę różnicę, a następnie wybierz model ponownie.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Dysk, na którym znajduje się %1, jest pełny, więc nie można tam zainstalować modelu „%2”: potrzebuje tam co najmniej %3, a wolne jest %4. Zwolnij na nim tę różnicę, a następnie wybierz model ponownie.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Plik %2 modelu „%1” nie pasuje do modelu lub nie da się go odczytać, więc model został odrzucony. Spróbuj ponownie później lub wybierz inną dokładność.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Nie można zainstalować modelu „%1”: jego folder zawiera %2, który nie jest częścią modelu, a nowy model potrzebuje tej nazwy. Przenieś go poza folder, a następnie wybierz model ponownie.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Plik modelu „%1” wysłany przez repozytorium modeli nie zgadzał się z jego listą, więc został odrzucony. Spróbuj ponownie później lub wybierz inną dokładność.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Nie udało się pobrać ani wczytać modelu „%1”. Silnik zgłasza:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Cześć! Śledź moją transmisję na żywo pod adresem: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Obraz kodu QR do udostępnienia – dotknij, aby powiększyć</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>Adres URL prowadzi do </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Organizator wydarzenia</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Prowadź transmisje i zarządzaj nimi</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Uczestnik</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Dołącz do istniejącej transmisji</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Zmień język aplikacji</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Tutaj możesz zmienić język aplikacji</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logo Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Najszybsze na świecie narzędzie do transkrypcji, napisów i tłumaczeń</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>W jakiej roli dołączasz dzisiaj?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Zmień język prelegenta</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Tutaj możesz zmienić język aplikacji</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Niestandardowy rozmiar tłumaczenia</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Wpisz minimalną liczbę znaków, które mają być tłumaczone</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Minimalna długość tekstu do tłumaczenia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>Na tym komputerze nie można przetłumaczyć z języka %2 na %1.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Zainstalowane: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Do zainstalowania: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Żaden pakiet językowy nie tłumaczy z tego języka.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Odpowiedź była zbyt duża.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Upłynął limit czasu żądania.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Przełącz tryb</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Oceń aplikację</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Podoba Ci się ta aplikacja?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Link do pobrania Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMACJE</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Cześć! Korzystam z Sayline dla Linuksa i naprawdę warto go wypróbować. Specjalną bezpłatną wersję możesz zainstalować tutaj: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Odmówiono dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Pobieranie zasobów językowych...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Język nie jest obsługiwany na tym urządzeniu.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Słucham...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Napisy i tłumaczenia bez internetu?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Chcesz wyświetlać napisy na wyświetlanym na żywo obrazie wideo? Dotknij ikony „Informacje”, aby uzyskać adres URL i obejrzeć film instruktażowy o konfiguracji, dzięki czemu Twój sprzęt AV będzie całkowicie niezależny od internetu</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Wygląda na to, że nie ma połączenia z internetem.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Otrzymano ostrzeżenie o niskiej ilości pamięci w systemie Linux! Zamknij inne aplikacje, wybierz mniej dokładny model AI, użyj wydajniejszego urządzenia lub uruchom aplikację ponownie, aby poprawić wydajność. Otwórz `Monitor systemu`, aby sprawdzić obciążenie pamięci przez inne aplikacje.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Krytycznie mało pamięci w systemie Linux! Zamknij inne aplikacje, wybierz mniej dokładny model AI, użyj wydajniejszego urządzenia lub uruchom aplikację ponownie, aby poprawić wydajność. Otwórz `Monitor systemu`, aby sprawdzić obciążenie pamięci przez inne aplikacje.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Nie udzielono dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nie znaleziono urządzeń wejścia audio.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Wystąpił błąd wybranego urządzenia audio. Wróć do poprzedniej strony i wybierz inne wejście albo uruchom aplikację ponownie i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Nie udało się rozpocząć nagrywania: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Nie udzielono dostępu do mikrofonu. Przejdź do ustawień urządzenia i przyznaj dostęp albo zainstaluj aplikację ponownie i upewnij się, że dostęp jest przyznany.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Błąd uruchamiania silnika audio: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Spróbuj zamknąć aplikację i otworzyć ją ponownie. Błąd: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Status HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Upłynął limit czasu żądania.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Nagrywanie z %1 zakończyło się: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>domyślnego wejścia</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Błąd strumienia transkrypcji: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>To pole wypełnia się na bieżąco podczas nagrywania głosu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Szybkość+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Zatrzymaj transmisję</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Rozpocznij transmisję na żywo</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Zatrzymaj transkrypcję</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Rozpocznij transkrypcję</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Cześć! Śledź moją transmisję na żywo pod adresem: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Dotknij kodu QR, aby go powiększyć.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Dotknij transkrypcji, aby w dowolnej chwili skopiować ją do schowka.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>Adres URL strony lokalnej:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Aby włączyć napisy offline przez lokalny adres URL, połącz się z routerem</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>Skopiowano adres URL</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Skopiowano transkrypcję</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Ta funkcja rozpoznawania mowy nie jest dostępna w Twoim języku</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Aby ta funkcja działała, musisz udzielić uprawnienia w ustawieniach</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Konfigurowanie mikrofonu</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Błąd podczas uruchamiania nasłuchu audio =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Rozpoznawanie jest teraz niedostępne. Spróbuj ponownie za jakiś czas.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Problem z uzyskaniem odpowiedzi</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>To pole wypełnia się na bieżąco podczas nagrywania głosu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Pokaż napisy</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Transmisja nie jest aktywna / na żywo</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Witamy w aplikacji Velmora do napisów na żywo podczas konferencji</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Ta aplikacja ma 3 główne funkcje:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Konferencja - łącz się z transmisjami w salach konferencyjnych, aby otrzymywać napisy na żywo</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Mowa - komunikuj się z innymi uczestnikami konferencji bez barier</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Tekst - VelmoraConf to jedyna aplikacja, która potrafi odczytywać tekst na głos podczas rozmów telefonicznych, z pomocą konfigurowalnych gotowych fraz</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Tekst w kolorze czerwonym to zatwierdzony tekst wyświetlany użytkownikom.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Dotknij kodu QR, aby go powiększyć.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Dotknij transkrypcji, aby w dowolnej chwili skopiować ją do schowka.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Jeśli mowa nie jest wykrywana, spróbuj ponownie uruchomić aplikację.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Aby włączyć napisy offline przez lokalny adres URL, połącz się z routerem</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Piąte tłumaczenie</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Język 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>Skopiowano adres URL</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Skopiowano zaproszenie</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Tłumacz na:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Skopiowano transkrypcję</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Aby ta funkcja działała, musisz udzielić uprawnienia w ustawieniach</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Urządzenie główne</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Urządzenie zapasowe</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Rola tego urządzenia</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Maks. liczba prób: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>E-mail do powiadomień:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalnie</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Adres IP urządzenia zapasowego:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Wymagane. Np.: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Sprawdź połączenie</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Połączenie nie powiodło się. Upewnij się, że oba urządzenia są w tej samej sieci Wi-Fi, urządzenie zapasowe ma włączone udostępnianie w sieci lokalnej i na obu działa ta sama wersja aplikacji.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Niesprawdzone</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Nadmiarowość zapasowa</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Ta funkcja pozwala włączyć nadmiarowość z przełączaniem awaryjnym podczas wydarzeń na żywo: jeśli w trakcie wyświetlania napisów lub tłumaczeń komputer ulegnie awarii lub się zawiesi, strumień napisów automatycznie przełączy się na napisy i tłumaczenia z przypisanego komputera zapasowego. Przetestuj tę funkcję z wyprzedzeniem na urządzeniach, których użyjesz podczas wydarzenia, korzystając z tego samego routera. Jeśli do miksowania wideo używasz komputera Mac, może być konieczne przejście do Ustawienia -&gt; Prywatność i ochrona -&gt; Sieć lokalna -&gt; Zezwól dla aplikacji do miksowania wideo (np. OBS). Po zaakceptowaniu trzeba ponownie uruchomić aplikację do miksowania wideo.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Nadmiarowość z przełączaniem awaryjnym</translation>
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
        <translation>Dziękujemy za wypróbowanie Orlendo podczas Twojego wydarzenia!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Potrzebujesz pomocy? Napisz do nas, zadzwoń lub otwórz portal klienta, aby porozmawiać z naszym zespołem na czacie.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Zadzwoń teraz</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portal klienta</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Drugie tłumaczenie</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Trzecie tłumaczenie</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Czwarte tłumaczenie</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Język 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Język 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Język 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Aktywne</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Pobierz</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Niepowodzenie</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Tylko dla organizatorów: te linki zawierają klucz sterujący. Nie udostępniaj ich publiczności.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Kopiuj link sterowania</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Kopiuj link asystenta</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Napisy nie są udostępniane w sieci lokalnej: port %1 jest używany przez inny program. Zamknij ten program, a następnie ponownie otwórz ten ekran.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Skopiowano link</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Napisy z tego okna nie są udostępniane w sieci lokalnej: inne okno tej aplikacji już udostępnia swoje napisy na porcie %1. Opuść tam ekran transmisji, a następnie ponownie otwórz ten ekran.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nowe okno</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omoc</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>Adres URL strony lokalnej:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Użyj przycisków poniżej, aby zmienić liczbę języków docelowych</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Włącz pytania od uczestników </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Wyświetl pytania</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Własny tekst zachęty do pytań. Np.: `Zadaj pytanie`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Włącz networking dla uczestników </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Dodaj: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Własne słownictwo. Np.: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Usuń: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Niechciane słowa. Np.: `Wszelkie wulgaryzmy`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Obliczenia kodera (wymaga ponownego załadowania strony):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Obliczenia dekodera (wymaga ponownego załadowania strony)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Rozpoczynaj transmisję od razu po uruchomieniu aplikacji </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Język mówcy:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Zamień języki</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Ten przycisk zamienia język źródłowy z docelowym</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>To pole wypełnia się na bieżąco podczas nagrywania głosu</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Zatrzymaj transmisję</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Rozpocznij transmisję na żywo</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Zatrzymaj transkrypcję</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Rozpocznij transkrypcję</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Zmniejsz liczbę jednoczesnych tłumaczeń do </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Zwiększ liczbę jednoczesnych tłumaczeń do </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Minimalna długość audio wymagana do transkrypcji: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Maks. liczba znaków w eagerResults, confirmedWords i unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Uśpienie przy sprawdzaniu bufora VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekundy</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Liczba ponownych prób po błędach transkrypcji fragmentu (zmiana wymaga ponownego załadowania strony): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>razy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU i Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU i GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Tylko CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>ORGANIZATOR</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Utwórz nową transmisję</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Urządzenie wejściowe:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Aplikacja nie może znaleźć żadnych urządzeń wejścia audio. Podłącz mikrofon i uruchom aplikację ponownie.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Wygeneruj nazwę transmisji</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Nazwa transmisji:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Transkrypcja AI na urządzeniu</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Użyj AI na urządzeniu</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Wolne miejsce: %1
Wymagane 500 MB, zalecane 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Dokładność:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Jak wybrać dokładność</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Model niestandardowy</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Ultraszybkie tłumaczenia w Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Zaawansowane ustawienia obliczeń</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Koder</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Dekoder</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Pokaż pobrane modele</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Usuń wszystkie modele</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Urządzenie nie jest zgodne z tym modelem. Wybierz niższą dokładność.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Pobierz transkrypcję AI</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Zdecydowanie zalecane jest połączenie Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Opis wydarzenia (opcjonalnie)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>np. &apos;Wykład inauguracyjny: Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Tłumacz na:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Rozpocznij transmisję na żywo</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Ta funkcja wymaga systemu MacOS 26 lub iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Rozpocznij transmisję</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Przełącz tryb</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Podstawowy: szybkie pobieranie, mały rozmiar
⚖️ Standardowy: rozmiar, szybkość i dokładność
🚀 Rozszerzony: dokładność przy akcentach
🌎 Wielojęzyczny: zmiana języków w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Brak połączenia z internetem</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Do pobrania modelu AI na urządzeniu wymagane jest połączenie z internetem</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowy</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Rozszerzony</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Szybki</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Wielojęzyczny</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Tylko CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Nie skonfigurowano usługi transmisji w chmurze: napisy są dostępne tylko w sieci lokalnej.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Pobrane modele:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [na dysku: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Usunięto wszystkie modele lokalne.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Nie można usunąć: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Optymalizacja pod kątem urządzenia (może potrwać kilka minut)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 nie jest jeszcze dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Nazwa transmisji: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Opis: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Język docelowy: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Silnik: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>brak modelu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Tłumaczenie+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Aktywne</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Pobierz</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Niepowodzenie</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>Myślę...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>Adres URL strony lokalnej: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Mniej języków</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Więcej języków</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Routing tłumaczeń</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Otwórz stronę tłumacza w Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Pobierz najnowszą wersję z </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Jeśli masz ją już zainstalowaną, otwórz ten adres URL w przeglądarce Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Nie udało się otworzyć przeglądarki Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Konfiguracja transmisji</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Zaawansowane ustawienia AI</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Dodaj słowo (np. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Usuń słowo</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Min. bufor audio: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Uśpienie VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Język mówcy:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Zamień języki</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSKRYPCJA NA ŻYWO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Zatrzymaj transmisję zapasową</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Zatrzymaj transmisję</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Rozpocznij transmisję zapasową</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Rozpocznij transmisję na żywo</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Powiększ kod QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Dotknij kodu QR, aby go powiększyć.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Routing tłumaczeń</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Otwórz stronę tłumacza w Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Konfiguracja transmisji</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Język mówcy:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Zamień języki</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Tłumacz na:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Aby ta funkcja działała, musisz udzielić uprawnienia w ustawieniach</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSKRYPCJA NA ŻYWO</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Dotknij transkrypcji, aby w dowolnej chwili skopiować ją do schowka.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Tutaj pojawi się transkrypcja...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Nie udało się otworzyć przeglądarki Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Zatrzymaj transmisję zapasową</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Zatrzymaj transmisję</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Rozpocznij transmisję zapasową</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Rozpocznij transmisję na żywo</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Cześć! Śledź moją transmisję na żywo pod adresem: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Tekst w kolorze czerwonym to zatwierdzony tekst wyświetlany użytkownikom.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Dotknij kodu QR, aby go powiększyć.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Dotknij transkrypcji, aby w dowolnej chwili skopiować ją do schowka.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Jeśli mowa nie jest wykrywana, spróbuj ponownie uruchomić aplikację.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>Adres URL strony lokalnej: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Aby włączyć napisy offline przez lokalny adres URL, połącz się z routerem</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Pobierz najnowszą wersję z </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Jeśli masz ją już zainstalowaną, otwórz ten adres URL w przeglądarce Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Skopiowano transkrypcję</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>Skopiowano adres URL</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Pytania od uczestników</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Wyświetl pytania</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Zachęta. Np.: `Zadaj pytanie`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Networking dla uczestników</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Automatyczny restart po uruchomieniu</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Uczestnicy mogą zadawać pytania</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Automatyczny restart</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Ta funkcja pozwala uczestnikom zadawać pytania w czasie rzeczywistym podczas wydarzenia. Włączenie jej w trakcie transmisji dodaje opcję w menu Twojej spersonalizowanej strony transmisji, w której użytkownicy mogą zadać pytanie, opcjonalnie podając imię. Pytania może bezpiecznie przeglądać tylko Ty lub organizator, dotykając przycisku „Wyświetl pytania”. Nazwę przycisku można też zmienić w polu tekstowym, np. na „Poproś o modlitwę” lub „Odpowiedzi w quizie”.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Jeśli podczas transmisji napisów lub tłumaczeń komputer przypadkowo uruchomi się ponownie lub wyłączy albo aplikacja ulegnie awarii, a ta opcja jest zaznaczona, aplikacja automatycznie rozpocznie transkrypcję po ponownym otwarciu. Automatyczne ponowne otwieranie aplikacji jest dostępne tylko za pośrednictwem naszej obsługi klienta w sekcji „Pomoc”.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Tłumaczenie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
