/*
 * Builds the stream screen's widgets once and from then on only updates them from the
 * StreamViewState. Recording, copy, QR and speed actions go to the state, and its change signals
 * come back to refresh(), or to the lighter refreshTexts() where only the transcript or a message
 * is new. The constructor makes the widgets before it connects those signals, then calls
 * retranslate(), which sets the fixed texts and ends in refresh(); so neither refresh has to test
 * the labels and buttons for null. The QR codes and the transcript are no buttons, so their clicks
 * and keys come through eventFilter().
 */
#include "Sayline/SystemSpeech/StreamView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/CardColumn.h"
#include "Sayline/Common/ScreenAlert.h"
#include "Sayline/Common/StreamButtonStyle.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"

namespace sayline {
namespace {

// Tints the stop symbol in refresh() while recording; the idle symbol takes the secondary colour.
const QColor kRecordingRed(234, 51, 60);

// A message line in the screen's secondary colour.
QLabel* messageLine(QWidget* parent) {
  // Serves the error, the banner and the copy status, which have no text until a refresh sets it
  // and decides whether the line shows.
  auto* label = new QLabel(parent);
  label->setFont(avenir(16));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setContentsMargins(8, 8, 8, 8);
  paintText(label, AppColors::secondaryColor());  // dark: the screen is light in every theme
  return label;
}

// A symbol button of the expanded QR section, with visible focus; its name comes with the texts.
QToolButton* symbolButton(const QString& symbol, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setIcon(SymbolIcon::icon(symbol, AppColors::secondaryColor(), 40));
  button->setIconSize(QSize(40, 40));
  button->setAutoRaise(true);
  // A QToolButton takes focus by Tab alone by default; this adds focus by click.
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// A button with only an icon has no text to read out or to see, so the same words go to screen
// readers and to the tooltip. retranslate() calls this again after a language change.
void name(QToolButton* button, const QString& text) {
  button->setAccessibleName(text);
  button->setToolTip(text);
}

// The light card fill the other stream screens use.
const QColor kCardFill(242, 243, 246, 240);
// Room above and below the opened QR code, its quiet zone on screen.
constexpr int kQRCodeMargin = 16;

}  // namespace

// Pure red reads at 3.4:1 on the light card; this one at 5:1.
QColor StreamView::shortRunRed() { return QColor(0xCC, 0x00, 0x00); }

StreamView::StreamView(StreamViewState& state, LocalServer* server, std::function<void()> leave, QWidget* parent)
    : QWidget(parent), state_(state), leave_(std::move(leave)) {
  // The brand gradient of the other stream screens.
  setObjectName(QStringLiteral("streamView"));
  // A QWidget subclass does not paint a style sheet background without this attribute. The sheet
  // below selects by object name, so the gradient stays off the child widgets.
  setAttribute(Qt::WA_StyledBackground);
  // Light in every theme, and its texts dark: a desktop's palette is no
  // guide to what the gradient shows.
  setStyleSheet(QStringLiteral("QWidget#streamView { background: qlineargradient(x1:1, y1:0, x2:0, y2:1, stop:0 %1,"
                               " stop:1 %2); }")
                    .arg(hex(AppColors::brandGradientLight()), hex(AppColors::brandColor())));
  // Set before the rows are built, because buildExpandedSection() paints the speed check box with
  // it.
  onGradient_ = AppColors::secondaryColor();
  auto* outer = new QVBoxLayout(this);

  // Top bar: the way back, the stream name, "Restart" or "Info".
  auto* bar = new QHBoxLayout();
  // Without a leave function back_ stays null, which is why retranslate() and changeEvent() test
  // it, and the empty function is never called.
  if (leave_) {
    back_ = new QToolButton(this);
    back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    StreamButtonStyle::toolbar(back_, QStringLiteral("chevron.left"), onGradient_);
    connect(back_, &QToolButton::clicked, this, [this] { leave_(); });
    bar->addWidget(back_);
  }
  auto* title = new QLabel(state_.streamName(), this);
  title->setFont(avenir(20, QFont::Bold));
  paintText(title, onGradient_);
  bar->addWidget(title, 1, Qt::AlignCenter);
  toolbarButton_ = new QToolButton(this);
  toolbarButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The action is chosen at the click by the same isStreamOn() test that refresh() uses for the
  // label, so "Restart" restarts and "Info" opens the tips.
  connect(toolbarButton_, &QToolButton::clicked, this, [this] {
    if (state_.isStreamOn())
      state_.idleRestart();
    else
      showTips();
  });
  bar->addWidget(toolbarButton_);
  outer->addLayout(bar);

  // Under the top bar the column scrolls: at the main window's smallest size
  // it is taller than the window, and squeezed into it, it cut the large QR
  // code and the notes of the translation rows.
  const CardColumn page = newCardColumn(this, QStringLiteral("streamViewColumn"));
  QVBoxLayout* layout = page.layout;
  // Kept so that setTranslationRow() can insert into the column after construction.
  layout_ = layout;
  layout->setAlignment(Qt::AlignHCenter);

  // Without a server panel_ stays null, and showTips() then adds no organizer links.
  if (server) {
    panel_ = new LocalServerSubView(*server, this);
    layout->addWidget(panel_);
  }
  layout->addWidget(buildControlRow(), 0, Qt::AlignHCenter);
  // The count is the index the next item will get, so this marks the place right after the control
  // row. In a column that starts empty that is 2 with the server panel and 1 without it. A
  // translation row inserted there later pushes the QR section down.
  translationRowIndex_ = layout->count();
  layout->addWidget(buildExpandedSection(), 0, Qt::AlignHCenter);

  error_ = messageLine(this);
  layout->addWidget(error_);

  // The transcript card: earlier runs and the current one, tap to copy.
  area_ = new QScrollArea(this);
  // The label follows the viewport's width, so its word wrap has a width to wrap to and long text
  // scrolls downwards.
  area_->setWidgetResizable(true);
  area_->setFrameShape(QFrame::NoFrame);
  // The transcript in it is the focus stop (a tap or Space copies it).
  area_->setFocusPolicy(Qt::NoFocus);
  // A light card, as on the other stream screens, not a bare grey box.
  area_->setObjectName(QStringLiteral("transcriptCard"));
  area_->setStyleSheet(QStringLiteral("QScrollArea#transcriptCard { background: %1; border: 1px solid %2;"
                                      " border-radius: 10px; }"
                                      " QScrollArea#transcriptCard > QWidget > QWidget { background: transparent; }")
                           .arg(hex(kCardFill), hex(AppColors::secondaryColor())));
  // Otherwise the viewport could fill itself with the palette's colour over the card's light
  // background.
  area_->viewport()->setAutoFillBackground(false);
  transcript_ = new QLabel(area_);
  transcript_->setWordWrap(true);
  transcript_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  transcript_->setContentsMargins(10, 10, 10, 10);
  transcript_->setFont(avenir(static_cast<int>(state_.fontSize())));
  // A QLabel takes no focus by default; without this the keyboard could not reach the transcript,
  // and eventFilter() would see no Space or Return from it.
  transcript_->setFocusPolicy(Qt::StrongFocus);
  transcript_->setCursor(Qt::PointingHandCursor);  // a tap (or Space) copies it
  transcript_->installEventFilter(this);
  area_->setWidget(transcript_);
  // Of the items added here only the card has a stretch factor, so spare height in the column goes
  // to it.
  layout->addWidget(area_, 1);

  banner_ = messageLine(this);
  layout->addWidget(banner_);
  copyStatus_ = messageLine(this);
  layout->addWidget(copyStatus_);
  page.scroll->setWidget(page.content);
  outer->addWidget(page.scroll, 1);

  // These four can change buttons, QR addresses or what is visible, so they run the full refresh;
  // the three after them concern texts alone.
  connect(&state_, &StreamViewState::recordingChanged, this, &StreamView::refresh);
  connect(&state_, &StreamViewState::optionsChanged, this, &StreamView::refresh);
  connect(&state_, &StreamViewState::errorMessageChanged, this, &StreamView::refresh);
  connect(&state_, &StreamViewState::localUrlChanged, this, &StreamView::refresh);
  connect(&state_, &StreamViewState::textsChanged, this, &StreamView::refreshTexts);
  connect(&state_, &StreamViewState::successMessageChanged, this, &StreamView::refreshTexts);
  connect(&state_, &StreamViewState::copySuccessfulChanged, this, &StreamView::refreshTexts);
  // The state decides when the transcript jumps to its end; refreshTexts() itself sets no scroll
  // position.
  connect(&state_, &StreamViewState::scrollToBottomRequested, this,
          [this] { area_->verticalScrollBar()->setValue(area_->verticalScrollBar()->maximum()); });
  // Comes last because it writes to widgets made above and ends with the first refresh().
  retranslate();
}

// Sets the texts that depend on the language alone, then leaves those that also depend on the
// state to refresh().
void StreamView::retranslate() {
  if (back_) back_->setText(QCoreApplication::translate("StreamView", "Back"));
  name(share_, QCoreApplication::translate("StreamView", "Share"));
  name(copy_, QCoreApplication::translate("StreamView", "Copy"));
  name(cancel_, QCoreApplication::translate("StreamView", "Cancel"));
  // The emoji stays outside the translated text, so the catalogue key is just "Speed+".
  speed_->setText(QStringLiteral("💨") + QCoreApplication::translate("StreamView", "Speed+"));
  transcript_->setAccessibleDescription(
      QCoreApplication::translate("StreamView", "This field populates in real time when the voice is being recorded"));
  refresh();
}

// A LanguageChange sets all texts again, while a new layout direction only needs the back symbol
// mirrored. The base class still gets every event for Qt's own handling.
void StreamView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  if (event->type() == QEvent::LayoutDirectionChange && back_) StreamButtonStyle::mirrorBack(back_);
  QWidget::changeEvent(event);
}

// Makes the start/stop button and the small QR code; the button's words and symbol, and whether
// the code shows, are left to refresh().
QWidget* StreamView::buildControlRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setAlignment(Qt::AlignTop);

  // Text above image, as one button.
  startStop_ = new QPushButton(row);
  startStop_->setFlat(true);
  startStop_->setFocusPolicy(Qt::StrongFocus);
  startStop_->setCursor(Qt::PointingHandCursor);
  startStop_->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-radius: 16px; border: 3px solid transparent; }")
                                .arg(hex(kCardFill)));
  auto* inside = new QVBoxLayout(startStop_);
  inside->setContentsMargins(20, 10, 20, 6);
  startStopText_ = new QLabel(startStop_);
  startStopText_->setFont(avenir(24));
  startStopText_->setAlignment(Qt::AlignCenter);
  paintText(startStopText_, AppColors::secondaryColor());
  startStopImage_ = new QLabel(startStop_);
  startStopImage_->setAlignment(Qt::AlignCenter);
  for (QLabel* label : {startStopText_, startStopImage_}) {
    // Makes a click on either label land on the button beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    inside->addWidget(label);
  }
  // Nothing on the button changes here; its text and symbol follow when refresh() next runs.
  connect(startStop_, &QPushButton::clicked, this, [this] { state_.toggleRecording(); });
  layout->addWidget(startStop_);

  smallQR_ = new QRCodeView(state_.qrCodeAddress(), 40, row);
  smallQR_->setCursor(Qt::PointingHandCursor);
  smallQR_->setFocusPolicy(Qt::StrongFocus);
  // The filter turns a click or key press on the code into a request to open the large one.
  smallQR_->installEventFilter(this);
  layout->addWidget(smallQR_, 0, Qt::AlignTop);
  return row;
}

// Builds the section around the large code and sets expanded_, which refresh() shows in place of
// the small code.
QWidget* StreamView::buildExpandedSection() {
  expanded_ = new QWidget(this);
  auto* layout = new QHBoxLayout(expanded_);
  auto* left = new QVBoxLayout();
  share_ = symbolButton(QStringLiteral("square.and.arrow.up.circle"), expanded_);
  copy_ = symbolButton(QStringLiteral("doc.on.doc"), expanded_);
  connect(share_, &QToolButton::clicked, this, &StreamView::showShareSheet);
  connect(copy_, &QToolButton::clicked, this, [this] { state_.copyStreamURL(); });
  left->addWidget(share_);
  left->addWidget(copy_);
  layout->addLayout(left);

  largeQR_ = new QRCodeView(state_.qrCodeAddress(), 250, expanded_);
  largeQR_->setCursor(Qt::PointingHandCursor);
  largeQR_->setFocusPolicy(Qt::StrongFocus);
  largeQR_->installEventFilter(this);
  layout->addWidget(largeQR_);

  auto* right = new QVBoxLayout();
  cancel_ = symbolButton(QStringLiteral("xmark.circle"), expanded_);
  // Tells the state only; the section itself is hidden by the next refresh().
  connect(cancel_, &QToolButton::clicked, this, [this] { state_.setQRCodeExpanded(false); });
  speed_ = new QCheckBox(expanded_);
  speed_->setFocusPolicy(Qt::StrongFocus);
  paintText(speed_, onGradient_);
  paintCheckBox(speed_);
  connect(speed_, &QCheckBox::toggled, this, [this](bool on) { state_.setMoreSpeedLessAccuracy(on); });
  right->addWidget(cancel_);
  right->addWidget(speed_);
  layout->addLayout(right);
  return expanded_;
}

// Deleting the earlier row also takes it out of the layout, so the remembered index fits the new
// one. The layout gives the new row a parent widget, which then owns it. Null only removes the
// present row. Pass a new row, not the one already set, since that is deleted first.
void StreamView::setTranslationRow(QWidget* row) {
  delete translationRow_;
  translationRow_ = row;
  if (row) layout_->insertWidget(translationRowIndex_, row);
}

// Qt sends a show event each time the widget is shown again, so appeared_ limits onAppearSetup()
// to the first. The flag is set before the call, so a show event during the setup cannot start it
// twice.
void StreamView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (appeared_) return;
  appeared_ = true;
  state_.onAppearSetup();
}

// Watches both QR codes and the transcript. Returning true keeps a handled click or key from the
// widget itself; anything else goes on as usual.
bool StreamView::eventFilter(QObject* watched, QEvent* event) {
  // The type test stands first, so the cast is only made on an event that really is a mouse event;
  // the key test below works the same way.
  const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  const bool pressed = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
  if (clicked || pressed) {
    if (watched == smallQR_) {
      state_.setQRCodeExpanded(true);
      return true;
    }
    if (watched == largeQR_) {
      state_.setQRCodeExpanded(false);
      return true;
    }
    if (watched == transcript_) {
      state_.copyTranscript();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Reads everything from the state and not from the signal that came, so it can run for any change
// and a repeated call shows the same result.
void StreamView::refresh() {
  const bool recording = state_.isStreamOn();
  toolbarButton_->setText(recording ? QCoreApplication::translate("StreamView", "Restart")
                                    : QCoreApplication::translate("StreamView", "Info"));
  if (recording)
    StreamButtonStyle::restart(toolbarButton_);
  else
    StreamButtonStyle::toolbar(toolbarButton_, QStringLiteral("info.circle"), onGradient_);
  startStopText_->setText(recording ? QCoreApplication::translate("StreamView", "Stop Streaming")
                                    : QCoreApplication::translate("StreamView", "Start Live Streaming"));
  // The pixel ratio is read anew at each refresh, so the symbol can be made to suit the screen the
  // window is on.
  startStopImage_->setPixmap(SymbolIcon::pixmap(recording ? QStringLiteral("stop.circle.fill")
                                                          : QStringLiteral("record.circle.fill"),
                                                recording ? kRecordingRed : AppColors::secondaryColor(), 60,
                                                devicePixelRatioF()));
  // The visible words sit on a child label, so the button has no text of its own for a screen
  // reader and needs this name.
  startStop_->setAccessibleName(recording ? QCoreApplication::translate("StreamView", "Stop Transcribing")
                                          : QCoreApplication::translate("StreamView", "Start Transcribing"));
  // A push button's own size hint ignores the layout inside it, so the minimum is taken from that
  // layout. It is set at each refresh because the start and stop texts differ in width.
  startStop_->setMinimumSize(startStop_->layout()->sizeHint());

  // Both codes get the address even while one is hidden, so the one that opens next is already
  // current.
  smallQR_->setUrl(state_.qrCodeAddress());
  largeQR_->setUrl(state_.qrCodeAddress());
  smallQR_->setVisible(!state_.isQRCodeExpanded());
  expanded_->setVisible(state_.isQRCodeExpanded());
  // An opened code comes into view whole, where a phone can read it, once
  // the column has made room for it.
  if (state_.isQRCodeExpanded() && !qrCodeOpened_) scrollIntoViewSoon(largeQR_, kQRCodeMargin);
  // Stored after the test above, so only the change from closed to open scrolls. Later refreshes
  // with the code still open leave the user's scroll position alone.
  qrCodeOpened_ = state_.isQRCodeExpanded();
  {
    // toggled also fires when code sets the box; unblocked, this would send the state's own value
    // back to it as if the user had clicked.
    const QSignalBlocker blocker(speed_);
    speed_->setChecked(state_.moreSpeedLessAccuracy());
  }
  // Fixed state messages are catalogue keys; a recogniser's own text shows as it came.
  error_->setText(QCoreApplication::translate("StreamView", state_.errorMessage().toUtf8().constData()));
  // The state decides whether the error shows; the banner and the copy status go by whether their
  // message is empty.
  error_->setVisible(state_.showsErrorMessage());
  refreshTexts();
}

// Also the last step of refresh(), so a full refresh covers these texts too. It leaves buttons,
// symbols and QR codes alone.
void StreamView::refreshTexts() {
  transcript_->setText(state_.displayedTranscript());
  // The colour holds for the whole label, not just for the words of the current run.
  paintText(transcript_, state_.isTranscriptionShort() ? shortRunRed() : AppColors::secondaryColor());
  banner_->setText(StreamToast::shown(state_.successMessage(), "StreamView"));
  banner_->setVisible(!state_.successMessage().isEmpty());
  // The message is its own catalogue key; translate() returns it unchanged where it finds no
  // translation.
  copyStatus_->setText(QCoreApplication::translate("StreamView", state_.copySuccessful().toUtf8().constData()));
  copyStatus_->setVisible(!state_.copySuccessful().isEmpty());
}

// Does nothing while an alert exists. tips_ is a QPointer and turns null by itself when the box is
// deleted, after which a click makes a new one.
void StreamView::showTips() {
  if (tips_) return;
  tips_ = ScreenAlert::newMessageBox(QCoreApplication::translate("StreamView", "Tips"), state_.localPageInfo(), this);
  if (panel_) panel_->addOrganizerLinks(*tips_);
  tips_->addButton(QCoreApplication::translate("StreamView", "OK"), QMessageBox::RejectRole);
  // open() returns at once instead of waiting for an answer, so the transcript keeps updating
  // behind the alert.
  tips_->open();
}

void StreamView::showShareSheet() {
  if (shareSheet_) return;
  auto* sheet = new QDialog(this);
  sheet->setWindowTitle(state_.qrCodeAddress());
  // Closing deletes the dialog, which clears shareSheet_, so the next click builds a new sheet
  // with the address and text of that moment.
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  ScreenAlert::useOwnColours(sheet);
  auto* layout = new QVBoxLayout(sheet);
  auto* text = new QPlainTextEdit(state_.shareText(), sheet);
  text->setReadOnly(true);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(sheet);
  auto* copyText = buttons->addButton(QCoreApplication::translate("StreamView", "Copy"), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setText(QCoreApplication::translate("StreamView", "Close"));
  // The desktop's own close icon is faint on some themes; the word says it.
  close->setIcon(QIcon());
  // The state supplies the copied text; a selection in the text field plays no part. With the
  // sheet as context the connection ends when the sheet does.
  connect(copyText, &QPushButton::clicked, sheet, [this, sheet] {
    state_.copyShareText();
    sheet->close();
  });
  // The Close button has the reject role, so the box reports it here. "Copy" has the action role,
  // which closes nothing, hence the close() in its own handler.
  connect(buttons, &QDialogButtonBox::rejected, sheet, &QDialog::close);
  layout->addWidget(buttons);
  shareSheet_ = sheet;
  sheet->open();
}

}  // namespace sayline
