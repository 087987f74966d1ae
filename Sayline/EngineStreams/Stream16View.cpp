#include "Sayline/EngineStreams/Stream16View.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/EngineStreams/StreamScreenParts.h"
#include "Sayline/Language/SystemLanguage.h"
#include "Sayline/Translation/LanguagePackView.h"
#include "Sayline/Translation/MultilingualTranslation18SubView.h"
#include "Sayline/Translation/PrepareTranslationView.h"

namespace sayline {

namespace {

// The device roles are settings values, shown through tr(); listed here for the catalogues.
[[maybe_unused]] const char* const kRoleNames[] = {QT_TRANSLATE_NOOP("sayline::Stream16View", "Primary Device"),
                                                   QT_TRANSLATE_NOOP("sayline::Stream16View", "Backup Device")};

// "SecondarySystemBackground2" and "TertiarySystemBackground2".
const QColor kCardBackground(0xf2, 0xf2, 0xf7);
const QColor kCapsuleBackground(0xe5, 0xe5, 0xea);
// Also the confirmed text's red, which the tips name.
const QColor kStopRed(0xd7, 0x26, 0x2e);
const QColor kGray(0x5a, 0x5a, 0x5a);  // readable on the card background
const QColor kGreen(0x1e, 0x8a, 0x3c);

QFont systemFont(int pixels, QFont::Weight weight = QFont::Normal) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

QString colorStyle(const QColor& color) { return QStringLiteral("color: %1;").arg(color.name()); }

QLabel* textLabel(const QString& text, QWidget* parent, int pixels = 16, const QColor& color = kGray,
                  QFont::Weight weight = QFont::Normal) {
  auto* label = new QLabel(text, parent);
  label->setFont(systemFont(pixels, weight));
  label->setStyleSheet(colorStyle(color));
  label->setWordWrap(true);
  return label;
}

// A rounded card; `name` styles it alone, not its children.
QFrame* card(const QString& name, QWidget* parent, int radius = 20) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: %3px; }")
                           .arg(name, kCardBackground.name())
                           .arg(radius));
  return frame;
}

QToolButton* symbolButton(const QString& symbol, int size, const QString& accessibleName, QWidget* parent,
                          const QColor& color = AppColors::secondaryColor()) {
  return StreamScreenParts::symbolButton(symbol, size, accessibleName, parent, color);
}

QCheckBox* settingSwitch(const QString& text, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setFont(systemFont(16));
  box->setFocusPolicy(Qt::StrongFocus);
  // Dark text of its own: the options card is light in every theme.
  box->setStyleSheet(QStringLiteral("QCheckBox { color: %2; }"
                                    "QCheckBox::indicator:checked { background: %1; border-radius: 3px; }")
                         .arg(AppColors::brandColor().name(), AppColors::secondaryColor().name()));
  return box;
}

QLineEdit* roundedField(const QString& placeholder, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setPlaceholderText(placeholder);
  field->setAccessibleName(placeholder);
  field->setInputMethodHints(Qt::ImhNoPredictiveText);
  return field;
}

void fillLanguageNames(QComboBox* picker) {
  StreamScreenParts::fillLanguageNames(picker, systemFont(16));
  picker->setFocusPolicy(Qt::StrongFocus);
}

// Stored names are looked up lower-cased ("English" and "english" are one).
void selectName(QComboBox* picker, const QString& name) {
  const QSignalBlocker block(picker);
  picker->setCurrentIndex(picker->findData(name.toLower()));
}

void setChecked(QCheckBox* box, bool on) {
  const QSignalBlocker block(box);
  box->setChecked(on);
}

void setText(QLineEdit* field, const QString& value) {
  if (field->text() != value) field->setText(value);
}

struct InfoSection {
  const char* title;
  const char* message;
};
const InfoSection kInfoSections[3] = {
    {QT_TRANSLATE_NOOP("sayline::Stream16View", "Attendees Can Ask Questions"),
     QT_TRANSLATE_NOOP(
         "sayline::Stream16View",
         "You can use this functionality to enable the ability for attendees to ask questions in real-time during the "
         "event. Enabling this while streaming displays an additional option in the menu of the your customized stream "
         "page where users can ask a question with their name optional. The questions can be viewed securely only by "
         "you "
         "or the organizer, by tapping on the 'View Questions' button. The button can also be renamed using the text "
         "field to 'Request a prayer' or 'Trivia responses'.")},
    {QT_TRANSLATE_NOOP("sayline::Stream16View", "Auto Restart"),
     QT_TRANSLATE_NOOP(
         "sayline::Stream16View",
         "If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the "
         "app "
         "crashes, and this option is checked, the app will automatically start transcribing once the app is reopened. "
         "The functionality to reopen the app automatically is only available through our customer service through "
         "'Help'.")},
    {QT_TRANSLATE_NOOP("sayline::Stream16View", "Backup Redundancy"),
     QT_TRANSLATE_NOOP(
         "sayline::Stream16View",
         "This feature can be used to enable failover redundancy during live events so that when the captions or "
         "translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop "
         "to using captions and translations from your backup assigned computer. Make sure to try the feature ahead of "
         "time on the devices you will use during the event using the same router. If you are using a Mac for video "
         "mixing, you might need to go to Settings -> Privacy & Security -> Local Network -> Allow for the Video "
         "mixing "
         "app (like OBS). Once accepted you will have to restart your video mixing app.")},
};

// The two advanced sliders: setting range and step, label prefix, format, unit.
struct SliderRange {
  double low, high, step;
};
constexpr SliderRange kBufferSlider{0.75, 5.25, 0.25};
constexpr SliderRange kVadSlider{75, 400, 5};

int sliderPosition(const SliderRange& range, double value) {
  return int(std::lround((std::clamp(value, range.low, range.high) - range.low) / range.step));
}

}  // namespace

Stream16View::Stream16View(Environment environment, QString streamName, QString description, QString outputLanguage,
                           std::shared_ptr<kestrun::Kestrun> engine, std::function<void()> leave, QWidget* parent)
    : QWidget(parent),
      environment_([&] {
        environment.services = Stream16Services::completed(std::move(environment.services));
        return std::move(environment);
      }()),
      leave_(std::move(leave)),
      ticker_(environment_.secondTicker ? environment_.secondTicker : &Stream16State::secondTicker()),
      state_(std::make_unique<Stream16State>(
          Stream16State::Dependencies{environment_.defaults, environment_.languageSettings,
                                      environment_.idleSleepAssertion, ticker_, environment_.services,
                                      &environment_.scheduler},
          std::move(streamName), std::move(description), std::move(outputLanguage), std::move(engine))),
      server_(environment_.controlKey, environment_.failoverNotifier) {
  setObjectName(QStringLiteral("Stream16View"));
  setWindowTitle(state_->streamName());

  LocalServerSettings serverSettings = environment_.serverSettings;
  serverSettings.roomName = state_->streamName().toLower().toStdString();
  serverSettings.isActivelyStreaming = true;
  serverSettings.speedPlus = false;
  serverSettings.cloudWebRoot = webRoot().toStdString();
  server_.setSettings(std::move(serverSettings));
  server_.setCloudServiceAddress(CloudServiceAddress::read(environment_.defaults));
  if (environment_.services.print) server_.setPrinter(environment_.services.print);
  attachLocalServer(server_, *state_);

  setAutoFillBackground(true);
  QPalette background = palette();
  QLinearGradient gradient(QPointF(1, 0), QPointF(0, 1));
  gradient.setCoordinateMode(QGradient::ObjectMode);
  // Opaque (the brand at half strength over white), so a dark theme's window
  // does not show through under the screen's dark texts.
  gradient.setColorAt(0, QColor(0xA5, 0xC6, 0xFA));
  gradient.setColorAt(1, AppColors::brandColor());
  background.setBrush(QPalette::Window, QBrush(gradient));
  setPalette(background);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(buildToolbar());

  auto* scroll = new QScrollArea(this);
  page_ = scroll;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The page is no focus stop; the keyboard scrolls it by focusing its controls.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  auto* column = new QWidget(scroll);
  column->setObjectName(QStringLiteral("Stream16Column"));
  column->setStyleSheet(QStringLiteral("QWidget#Stream16Column { background: transparent; }"));
  auto* layout = new QVBoxLayout(column);
  layout->setSpacing(20);
  layout->setContentsMargins(16, 10, 16, 10);

  panel_ = new LocalServerSubView(server_, column);
  connect(panel_, &LocalServerSubView::localUrlChanged, this, &Stream16View::refresh);
  layout->addWidget(panel_);
  layout->addWidget(buildControlCard());
  layout->addWidget(buildRoutingCard());
  liveArea_ = new QWidget(column);  // the translators show nothing of their own
  liveArea_->setLayout(new QVBoxLayout);
  liveArea_->layout()->setContentsMargins(0, 0, 0, 0);
  liveArea_->hide();
  layout->addWidget(liveArea_);
  layout->addWidget(buildConfigurationCard());
  layout->addWidget(buildLanguagesCard());
  permission_ =
      texts_.text(textLabel(QString(), column, 14, Qt::white),
                     QT_TR_NOOP("For this functionality to work, you need to provide permission in your settings"));
  permission_->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 8px; padding: 8px;")
                                 .arg(kStopRed.name()));
  layout->addWidget(permission_);
  message_ = textLabel(QString(), column, 14, AppColors::secondaryColor());
  texts_.add([w = message_] { w->setAccessibleName(tr("Message")); });
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(message_);
  layout->addWidget(buildTranscriptCard());
  layout->addWidget(buildQRCard());
  layout->addStretch(1);
  scroll->setWidget(column);
  outer->addWidget(scroll, 1);

  connect(state_.get(), &Stream16State::recordingChanged, this, &Stream16View::refresh);
  connect(state_.get(), &Stream16State::textsChanged, this, &Stream16View::refreshTranscript);
  connect(state_.get(), &Stream16State::bindingsChanged, this, &Stream16View::refreshTranscript);
  connect(state_.get(), &Stream16State::successMessageChanged, this, &Stream16View::refresh);
  connect(state_.get(), &Stream16State::permissionStatusChanged, this, &Stream16View::refresh);
  connect(state_.get(), &Stream16State::connectionCheckChanged, this, &Stream16View::refreshConnection);
  connect(state_.get(), &Stream16State::scrollToBottomRequested, this, [this] {
    transcriptBox_->verticalScrollBar()->setValue(transcriptBox_->verticalScrollBar()->maximum());
  });
  connect(&environment_.defaults, &UserDefaults::valueChanged, this, &Stream16View::refresh);
  refresh();
}

Stream16View::~Stream16View() {
  if (appeared_) state_->onDisappearCleanup();
  // The panel goes before the server it shows; the translators before the state they feed.
  delete panel_;
  panel_ = nullptr;
  for (auto*& pane : live_) {
    delete pane;
    pane = nullptr;
  }
}

QString Stream16View::webRoot() const { return StreamPageAddress::webRoot(environment_.defaults); }

QString Stream16View::publicStreamUrl() const {
  return StreamPageAddress::publicStreamUrl(webRoot(), state_->streamName());
}

QString Stream16View::localUrl() const { return panel_ ? panel_->localUrl() : QString(); }

// --- Toolbar ---

QWidget* Stream16View::buildToolbar() {
  auto* bar = new QWidget(this);
  bar->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(bar);
  back_ = texts_.text(new QPushButton(bar), QT_TR_NOOP("Back"));
  back_->setFocusPolicy(Qt::StrongFocus);
  connect(back_, &QPushButton::clicked, this, [this] {
    if (leave_) leave_();
  });
  row->addWidget(back_);
  title_ = new QLabel(state_->streamName(), bar);  // verbatim, not lower-cased
  title_->setFont(systemFont(20, QFont::DemiBold));
  // Dark in every theme, as the gradient under it is light in every theme
  // (a dark desktop's light text reads there at 2.3:1).
  paintText(title_, AppColors::secondaryColor());
  row->addWidget(title_);
  row->addStretch(1);
  tip_ = new Tip17SubView(SystemLanguage::offlineCaptionsTipTitle(), SystemLanguage::offlineCaptionsTipMessage(),
                          QStringLiteral("bolt.badge.checkmark.fill"), environment_.tips, environment_.services.print,
                          bar);
  row->addWidget(tip_);
  restart_ = texts_.text(new QPushButton(bar), QT_TR_NOOP("Restart"));
  restart_->setIcon(SymbolIcon::icon(QStringLiteral("arrow.clockwise.circle.fill"), QColor(0xc2, 0x5b, 0x00), 20));
  restart_->setStyleSheet(QStringLiteral("color: #a04a00;"));  // orange, dark enough to read
  restart_->setFocusPolicy(Qt::StrongFocus);
  connect(restart_, &QPushButton::clicked, this, [this] { state_->restartTapped(); });
  row->addWidget(restart_);
  tips_ = texts_.name(symbolButton(QStringLiteral("info.circle"), 24, QString(), bar), QT_TR_NOOP("Tips"));
  connect(tips_, &QToolButton::clicked, this, &Stream16View::showTips);
  row->addWidget(tips_);
  return bar;
}

QString Stream16View::tipsText() const {
  QString text = tr("Text in red is the confirmed text that is displayed to users.") + QLatin1Char('\n') +
                 tr("Tap on the QR code to expand it.") + QLatin1Char('\n') +
                 tr("Tap on the transcript to copy it to your clipboard at any time.") + QLatin1Char('\n') +
                 tr("If there is no speech detected, try to restart the app.") + QLatin1Char('\n');
  const QString address = localUrl();
  if (!address.isEmpty())
    text += tr("Local webpage url: ") + QLatin1Char('\n') + QStringLiteral("http://") + address +
            QStringLiteral(":8080/index.html");
  else
    text += tr("To enable offline captions using a local url, connect to a router");
  return text;
}

void Stream16View::showTips() {
  if (tipsAlert_) tipsAlert_->deleteLater();
  auto* alert = new QMessageBox(QMessageBox::NoIcon, tr("Tips"), tipsText(), QMessageBox::NoButton, this);
  if (panel_) panel_->addOrganizerLinks(*alert);
  alert->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* tutorial = alert->addButton(tr("Tutorial"), QMessageBox::ActionRole);
  alert->addButton(tr("OK"), QMessageBox::RejectRole);
  connect(alert, &QMessageBox::buttonClicked, this, [this, tutorial](QAbstractButton* button) {
    if (button != tutorial) return;
    StreamScreenParts::openTutorialPage(environment_.defaults, environment_.openUrl);
  });
  tipsAlert_ = alert;
  alert->open();
}

// --- Control card ---

QFrame* Stream16View::buildControlCard() {
  QFrame* frame = card(QStringLiteral("ControlCard"), this);
  auto* shadow = new QGraphicsDropShadowEffect(frame);
  shadow->setColor(QColor(0, 0, 0, 13));
  shadow->setBlurRadius(20);
  shadow->setOffset(0, 5);
  frame->setGraphicsEffect(shadow);
  auto* row = new QHBoxLayout(frame);
  row->setSpacing(int(Stream16State::HStackSpacing));

  streamButton_ = new QPushButton(frame);
  streamButton_->setFocusPolicy(Qt::StrongFocus);
  streamButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* label = new QHBoxLayout(streamButton_);
  label->setContentsMargins(12, 12, 12, 12);
  label->setAlignment(Qt::AlignCenter);
  streamIcon_ = new QLabel(streamButton_);
  streamIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The pulse redraws the icon (a nested graphics effect would not draw
  // inside the card's shadow).
  pulse_ = new QVariantAnimation(this);
  pulse_->setDuration(1200);
  pulse_->setKeyValueAt(0, 1.0);
  pulse_->setKeyValueAt(0.5, 0.35);
  pulse_->setKeyValueAt(1, 1.0);
  pulse_->setLoopCount(-1);
  connect(pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    QPixmap faded(streamPixmap_.size());
    faded.setDevicePixelRatio(streamPixmap_.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(value.toDouble());
    painter.drawPixmap(0, 0, streamPixmap_);
    painter.end();
    streamIcon_->setPixmap(faded);
  });
  streamText_ = new QLabel(streamButton_);
  streamText_->setFont(systemFont(20, QFont::Bold));
  streamText_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->addWidget(streamIcon_);
  label->addWidget(streamText_);
  connect(streamButton_, &QPushButton::clicked, this, [this] {
    // Posted like a new task: the click finishes first.
    QMetaObject::invokeMethod(
        this, [this] { state_->toggleRecording(true, false); }, Qt::QueuedConnection);
  });
  row->addWidget(streamButton_, 1);

  auto* section = new QVBoxLayout();
  section->setSpacing(12);
  section->setAlignment(Qt::AlignCenter);
  smallQrButton_ = new QPushButton(frame);
  smallQrButton_->setFlat(true);
  smallQrButton_->setFocusPolicy(Qt::StrongFocus);
  texts_.add([w = smallQrButton_] { w->setAccessibleName(tr("Tap on the QR code to expand it.")); });
  auto* smallLayout = new QVBoxLayout(smallQrButton_);
  smallLayout->setContentsMargins(2, 2, 2, 2);
  smallQr_ = new QRCodeView(publicStreamUrl(), 50, smallQrButton_);
  smallQr_->setAttribute(Qt::WA_TransparentForMouseEvents);
  smallLayout->addWidget(smallQr_);
  smallQrButton_->setFixedSize(58, 58);
  connect(smallQrButton_, &QPushButton::clicked, this, &Stream16View::expandQRCode);
  section->addWidget(smallQrButton_, 0, Qt::AlignHCenter);

  capsule_ = new QWidget(frame);
  capsule_->setObjectName(QStringLiteral("LanguageCount"));
  capsule_->setAttribute(Qt::WA_StyledBackground);
  capsule_->setStyleSheet(QStringLiteral("QWidget#LanguageCount { background: %1; border-radius: 12px; }")
                              .arg(kCapsuleBackground.name()));
  auto* stepper = new QHBoxLayout(capsule_);
  stepper->setContentsMargins(8, 4, 8, 4);
  stepper->setSpacing(10);
  minus_ = new QPushButton(QStringLiteral("-"), capsule_);
  plus_ = new QPushButton(QStringLiteral("+"), capsule_);
  for (auto* button : {minus_, plus_}) {
    button->setFocusPolicy(Qt::StrongFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 6px;"
                                         " padding: 2px 10px; } QPushButton:disabled { color: #767676;"
                                         " border-color: #a0a0a0; }")
                              .arg(AppColors::secondaryColor().name()));
  }
  texts_.add([w = minus_] { w->setAccessibleName(tr("Fewer languages")); });
  texts_.add([w = plus_] { w->setAccessibleName(tr("More languages")); });
  connect(minus_, &QPushButton::clicked, this,
          [this] { state_->settings().setNumberOfLanguages(state_->settings().numberOfLanguages() - 1); });
  connect(plus_, &QPushButton::clicked, this,
          [this] { state_->settings().setNumberOfLanguages(state_->settings().numberOfLanguages() + 1); });
  auto* inner = new QHBoxLayout();
  inner->setSpacing(4);
  translateIcon_ =
      texts_.name(symbolButton(QStringLiteral("translate"), 20, QString(), capsule_), QT_TR_NOOP("Languages"));
  connect(translateIcon_, &QToolButton::clicked, this, &Stream16View::revealApiCallHistory);
  count_ = new QLabel(capsule_);
  count_->setFont(systemFont(16, QFont::Bold));
  count_->setStyleSheet(colorStyle(AppColors::secondaryColor()));  // the capsule is light in every theme
  inner->addWidget(translateIcon_);
  inner->addWidget(count_);
  stepper->addWidget(minus_);
  stepper->addLayout(inner);
  stepper->addWidget(plus_);
  section->addWidget(capsule_, 0, Qt::AlignHCenter);
  row->addLayout(section);
  return frame;
}

void Stream16View::expandQRCode() {
  isQRCodeExpanded_ = true;
  ++qrCodeCounter_;
  refresh();
  if (!largeQrButton_) return;
  largeQrButton_->setFocus();
  // The card lies below the fold: once its layout settles, the page scrolls
  // the focused code into sight.
  QTimer::singleShot(0, this, [this] {
    if (largeQrButton_->hasFocus()) page_->ensureWidgetVisible(largeQrButton_, 8, 8);
  });
}

void Stream16View::closeQRCode() {
  isQRCodeExpanded_ = false;
  refresh();
  if (smallQrButton_) smallQrButton_->setFocus();
}

void Stream16View::revealApiCallHistory() {
  ++translateTapCounter_;
  if (translateTapCounter_ < historyTapsNeeded) return;
  state_->showMessage(state_->apiCallHistory(), historyDisplay);
}

// --- Translation routing ---

QFrame* Stream16View::buildRoutingCard() {
  routing_ = card(QStringLiteral("RoutingCard"), this);
  auto* stack = new QVBoxLayout(routing_);
  stack->setSpacing(16);
  stack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  stack->addWidget(
      texts_.text(textLabel(QString(), routing_, 16, kGray, QFont::Bold), QT_TR_NOOP("Translation Routing")));

  chromeButton_ = texts_.text(new QPushButton(routing_), QT_TR_NOOP("💨 Open Translator page in Chrome"));
  chromeButton_->setFont(systemFont(14, QFont::Bold));
  chromeButton_->setFocusPolicy(Qt::StrongFocus);
  chromeButton_->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border-radius: 16px;"
                                              " padding: 10px 16px; }")
                                   .arg(AppColors::withOpacity(AppColors::secondaryColor(), 0.9).name(QColor::HexArgb)));
  connect(chromeButton_, &QPushButton::clicked, this, &Stream16View::openTranslatorInChrome);
  stack->addWidget(chromeButton_, 0, Qt::AlignLeft);

  packArea_ = new QWidget(routing_);
  auto* packs = new QVBoxLayout(packArea_);
  packs->setContentsMargins(0, 0, 0, 0);
  packs->setAlignment(Qt::AlignLeft);
  fifthRow_ = new QWidget(packArea_);
  auto* fifth = new QHBoxLayout(fifthRow_);
  fifth->setContentsMargins(0, 0, 0, 0);
  fifthSwitch_ = texts_.text(settingSwitch(QString(), fifthRow_), QT_TR_NOOP("Fifth Translation"));
  connect(fifthSwitch_, &QCheckBox::toggled, this, [this](bool on) { state_->settings().setIsTranslation5Enabled(on); });
  fifthLabel_ = texts_.text(textLabel(QString(), fifthRow_), QT_TR_NOOP("Language 5:"));
  fifthLabel_->setWordWrap(false);
  fifthPicker_ = new QComboBox(fifthRow_);
  texts_.add([w = fifthPicker_] { w->setAccessibleName(tr("Language 5:")); });
  fillLanguageNames(fifthPicker_);
  fifthLabel_->setBuddy(fifthPicker_);
  connect(fifthPicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) state_->setOutputLanguage5(fifthPicker_->itemData(index).toString());
  });
  fifth->addWidget(fifthSwitch_);
  fifth->addWidget(fifthLabel_);
  fifth->addWidget(fifthPicker_);
  fifth->addStretch(1);
  packs->addWidget(fifthRow_);
  stack->addWidget(packArea_);
  return routing_;
}

QString Stream16View::translatorPageAddress() const {
  // The page on this machine's own server, with the control key in the fragment.
  const int port = server_.port() ? server_.port() : LocalServerSettings::defaultPort;
  return QString::fromStdString(environment_.controlKey.organizerLink(
      "http://localhost:" + std::to_string(port) + "/translation.html"));
}

QString Stream16View::chromeAlertText() const {
  const int port = server_.port() ? server_.port() : LocalServerSettings::defaultPort;
  const std::string page = ":" + std::to_string(port) + "/translation.html";
  return tr("Download the latest version from ") + QLatin1String(chromeDownloadPage) +
         tr(". If you already have it installed, go to this URL in your Chrome browser:  ") +
         QString::fromStdString(environment_.controlKey.organizerLink("http://" + localUrl().toStdString() + page));
}

void Stream16View::openTranslatorInChrome() {
  const QUrl address(translatorPageAddress(), QUrl::StrictMode);
  if (!address.isValid()) return;
  if (environment_.browser.open(address, environment_.defaults)) return;
  if (chromeAlert_) chromeAlert_->deleteLater();
  auto* alert = new QMessageBox(QMessageBox::NoIcon, tr("Could not open Google Chrome"), chromeAlertText(),
                                QMessageBox::NoButton, this);
  alert->addButton(tr("OK"), QMessageBox::RejectRole);
  alert->setAttribute(Qt::WA_DeleteOnClose);
  alert->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chromeAlert_ = alert;
  alert->open();
}

LanguagePackView* Stream16View::packView(int number) const {
  return number >= 2 && number <= 4 ? packs_[number - 2] : nullptr;
}
LiveTranslatorView* Stream16View::livePane(int number) const {
  return number >= 1 && number <= 4 ? live_[number - 1] : nullptr;
}

void Stream16View::noteInstalled(int number, bool installed) {
  if (installed_[number - 1] == installed) return;
  installed_[number - 1] = installed;
  QMetaObject::invokeMethod(this, &Stream16View::refresh, Qt::QueuedConnection);
}

void Stream16View::refreshSetUpViews() {
  auto& settings = state_->settings();
  const bool shown = !state_->isRecording() && settings.numberOfLanguages() >= 1 && !settings.usingChrome();
  const QString input = settings.inputLanguage();
  const QString pair = input + QLatin1Char('|') + settings.outputLanguage();
  auto* layout = static_cast<QVBoxLayout*>(packArea_->layout());
  // Views made for other languages are made again for the current ones.
  if (pair != setUpPair_ || !shown) {
    StreamScreenParts::dropView(firstPack_);
    for (auto*& pack : packs_) StreamScreenParts::dropView(pack);
    setUpPair_ = pair;
  }
  if (!shown) return;
  auto& service = environment_.translationService;
  if (!firstPack_) {
    auto* packState = new PrepareTranslationState(service, environment_.defaults, input, settings.outputLanguage(),
                                                  environment_.services.print);
    firstPack_ = new PrepareTranslationView(packState, packArea_);
    connect(packState, &PrepareTranslationState::stateChanged, this, [this, packState] {
      translationSupported_ = packState->isTranslationSupported();
      noteInstalled(1, packState->isTranslationInstalled());
    });
    layout->insertWidget(0, firstPack_);
  }
  for (int number = 2; number <= 4; ++number) {
    LanguagePackView*& view = packs_[number - 2];
    if (settings.numberOfLanguages() < number) {
      StreamScreenParts::dropView(view);
      continue;
    }
    if (view) continue;
    view = StreamScreenParts::newLanguagePackView(number, service, environment_.defaults, input, packArea_);
    LanguagePackState* packState = &view->state();
    connect(packState, &LanguagePackState::stateChanged, this,
            [this, number, packState] { noteInstalled(number, packState->isTranslationInstalled()); });
    layout->insertWidget(number - 1, view);
  }
}

void Stream16View::refreshLivePanes() {
  auto& settings = state_->settings();
  const QString outputs[4] = {settings.outputLanguage(), settings.outputLanguage2(), settings.outputLanguage3(),
                              settings.outputLanguage4()};
  const bool enabled[4] = {settings.isFastTranslationEnabled(), settings.isTranslation2Enabled(),
                           settings.isTranslation3Enabled(), settings.isTranslation4Enabled()};
  for (int i = 0; i < 4; ++i) {
    const bool present = !settings.usingChrome() && installed_[i] && enabled[i] &&
                         (i == 0 || settings.numberOfLanguages() >= i + 1);
    LiveTranslatorView*& pane = live_[i];
    if (!present) {
      // Its last translation stays in the target text.
      if (pane) {
        pane->hide();
        pane->deleteLater();
        pane = nullptr;
      }
      continue;
    }
    if (!pane) {
      pane = new MultilingualTranslation18SubView(environment_.translationService, environment_.scheduler,
                                                  environment_.defaults, settings.inputLanguage(), outputs[i],
                                                  liveArea_);
      pane->translator().setSourceText(state_->iOS18confirmedText());
      connect(&pane->translator(), &LiveTranslator::targetTextChanged, this,
              [this, i](const QString& text) { state_->setTargetText(i + 1, text); });
      liveArea_->layout()->addWidget(pane);
    }
    pane->translator().setInputLanguage(settings.inputLanguage());
    pane->translator().setOutputLanguage(outputs[i]);
  }
}

// --- Stream configuration ---

QToolButton* Stream16View::buildInfoButton(int section, QWidget* parent) {
  const InfoSection& info = kInfoSections[section];
  auto* button = texts_.name(symbolButton(QStringLiteral("info.circle.fill"), 20, QString(), parent), info.title);
  connect(button, &QToolButton::clicked, this, [this, section] {
    const InfoSection& shown = kInfoSections[section];
    auto* alert = new QMessageBox(QMessageBox::NoIcon, tr(shown.title), tr(shown.message), QMessageBox::NoButton, this);
    alert->addButton(tr("OK"), QMessageBox::RejectRole)->setFont(systemFont(18));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setFont(systemFont(18));
    alert->open();
  });
  infoButtons_[section] = button;
  return button;
}

QFrame* Stream16View::buildConfigurationCard() {
  configuration_ = card(QStringLiteral("ConfigurationCard"), this);
  auto* stack = new QVBoxLayout(configuration_);
  stack->setSpacing(20);
  stack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  stack->addWidget(
      texts_.text(textLabel(QString(), configuration_, 18, kGray, QFont::Bold), QT_TR_NOOP("Stream Configuration")));

  auto* questions = new QHBoxLayout();
  questionsSwitch_ = texts_.text(settingSwitch(QString(), configuration_), QT_TR_NOOP("Questions for Attendees"));
  connect(questionsSwitch_, &QCheckBox::toggled, this, [this](bool on) { state_->settings().setIsQuestionsEnabled(on); });
  questions->addWidget(questionsSwitch_);
  questions->addWidget(buildInfoButton(0, configuration_));
  questionsExtras_ = new QWidget(configuration_);
  auto* extras = new QHBoxLayout(questionsExtras_);
  extras->setContentsMargins(0, 0, 0, 0);
  auto* divider = new QFrame(questionsExtras_);
  divider->setFrameShape(QFrame::VLine);
  divider->setFixedHeight(16);
  extras->addWidget(divider);
  questionsLink_ = new QToolButton(questionsExtras_);
  texts_.add([w = questionsLink_] { w->setText(tr("View Questions")); });
  questionsLink_->setIcon(SymbolIcon::icon(QStringLiteral("link.circle.fill"), QColor(0, 0, 238), 18));
  questionsLink_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  questionsLink_->setAutoRaise(true);
  questionsLink_->setFocusPolicy(Qt::StrongFocus);
  questionsLink_->setStyleSheet(QStringLiteral("color: #0000ee;"));
  connect(questionsLink_, &QToolButton::clicked, this, &Stream16View::openQuestionsPage);
  extras->addWidget(questionsLink_);
  promptField_ =
      texts_.placeholder(roundedField(QString(), questionsExtras_), QT_TR_NOOP("Prompt. Eg: `Ask a question`"));
  connect(promptField_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_->settings().setCustomQuestionPrompt(text); });
  extras->addWidget(promptField_, 1);
  questions->addWidget(questionsExtras_, 1);
  questions->addStretch();
  stack->addLayout(questions);

  networkingSwitch_ = texts_.text(settingSwitch(QString(), configuration_), QT_TR_NOOP("Networking for Attendees"));
  connect(networkingSwitch_, &QCheckBox::toggled, this,
          [this](bool on) { state_->settings().setIsProximityEnabled(on); });
  stack->addWidget(networkingSwitch_);

  auto* restartRow = new QHBoxLayout();
  autoRestart_ = texts_.text(settingSwitch(QString(), configuration_), QT_TR_NOOP("Auto-Restart on Launch"));
  connect(autoRestart_, &QCheckBox::toggled, this, [this](bool on) { state_->settings().setAutoRestartSwitch(on); });
  restartRow->addWidget(autoRestart_);
  restartRow->addWidget(buildInfoButton(1, configuration_));
  restartRow->addStretch(1);
  stack->addLayout(restartRow);

  auto* failoverRow = new QHBoxLayout();
  failoverSwitch_ = texts_.text(settingSwitch(QString(), configuration_), QT_TR_NOOP("Backup Failover Redundancy"));
  connect(failoverSwitch_, &QCheckBox::toggled, this,
          [this](bool on) { state_->settings().setIsBackupRedundancyEnabled(on); });
  failoverRow->addWidget(failoverSwitch_);
  failoverRow->addWidget(buildInfoButton(2, configuration_));
  failoverRow->addStretch(1);
  stack->addLayout(failoverRow);
  stack->addWidget(buildFailoverSettings(configuration_));
  stack->addWidget(buildAdvancedSettings(configuration_));
  return configuration_;
}

QWidget* Stream16View::buildFailoverSettings(QWidget* parent) {
  failover_ = new QWidget(parent);
  auto* stack = new QVBoxLayout(failover_);
  stack->setSpacing(12);
  stack->setContentsMargins(8, 4, 0, 0);

  auto* roleRow = new QHBoxLayout();
  roleRow->addWidget(texts_.text(textLabel(QString(), failover_), QT_TR_NOOP("This Device's Role")));
  roles_ = new QButtonGroup(failover_);
  for (const char* role : {Stream16Settings::primaryDevice, Stream16Settings::backupDevice}) {
    auto* option = texts_.text(new QRadioButton(failover_), role);
    option->setProperty("role", QString::fromLatin1(role));
    option->setFocusPolicy(Qt::StrongFocus);
    roles_->addButton(option);
    roleRow->addWidget(option);
  }
  roleRow->addStretch(1);
  connect(roles_, &QButtonGroup::buttonClicked, this,
          [this](QAbstractButton* button) { state_->setDeviceRole(button->property("role").toString()); });
  stack->addLayout(roleRow);

  auto* retriesRow = new QHBoxLayout();
  maxRetriesLabel_ = textLabel(QString(), failover_);
  maxRetriesLabel_->setWordWrap(false);
  maxRetries_ = new QSpinBox(failover_);
  maxRetries_->setRange(1, 10);
  maxRetries_->setSingleStep(1);
  maxRetries_->setButtonSymbols(QAbstractSpinBox::PlusMinus);
  texts_.add([w = maxRetries_] { w->setAccessibleName(tr("Max Retries: ")); });
  maxRetries_->setFocusPolicy(Qt::StrongFocus);
  connect(maxRetries_, &QSpinBox::valueChanged, this,
          [this](int value) { state_->settings().setMaxRetriesBeforeFailover(value); });
  retriesRow->addWidget(maxRetriesLabel_);
  retriesRow->addWidget(maxRetries_);
  retriesRow->addStretch(1);
  stack->addLayout(retriesRow);

  auto* emailRow = new QHBoxLayout();
  emailRow->addWidget(texts_.text(textLabel(QString(), failover_), QT_TR_NOOP("Notification Email:")));
  emailField_ = texts_.placeholder(roundedField(QString(), failover_), QT_TR_NOOP("Optional"));
  texts_.add([w = emailField_] { w->setAccessibleName(tr("Notification Email:")); });
  connect(emailField_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_->settings().setNotificationEmailAddress(text); });
  emailRow->addWidget(emailField_, 1);
  stack->addLayout(emailRow);

  auto* backupRow = new QHBoxLayout();
  backupRow->addWidget(texts_.text(textLabel(QString(), failover_), QT_TR_NOOP("Backup IP Address:")));
  backupField_ = texts_.placeholder(roundedField(QString(), failover_), QT_TR_NOOP("Required. Eg: 10.0.11.224"));
  texts_.add([w = backupField_] { w->setAccessibleName(tr("Backup IP Address:")); });
  connect(backupField_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_->settings().setBackupIPAddress(text); });
  backupRow->addWidget(backupField_, 1);
  stack->addLayout(backupRow);

  auto* checkRow = new QHBoxLayout();
  checkRow->setSpacing(12);
  checkButton_ = texts_.text(new QPushButton(failover_), QT_TR_NOOP("Check Connection"));
  checkButton_->setFocusPolicy(Qt::StrongFocus);
  checkButton_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 6px;"
                                             " padding: 4px 10px; } QPushButton:disabled { color: #767676;"
                                             " border-color: #a0a0a0; }")
                                  .arg(AppColors::secondaryColor().name()));
  connect(checkButton_, &QPushButton::clicked, this, &Stream16View::checkBackupConnection);
  connectionMarkIcon_ = new QLabel(failover_);
  checkRow->addWidget(checkButton_);
  checkRow->addWidget(connectionMarkIcon_);
  checkRow->addStretch(1);
  stack->addLayout(checkRow);
  connectionFailure_ =
      texts_.text(textLabel(QString(), failover_, 12, kStopRed),
                     QT_TR_NOOP("Connection failed. Please ensure both devices are on the same Wi-Fi network, the "
                                "backup device has local network sharing enabled, and both are running the same "
                                "app version."));
  stack->addWidget(connectionFailure_);
  return failover_;
}

QWidget* Stream16View::buildAdvancedSettings(QWidget* parent) {
  advanced_ = new QWidget(parent);
  auto* stack = new QVBoxLayout(advanced_);
  stack->setSpacing(12);
  stack->setContentsMargins(0, 0, 0, 0);
  auto* divider = new QFrame(advanced_);
  divider->setFrameShape(QFrame::HLine);
  stack->addWidget(divider);
  stack->addWidget(texts_.text(textLabel(QString(), advanced_, 12), QT_TR_NOOP("Advanced AI Settings")));
  customVocabulary_ = texts_.placeholder(roundedField(QString(), advanced_), QT_TR_NOOP("Add Vocab (e.g. Joren)"));
  connect(customVocabulary_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_->settings().setCustomVocabulary(text); });
  stack->addWidget(customVocabulary_);
  removalVocabulary_ = texts_.placeholder(roundedField(QString(), advanced_), QT_TR_NOOP("Remove Vocab"));
  connect(removalVocabulary_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_->settings().setRemovalVocabulary(text); });
  stack->addWidget(removalVocabulary_);
  const auto slider = [&](const SliderRange& range, QLabel*& label, QSlider*& control, const char* name) {
    label = textLabel(QString(), advanced_, 12);
    control = new QSlider(Qt::Horizontal, advanced_);
    control->setRange(0, int(std::lround((range.high - range.low) / range.step)));
    control->setSingleStep(1);
    control->setPageStep(1);
    control->setFocusPolicy(Qt::StrongFocus);
    texts_.add([c = control, name] { c->setAccessibleName(tr(name)); });
    control->setStyleSheet(QStringLiteral("QSlider::sub-page:horizontal { background: %1; }")
                               .arg(AppColors::brandColor().name()));
    stack->addWidget(label);
    stack->addWidget(control);
  };
  slider(kBufferSlider, bufferLabel_, bufferSlider_, QT_TR_NOOP("Min Audio Buffer: "));
  slider(kVadSlider, vadLabel_, vadSlider_, QT_TR_NOOP("VAD Sleep: "));
  connect(bufferSlider_, &QSlider::valueChanged, this, [this](int position) {
    state_->settings().setMinNextBufferSeconds(kBufferSlider.low + kBufferSlider.step * position);
  });
  connect(vadSlider_, &QSlider::valueChanged, this, [this](int position) {
    state_->settings().setVadSleepMilliseconds(kVadSlider.low + kVadSlider.step * position);
  });
  return advanced_;
}

void Stream16View::openQuestionsPage() {
  // Both values are percent-encoded, so a name can never add parameters.
  const QUrl url(StreamPageAddress::questionsPageUrl(webRoot(), state_->settings().uid(), state_->streamName()),
                 QUrl::StrictMode);
  if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return;
  if (environment_.openUrl) environment_.openUrl(url);
}

void Stream16View::checkBackupConnection() {
  if (state_->isCheckingConnection()) return;
  const auto url = BackupConnectionCheck::captionPageUrl(state_->settings().backupIPAddress(), environment_.backupPort);
  if (!url) {
    state_->connectionCheckResult(std::nullopt);
    return;
  }
  state_->connectionCheckStarted();
  QPointer<Stream16State> state(state_.get());
  connectionCheck_.start(
      *url,
      [state](std::optional<int> status) {
        if (state) state->connectionCheckResult(status);
      },
      environment_.connectionTimeout);
}

void Stream16View::refreshConfiguration() {
  auto& settings = state_->settings();
  setChecked(questionsSwitch_, settings.isQuestionsEnabled());
  setChecked(networkingSwitch_, settings.isProximityEnabled());
  setChecked(autoRestart_, settings.autoRestartSwitch());
  setChecked(failoverSwitch_, settings.isBackupRedundancyEnabled());
  questionsExtras_->setVisible(settings.isQuestionsEnabled() && !settings.uid().isEmpty());
  setText(promptField_, settings.customQuestionPrompt());
  failover_->setVisible(settings.isBackupRedundancyEnabled());
  for (QAbstractButton* option : roles_->buttons()) {
    const QSignalBlocker block(option);
    option->setChecked(option->property("role").toString() == settings.deviceRole());
  }
  const int retries = settings.maxRetriesBeforeFailover();
  maxRetriesLabel_->setText(tr("Max Retries: ") + QString::number(retries));
  {
    const QSignalBlocker block(maxRetries_);
    maxRetries_->setValue(retries);
  }
  setText(emailField_, settings.notificationEmailAddress());
  setText(backupField_, settings.backupIPAddress());
  advanced_->setVisible(qrCodeCounter_ >= advancedSettingsFrom);
  setText(customVocabulary_, settings.customVocabulary());
  setText(removalVocabulary_, settings.removalVocabulary());
  const double buffer = settings.minNextBufferSeconds();
  bufferLabel_->setText(tr("Min Audio Buffer: ") + QString::asprintf("%.2f", buffer) + QStringLiteral("s"));
  const double vad = settings.vadSleepMilliseconds();
  vadLabel_->setText(tr("VAD Sleep: ") + QString::asprintf("%.0f", vad) + QStringLiteral("ms"));
  {
    const QSignalBlocker block(bufferSlider_);
    bufferSlider_->setValue(sliderPosition(kBufferSlider, buffer));
  }
  {
    const QSignalBlocker block(vadSlider_);
    vadSlider_->setValue(sliderPosition(kVadSlider, vad));
  }
  refreshConnection();
}

void Stream16View::refreshConnection() {
  const bool checking = state_->isCheckingConnection();
  const auto success = state_->connectionSuccess();
  checkButton_->setEnabled(!checking);
  QColor color = kGray;
  if (checking) {
    connectionMark_ = QStringLiteral("progress");
    color = kGray;
  } else if (!success) {
    connectionMark_ = QStringLiteral("xmark");
  } else if (*success) {
    connectionMark_ = QStringLiteral("checkmark.circle.fill");
    color = kGreen;
  } else {
    connectionMark_ = QStringLiteral("xmark.circle.fill");
    color = kStopRed;
  }
  if (checking) {
    connectionMarkIcon_->setPixmap({});
    connectionMarkIcon_->setText(QStringLiteral("…"));
    connectionMarkIcon_->setAccessibleName(tr("Checking"));
  } else {
    connectionMarkIcon_->setText({});
    connectionMarkIcon_->setPixmap(SymbolIcon::pixmap(connectionMark_, color, 20, devicePixelRatioF()));
    connectionMarkIcon_->setAccessibleName(!success ? tr("Not checked") : *success ? tr("Connected") : tr("Failed"));
  }
  connectionFailure_->setVisible(!checking && success == false);
}

// --- Languages card ---

QFrame* Stream16View::buildLanguagesCard() {
  languages_ = card(QStringLiteral("LanguagesCard"), this, 16);
  auto* row = new QHBoxLayout(languages_);
  row->setAlignment(Qt::AlignHCenter);
  auto* speaking = texts_.text(textLabel(QString(), languages_), QT_TR_NOOP("Speaking:"));
  speaking->setWordWrap(false);
  inputPicker_ = new QComboBox(languages_);
  texts_.add([w = inputPicker_] { w->setAccessibleName(tr("Speaking:")); });
  fillLanguageNames(inputPicker_);
  speaking->setBuddy(inputPicker_);
  connect(inputPicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) state_->settings().setSelectedInputLanguage(inputPicker_->itemData(index).toString());
  });
  swap_ = texts_.name(symbolButton(QStringLiteral("arrow.left.arrow.right.circle.fill"), 28, QString(), languages_),
                         QT_TR_NOOP("Swap Languages"));
  connect(swap_, &QToolButton::clicked, this, &Stream16View::swapLanguages);
  auto* translateTo = texts_.text(textLabel(QString(), languages_), QT_TR_NOOP("Translate to:"));
  translateTo->setWordWrap(false);
  outputPicker_ = new QComboBox(languages_);
  texts_.add([w = outputPicker_] { w->setAccessibleName(tr("Translate to:")); });
  fillLanguageNames(outputPicker_);
  translateTo->setBuddy(outputPicker_);
  connect(outputPicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) state_->settings().setSelectedOutputLanguage(outputPicker_->itemData(index).toString());
  });
  row->addWidget(speaking);
  row->addWidget(inputPicker_);
  row->addWidget(swap_);
  row->addWidget(translateTo);
  row->addWidget(outputPicker_);
  return languages_;
}

void Stream16View::swapLanguages() {
  auto& settings = state_->settings();
  const QString input = settings.selectedInputLanguage();
  settings.setSelectedInputLanguage(settings.selectedOutputLanguage());
  settings.setSelectedOutputLanguage(input);
  state_->restartTapped();  // only while recording: a new stream with an empty transcript
}

// --- Transcript card ---

QFrame* Stream16View::buildTranscriptCard() {
  transcriptCard_ = card(QStringLiteral("TranscriptCard"), this);
  transcriptShadow_ = new QGraphicsDropShadowEffect(transcriptCard_);
  transcriptShadow_->setBlurRadius(20);
  transcriptShadow_->setOffset(0, 5);
  transcriptCard_->setGraphicsEffect(transcriptShadow_);
  auto* stack = new QVBoxLayout(transcriptCard_);
  stack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* heading =
      texts_.text(textLabel(QString(), transcriptCard_, 12, kGray, QFont::Bold), QT_TR_NOOP("LIVE TRANSCRIPT"));
  heading->setContentsMargins(8, 12, 8, 0);
  stack->addWidget(heading);
  transcriptBox_ = new QScrollArea(transcriptCard_);
  transcriptBox_->setWidgetResizable(true);
  transcriptBox_->setFrameShape(QFrame::NoFrame);
  transcriptBox_->setFocusPolicy(Qt::StrongFocus);
  transcriptBox_->setCursor(Qt::PointingHandCursor);  // a tap copies it
  texts_.add([w = transcriptBox_] { w->setAccessibleName(tr("Transcript")); });
  texts_.add([w = transcriptBox_] {
    w->setAccessibleDescription(tr("Tap on the transcript to copy it to your clipboard at any time."));
  });
  transcriptBox_->setMinimumHeight(250);
  transcriptBox_->setMaximumHeight(400);
  transcriptBox_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  auto* content = new QWidget(transcriptBox_);
  auto* lines = new QVBoxLayout(content);
  lines->setAlignment(Qt::AlignTop);
  transcript_ = new QLabel(content);
  transcript_->setWordWrap(true);
  transcript_->setTextFormat(Qt::RichText);
  transcript_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  transcript_->setFont(systemFont(16));
  transcript_->setContentsMargins(8, 8, 8, 8);
  lines->addWidget(transcript_);
  transcriptBox_->setWidget(content);
  for (QObject* part : {static_cast<QObject*>(content), static_cast<QObject*>(transcript_),
                        static_cast<QObject*>(transcriptBox_), static_cast<QObject*>(transcriptBox_->viewport())})
    part->installEventFilter(this);
  stack->addWidget(transcriptBox_);
  return transcriptCard_;
}

void Stream16View::refreshTranscript() {
  const auto& state = *state_;
  const bool recording = state.isRecording();
  transcriptCard_->setStyleSheet(
      QStringLiteral("QFrame#TranscriptCard { background: %1; border-radius: 20px; border: 2px solid %2; }")
          .arg(kCardBackground.name(), recording ? AppColors::withOpacity(QColor(Qt::green), 0.5).name(QColor::HexArgb)
                                                 : QStringLiteral("transparent")));
  transcriptShadow_->setColor(recording ? AppColors::withOpacity(QColor(Qt::green), 0.1)
                                        : AppColors::withOpacity(QColor(Qt::black), 0.05));
  QString runA = state.confirmedText().toHtmlEscaped();
  if (!state.oldConfirmedText().isEmpty())
    runA = state.oldConfirmedText().toHtmlEscaped() + QStringLiteral("<br>") + runA;
  const QString runC = state.hypothesisStagnantCounter() <= Stream16State::stagnantCounterThreshold
                           ? state.hypothesisText()
                           : QString();
  transcript_->setText(QStringLiteral("<span style=\"color:%1; font-weight:600\">%2%3</span>"
                                      "<span style=\"color:%4; font-weight:400\">%5</span>")
                           .arg(kStopRed.name(), runA, state.endHypothesisText().toHtmlEscaped(),
                                kGray.name(), runC.toHtmlEscaped()));
  for (auto* pane : live_)
    if (pane) pane->translator().setSourceText(state.iOS18confirmedText());
}

void Stream16View::copyTranscript() {
  StreamScreenParts::replaceClipboardText(state_->oldConfirmedText() + state_->confirmedText() +
                                          state_->endHypothesisText());
  state_->showToast(tr("Transcript Copied Successfully"));
}

bool Stream16View::eventFilter(QObject* watched, QEvent* event) {
  if (StreamScreenParts::asksToCopyTranscript(watched, event, transcriptBox_, transcript_)) {
    copyTranscript();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// --- Expanded QR card ---

QFrame* Stream16View::buildQRCard() {
  qrCard_ = card(QStringLiteral("QRCard"), this);
  auto* stack = new QVBoxLayout(qrCard_);
  stack->setSpacing(16);
  stack->setAlignment(Qt::AlignHCenter);
  largeQrButton_ = StreamScreenParts::newQRCodeButton(publicStreamUrl(), 250, largeQr_, qrCard_);
  stack->addWidget(largeQrButton_, 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(30);
  buttons->setAlignment(Qt::AlignHCenter);
  shareButton_ = texts_.name(symbolButton(QStringLiteral("square.and.arrow.up.circle.fill"), 40, QString(), qrCard_),
                                QT_TR_NOOP("Share"));
  connect(shareButton_, &QToolButton::clicked, this, &Stream16View::share);
  copyButton_ =
      texts_.name(symbolButton(QStringLiteral("doc.on.doc.fill"), 32, QString(), qrCard_), QT_TR_NOOP("Copy"));
  connect(copyButton_, &QToolButton::clicked, this, &Stream16View::copyStreamURL);
  closeQr_ =
      texts_.name(symbolButton(QStringLiteral("xmark.circle.fill"), 40, QString(), qrCard_), QT_TR_NOOP("Close"));
  connect(closeQr_, &QToolButton::clicked, this, &Stream16View::closeQRCode);
  buttons->addWidget(shareButton_);
  buttons->addWidget(copyButton_);
  buttons->addWidget(closeQr_);
  stack->addLayout(buttons);
  return qrCard_;
}

void Stream16View::copyStreamURL() {
  StreamScreenParts::replaceClipboardText(publicStreamUrl());
  state_->showToast(tr("URL Copied Successfully"));
}

void Stream16View::share() {
  // This desktop has no share sheet: the invitation goes to the clipboard.
  StreamScreenParts::replaceClipboardText(StreamPageAddress::invitation(webRoot(), state_->streamName()));
  state_->showToast(tr("Invitation Copied Successfully"));
}

// --- Everything that follows the state ---

void Stream16View::refresh() {
  const bool recording = state_->isRecording();
  auto& settings = state_->settings();
  const bool backup = settings.deviceRole() == QLatin1String(Stream16Settings::backupDevice);

  restart_->setVisible(recording);
  tips_->setVisible(!recording);
  if (recording && tipsAlert_) tipsAlert_->close();
  tip_->setVisible(!localUrl().isEmpty());

  streamText_->setText(recording ? (backup ? tr("Stop Backup Streaming") : tr("Stop Streaming"))
                                 : (backup ? tr("Start Backup Streaming") : tr("Start Live Streaming")));
  streamSymbol_ = recording ? QStringLiteral("stop.circle.fill") : QStringLiteral("record.circle.fill");
  const QColor foreground = recording ? QColor(Qt::white) : AppColors::secondaryColor();
  streamText_->setStyleSheet(colorStyle(foreground));
  streamPixmap_ = SymbolIcon::pixmap(streamSymbol_, foreground, 32, devicePixelRatioF());
  if (!recording) pulse_->stop();
  streamIcon_->setPixmap(streamPixmap_);
  if (recording && pulse_->state() != QAbstractAnimation::Running) pulse_->start();
  streamButton_->setAccessibleName(streamText_->text());
  streamButton_->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; border-radius: 16px; border: none; }")
          .arg(recording ? kStopRed.name() : AppColors::withOpacity(AppColors::secondaryColor(), 0.1).name(QColor::HexArgb)));
  streamButton_->setMinimumSize(streamButton_->layout()->sizeHint());

  smallQrButton_->setVisible(!isQRCodeExpanded_);
  capsule_->setVisible(!recording);
  const int count = settings.numberOfLanguages();
  count_->setText(QString::number(count));
  minus_->setEnabled(count >= 2);
  plus_->setEnabled(count < 4);

  routing_->setVisible(!recording && count >= 1);
  chromeButton_->setVisible(settings.usingChrome());
  packArea_->setVisible(!settings.usingChrome());
  refreshSetUpViews();
  const bool allInstalled = std::all_of(installed_.begin(), installed_.end(), [](bool on) { return on; });
  fifthRow_->setVisible(allInstalled);
  setChecked(fifthSwitch_, settings.isTranslation5Enabled());
  fifthLabel_->setVisible(settings.isTranslation5Enabled());
  fifthPicker_->setVisible(settings.isTranslation5Enabled());
  {
    const QSignalBlocker block(fifthPicker_);
    fifthPicker_->setCurrentIndex(fifthPicker_->findData(state_->outputLanguage5()));
  }
  refreshLivePanes();

  configuration_->setVisible(isQRCodeExpanded_);
  qrCard_->setVisible(isQRCodeExpanded_);
  refreshConfiguration();
  languages_->setVisible(settings.selectedModel() == QLatin1String(Stream16State::multilingualModel));
  selectName(inputPicker_, settings.selectedInputLanguage());
  selectName(outputPicker_, settings.selectedOutputLanguage());

  permission_->setVisible(state_->permissionStatus() != platform::speech::SpeechAuthorizationStatus::authorized);
  message_->setText(state_->successMessage());
  message_->setVisible(!state_->successMessage().isEmpty());
  refreshTranscript();
}

void Stream16View::retranslate() {
  texts_.apply();
  refresh();  // the texts of the state, the configuration's among them
  refreshConnection();
}

void Stream16View::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void Stream16View::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!appeared_) {
    appeared_ = true;
    state_->onAppearSetup();
  }
}

}  // namespace sayline
