<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>CloudReply</name>
    <message>
        <source>The server answered with HTTP status %1</source>
        <translation>Máy chủ đã trả lời với trạng thái HTTP %1</translation>
    </message>
</context>
<context>
    <name>ConferenceView</name>
    <message>
        <source>There are no live streams available yet! Try again later. </source>
        <translation>Hiện chưa có luồng phát trực tiếp nào! Vui lòng thử lại sau. </translation>
    </message>
    <message>
        <source>[LIVE]</source>
        <translation>[TRỰC TIẾP]</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>SỰ KIỆN</translation>
    </message>
    <message>
        <source>No stream service is set up, so no streams are listed here. To follow a stream on your local network, open the caption link the organizer shares in a web browser, for example %1</source>
        <translation>Chưa thiết lập dịch vụ phát trực tuyến nên không có buổi phát nào ở đây. Để theo dõi buổi phát trong mạng cục bộ, hãy mở liên kết phụ đề do người tổ chức chia sẻ trong trình duyệt web, ví dụ %1</translation>
    </message>
</context>
<context>
    <name>IntroductionView</name>
    <message>
        <source>By tapping Continue, you agree to our</source>
        <translation>Khi nhấn Tiếp tục, bạn đồng ý với</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Unknown Language</source>
        <translation>Ngôn ngữ không xác định</translation>
    </message>
</context>
<context>
    <name>LiveTranslator</name>
    <message>
        <source>Apertium stops at once under the locale %1, which this computer has not generated. Generate it (sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.</source>
        <translation>Apertium dừng ngay với ngôn ngữ vùng %1, vốn chưa được tạo trên máy tính này. Hãy tạo nó (sudo dpkg-reconfigure locales) hoặc khởi động Sayline với LANG=C.UTF-8.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its checkpoint with the convert-model tool into the folder &quot;%2&quot; in %1, then choose it again.</source>
        <translation>Máy tính này đang ngoại tuyến nên không thể tải mô hình xuống. Để dùng mô hình không cần internet, hãy chuyển đổi checkpoint của nó bằng công cụ convert-model vào thư mục &quot;%2&quot; trong %1, rồi chọn lại.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be downloaded there. Free some space on it, then choose the model again.</source>
        <translation>Ổ đĩa chứa %1 đã đầy nên không thể tải mô hình &quot;%2&quot; xuống đó. Hãy giải phóng bớt dung lượng trên ổ đĩa đó, rồi chọn lại mô hình.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Ổ đĩa chứa %1 đã đầy nên không thể cài mô hình &quot;%2&quot; vào đó: mô hình cần %3 ở đó, còn trống %4. Hãy giải phóng phần chênh lệch trên ổ đĩa đó, rồi chọn lại mô hình.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so the model &quot;%2&quot; cannot be installed there: it needs at least %3 there, and %4 are free. Free the difference on it, then choose the model again.</source>
        <translation>Ổ đĩa chứa %1 đã đầy nên không thể cài mô hình &quot;%2&quot; vào đó: mô hình cần ít nhất %3 ở đó, còn trống %4. Hãy giải phóng phần chênh lệch trên ổ đĩa đó, rồi chọn lại mô hình.</translation>
    </message>
    <message>
        <source>The file %2 of the model &quot;%1&quot; does not fit the model or cannot be read, so the model was refused. Try again later, or choose another accuracy.</source>
        <translation>Tệp %2 của mô hình &quot;%1&quot; không khớp với mô hình hoặc không đọc được nên mô hình đã bị từ chối. Hãy thử lại sau hoặc chọn độ chính xác khác.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; cannot be installed: its folder holds %2, which is not part of the model, but the new model needs that name. Move it out of the folder, then choose the model again.</source>
        <translation>Không thể cài đặt mô hình &quot;%1&quot;: thư mục của nó chứa %2, không thuộc mô hình, nhưng mô hình mới cần tên đó. Hãy chuyển nó ra khỏi thư mục, rồi chọn lại mô hình.</translation>
    </message>
    <message>
        <source>A file of the model &quot;%1&quot; that the model repository sent did not match its listing, so it was refused. Try again later, or choose another accuracy.</source>
        <translation>Một tệp của mô hình &quot;%1&quot; do kho mô hình gửi không khớp với danh sách của nó nên đã bị từ chối. Hãy thử lại sau hoặc chọn độ chính xác khác.</translation>
    </message>
    <message>
        <source>The model &quot;%1&quot; could not be downloaded or loaded. The engine reports:</source>
        <translation>Không thể tải xuống hoặc tải mô hình &quot;%1&quot;. Công cụ báo cáo:</translation>
    </message>
</context>
<context>
    <name>MultilingualStreamView</name>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Xin chào! Theo dõi luồng phát của tôi theo thời gian thực tại: </translation>
    </message>
</context>
<context>
    <name>MyTabView</name>
    <message>
        <source>Events</source>
        <comment>Conference Title</comment>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Info or SettingsView Title</comment>
        <translation>Thông tin</translation>
    </message>
</context>
<context>
    <name>QRCodeView</name>
    <message>
        <source>Image of QR code you can share by tapping to expand</source>
        <translation>Hình ảnh mã QR bạn có thể chia sẻ, nhấn để phóng to</translation>
    </message>
    <message>
        <source>URL points to </source>
        <translation>URL trỏ đến </translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>An Event Organizer</source>
        <translation>Người tổ chức sự kiện</translation>
    </message>
    <message>
        <source>Host and manage streams</source>
        <translation>Tổ chức và quản lý luồng phát</translation>
    </message>
    <message>
        <source>An Attendee</source>
        <translation>Người tham dự</translation>
    </message>
    <message>
        <source>Join an existing stream</source>
        <translation>Tham gia luồng phát hiện có</translation>
    </message>
    <message>
        <source>Change App Language</source>
        <comment>Tip2Title</comment>
        <translation>Đổi ngôn ngữ ứng dụng</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <comment>Tip2Message</comment>
        <translation>Dùng mục này để thay đổi ngôn ngữ của ứng dụng</translation>
    </message>
    <message>
        <source>Orlendo Logo</source>
        <translation>Logo Orlendo</translation>
    </message>
    <message>
        <source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source>
        <translation>Công cụ chép lời, phụ đề &amp; dịch thuật nhanh nhất thế giới</translation>
    </message>
    <message>
        <source>How are you joining today?</source>
        <translation>Hôm nay bạn tham gia với vai trò nào?</translation>
    </message>
    <message>
        <source>Change Speaker Language</source>
        <translation>Đổi ngôn ngữ người nói</translation>
    </message>
    <message>
        <source>Use this to change the language of the app</source>
        <translation>Dùng mục này để thay đổi ngôn ngữ của ứng dụng</translation>
    </message>
    <message>
        <source>Custom Translation Size</source>
        <translation>Kích thước bản dịch tùy chỉnh</translation>
    </message>
    <message>
        <source>Please enter the minimum number of characters that you want translated</source>
        <translation>Vui lòng nhập số ký tự tối thiểu bạn muốn dịch</translation>
    </message>
    <message>
        <source>Minimum Input Translation Length</source>
        <translation>Độ dài đầu vào tối thiểu để dịch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ReachableLanguages</name>
    <message>
        <source>%1 cannot be translated from %2 on this computer.</source>
        <translation>Không thể dịch %1 từ %2 trên máy tính này.</translation>
    </message>
    <message>
        <source>Installed: %1.</source>
        <translation>Đã cài đặt: %1.</translation>
    </message>
    <message>
        <source>To install: %1.</source>
        <translation>Cần cài đặt: %1.</translation>
    </message>
    <message>
        <source>No language pack translates from this language.</source>
        <translation>Không có gói ngôn ngữ nào dịch từ ngôn ngữ này.</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>The reply was too large.</source>
        <translation>Phản hồi quá lớn.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Yêu cầu đã hết thời gian chờ.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Switch Modes</source>
        <translation>Chuyển chế độ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Rate The App</source>
        <translation>Đánh giá ứng dụng</translation>
    </message>
    <message>
        <source>Do you like this app?</source>
        <translation>Bạn có thích ứng dụng này không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Sayline Download Link</source>
        <translation>Liên kết tải xuống Sayline</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>THÔNG TIN</translation>
    </message>
    <message>
        <source>Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free version through here: </source>
        <translation>Chào bạn! Mình đã tải Sayline dành cho Linux và thật sự nghĩ bạn nên thử. Bạn có thể cài đặt phiên bản miễn phí đặc biệt qua đây: </translation>
    </message>
</context>
<context>
    <name>Stream26Pipeline</name>
    <message>
        <source>Microphone access denied.</source>
        <translation>Quyền truy cập micrô bị từ chối.</translation>
    </message>
    <message>
        <source>Downloading language assets...</source>
        <translation>Đang tải xuống tài nguyên ngôn ngữ...</translation>
    </message>
    <message>
        <source>Language not supported on this device.</source>
        <translation>Ngôn ngữ không được hỗ trợ trên thiết bị này.</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Đang nghe...</translation>
    </message>
</context>
<context>
    <name>StreamTip</name>
    <message>
        <source>Captions &amp; Translations without internet?</source>
        <comment>Tip1Title</comment>
        <translation>Phụ đề &amp; bản dịch không cần internet?</translation>
    </message>
    <message>
        <source>Are you looking to display captions on a live projected video? You can tap on the &apos;Info&apos; icon to get the URL and also watch a tutorial video on how to set it up so that your AV setup is completely independent of the internet</source>
        <comment>Tip1Message</comment>
        <translation>Bạn muốn hiển thị phụ đề trên video trình chiếu trực tiếp? Bạn có thể nhấn vào biểu tượng &apos;Thông tin&apos; để lấy URL và xem video hướng dẫn cách thiết lập, giúp hệ thống âm thanh - hình ảnh của bạn hoàn toàn độc lập với internet</translation>
    </message>
</context>
<context>
    <name>StreamToast</name>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Có vẻ như kết nối internet đang ngoại tuyến.</translation>
    </message>
    <message>
        <source>Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Đã nhận cảnh báo bộ nhớ Linux! Hãy đóng các ứng dụng khác, chọn mô hình AI có độ chính xác thấp hơn, dùng thiết bị mạnh hơn hoặc khởi động lại ứng dụng để có hiệu suất tốt hơn. Bạn có thể mở `Giám sát hệ thống` để xem áp lực bộ nhớ mà các ứng dụng khác đang chiếm dụng.</translation>
    </message>
    <message>
        <source>Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or restart the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that other applications are occupying.</source>
        <translation>Bộ nhớ Linux xuống mức cực thấp! Hãy đóng các ứng dụng khác, chọn mô hình AI có độ chính xác thấp hơn, dùng thiết bị mạnh hơn hoặc khởi động lại ứng dụng để có hiệu suất tốt hơn. Bạn có thể mở `Giám sát hệ thống` để xem áp lực bộ nhớ mà các ứng dụng khác đang chiếm dụng.</translation>
    </message>
    <message>
        <source>Microphone access was not granted.</source>
        <translation>Chưa được cấp quyền truy cập micrô.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Không tìm thấy thiết bị đầu vào âm thanh nào.</translation>
    </message>
    <message>
        <source>There was an error with the selected audio device. Go to the previous page and choose a different input, or restart and try again.</source>
        <translation>Đã xảy ra lỗi với thiết bị âm thanh được chọn. Hãy quay lại trang trước và chọn đầu vào khác, hoặc khởi động lại rồi thử lại.</translation>
    </message>
    <message>
        <source>Failed to start recording: </source>
        <translation>Không thể bắt đầu ghi âm: </translation>
    </message>
    <message>
        <source>Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make sure.</source>
        <translation>Chưa được cấp quyền truy cập micrô. Hãy vào phần cài đặt của thiết bị để cấp quyền, hoặc cài đặt lại ứng dụng và nhớ cấp quyền.</translation>
    </message>
    <message>
        <source>Error starting audio engine: </source>
        <translation>Lỗi khi khởi động công cụ âm thanh: </translation>
    </message>
    <message>
        <source>Try to quit the app and come back again. Error: </source>
        <translation>Hãy thử thoát ứng dụng rồi mở lại. Lỗi: </translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Trạng thái HTTP %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Yêu cầu đã hết thời gian chờ.</translation>
    </message>
    <message>
        <source>Recording from %1 ended: %2</source>
        <translation>Việc ghi âm từ %1 đã kết thúc: %2</translation>
    </message>
    <message>
        <source>the default input</source>
        <translation>đầu vào mặc định</translation>
    </message>
    <message>
        <source>Transcription stream threw an error: </source>
        <translation>Lỗi trong luồng phiên âm: </translation>
    </message>
</context>
<context>
    <name>StreamView</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Trường này được điền theo thời gian thực khi giọng nói đang được ghi</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Tốc độ+</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Dừng phát</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Bắt đầu phát trực tiếp</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Dừng chép lời</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Bắt đầu chép lời</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Mẹo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <comment>ShareSheet</comment>
        <translation>Xin chào! Theo dõi luồng phát của tôi theo thời gian thực tại: </translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <comment>speechTip3</comment>
        <translation>Nhấn vào mã QR để phóng to.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <comment>speechTip4</comment>
        <translation>Nhấn vào bản chép lời để sao chép vào bộ nhớ tạm bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <comment>Local IP Address</comment>
        <translation>URL trang web cục bộ:</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <comment>Connect to router</comment>
        <translation>Để bật phụ đề ngoại tuyến qua URL cục bộ, hãy kết nối với bộ định tuyến</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>Đã sao chép URL</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Đã sao chép bản chép lời</translation>
    </message>
    <message>
        <source>This functionality for speech recognition is not available in your language</source>
        <translation>Chức năng nhận dạng giọng nói này không khả dụng cho ngôn ngữ của bạn</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Để dùng chức năng này, bạn cần cấp quyền trong phần cài đặt</translation>
    </message>
    <message>
        <source>Setting up microphone</source>
        <translation>Đang thiết lập micrô</translation>
    </message>
    <message>
        <source>Error comes here for starting the audio listner =</source>
        <translation>Lỗi khi khởi động trình nghe âm thanh =</translation>
    </message>
    <message>
        <source>Recognition is not free right now, Please try again after some time.</source>
        <translation>Hiện không thể dùng tính năng nhận dạng giọng nói, vui lòng thử lại sau ít phút.</translation>
    </message>
    <message>
        <source>Problem in giving the response</source>
        <translation>Đã xảy ra sự cố khi phản hồi</translation>
    </message>
</context>
<context>
    <name>TranscriptView</name>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Trường này được điền theo thời gian thực khi giọng nói đang được ghi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Show Captions</source>
        <translation>Hiện phụ đề</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Stream is not active/live</source>
        <translation>Luồng phát không hoạt động/không trực tiếp</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Welcome to Velmora&apos;s Conference Live Captioning App</source>
        <translation>Chào mừng bạn đến với ứng dụng phụ đề trực tiếp cho hội nghị của Velmora</translation>
    </message>
    <message>
        <source>This app has 3 main functions:</source>
        <translation>Ứng dụng này có 3 chức năng chính:</translation>
    </message>
    <message>
        <source>Conference - Connect with streams in the conference rooms to get the live captions</source>
        <comment>CONFERENCE</comment>
        <translation>Hội nghị - Kết nối với các luồng phát trong phòng hội nghị để xem phụ đề trực tiếp</translation>
    </message>
    <message>
        <source>Speech - Communicate with others at the conference without boundaries</source>
        <comment>Speech</comment>
        <translation>Giọng nói - Giao tiếp với mọi người tại hội nghị không rào cản</translation>
    </message>
    <message>
        <source>Text - VelmoraConf is the only app that can read text loud into your live phone calls, assisted by customizable preset phrases</source>
        <comment>Text</comment>
        <translation>Văn bản - VelmoraConf là ứng dụng duy nhất có thể đọc to văn bản trong cuộc gọi điện thoại trực tiếp, với sự hỗ trợ của các cụm từ soạn sẵn có thể tùy chỉnh</translation>
    </message>
</context>
<context>
    <name>sayline::EngineStreamView</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Văn bản màu đỏ là văn bản đã được xác nhận và hiển thị cho người dùng.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Nhấn vào mã QR để phóng to.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Nhấn vào bản chép lời để sao chép vào bộ nhớ tạm bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Nếu không phát hiện giọng nói, hãy thử khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Để bật phụ đề ngoại tuyến qua URL cục bộ, hãy kết nối với bộ định tuyến</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Mẹo</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fifth Translation</source>
        <translation>Bản dịch thứ năm</translation>
    </message>
    <message>
        <source>Language 5:</source>
        <translation>Ngôn ngữ 5:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>Đã sao chép URL</translation>
    </message>
    <message>
        <source>Invitation Copied Successfully</source>
        <translation>Đã sao chép lời mời</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Dịch sang:</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Bản chép lời</translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Đã sao chép bản chép lời</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Để dùng chức năng này, bạn cần cấp quyền trong phần cài đặt</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Tin nhắn</translation>
    </message>
</context>
<context>
    <name>sayline::FailoverSettingsCard</name>
    <message>
        <source>Primary Device</source>
        <translation>Thiết bị chính</translation>
    </message>
    <message>
        <source>Backup Device</source>
        <translation>Thiết bị dự phòng</translation>
    </message>
    <message>
        <source>This Device&apos;s Role</source>
        <translation>Vai trò của thiết bị này</translation>
    </message>
    <message>
        <source>Max Retries: </source>
        <translation>Số lần thử lại tối đa: </translation>
    </message>
    <message>
        <source>Notification Email:</source>
        <translation>Email nhận thông báo:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Không bắt buộc</translation>
    </message>
    <message>
        <source>Backup IP Address:</source>
        <translation>Địa chỉ IP dự phòng:</translation>
    </message>
    <message>
        <source>Required. Eg: 10.0.11.224</source>
        <translation>Bắt buộc. Vd: 10.0.11.224</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Kiểm tra kết nối</translation>
    </message>
    <message>
        <source>Connection failed. Please ensure both devices are on the same Wi-Fi network, the backup device has local network sharing enabled, and both are running the same app version.</source>
        <translation>Kết nối thất bại. Hãy đảm bảo cả hai thiết bị dùng cùng một mạng Wi-Fi, thiết bị dự phòng đã bật chia sẻ mạng cục bộ và cả hai đang chạy cùng phiên bản ứng dụng.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Đang kiểm tra</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Chưa kiểm tra</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>Backup Redundancy</source>
        <translation>Dự phòng</translation>
    </message>
    <message>
        <source>This feature can be used to enable failover redundancy during live events so that when the captions or translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you might need to go to Settings -&gt; Privacy &amp; Security -&gt; Local Network -&gt; Allow for the Video mixing app (like OBS). Once accepted you will have to restart your video mixing app.</source>
        <translation>Tính năng này giúp bật dự phòng chuyển đổi khi gặp sự cố trong các sự kiện trực tiếp: khi phụ đề hoặc bản dịch đang hiển thị mà máy tính bị lỗi hoặc treo, luồng phụ đề sẽ tự động chuyển sang dùng phụ đề và bản dịch từ máy tính dự phòng bạn đã chỉ định. Hãy thử trước tính năng này trên các thiết bị bạn sẽ dùng trong sự kiện, với cùng một bộ định tuyến. Nếu bạn dùng máy Mac để trộn video, có thể bạn cần vào Cài đặt -&gt; Quyền riêng tư &amp; Bảo mật -&gt; Mạng cục bộ -&gt; Cho phép ứng dụng trộn video (như OBS). Sau khi cho phép, bạn sẽ cần khởi động lại ứng dụng trộn video.</translation>
    </message>
    <message>
        <source>Backup Failover Redundancy</source>
        <translation>Dự phòng chuyển đổi khi gặp sự cố</translation>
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
        <translation>Cảm ơn bạn đã dùng thử Orlendo cho sự kiện của mình!</translation>
    </message>
    <message>
        <source>Need a hand? Email us or call us, or open the customer portal to chat with our team live.</source>
        <translation>Cần hỗ trợ? Hãy gửi email hoặc gọi cho chúng tôi, hoặc mở cổng khách hàng để trò chuyện trực tiếp với đội ngũ của chúng tôi.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Call Now</source>
        <translation>Gọi ngay</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Cổng khách hàng</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackState</name>
    <message>
        <source>Second Translation</source>
        <translation>Bản dịch thứ hai</translation>
    </message>
    <message>
        <source>Third Translation</source>
        <translation>Bản dịch thứ ba</translation>
    </message>
    <message>
        <source>Fourth Translation</source>
        <translation>Bản dịch thứ tư</translation>
    </message>
    <message>
        <source>Language 2:</source>
        <translation>Ngôn ngữ 2:</translation>
    </message>
    <message>
        <source>Language 3:</source>
        <translation>Ngôn ngữ 3:</translation>
    </message>
    <message>
        <source>Language 4:</source>
        <translation>Ngôn ngữ 4:</translation>
    </message>
</context>
<context>
    <name>sayline::LanguagePackView</name>
    <message>
        <source>✅Active</source>
        <translation>✅Đang hoạt động</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Tải xuống</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Thất bại</translation>
    </message>
</context>
<context>
    <name>sayline::LocalServerSubView</name>
    <message>
        <source>Organizers only: these links carry the control key. Do not share them with the audience.</source>
        <translation>Chỉ dành cho ban tổ chức: các liên kết này chứa khóa điều khiển. Đừng chia sẻ chúng với khán giả.</translation>
    </message>
    <message>
        <source>Copy control link</source>
        <translation>Sao chép liên kết điều khiển</translation>
    </message>
    <message>
        <source>Copy assistant link</source>
        <translation>Sao chép liên kết trợ lý</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network: port %1 is used by another program. Close that program, then open this screen again.</source>
        <translation>Phụ đề không được chia sẻ trên mạng cục bộ: cổng %1 đang được một chương trình khác sử dụng. Hãy đóng chương trình đó, rồi mở lại màn hình này.</translation>
    </message>
    <message>
        <source>Link Copied Successfully</source>
        <translation>Đã sao chép liên kết</translation>
    </message>
    <message>
        <source>Captions are not shared on the local network from this window: this app&apos;s other window already shares its captions on port %1. Leave the stream screen there, then open this screen again.</source>
        <translation>Phụ đề của cửa sổ này không được chia sẻ trên mạng cục bộ: cửa sổ khác của ứng dụng này đã chia sẻ phụ đề của nó trên cổng %1. Hãy rời màn hình phát trực tiếp ở đó, rồi mở lại màn hình này.</translation>
    </message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Cửa sổ mới</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>T&amp;rợ giúp</translation>
    </message>
</context>
<context>
    <name>sayline::MultilingualStreamView</name>
    <message>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Local webpage url:</source>
        <translation>URL trang web cục bộ:</translation>
    </message>
    <message>
        <source>Use the buttons below to change the number of languages to translate to</source>
        <translation>Dùng các nút bên dưới để thay đổi số ngôn ngữ cần dịch</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>Enable Questions for Attendees </source>
        <translation>Bật câu hỏi cho người tham dự </translation>
    </message>
    <message>
        <source> View Questions</source>
        <translation> Xem câu hỏi</translation>
    </message>
    <message>
        <source>Custom Question Prompt. Eg: `Ask a question`: </source>
        <translation>Lời nhắc câu hỏi tùy chỉnh. Vd: `Đặt câu hỏi`: </translation>
    </message>
    <message>
        <source>Enable Networking for Attendees </source>
        <translation>Bật kết nối mạng lưới cho người tham dự </translation>
    </message>
    <message>
        <source>Add: </source>
        <translation>Thêm: </translation>
    </message>
    <message>
        <source>Custom Vocabulary. Eg: `Joren Adlett`: </source>
        <translation>Từ vựng tùy chỉnh. Vd: `Joren Adlett`: </translation>
    </message>
    <message>
        <source>Remove: </source>
        <translation>Xóa: </translation>
    </message>
    <message>
        <source>Words you don&apos;t want. Eg: `Any profanity`: </source>
        <translation>Các từ bạn không muốn. Vd: `Mọi từ tục tĩu`: </translation>
    </message>
    <message>
        <source>Encoder Compute (requires page restart):</source>
        <translation>Tính toán bộ mã hóa (cần tải lại trang):</translation>
    </message>
    <message>
        <source>Decoder Compute (requires page restart)</source>
        <translation>Tính toán bộ giải mã (cần tải lại trang)</translation>
    </message>
    <message>
        <source>Start streaming immediately when app launches </source>
        <translation>Bắt đầu phát ngay khi mở ứng dụng </translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Ngôn ngữ nói:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Hoán đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>This button swaps input and output languages</source>
        <translation>Nút này hoán đổi ngôn ngữ đầu vào và đầu ra</translation>
    </message>
    <message>
        <source>This field populates in real time when the voice is being recorded</source>
        <translation>Trường này được điền theo thời gian thực khi giọng nói đang được ghi</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Dừng phát</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Bắt đầu phát trực tiếp</translation>
    </message>
    <message>
        <source>Stop Transcribing</source>
        <translation>Dừng chép lời</translation>
    </message>
    <message>
        <source>Start Transcribing</source>
        <translation>Bắt đầu chép lời</translation>
    </message>
    <message>
        <source>Decrease the number of simultaneous language translation to </source>
        <translation>Giảm số ngôn ngữ dịch đồng thời xuống </translation>
    </message>
    <message>
        <source>Increase the number of simultaneous language translation to </source>
        <translation>Tăng số ngôn ngữ dịch đồng thời lên </translation>
    </message>
    <message>
        <source>Minimum seconds of audio required for transcription: </source>
        <translation>Số giây âm thanh tối thiểu cần để chép lời: </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>Max characters in eagerResults, confirmedWords &amp; unconfirmedSegments: </source>
        <translation>Số ký tự tối đa trong eagerResults, confirmedWords &amp; unconfirmedSegments: </translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Ký tự</translation>
    </message>
    <message>
        <source>VAD buffer check sleep: </source>
        <translation>Thời gian ngủ khi kiểm tra bộ đệm VAD: </translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Mili giây</translation>
    </message>
    <message>
        <source>Count of retries for chunk transcription failures (requires page restart to reflect changes): </source>
        <translation>Số lần thử lại khi chép lời đoạn âm thanh thất bại (cần khởi động lại trang để áp dụng thay đổi): </translation>
    </message>
    <message>
        <source>times</source>
        <translation>lần</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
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
        <translation>Chỉ CPU</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16Screen</name>
    <message>
        <source>ORGANIZER</source>
        <translation>NGƯỜI TỔ CHỨC</translation>
    </message>
    <message>
        <source>Create a new stream</source>
        <translation>Tạo luồng phát mới</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Thiết bị đầu vào:</translation>
    </message>
    <message>
        <source>The application cannot find any audio input devices. Please connect a mic and restart the application.</source>
        <translation>Ứng dụng không tìm thấy thiết bị đầu vào âm thanh nào. Vui lòng kết nối micrô và khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Generate Stream Name</source>
        <translation>Tạo tên luồng phát</translation>
    </message>
    <message>
        <source>Stream Name:</source>
        <translation>Tên luồng phát:</translation>
    </message>
    <message>
        <source>On-Device AI Transcriber</source>
        <translation>Trình chép lời AI trên thiết bị</translation>
    </message>
    <message>
        <source>🧠 Use On-Device AI</source>
        <translation>🧠 Dùng AI trên thiết bị</translation>
    </message>
    <message>
        <source>Available Space: %1
500 MB needed, 2GB recommended</source>
        <translation>Dung lượng trống: %1
Cần 500 MB, khuyến nghị 2 GB</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Độ chính xác:</translation>
    </message>
    <message>
        <source>Accuracy Selection Guide</source>
        <translation>Hướng dẫn chọn độ chính xác</translation>
    </message>
    <message>
        <source>Custom Model</source>
        <translation>Mô hình tùy chỉnh</translation>
    </message>
    <message>
        <source>🌐 Ultra Fast Chrome Translations</source>
        <translation>🌐 Dịch siêu nhanh bằng Chrome</translation>
    </message>
    <message>
        <source>Advanced Compute Settings</source>
        <translation>Cài đặt tính toán nâng cao</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Bộ mã hóa</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Bộ giải mã</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>View Downloaded Models</source>
        <translation>Xem các mô hình đã tải xuống</translation>
    </message>
    <message>
        <source>Delete All Models</source>
        <translation>Xóa tất cả mô hình</translation>
    </message>
    <message>
        <source>Device incompatible with this model. Try a lower accuracy.</source>
        <translation>Thiết bị không tương thích với mô hình này. Hãy thử độ chính xác thấp hơn.</translation>
    </message>
    <message>
        <source>Download AI Transcriber</source>
        <translation>Tải xuống trình chép lời AI</translation>
    </message>
    <message>
        <source>Wi-Fi connection is highly recommended</source>
        <translation>Rất nên dùng kết nối Wi-Fi</translation>
    </message>
    <message>
        <source>Event Description (Optional)</source>
        <translation>Mô tả sự kiện (không bắt buộc)</translation>
    </message>
    <message>
        <source>e.g. &apos;Keynote by Corvane Pellinor&apos;</source>
        <translation>vd: &apos;Bài phát biểu chính của Corvane Pellinor&apos;</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Dịch sang:</translation>
    </message>
    <message>
        <source>Start Live Stream</source>
        <translation>Bắt đầu luồng phát trực tiếp</translation>
    </message>
    <message>
        <source>Need MacOS 26 or iOS 26 for this feature to work</source>
        <translation>Cần macOS 26 hoặc iOS 26 để dùng tính năng này</translation>
    </message>
    <message>
        <source>Start Stream</source>
        <translation>Bắt đầu phát</translation>
    </message>
    <message>
        <source>Switch Modes</source>
        <translation>Chuyển chế độ</translation>
    </message>
    <message>
        <source>⚡ Basic: Quick download, tiny size
⚖️ Standard: Size, speed &amp; accuracy
🚀 Enhanced: Accuracy with accents
🌎 Multilingual: Switch languages in realtime</source>
        <translation>⚡ Cơ bản: Tải nhanh, dung lượng rất nhỏ
⚖️ Tiêu chuẩn: Cân bằng kích thước, tốc độ &amp; độ chính xác
🚀 Nâng cao: Chính xác với nhiều giọng địa phương
🌎 Đa ngôn ngữ: Chuyển ngôn ngữ theo thời gian thực</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Không có kết nối internet</translation>
    </message>
    <message>
        <source>Internet connection is required to download On-Device AI Model</source>
        <translation>Cần có kết nối internet để tải xuống mô hình AI trên thiết bị</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Cơ bản</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Nhanh</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Đa ngôn ngữ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>CPU Only</source>
        <translation>Chỉ CPU</translation>
    </message>
    <message>
        <source>No cloud stream service is set up: captions are served on the local network only.</source>
        <translation>Chưa thiết lập dịch vụ phát trực tuyến đám mây: phụ đề chỉ được cung cấp trong mạng cục bộ.</translation>
    </message>
</context>
<context>
    <name>sayline::Organizer16View</name>
    <message>
        <source>Downloaded models:
</source>
        <translation>Các mô hình đã tải xuống:
</translation>
    </message>
    <message>
        <source>- %1 [on disk: %2]
</source>
        <translation>- %1 [trên ổ đĩa: %2]
</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>CÓ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>KHÔNG</translation>
    </message>
    <message>
        <source>All local models deleted.</source>
        <translation>Đã xóa tất cả mô hình cục bộ.</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Không thể xóa: %1</translation>
    </message>
    <message>
        <source>Specializing for device (may take minutes)...</source>
        <translation>Đang tối ưu hóa cho thiết bị (có thể mất vài phút)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
</context>
<context>
    <name>sayline::PendingStreamView</name>
    <message>
        <source>%1 is not available in this version yet.</source>
        <translation>%1 chưa khả dụng trong phiên bản này.</translation>
    </message>
    <message>
        <source>Stream Name: %1</source>
        <translation>Tên luồng phát: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Mô tả: %1</translation>
    </message>
    <message>
        <source>Output language: %1</source>
        <translation>Ngôn ngữ đầu ra: %1</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Công cụ: %1</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>không có mô hình</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>sayline::PrepareTranslationView</name>
    <message>
        <source>⚡️Translation+</source>
        <translation>⚡️Dịch+</translation>
    </message>
    <message>
        <source>✅Active</source>
        <translation>✅Đang hoạt động</translation>
    </message>
    <message>
        <source>💾Download</source>
        <translation>💾Tải xuống</translation>
    </message>
    <message>
        <source>❌Failed</source>
        <translation>❌Thất bại</translation>
    </message>
</context>
<context>
    <name>sayline::SaylineApp</name>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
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
        <translation>Đang suy nghĩ...</translation>
    </message>
</context>
<context>
    <name>sayline::Stream16View</name>
    <message>
        <source>Tips</source>
        <translation>Mẹo</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL trang web cục bộ: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer languages</source>
        <translation>Ít ngôn ngữ hơn</translation>
    </message>
    <message>
        <source>More languages</source>
        <translation>Thêm ngôn ngữ</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Định tuyến bản dịch</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Mở trang dịch trong Chrome</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Tải phiên bản mới nhất từ </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Nếu bạn đã cài đặt, hãy truy cập URL này trong trình duyệt Chrome:  </translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Không thể mở Google Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Cấu hình luồng phát</translation>
    </message>
    <message>
        <source>Advanced AI Settings</source>
        <translation>Cài đặt AI nâng cao</translation>
    </message>
    <message>
        <source>Add Vocab (e.g. Joren)</source>
        <translation>Thêm từ vựng (vd: Joren)</translation>
    </message>
    <message>
        <source>Remove Vocab</source>
        <translation>Xóa từ vựng</translation>
    </message>
    <message>
        <source>Min Audio Buffer: </source>
        <translation>Bộ đệm âm thanh tối thiểu: </translation>
    </message>
    <message>
        <source>VAD Sleep: </source>
        <translation>Ngủ VAD: </translation>
    </message>
    <message>
        <source>Speaking:</source>
        <translation>Đang nói:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Hoán đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>BẢN CHÉP LỜI TRỰC TIẾP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Dừng phát dự phòng</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Dừng phát</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Bắt đầu phát dự phòng</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Bắt đầu phát trực tiếp</translation>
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
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Mẹo</translation>
    </message>
    <message>
        <source>Expand QR code</source>
        <translation>Phóng to mã QR</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Nhấn vào mã QR để phóng to.</translation>
    </message>
    <message>
        <source>Translation Routing</source>
        <translation>Định tuyến bản dịch</translation>
    </message>
    <message>
        <source>💨 Open Translator page in Chrome</source>
        <translation>💨 Mở trang dịch trong Chrome</translation>
    </message>
    <message>
        <source>Stream Configuration</source>
        <translation>Cấu hình luồng phát</translation>
    </message>
    <message>
        <source>Speaking in:</source>
        <translation>Ngôn ngữ nói:</translation>
    </message>
    <message>
        <source>Swap Languages</source>
        <translation>Hoán đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Dịch sang:</translation>
    </message>
    <message>
        <source>For this functionality to work, you need to provide permission in your settings</source>
        <translation>Để dùng chức năng này, bạn cần cấp quyền trong phần cài đặt</translation>
    </message>
    <message>
        <source>LIVE TRANSCRIPT</source>
        <translation>BẢN CHÉP LỜI TRỰC TIẾP</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Nhấn vào bản chép lời để sao chép vào bộ nhớ tạm bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Transcription will appear here...</source>
        <translation>Bản chép lời sẽ hiển thị tại đây...</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>Could not open Google Chrome</source>
        <translation>Không thể mở Google Chrome</translation>
    </message>
</context>
<context>
    <name>sayline::Stream26ViewState</name>
    <message>
        <source>Stop Backup Streaming</source>
        <translation>Dừng phát dự phòng</translation>
    </message>
    <message>
        <source>Stop Streaming</source>
        <translation>Dừng phát</translation>
    </message>
    <message>
        <source>Start Backup Streaming</source>
        <translation>Bắt đầu phát dự phòng</translation>
    </message>
    <message>
        <source>Start Live Streaming</source>
        <translation>Bắt đầu phát trực tiếp</translation>
    </message>
    <message>
        <source>Hi! Follow along my stream in real-time at: </source>
        <translation>Xin chào! Theo dõi luồng phát của tôi theo thời gian thực tại: </translation>
    </message>
    <message>
        <source>Text in red is the confirmed text that is displayed to users.</source>
        <translation>Văn bản màu đỏ là văn bản đã được xác nhận và hiển thị cho người dùng.</translation>
    </message>
    <message>
        <source>Tap on the QR code to expand it.</source>
        <translation>Nhấn vào mã QR để phóng to.</translation>
    </message>
    <message>
        <source>Tap on the transcript to copy it to your clipboard at any time.</source>
        <translation>Nhấn vào bản chép lời để sao chép vào bộ nhớ tạm bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>If there is no speech detected, try to restart the app.</source>
        <translation>Nếu không phát hiện giọng nói, hãy thử khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>Local webpage url: </source>
        <translation>URL trang web cục bộ: </translation>
    </message>
    <message>
        <source>To enable offline captions using a local url, connect to a router</source>
        <translation>Để bật phụ đề ngoại tuyến qua URL cục bộ, hãy kết nối với bộ định tuyến</translation>
    </message>
    <message>
        <source>Download the latest version from </source>
        <translation>Tải phiên bản mới nhất từ </translation>
    </message>
    <message>
        <source>. If you already have it installed, go to this URL in your Chrome browser:  </source>
        <translation>. Nếu bạn đã cài đặt, hãy truy cập URL này trong trình duyệt Chrome:  </translation>
    </message>
    <message>
        <source>Transcript Copied Successfully</source>
        <translation>Đã sao chép bản chép lời</translation>
    </message>
    <message>
        <source>URL Copied Successfully</source>
        <translation>Đã sao chép URL</translation>
    </message>
</context>
<context>
    <name>sayline::StreamOptionRows</name>
    <message>
        <source>Questions for Attendees</source>
        <translation>Câu hỏi từ người tham dự</translation>
    </message>
    <message>
        <source>View Questions</source>
        <translation>Xem câu hỏi</translation>
    </message>
    <message>
        <source>Prompt. Eg: `Ask a question`</source>
        <translation>Lời nhắc. Vd: `Đặt câu hỏi`</translation>
    </message>
    <message>
        <source>Networking for Attendees</source>
        <translation>Kết nối mạng lưới cho người tham dự</translation>
    </message>
    <message>
        <source>Auto-Restart on Launch</source>
        <translation>Tự động khởi động lại khi mở ứng dụng</translation>
    </message>
    <message>
        <source>Attendees Can Ask Questions</source>
        <translation>Người tham dự có thể đặt câu hỏi</translation>
    </message>
    <message>
        <source>Auto Restart</source>
        <translation>Tự động khởi động lại</translation>
    </message>
    <message>
        <source>You can use this functionality to enable the ability for attendees to ask questions in real-time during the event. Enabling this while streaming displays an additional option in the menu of the your customized stream page where users can ask a question with their name optional. The questions can be viewed securely only by you or the organizer, by tapping on the &apos;View Questions&apos; button. The button can also be renamed using the text field to &apos;Request a prayer&apos; or &apos;Trivia responses&apos;.</source>
        <translation>Bạn có thể dùng chức năng này để cho phép người tham dự đặt câu hỏi theo thời gian thực trong sự kiện. Khi bật trong lúc phát, một tùy chọn bổ sung sẽ hiển thị trong menu của trang luồng phát tùy chỉnh, nơi người dùng có thể đặt câu hỏi, không bắt buộc ghi tên. Chỉ bạn hoặc người tổ chức mới có thể xem các câu hỏi một cách bảo mật bằng cách nhấn nút &apos;Xem câu hỏi&apos;. Bạn cũng có thể đổi tên nút bằng trường văn bản thành &apos;Xin cầu nguyện&apos; hoặc &apos;Câu trả lời đố vui&apos;.</translation>
    </message>
    <message>
        <source>If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the app crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. The functionality to reopen the app automatically is only available through our customer service through &apos;Help&apos;.</source>
        <translation>Nếu bạn đang phát phụ đề/bản dịch mà máy tính vô tình khởi động lại/tắt hoặc ứng dụng gặp sự cố, và tùy chọn này đang được bật, ứng dụng sẽ tự động bắt đầu chép lời khi được mở lại. Chức năng tự động mở lại ứng dụng chỉ có thông qua bộ phận chăm sóc khách hàng của chúng tôi tại mục &apos;Trợ giúp&apos;.</translation>
    </message>
</context>
<context>
    <name>sayline::StreamViewTranslationRow</name>
    <message>
        <source>❌Translation failed</source>
        <translation>❌Dịch thất bại</translation>
    </message>
</context>
<context>
    <name>sayline::Tip17SubView</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
</TS>
