/*
 * Builds the stream screen's widgets once and afterwards only repaints them from the state object.
 * User actions call into the state or write a setting; the state's signals come back to the
 * refresh methods, which read the current values afresh rather than carrying data in the signal.
 * The refreshes are chained: languages lead to settings, settings to recording and transcript, and
 * recording to layout, so a wider change also updates what depends on it. Showing and hiding the
 * widget start and stop the one-second ticker and tell the state that the screen came or went.
 */
#include "Sayline/SystemSpeech/Stream26View.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/CardColumn.h"
#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/ScreenAlert.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/Common/StreamButtonStyle.h"
#include "Sayline/Common/StreamOptionRows.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Language/TextDirection.h"
#include "Sayline/Server/LocalServerSubView.h"

namespace sayline {
namespace {

// The cards' light fill ("SecondarySystemBackground2").
const QColor kCardFill(242, 243, 246, 240);

// The cards pass an empty text and set the real one from a texts_ entry, so that the title can
// change with the interface language.
QLabel* heading(const QString& text, int pixels, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(sized(label->font(), pixels, QFont::Bold));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(hex(AppColors::mutedTextColor())));
  return label;
}

// Gives a widget one name for both screen readers and the tooltip; the swap button needs it
// because its face is only a symbol.
void describe(QWidget* widget, const QString& name) {
  widget->setAccessibleName(name);
  widget->setToolTip(name);
}

}  // namespace

// Both the state and the server must be non-null, since they are dereferenced straight away. The
// order matters: the server is attached to the state first, then all widgets are built, then the
// signals are connected, and last the refreshes run, because the refresh methods use the widgets
// without null checks.
Stream26View::Stream26View(std::unique_ptr<Stream26ViewState> state, std::unique_ptr<LocalServer> server,
                           std::function<void()> leave, Tips* tips, QWidget* parent)
    : QWidget(parent), server_(std::move(server)), state_(std::move(state)), leave_(std::move(leave)) {
  setWindowTitle(state_->streamName());
  setObjectName(QStringLiteral("stream26View"));
  setStyleSheet(QStringLiteral(
                    "QWidget#stream26View { background: qlineargradient(x1:1, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
                    "QLabel, QCheckBox, QRadioButton { color: #1F2937; }")
                    // Light in every theme, its texts dark: a desktop's
                    // palette is no guide to what the gradient shows.
                    .arg(hex(AppColors::brandGradientLight()), hex(AppColors::brandColor())));
  attachLocalServer(*server_, *state_);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);

  // Toolbar: back, title, the local-page tip, then Restart or the tips.
  auto* toolbar = new QHBoxLayout;
  toolbar->setContentsMargins(12, 8, 12, 0);
  // Dark on the light gradient (white there reads at 2.4:1 and less).
  const QColor onGradient = AppColors::secondaryColor();
  // Texts are set inside texts_ entries rather than directly, so that retranslate() can run them
  // all again through apply().
  back_ = new QPushButton(this);
  StreamButtonStyle::toolbar(back_, QStringLiteral("chevron.left"), onGradient);
  texts_.add([this] { back_->setText(tr("Back")); });
  // Without a leave callback there is nowhere to go back to, so the button is hidden; the check in
  // the handler guards the empty std::function, whose call would throw.
  back_->setVisible(static_cast<bool>(leave_));
  connect(back_, &QPushButton::clicked, this, [this] {
    if (leave_) leave_();
  });
  auto* title = new QLabel(state_->streamName(), this);
  title->setFont(sized(title->font(), 20, QFont::Bold));
  title->setStyleSheet(QStringLiteral("color: %1;").arg(hex(onGradient)));
  // Both branches end in tip_, as different widget types. refreshLayout() tells them apart with a
  // cast when it decides whether to show the tip.
  if (tips) {
    tip_ = new Tip17SubView(Tip17SubView::offlineCaptionsContext, Tip17SubView::offlineCaptionsTitle,
                            Tip17SubView::offlineCaptionsMessage, QStringLiteral("bolt.badge.checkmark.fill"), *tips,
                            standardOutputPrinter(), this);
  } else {
    // In the session's language, as the tip itself.
    const char* context = Tip17SubView::offlineCaptionsContext;
    auto* label = new QLabel(Tip17SubView::translated(context, Tip17SubView::offlineCaptionsTitle), this);
    label->setToolTip(Tip17SubView::translated(context, Tip17SubView::offlineCaptionsMessage));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(hex(onGradient)));
    tip_ = label;
  }
  restart_ = new QPushButton(this);
  texts_.add([this] { restart_->setText(tr("Restart")); });
  StreamButtonStyle::restart(restart_);
  connect(restart_, &QPushButton::clicked, this, [this] {
    // The zero timer lets the click finish before the state acts. With the state as context
    // object, a pending call is dropped if the state is destroyed first, so the captured view is
    // not used after its destructor.
    QTimer::singleShot(0, state_.get(), [this] { state_->restartIfRecording(); });
  });
  info_ = new QPushButton(this);
  StreamButtonStyle::toolbar(info_, QStringLiteral("info.circle"), onGradient);
  texts_.add([this] {
    info_->setText(tr("Tips"));
    info_->setAccessibleName(tr("Tips"));
  });
  connect(info_, &QPushButton::clicked, this, &Stream26View::showTips);
  toolbar->addWidget(back_);
  toolbar->addWidget(title);
  toolbar->addStretch();
  toolbar->addWidget(restart_);
  toolbar->addWidget(info_);
  outer->addLayout(toolbar);

  const CardColumn page = newCardColumn(this, QStringLiteral("stream26Column"));
  scroll_ = page.scroll;
  QWidget* content = page.content;
  QVBoxLayout* column = page.layout;

  // The tip sits at the top of the content, under the header it would cover.
  tip_->setParent(content);
  column->addWidget(tip_, 0, Qt::AlignTrailing);
  // The panel keeps working on the server for as long as it exists, which is why the destructor
  // deletes it by hand.
  panel_ = new LocalServerSubView(*server_, content);
  column->addWidget(panel_);
  // The order of these calls is the order of the cards down the page.
  buildControlCard(column);
  buildRoutingCard(column);
  buildConfigurationCard(column);
  buildLanguageRow(column);
  buildMessages(column);
  buildTranscriptCard(column);
  buildExpandedQRCard(column);
  column->addStretch();
  scroll_->setWidget(content);
  outer->addWidget(scroll_);

  // The local address and the permission status have no refresh of their own: both are read in
  // refreshLayout(), so their signals go there.
  connect(state_.get(), &Stream26ViewState::recordingChanged, this, &Stream26View::refreshRecording);
  connect(state_.get(), &Stream26ViewState::layoutChanged, this, &Stream26View::refreshLayout);
  connect(state_.get(), &Stream26ViewState::languagesChanged, this, &Stream26View::refreshLanguages);
  connect(state_.get(), &Stream26ViewState::settingsChanged, this, &Stream26View::refreshSettings);
  connect(state_.get(), &Stream26ViewState::transcriptChanged, this, &Stream26View::refreshTranscript);
  connect(state_.get(), &Stream26ViewState::localUrlChanged, this, &Stream26View::refreshLayout);
  connect(state_.get(), &Stream26ViewState::permissionStatusChanged, this, &Stream26View::refreshLayout);
  connect(state_.get(), &Stream26ViewState::successMessageChanged, this, &Stream26View::refreshBanner);
  // Jumps to the end of the transcript; the maximum is read when the signal arrives, so it fits
  // the text shown at that moment.
  connect(state_.get(), &Stream26ViewState::scrollToBottomRequested, this, [this] {
    transcript_->verticalScrollBar()->setValue(transcript_->verticalScrollBar()->maximum());
  });
  // The tick goes straight to the state and not through the view. Connecting it here starts
  // nothing; showEvent() starts the ticker.
  connect(&ticker_, &RefreshTicker::fired, state_.get(), &Stream26ViewState::translationTick);

  // The signals report only later changes, so the widgets take their first values here. The banner
  // is left out because buildMessages() creates it hidden.
  refreshLanguages();
  refreshSettings();
  refreshRecording();
  refreshTranscript();
}

// Runs the registered texts first, then the refreshes for texts that depend on the state, such as
// the start button's label, the transcript placeholder and a banner already on show.
void Stream26View::retranslate() {
  texts_.apply();
  refreshRecording();
  refreshTranscript();
  refreshBanner();
  // The translation languages' names follow the interface language.
  if (!state_->translationLanguages().empty()) state_->loadTranslationLanguages();
}

// Qt sends LanguageChange when a translator is installed or removed. The back arrow depends on the
// layout direction, not on the language, so it has its own event.
void Stream26View::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  if (event->type() == QEvent::LayoutDirectionChange) StreamButtonStyle::mirrorBack(back_);
  QWidget::changeEvent(event);
}

// Child widgets are normally deleted by the QWidget base destructor, which runs after this class's
// members are gone; the panel would then outlive server_. Deleting it here also takes it out of
// its parent's child list, so it is not deleted twice. The state is disconnected before it is
// reset, so nothing it emits while going away reaches a half-destroyed view.
Stream26View::~Stream26View() {
  ticker_.stop();
  // The panel goes before the server it shows; the state before the server it serves.
  delete panel_;
  panel_ = nullptr;
  disconnect(state_.get(), nullptr, this, nullptr);
  state_.reset();
}

// The name is also the style selector. QLabel derives from QFrame, so a rule without "#name" would
// paint the fill and the rounded corners onto the labels inside the card as well.
QFrame* Stream26View::card(const QString& name, int radius) {
  auto* frame = new QFrame(this);
  frame->setObjectName(name);
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; border-radius: %3px; }")
                           .arg(name, hex(kCardFill))
                           .arg(radius));
  return frame;
}

void Stream26View::buildControlCard(QVBoxLayout* column) {
  QFrame* frame = card(QStringLiteral("controlCard"));
  auto* shadow = new QGraphicsDropShadowEffect(frame);
  shadow->setBlurRadius(12);
  shadow->setOffset(0, 2);
  shadow->setColor(QColor(0, 0, 0, 40));
  // The frame takes ownership of the effect.
  frame->setGraphicsEffect(shadow);
  auto* row = new QHBoxLayout(frame);
  row->setSpacing(20);
  startStop_ = new QPushButton(frame);
  startStop_->setFont(sized(startStop_->font(), 20, QFont::Bold));
  startStop_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  startStop_->setMinimumHeight(56);
  startStop_->setCursor(Qt::PointingHandCursor);
  connect(startStop_, &QPushButton::clicked, this, [this] {
    // Deferred in the same way as Restart: the click returns first, and a destroyed state cancels
    // the call.
    QTimer::singleShot(0, state_.get(), [this] { state_->startStopPressed(); });
  });
  compactQR_ = new QPushButton(frame);
  texts_.add([this] {
    compactQR_->setAccessibleName(tr("Expand QR code"));
    compactQR_->setToolTip(tr("Tap on the QR code to expand it."));
  });
  compactQR_->setFlat(true);
  compactQR_->setIconSize(QSize(50, 50));
  // Expanding hides this very button and shows the large code elsewhere, in refreshLayout().
  connect(compactQR_, &QPushButton::clicked, this, [this] {
    state_->setQRCodeExpanded(true);
    // The card lies at the end of the column: the page brings the code into sight.
    scrollIntoViewSoon(largeQR_, 16);
  });
  row->addWidget(startStop_, 1);
  row->addWidget(compactQR_);
  column->addWidget(frame);
}

void Stream26View::buildRoutingCard(QVBoxLayout* column) {
  routingCard_ = card(QStringLiteral("routingCard"));
  auto* stack = new QVBoxLayout(routingCard_);
  stack->setSpacing(16);
  QLabel* title = heading({}, 16, routingCard_);
  stack->addWidget(title);
  auto* open = new QPushButton(routingCard_);
  texts_.add([title, open] {
    title->setText(tr("Translation Routing"));
    open->setText(tr("💨 Open Translator page in Chrome"));
  });
  open->setFont(sized(open->font(), 15, QFont::Bold));
  open->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: %1; border-radius: 10px; "
                                     "padding: 10px; border: 2px solid transparent; }")
                          .arg(hex(AppColors::withOpacity(AppColors::secondaryColor(), 0.9))));
  connect(open, &QPushButton::clicked, this, [this] {
    // The state reports a failed opening through a flag instead of a return value, so the flag is
    // read right after the call. Closing the alert clears it through dismissChromeAlert().
    state_->openTranslatorPage();
    if (state_->showChromeAlert()) showChromeAlert();
  });
  stack->addWidget(open);
  column->addWidget(routingCard_);
}

void Stream26View::buildConfigurationCard(QVBoxLayout* column) {
  configurationCard_ = card(QStringLiteral("configurationCard"));
  auto* stack = new QVBoxLayout(configurationCard_);
  stack->setSpacing(20);
  QLabel* title = heading({}, 18, configurationCard_);
  texts_.add([title] { title->setText(tr("Stream Configuration")); });
  stack->addWidget(title);
  // The role handler below keeps this reference after the method returns, so it relies on the
  // state living as long as the fail-over card can emit.
  Stream26Settings& settings = state_->settings();

  // The rows get the store itself, not the typed settings; refreshSettings() later asks them to
  // read it again.
  options_ = new StreamOptionRows(settings.store(), StreamOptionRows::configurationCardTexts(), {}, configurationCard_);
  connect(options_, &StreamOptionRows::questionsPageRequested, this, [this] { state_->openQuestionsPage(); });
  stack->addWidget(options_);

  failoverSettings_ = new FailoverSettingsCard(settings.store(), state_->connectionCheck(), {}, configurationCard_);
  connect(failoverSettings_, &FailoverSettingsCard::roleChosen, this, [&settings](const QString& role) {
    // Choosing the role already stored writes nothing, so the store's observers are not told of a
    // change that did not happen.
    if (settings.deviceRole() != role) settings.setDeviceRole(role);
  });
  stack->addWidget(failoverSettings_);
  column->addWidget(configurationCard_);
}

void Stream26View::buildLanguageRow(QVBoxLayout* column) {
  QFrame* frame = card(QStringLiteral("languageRow"), 16);
  auto* row = new QHBoxLayout(frame);
  auto* speakingIn = new QLabel(frame);
  row->addWidget(speakingIn);
  inputPicker_ = new QComboBox(frame);
  paintDropDownList(inputPicker_);
  row->addWidget(inputPicker_, 1);
  swap_ = new QPushButton(QStringLiteral("⇄"), frame);
  StreamButtonStyle::outlined(swap_);
  swap_->setFont(sized(swap_->font(), 20, QFont::Bold));
  connect(swap_, &QPushButton::clicked, this, [this] { state_->swapLanguages(); });
  row->addWidget(swap_);
  auto* translateTo = new QLabel(frame);
  row->addWidget(translateTo);
  outputPicker_ = new QComboBox(frame);
  paintDropDownList(outputPicker_);
  row->addWidget(outputPicker_, 1);
  // The two labels are local pointers, so they are copied into the lambda; the pickers and the
  // swap button are reached through the view.
  texts_.add([=, this] {
    speakingIn->setText(tr("Speaking in:"));
    inputPicker_->setAccessibleName(tr("Speaking in:"));
    describe(swap_, tr("Swap Languages"));
    translateTo->setText(tr("Translate to:"));
    outputPicker_->setAccessibleName(tr("Translate to:"));
  });
  // activated fires only on a user's choice, not when refreshSettings() selects an item, so
  // showing a stored value never writes it back. The item data holds the identifier and the item
  // text the readable name. The translation list is loaded again after the input language is
  // stored, so that the load can see the new value.
  connect(inputPicker_, &QComboBox::activated, this, [this](int index) {
    state_->settings().setSelectedInputLanguage(inputPicker_->itemData(index).toString());
    state_->loadTranslationLanguages();
  });
  connect(outputPicker_, &QComboBox::activated, this, [this](int index) {
    state_->settings().setSelectedOutputLanguage(outputPicker_->itemData(index).toString());
  });
  column->addWidget(frame);
}

// Creates both message labels; afterwards refreshLayout() decides on the permission warning and
// refreshBanner() on the banner.
void Stream26View::buildMessages(QVBoxLayout* column) {
  permissionWarning_ = new QLabel(this);
  texts_.add([this] {
    permissionWarning_->setText(tr("For this functionality to work, you need to provide permission in your settings"));
  });
  permissionWarning_->setWordWrap(true);
  permissionWarning_->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: %1; border-radius: 8px; "
                                                   "padding: 6px; font-size: 14px; }")
                                        .arg(hex(AppColors::errorTextColor())));
  banner_ = new QLabel(this);
  banner_->setWordWrap(true);
  banner_->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 8px; padding: 6px; "
                                        "font-size: 14px; }")
                             .arg(hex(AppColors::secondaryColor()), hex(kCardFill)));
  // Hidden by hand because the constructor does not call refreshBanner(); an empty strip would
  // show otherwise.
  banner_->setVisible(false);
  column->addWidget(permissionWarning_);
  column->addWidget(banner_);
}

// Does not use card(), because this frame's border depends on recording: refreshRecording() writes
// its whole style, selected by the object name set here.
void Stream26View::buildTranscriptCard(QVBoxLayout* column) {
  transcriptCard_ = new QFrame(this);
  transcriptCard_->setObjectName(QStringLiteral("transcriptCard"));
  auto* stack = new QVBoxLayout(transcriptCard_);
  QLabel* title = heading({}, 12, transcriptCard_);
  stack->addWidget(title);
  transcript_ = new QTextEdit(transcriptCard_);
  transcript_->setReadOnly(true);
  // A tap (or Space) copies it.
  transcript_->setCursor(Qt::PointingHandCursor);
  transcript_->viewport()->setCursor(Qt::PointingHandCursor);
  transcript_->setMinimumHeight(250);
  transcript_->setMaximumHeight(400);
  transcript_->setFont(sized(transcript_->font(), 16, QFont::DemiBold));
  transcript_->setStyleSheet(QStringLiteral("QTextEdit { color: %1; background: transparent; border: 2px solid transparent; }")
                                 .arg(hex(AppColors::secondaryColor())));
  texts_.add([this, title] {
    title->setText(tr("LIVE TRANSCRIPT"));
    transcript_->setToolTip(tr("Tap on the transcript to copy it to your clipboard at any time."));
  });
  // Both objects need the filter: in a Qt scroll area mouse events arrive at the viewport, while
  // key events go to the text edit itself.
  transcript_->viewport()->installEventFilter(this);
  transcript_->installEventFilter(this);
  stack->addWidget(transcript_);
  column->addWidget(transcriptCard_);
}

// Stays in the column all the time; refreshLayout() shows it together with the configuration card
// while the code is expanded.
void Stream26View::buildExpandedQRCard(QVBoxLayout* column) {
  expandedQRCard_ = card(QStringLiteral("expandedQRCard"));
  auto* stack = new QVBoxLayout(expandedQRCard_);
  stack->setSpacing(16);
  // This address is what refreshLayout() compares with later to see whether the code has to be
  // drawn again.
  largeQR_ = new QRCodeView(state_->qrCodeAddress(), 250, expandedQRCard_);
  largeQR_->setFixedSize(250, 250);
  stack->addWidget(largeQR_, 0, Qt::AlignHCenter);
  auto* row = new QHBoxLayout;
  row->setSpacing(30);
  auto* share = new QPushButton(expandedQRCard_);
  connect(share, &QPushButton::clicked, this, &Stream26View::showShareSheet);
  auto* copy = new QPushButton(expandedQRCard_);
  connect(copy, &QPushButton::clicked, this, [this] { state_->copyStreamURL(); });
  closeQR_ = new QPushButton(expandedQRCard_);
  StreamButtonStyle::toolbar(share, QStringLiteral("square.and.arrow.up.circle"));
  StreamButtonStyle::toolbar(copy, QStringLiteral("doc.on.doc"));
  StreamButtonStyle::toolbar(closeQR_, QStringLiteral("xmark.circle"));
  texts_.add([this, share, copy] {
    share->setText(tr("Share"));
    copy->setText(tr("Copy"));
    closeQR_->setText(tr("Close"));
  });
  connect(closeQR_, &QPushButton::clicked, this, [this] { state_->setQRCodeExpanded(false); });
  row->addStretch();
  row->addWidget(share);
  row->addWidget(copy);
  row->addWidget(closeQR_);
  row->addStretch();
  stack->addLayout(row);
  column->addWidget(expandedQRCard_);
}

// Turns a left click, Return, Enter or Space on the transcript into a copy. The mouse release is
// still passed on, so the text edit can finish its own handling of the press; the keys are
// consumed by returning true.
bool Stream26View::eventFilter(QObject* watched, QEvent* event) {
  // The null check covers only the viewport() call, which needs an existing text edit.
  const bool onTranscript = watched == transcript_ || (transcript_ && watched == transcript_->viewport());
  if (onTranscript) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      state_->copyTranscript();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        state_->copyTranscript();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Restart and Tips share one place in the toolbar, so exactly one of them is made visible. The
// method ends in refreshLayout(), since the routing card also depends on whether a stream is
// running.
void Stream26View::refreshRecording() {
  const bool recording = state_->isRecording();
  startStop_->setText((recording ? QStringLiteral("■  ") : QStringLiteral("●  ")) + state_->startStopLabel());
  const QColor fg = recording ? QColor(Qt::white) : AppColors::secondaryColor();
  const QColor bg = recording ? QColor(0xB9, 0x1C, 0x1C) : AppColors::withOpacity(AppColors::secondaryColor(), 0.1);
  startStop_->setStyleSheet(QStringLiteral("QPushButton { color: %1; background-color: %2; border-radius: 16px; "
                                           "border: 3px solid transparent; padding: 8px; }")
                                .arg(hex(fg), hex(bg)));
  // The idle border is transparent rather than absent: it keeps its 2 pixels, so the transcript
  // does not shift when recording starts or stops.
  transcriptCard_->setStyleSheet(
      QStringLiteral("QFrame#transcriptCard { background-color: %1; border-radius: 20px; border: 2px solid %2; }")
          .arg(hex(kCardFill), recording ? hex(QColor(22, 163, 74, 128)) : QStringLiteral("transparent")));
  restart_->setVisible(recording);
  info_->setVisible(!recording);
  refreshLayout();
}

// Decides the visibility of everything that depends on the expanded code, the local address or the
// permission. It runs at the end of most refreshes, so it has to stay cheap and repeatable.
void Stream26View::refreshLayout() {
  routingCard_->setVisible(state_->showsTranslationRouting());
  const bool expanded = state_->isQRCodeExpanded();
  const QString address = state_->qrCodeAddress();
  // Draws the codes only when the address changed. The icon test matters on the first pass: the
  // large code got its address when it was built, so comparing addresses alone could leave the
  // compact button blank.
  if (largeQR_->url() != address || compactQR_->icon().isNull()) {
    largeQR_->setUrl(address);
    compactQR_->setIcon(QIcon(QPixmap::fromImage(QRCodeView::makeQRImage(address, 50))));
  }
  compactQR_->setVisible(!expanded);
  configurationCard_->setVisible(expanded);
  expandedQRCard_->setVisible(expanded);
  // The tip widget is told whether it is on offer, while the plain label is simply shown or
  // hidden. In both cases an empty local address means no tip.
  if (auto* tip = qobject_cast<Tip17SubView*>(tip_))
    tip->setOffered(!state_->localUrl().isEmpty());
  else
    tip_->setVisible(!state_->localUrl().isEmpty());
  // Anything but authorized shows the warning, so a permission that has not been decided yet
  // counts as missing.
  permissionWarning_->setVisible(state_->permissionStatus() != platform::speech::SpeechAuthorizationStatus::authorized);
}

// Refilling a picker loses its selection, so refreshSettings() follows to select the stored
// languages again. The map is sorted by its key, so the entries appear in order of identifier, not
// of displayed name.
void Stream26View::refreshLanguages() {
  const auto fill = [](QComboBox* picker, const std::map<QString, QString>& items) {
    // Clearing and adding would otherwise emit index changes for selections nobody made.
    const QSignalBlocker blocker(picker);
    picker->clear();
    for (const auto& [identifier, name] : items) picker->addItem(TextDirection::isolated(name), identifier);
  };
  fill(inputPicker_, state_->availableLanguages());
  fill(outputPicker_, state_->translationLanguages());
  refreshSettings();
}

// Brings the controls in line with the store, then repaints recording, layout and transcript, as
// these may depend on a setting too.
void Stream26View::refreshSettings() {
  const Stream26Settings& settings = state_->settings();
  const auto select = [](QComboBox* picker, const QString& value) {
    const QSignalBlocker blocker(picker);
    // findData() gives -1 for a value that is not in the list, and index -1 leaves the picker
    // without a selection. With "en_US" stored and the list still empty, the picker is blank but
    // the setting stays as it is, and the refresh after loading selects it.
    picker->setCurrentIndex(picker->findData(value));
  };
  select(inputPicker_, settings.selectedInputLanguage());
  // The stored output language is first turned into the matching list entry by the state, while
  // the input language is looked up as stored.
  select(outputPicker_, state_->translationLanguageItem(settings.selectedOutputLanguage()));
  options_->refresh();
  failoverSettings_->refresh();
  refreshRecording();
  refreshTranscript();
}

// Sets text and direction together, because the two can differ from the interface: with an Arabic
// interface and an English transcript, the placeholder runs right to left, and the first words
// switch the field to left to right.
void Stream26View::refreshTranscript() {
  QString text = state_->displayedTranscript();
  // The placeholder is interface text and runs in the interface's direction;
  // a transcript runs in that of its own language.
  const bool placeholder = text.isEmpty();
  if (placeholder) text = tr("Transcription will appear here...");
  // setPlainText() resets the cursor, the selection and the scroll position, so it is skipped when
  // the text is the same; this method also runs on refreshes that have nothing to do with the
  // transcript.
  if (transcript_->toPlainText() != text) transcript_->setPlainText(text);
  const bool rightToLeft =
      placeholder ? QGuiApplication::layoutDirection() == Qt::RightToLeft : state_->isTranscriptRightToLeft();
  transcript_->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  // defaultTextOption() returns a copy, so the changed option has to be set back on the document
  // to take effect.
  QTextOption option = transcript_->document()->defaultTextOption();
  option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  // Absolute: a plain right alignment is mirrored to the left in a right-to-left line.
  option.setAlignment(Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
  transcript_->document()->setDefaultTextOption(option);
}

// The state holds an untranslated key, so calling this again after a language change shows the
// same banner in the new language. An empty key hides it.
void Stream26View::refreshBanner() {
  // Banner keys come from the shared toast texts or from the state's own.
  const QString& key = state_->successMessage();
  banner_->setText(StreamToast::shown(key, "sayline::Stream26ViewState"));
  banner_->setVisible(!key.isEmpty());
}

// open() returns at once and leaves the event loop running, so a running stream goes on behind the
// dialog. The Tutorial handler therefore runs later, from its own click.
void Stream26View::showTips() {
  QMessageBox* box = ScreenAlert::newMessageBox(tr("Tips"), state_->tipsMessage(), this);
  if (panel_) panel_->addOrganizerLinks(*box);
  QPushButton* tutorial = box->addButton(tr("Tutorial"), QMessageBox::ActionRole);
  // The reject role lets Escape act as OK, as long as no other button in the box has that role.
  box->addButton(tr("OK"), QMessageBox::RejectRole);
  connect(tutorial, &QPushButton::clicked, this, [this] { state_->openTutorial(); });
  box->open();
}

// The state may refuse the offer, and then no dialog appears.
void Stream26View::showShareSheet() {
  if (!state_->offerShare()) return;
  QMessageBox* box = ScreenAlert::newMessageBox(state_->qrCodeAddress(), state_->shareText(), this);
  // Makes the text selectable by mouse and keyboard, so it can be copied out of the dialog.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->addButton(tr("OK"), QMessageBox::RejectRole);
  box->open();
}

void Stream26View::showChromeAlert() {
  QMessageBox* box = ScreenAlert::newMessageBox(tr("Could not open Google Chrome"), state_->chromeAlertMessage(), this);
  box->setStandardButtons(QMessageBox::Ok);
  // Replaces Qt's own caption, so the button uses the same translations as the rest of the screen.
  box->button(QMessageBox::Ok)->setText(tr("OK"));
  // finished is used rather than the button's click because it also fires when the dialog is
  // closed with Escape or its window frame, so the state's alert flag is cleared in those cases
  // too.
  connect(box, &QMessageBox::finished, this, [this] { state_->dismissChromeAlert(); });
  box->open();
}

// Runs the appearing steps once per appearance; appeared_ filters out repeated show events, such
// as the one on restoring a minimized window. The languages are loaded through a zero timer, after
// the show event has returned.
void Stream26View::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (appeared_) return;
  appeared_ = true;
  ticker_.start();
  state_->onAppearAction();
  QTimer::singleShot(0, state_.get(), [this] { state_->loadAvailableLanguages(); });
}

// Minimizing also delivers a hide event but does not count as leaving: with appeared_ still true,
// the ticker runs on and the show event on restoring is ignored. Moving to another screen clears
// the flag, stops the ticker and informs the state, so the next show starts everything again.
void Stream26View::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!appeared_ || (window() && window()->isMinimized())) return;
  appeared_ = false;
  ticker_.stop();
  state_->onDisappearAction();
}

}  // namespace sayline
