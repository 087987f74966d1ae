<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Server menjawab dengan status HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Belum ada siaran langsung yang tersedia! Coba lagi nanti. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[LANGSUNG]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>ACARA</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Belum ada layanan streaming yang diatur, jadi tidak ada siaran yang tercantum di sini. Untuk mengikuti siaran di jaringan lokal Anda, buka tautan teks yang dibagikan penyelenggara di peramban web, misalnya %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Dengan mengetuk Lanjutkan, Anda menyetujui</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Bahasa Tidak Dikenal</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium langsung berhenti dengan lokal %1, yang belum dibuat di komputer ini. Buat lokal itu (sudo dpkg-reconfigure locales) atau jalankan Sayline dengan LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Komputer ini sedang offline, jadi model tidak dapat diunduh. Untuk memakai model tanpa internet, konversikan checkpoint-nya dengan alat convert-model ke folder &quot;%2&quot; di %1, lalu pilih lagi.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Disk yang memuat %1 penuh, jadi model &quot;%2&quot; tidak dapat diunduh ke sana. Kosongkan sebagian ruang di disk itu, lalu pilih model itu lagi.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Disk yang memuat %1 penuh, jadi model &quot;%2&quot; tidak dapat dipasang di sana: model itu memerlukan %3 di sana, dan yang kosong %4. Kosongkan selisihnya di disk itu, lalu pilih model itu lagi.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Disk yang memuat %1 penuh, jadi model &quot;%2&quot; tidak dapat dipasang di sana: model itu memerlukan setidaknya %3 di sana, dan yang kosong %4. Kosongkan selisihnya di disk itu, lalu pilih model itu lagi.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Berkas %2 dari model &quot;%1&quot; tidak cocok dengan model atau tidak dapat dibaca, jadi model itu ditolak. Coba lagi nanti, atau pilih akurasi lain.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Model &quot;%1&quot; tidak dapat dipasang: foldernya berisi %2, yang bukan bagian dari model, tetapi model baru memerlukan nama itu. Pindahkan keluar dari folder, lalu pilih model itu lagi.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Sebuah berkas model &quot;%1&quot; yang dikirim repositori model tidak cocok dengan daftarnya, jadi berkas itu ditolak. Coba lagi nanti, atau pilih akurasi lain.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Model &quot;%1&quot; tidak dapat diunduh atau dimuat. Laporan mesin:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Halo! Ikuti siaran saya secara real-time di: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Acara</translation>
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
        <translation>Gambar kode QR yang dapat Anda bagikan, ketuk untuk memperbesar</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL mengarah ke </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Penyelenggara Acara</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Selenggarakan dan kelola siaran</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Bergabung ke siaran yang ada</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Ubah Bahasa Aplikasi</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Gunakan ini untuk mengubah bahasa aplikasi</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logo Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Alat Transkripsi, Subtitel &amp; Terjemahan Tercepat di Dunia</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Bagaimana Anda bergabung hari ini?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Ubah Bahasa Pembicara</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Gunakan ini untuk mengubah bahasa aplikasi</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Ukuran Terjemahan Kustom</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Masukkan jumlah karakter minimum yang ingin Anda terjemahkan</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Panjang Input Minimum untuk Terjemahan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>%1 tidak dapat diterjemahkan dari %2 di komputer ini.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Terpasang: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Untuk dipasang: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Tidak ada paket bahasa yang menerjemahkan dari bahasa ini.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Balasan terlalu besar.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Waktu permintaan habis.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Ganti Mode</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Beri Nilai Aplikasi</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Apakah Anda menyukai aplikasi ini?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Tautan Unduhan Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Hai! Saya mengunduh Sayline untuk Linux dan menurut saya Anda wajib mencobanya. Anda dapat memasang versi gratis khusus melalui tautan ini: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Akses mikrofon ditolak.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Mengunduh aset bahasa...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Bahasa tidak didukung di perangkat ini.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Mendengarkan...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Subtitel &amp; Terjemahan tanpa internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Ingin menampilkan subtitel pada video yang diproyeksikan secara langsung? Anda dapat mengetuk ikon &apos;Info&apos; untuk mendapatkan URL-nya dan menonton video tutorial cara menyiapkannya, sehingga perangkat AV Anda sepenuhnya tidak bergantung pada internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Koneksi internet tampaknya sedang offline.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Peringatan memori Linux diterima! Tutup aplikasi lain, pilih model AI yang kurang akurat, gunakan perangkat yang lebih bertenaga, atau mulai ulang aplikasi untuk kinerja yang lebih baik. Anda dapat membuka `Pemantau Sistem` untuk melihat Tekanan Memori yang digunakan oleh aplikasi lain.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Memori Linux sangat rendah! Tutup aplikasi lain, pilih model AI yang kurang akurat, gunakan perangkat yang lebih bertenaga, atau mulai ulang aplikasi untuk kinerja yang lebih baik. Anda dapat membuka `Pemantau Sistem` untuk melihat Tekanan Memori yang digunakan oleh aplikasi lain.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Akses mikrofon tidak diberikan.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Tidak ditemukan perangkat input audio.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Terjadi kesalahan pada perangkat audio yang dipilih. Kembali ke halaman sebelumnya dan pilih input lain, atau mulai ulang lalu coba lagi.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Gagal mulai merekam: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Akses mikrofon tidak diberikan. Buka pengaturan Perangkat dan berikan akses, atau pasang ulang aplikasi dan pastikan akses diizinkan.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Gagal memulai mesin audio: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Coba keluar dari aplikasi lalu buka kembali. Kesalahan: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Status HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Waktu permintaan habis.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Perekaman dari %1 berakhir: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>input bawaan</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Terjadi galat pada aliran transkripsi: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Kolom ini terisi secara real-time saat suara sedang direkam</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Kecepatan+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulai Ulang</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Hentikan Siaran</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Mulai Menyiarkan Langsung</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Hentikan Transkripsi</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Mulai Transkripsi</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Halo! Ikuti siaran saya secara real-time di: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Ketuk kode QR untuk memperbesarnya.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Ketuk transkrip untuk menyalinnya ke papan klip kapan saja.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL halaman web lokal:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Untuk mengaktifkan subtitel offline menggunakan URL lokal, hubungkan ke router</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL Berhasil Disalin</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkrip Berhasil Disalin</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Fitur pengenalan ucapan ini tidak tersedia dalam bahasa Anda</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Agar fitur ini berfungsi, Anda perlu memberikan izin di pengaturan</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Menyiapkan mikrofon</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Terjadi kesalahan saat memulai pendengar audio =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Pengenalan ucapan sedang tidak tersedia, silakan coba lagi beberapa saat lagi.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Terjadi masalah saat memberikan respons</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Kolom ini terisi secara real-time saat suara sedang direkam</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Tampilkan Subtitel</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Ukuran Font</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Siaran tidak aktif/tidak langsung</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Selamat Datang di Aplikasi Subtitel Langsung Konferensi Velmora</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Aplikasi ini memiliki 3 fungsi utama:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Konferensi - Terhubung ke siaran di ruang konferensi untuk mendapatkan subtitel langsung</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Ucapan - Berkomunikasi dengan orang lain di konferensi tanpa batas</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Teks - VelmoraConf adalah satu-satunya aplikasi yang dapat membacakan teks dengan lantang dalam panggilan telepon langsung Anda, dibantu frasa preset yang dapat disesuaikan</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulai Ulang</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Teks berwarna merah adalah teks yang sudah dikonfirmasi dan ditampilkan kepada pengguna.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Ketuk kode QR untuk memperbesarnya.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Ketuk transkrip untuk menyalinnya ke papan klip kapan saja.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Jika tidak ada suara yang terdeteksi, coba mulai ulang aplikasi.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Untuk mengaktifkan subtitel offline menggunakan URL lokal, hubungkan ke router</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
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
        <translation>Terjemahan Kelima</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Bahasa 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL Berhasil Disalin</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Undangan Berhasil Disalin</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Terjemahkan ke:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkrip</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkrip Berhasil Disalin</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Agar fitur ini berfungsi, Anda perlu memberikan izin di pengaturan</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Pesan</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Perangkat Utama</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Perangkat Cadangan</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Peran Perangkat Ini</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Percobaan Ulang Maks: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Email Notifikasi:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opsional</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Alamat IP Cadangan:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Wajib. Mis: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Periksa Koneksi</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Koneksi gagal. Pastikan kedua perangkat berada di jaringan Wi-Fi yang sama, perangkat cadangan telah mengaktifkan berbagi jaringan lokal, dan keduanya menjalankan versi aplikasi yang sama.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Memeriksa</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Belum diperiksa</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Terhubung</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Redundansi Cadangan</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Fitur ini dapat digunakan untuk mengaktifkan redundansi failover selama acara langsung, sehingga saat subtitel atau terjemahan sedang ditampilkan, jika komputer mengalami crash atau macet, siaran subtitel akan otomatis beralih menggunakan subtitel dan terjemahan dari komputer cadangan yang Anda tetapkan. Pastikan untuk mencoba fitur ini terlebih dahulu pada perangkat yang akan Anda gunakan selama acara, dengan router yang sama. Jika Anda menggunakan Mac untuk mixing video, Anda mungkin perlu membuka Pengaturan -&gt; Privasi &amp; Keamanan -&gt; Jaringan Lokal -&gt; Izinkan untuk aplikasi mixing video (seperti OBS). Setelah diizinkan, Anda harus memulai ulang aplikasi mixing video Anda.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Redundansi Failover Cadangan</translation>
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
        <translation>Terima kasih telah mencoba Orlendo untuk acara Anda!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Butuh bantuan? Kirim email atau telepon kami, atau buka portal pelanggan untuk mengobrol langsung dengan tim kami.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Telepon Sekarang</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portal Pelanggan</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Terjemahan Kedua</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Terjemahan Ketiga</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Terjemahan Keempat</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Bahasa 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Bahasa 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Bahasa 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Aktif</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Unduh</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Gagal</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Khusus penyelenggara: tautan ini memuat kunci kontrol. Jangan bagikan kepada penonton.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Salin tautan kontrol</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Salin tautan asisten</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Teks tidak dibagikan di jaringan lokal: port %1 digunakan oleh program lain. Tutup program itu, lalu buka layar ini lagi.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Tautan Berhasil Disalin</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Teks dari jendela ini tidak dibagikan di jaringan lokal: jendela lain aplikasi ini sudah membagikan teksnya di port %1. Tinggalkan layar siaran di sana, lalu buka layar ini lagi.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Jendela Baru</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Bantuan</translation>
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
        <translation>URL halaman web lokal:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Gunakan tombol di bawah untuk mengubah jumlah bahasa terjemahan</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Aktifkan Pertanyaan untuk Peserta </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Lihat Pertanyaan</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Teks Ajakan Bertanya Kustom. Mis: `Ajukan pertanyaan`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Aktifkan Jejaring untuk Peserta </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Tambah: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Kosakata Kustom. Mis: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Hapus: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Kata yang tidak Anda inginkan. Mis: `Kata-kata kasar`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Komputasi Enkoder (perlu memuat ulang halaman):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Komputasi Dekoder (perlu memuat ulang halaman)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Mulai menyiarkan segera saat aplikasi dibuka </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Berbicara dalam:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Tukar Bahasa</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Tombol ini menukar bahasa input dan output</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Kolom ini terisi secara real-time saat suara sedang direkam</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Hentikan Siaran</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Mulai Menyiarkan Langsung</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Hentikan Transkripsi</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Mulai Transkripsi</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Kurangi jumlah bahasa terjemahan simultan menjadi </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Tambah jumlah bahasa terjemahan simultan menjadi </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Detik audio minimum yang diperlukan untuk transkripsi: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Detik</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Karakter maksimum dalam eagerResults, confirmedWords &amp; unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Karakter</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Jeda pemeriksaan buffer VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milidetik</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Jumlah percobaan ulang saat transkripsi potongan gagal (halaman perlu dimulai ulang agar perubahan berlaku): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>kali</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>CPU &amp; Neural Engine</source>
        <translation>CPU &amp; Neural Engine</translation>
    </message>
    <message>
        <source>CPU &amp; GPU</source>
        <translation>CPU &amp; GPU</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Hanya CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>PENYELENGGARA</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Buat siaran baru</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Perangkat Input:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Aplikasi tidak dapat menemukan perangkat input audio. Hubungkan mikrofon lalu mulai ulang aplikasi.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Ubah Nama</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Buat Nama Siaran</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Nama Siaran:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Transkriber AI di Perangkat</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Gunakan AI di Perangkat</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Ruang Tersedia: %1
Perlu 500 MB, disarankan 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Akurasi:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Panduan Memilih Akurasi</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Model Kustom</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Terjemahan Chrome Super Cepat</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Pengaturan Komputasi Lanjutan</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Enkoder</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Dekoder</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Lihat Model yang Diunduh</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Hapus Semua Model</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Perangkat tidak kompatibel dengan model ini. Coba akurasi yang lebih rendah.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Unduh Transkriber AI</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Koneksi Wi-Fi sangat disarankan</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Deskripsi Acara (Opsional)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>mis. &apos;Keynote oleh Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Terjemahkan ke:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Mulai Siaran Langsung</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Fitur ini memerlukan macOS 26 atau iOS 26</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Mulai Siaran</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Ganti Mode</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Dasar: Unduhan cepat, ukuran sangat kecil
⚖️ Standar: Ukuran, kecepatan &amp; akurasi
🚀 Ditingkatkan: Akurat untuk berbagai aksen
🌎 Multibahasa: Ganti bahasa secara real-time</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Tidak Ada Koneksi Internet</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Koneksi internet diperlukan untuk mengunduh Model AI di Perangkat</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Dasar</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Ditingkatkan</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Cepat</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multibahasa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Hanya CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Belum ada layanan streaming cloud yang diatur: teks hanya disajikan di jaringan lokal.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Model yang diunduh:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [di disk: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>TIDAK</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Semua model lokal telah dihapus.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Tidak dapat menghapus: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Mengoptimalkan untuk perangkat (mungkin perlu beberapa menit)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Nama Siaran: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Deskripsi: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Bahasa output: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Mesin: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>tanpa model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Terjemahan+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Aktif</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Unduh</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Gagal</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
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
        <translation>Berpikir...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL halaman web lokal: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Lebih sedikit bahasa</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Lebih banyak bahasa</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Perutean Terjemahan</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Buka halaman Penerjemah di Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Unduh versi terbaru dari </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Jika sudah terpasang, buka URL ini di browser Chrome Anda:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Tidak dapat membuka Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Konfigurasi Siaran</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Pengaturan AI Lanjutan</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Tambah Kosakata (mis. Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Hapus Kosakata</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Buffer Audio Min: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Jeda VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Berbicara:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Tukar Bahasa</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSKRIP LANGSUNG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Hentikan Siaran Cadangan</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Hentikan Siaran</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Mulai Siaran Cadangan</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Mulai Menyiarkan Langsung</translation>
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
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulai Ulang</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Perbesar kode QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Ketuk kode QR untuk memperbesarnya.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Perutean Terjemahan</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Buka halaman Penerjemah di Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Konfigurasi Siaran</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Berbicara dalam:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Tukar Bahasa</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Terjemahkan ke:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Agar fitur ini berfungsi, Anda perlu memberikan izin di pengaturan</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>TRANSKRIP LANGSUNG</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Ketuk transkrip untuk menyalinnya ke papan klip kapan saja.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Transkripsi akan muncul di sini...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Tidak dapat membuka Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Hentikan Siaran Cadangan</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Hentikan Siaran</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Mulai Siaran Cadangan</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Mulai Menyiarkan Langsung</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Halo! Ikuti siaran saya secara real-time di: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Teks berwarna merah adalah teks yang sudah dikonfirmasi dan ditampilkan kepada pengguna.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Ketuk kode QR untuk memperbesarnya.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Ketuk transkrip untuk menyalinnya ke papan klip kapan saja.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Jika tidak ada suara yang terdeteksi, coba mulai ulang aplikasi.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL halaman web lokal: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Untuk mengaktifkan subtitel offline menggunakan URL lokal, hubungkan ke router</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Unduh versi terbaru dari </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Jika sudah terpasang, buka URL ini di browser Chrome Anda:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Transkrip Berhasil Disalin</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>URL Berhasil Disalin</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Pertanyaan dari Peserta</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Lihat Pertanyaan</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Teks ajakan. Mis: `Ajukan pertanyaan`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Jejaring untuk Peserta</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Mulai Ulang Otomatis saat Dibuka</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Peserta Dapat Bertanya</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Mulai Ulang Otomatis</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Anda dapat menggunakan fitur ini agar peserta dapat mengajukan pertanyaan secara real-time selama acara. Jika diaktifkan saat menyiarkan, opsi tambahan akan muncul di menu halaman siaran kustom Anda, tempat pengguna dapat mengajukan pertanyaan dengan nama yang bersifat opsional. Pertanyaan hanya dapat dilihat dengan aman oleh Anda atau penyelenggara, dengan mengetuk tombol &apos;Lihat Pertanyaan&apos;. Nama tombol juga dapat diubah melalui kolom teks menjadi &apos;Permohonan doa&apos; atau &apos;Jawaban kuis&apos;.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Jika Anda sedang menyiarkan subtitel/terjemahan lalu komputer Anda tidak sengaja memulai ulang/mati atau aplikasi mengalami crash, dan opsi ini dicentang, aplikasi akan otomatis mulai mentranskripsi setelah dibuka kembali. Fitur untuk membuka kembali aplikasi secara otomatis hanya tersedia melalui layanan pelanggan kami lewat &apos;Bantuan&apos;.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Terjemahan gagal</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
</TS>
