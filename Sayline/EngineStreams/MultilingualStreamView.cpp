#include "Sayline/EngineStreams/MultilingualStreamView.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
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

const QColor kStopRed = QColor::fromRgbF(234.0 / 255, 51.0 / 255, 60.0 / 255, 1.0);

// Follows the desktop theme: the screen lies on the palette's window.
QString secondaryStyle() {
  return QStringLiteral("color: %1;").arg(AppColors::secondaryColor(QGuiApplication::palette()).name());
}

QLabel* secondaryLabel(const QString& text, QWidget* parent, int pixels = 16) {
  auto* label = new QLabel(text, parent);
  label->setFont(avenir(pixels));
  label->setStyleSheet(secondaryStyle());
  label->setWordWrap(true);
  return label;
}

// The icon labels of the QR panel and the info buttons: one symbol, semibold
// "Avenir" 18, keyboard-reachable.
QToolButton* iconButton(const QString& symbol, const QString& accessibleName, QWidget* parent) {
  auto* button = StreamScreenParts::symbolButton(symbol, 24, accessibleName, parent, AppColors::secondaryColor());
  button->setFont(avenir(18, QFont::DemiBold));
  return button;
}

QCheckBox* settingSwitch(const QString& text, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setFont(avenir(16));
  box->setStyleSheet(secondaryStyle());
  box->setFocusPolicy(Qt::StrongFocus);
  return box;
}

void fillLanguageNames(QComboBox* picker) { StreamScreenParts::fillLanguageNames(picker, avenir(16)); }

void selectTag(QComboBox* picker, const QString& tag) {
  const QSignalBlocker block(picker);
  picker->setCurrentIndex(picker->findData(tag));  // -1 (no row) for a tag not in the list
}

struct SliderRow {
  const char* prefix;
  enum Format { twoDecimals, shortest, noDecimals } format;
  double low, high, step;
  const char* label;
  double (MultilingualStreamSettings::*get)() const;
  void (MultilingualStreamSettings::*set)(double);
};

const SliderRow kSliderRows[4] = {
    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "Minimum seconds of audio required for transcription: "),
     SliderRow::twoDecimals, 0.75, 5.25, 0.25, QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "Seconds"),
     &MultilingualStreamSettings::minNextBufferSeconds, &MultilingualStreamSettings::setMinNextBufferSeconds},
    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView",
                       "Max characters in eagerResults, confirmedWords & unconfirmedSegments: "),
     SliderRow::shortest, 10, 500, 10, QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "Characters"),
     &MultilingualStreamSettings::encoderCap, &MultilingualStreamSettings::setEncoderCap},
    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "VAD buffer check sleep: "), SliderRow::noDecimals, 75, 400,
     5, QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "Milliseconds"),
     &MultilingualStreamSettings::vadSleepMilliseconds, &MultilingualStreamSettings::setVadSleepMilliseconds},
    {QT_TRANSLATE_NOOP(
         "sayline::MultilingualStreamView",
         "Count of retries for chunk transcription failures (requires page restart to reflect changes): "),
     SliderRow::shortest, 0, 5, 1, QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "times"),
     &MultilingualStreamSettings::fallbackCount, &MultilingualStreamSettings::setFallbackCount},
};

QString formatted(const SliderRow& row, double value) {
  switch (row.format) {
    case SliderRow::twoDecimals: return QString::asprintf("%.2f", value);
    case SliderRow::noDecimals: return QString::asprintf("%.0f", value);
    case SliderRow::shortest: break;
  }
  return MultilingualStreamView::shortestDecimal(value);
}

struct UnitOption {
  const char* text;
  int raw;
};
const UnitOption kUnitOptions[4] = {{QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "All"), 2},
                                    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "CPU & Neural Engine"), 3},
                                    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "CPU & GPU"), 1},
                                    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "CPU Only"), 0}};

}  // namespace

QString MultilingualStreamView::shortestDecimal(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
  if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')) &&
      !text.contains(QLatin1Char('i')))
    text += QStringLiteral(".0");
  return text;
}

MultilingualStreamView::MultilingualStreamView(Environment environment, QString streamName, QString description,
                                               QString outputLanguage, std::shared_ptr<kestrun::Kestrun> engine,
                                               std::function<void()> leave, QWidget* parent)
    : QWidget(parent),
      environment_(std::move(environment)),
      leave_(std::move(leave)),
      ticker_(environment_.secondTicker ? environment_.secondTicker : &MultilingualStreamState::secondTicker()),
      state_(std::make_unique<MultilingualStreamState>(
          MultilingualStreamState::Dependencies{environment_.defaults, environment_.languageSettings,
                                                environment_.idleSleepAssertion, ticker_, environment_.services,
                                                &environment_.scheduler},
          std::move(streamName), std::move(description), std::move(outputLanguage), std::move(engine))),
      server_(environment_.controlKey, environment_.failoverNotifier) {
  setObjectName(QStringLiteral("MultilingualStreamView"));
  setWindowTitle(state_->streamName());

  // The panel serves this stream under its lower-case name; it has no fail-over.
  LocalServerSettings serverSettings = environment_.serverSettings;
  serverSettings.roomName = state_->streamName().toLower().toStdString();
  serverSettings.isActivelyStreaming = true;
  serverSettings.speedPlus = false;
  serverSettings.cloudWebRoot = webRoot().toStdString();
  server_.setSettings(std::move(serverSettings));
  server_.setCloudServiceAddress(CloudServiceAddress::read(environment_.defaults));
  server_.setPrinter(environment_.services.print);
  attachLocalServer(server_, *state_);


  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(buildToolbar());

  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The page is no focus stop; the keyboard scrolls it by focusing its controls.
  scroll->setFocusPolicy(Qt::NoFocus);
  auto* column = new QWidget(scroll);
  auto* layout = new QVBoxLayout(column);

  panel_ = new LocalServerSubView(server_, column);
  connect(panel_, &LocalServerSubView::localUrlChanged, this, &MultilingualStreamView::refresh);
  layout->addWidget(panel_);
  layout->addWidget(buildHeader());
  layout->addWidget(buildPanes());
  layout->addWidget(buildOptions());
  layout->addWidget(buildQRPanel());
  layout->addWidget(buildPickers());
  permission_ =
      texts_.text(secondaryLabel(QString(), column),
                     QT_TR_NOOP("For this functionality to work, you need to provide permission in your settings"));
  layout->addWidget(permission_);
  layout->addWidget(buildTranscript());
  banner_ = secondaryLabel(QString(), column);
  texts_.add([w = banner_] { w->setAccessibleName(tr("Message")); });
  layout->addWidget(banner_);
  layout->addStretch(1);
  scroll->setWidget(column);
  outer->addWidget(scroll, 1);

  connect(state_.get(), &MultilingualStreamState::recordingChanged, this, &MultilingualStreamView::refresh);
  connect(state_.get(), &MultilingualStreamState::textsChanged, this, &MultilingualStreamView::refreshTranscript);
  connect(state_.get(), &MultilingualStreamState::bindingsChanged, this, &MultilingualStreamView::refreshTranscript);
  connect(state_.get(), &MultilingualStreamState::successMessageChanged, this, &MultilingualStreamView::refresh);
  connect(state_.get(), &MultilingualStreamState::permissionStatusChanged, this, &MultilingualStreamView::refresh);
  connect(state_.get(), &MultilingualStreamState::scrollToBottomRequested, this, [this] {
    transcriptBox_->verticalScrollBar()->setValue(transcriptBox_->verticalScrollBar()->maximum());
  });
  connect(&environment_.defaults, &UserDefaults::valueChanged, this, &MultilingualStreamView::refresh);
  refresh();
}

MultilingualStreamView::~MultilingualStreamView() {
  if (appeared_) state_->onDisappear();
  // The panel goes before the server it shows; the translators before the state they feed.
  delete panel_;
  panel_ = nullptr;
  for (auto*& pane : live_) {
    delete pane;
    pane = nullptr;
  }
}

QString MultilingualStreamView::webRoot() const { return StreamPageAddress::webRoot(environment_.defaults); }

QString MultilingualStreamView::publicStreamUrl() const {
  return StreamPageAddress::publicStreamUrl(webRoot(), state_->streamName());
}

// --- Toolbar ---

QWidget* MultilingualStreamView::buildToolbar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  back_ = texts_.text(new QPushButton(bar), QT_TR_NOOP("Back"));
  back_->setFocusPolicy(Qt::StrongFocus);
  connect(back_, &QPushButton::clicked, this, [this] {
    if (leave_) leave_();
  });
  row->addWidget(back_);
  title_ = new QLabel(state_->streamName(), bar);  // unchanged, not lower-cased
  title_->setFont(avenir(20, QFont::DemiBold));
  row->addWidget(title_);
  row->addStretch(1);
  tip_ = new Tip17SubView(SystemLanguage::offlineCaptionsTipTitle(), SystemLanguage::offlineCaptionsTipMessage(),
                          QStringLiteral("bolt.badge.checkmark.fill"), environment_.tips, environment_.services.print,
                          bar);
  row->addWidget(tip_);
  restart_ = texts_.text(new QPushButton(bar), QT_TR_NOOP("Restart"));
  restart_->setFocusPolicy(Qt::StrongFocus);
  connect(restart_, &QPushButton::clicked, this, [this] { state_->restartTapped(); });
  row->addWidget(restart_);
  info_ = texts_.text(new QPushButton(bar), QT_TR_NOOP("Info"));
  info_->setFocusPolicy(Qt::StrongFocus);
  connect(info_, &QPushButton::clicked, this, &MultilingualStreamView::showInfo);
  row->addWidget(info_);
  return bar;
}

QString MultilingualStreamView::infoText() const {
  QString text = tr("Text in red is the confirmed text that is displayed to users.") + QLatin1Char('\n') +
                 tr("Tap on the QR code to expand it.") + QLatin1Char('\n') +
                 tr("Tap on the transcript to copy it to your clipboard at any time.") + QLatin1Char('\n') +
                 tr("If there is no speech detected, try to restart the app.") + QLatin1Char('\n');
  const QString& localUrl = panel_ ? panel_->localUrl() : QString();
  if (!localUrl.isEmpty())
    text += tr("Local webpage url:") + QLatin1Char(' ') + localUrl + QStringLiteral(":8080/index.html");
  else
    text += tr("To enable offline captions using a local url, connect to a router");
  return text;
}

void MultilingualStreamView::showInfo() {
  if (state_->isRecording()) return;
  if (infoAlert_) infoAlert_->deleteLater();
  auto* alert = new QMessageBox(QMessageBox::NoIcon, tr("Tips"), infoText(), QMessageBox::NoButton, this);
  if (panel_) panel_->addOrganizerLinks(*alert);
  alert->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* tutorial = alert->addButton(tr("Tutorial"), QMessageBox::ActionRole);
  alert->addButton(tr("OK"), QMessageBox::RejectRole);
  connect(alert, &QMessageBox::buttonClicked, this, [this, tutorial](QAbstractButton* button) {
    if (button != tutorial) return;
    StreamScreenParts::openTutorialPage(environment_.defaults, environment_.openUrl);
  });
  infoAlert_ = alert;
  alert->open();
}

// --- Header ---

QWidget* MultilingualStreamView::buildHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  // The stream button: a text above a 60-point icon.
  streamButton_ = new QPushButton(header);
  streamButton_->setFlat(true);
  streamButton_->setFocusPolicy(Qt::StrongFocus);
  auto* label = new QVBoxLayout(streamButton_);
  label->setContentsMargins(10, 10, 10, 10);
  streamText_ = new QLabel(streamButton_);
  streamText_->setFont(avenir(24));
  streamText_->setStyleSheet(secondaryStyle() + QStringLiteral("padding: 10px;"));
  streamText_->setAlignment(Qt::AlignCenter);
  streamText_->setAttribute(Qt::WA_TransparentForMouseEvents);
  streamIcon_ = new QLabel(streamButton_);
  streamIcon_->setAlignment(Qt::AlignCenter);
  streamIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->addWidget(streamText_);
  label->addWidget(streamIcon_);
  connect(streamButton_, &QPushButton::clicked, this, [this] {
    // Posted like a new task: the click finishes first.
    QMetaObject::invokeMethod(
        this, [this] { state_->toggleRecording(true, false); }, Qt::QueuedConnection);
  });
  row->addWidget(streamButton_, 0, Qt::AlignTop);

  auto* column = new QWidget(header);
  auto* stack = new QVBoxLayout(column);
  stack->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  smallQrButton_ = new QPushButton(column);
  smallQrButton_->setFlat(true);
  smallQrButton_->setFocusPolicy(Qt::StrongFocus);
  texts_.add([w = smallQrButton_] { w->setAccessibleName(tr("Tap on the QR code to expand it.")); });
  auto* smallLayout = new QVBoxLayout(smallQrButton_);
  smallLayout->setContentsMargins(2, 2, 2, 2);
  smallQr_ = new QRCodeView(publicStreamUrl(), 40, smallQrButton_);
  smallQr_->setAttribute(Qt::WA_TransparentForMouseEvents);
  smallLayout->addWidget(smallQr_);
  smallQrButton_->setFixedSize(48, 48);
  connect(smallQrButton_, &QPushButton::clicked, this, [this] { setQRCodeExpanded(true); });
  stack->addWidget(smallQrButton_, 0, Qt::AlignHCenter);

  translateIcon_ = new QToolButton(column);
  translateIcon_->setAutoRaise(true);
  translateIcon_->setFocusPolicy(Qt::StrongFocus);
  translateIcon_->setIcon(SymbolIcon::icon(QStringLiteral("translate"), AppColors::secondaryColor(), 28));
  translateIcon_->setIconSize(QSize(28, 28));
  texts_.add([w = translateIcon_] {
    w->setAccessibleName(tr("Use the buttons below to change the number of languages to translate to"));
  });
  connect(translateIcon_, &QToolButton::clicked, this, &MultilingualStreamView::revealApiCallHistory);
  stack->addWidget(translateIcon_, 0, Qt::AlignHCenter);

  stepper_ = new QWidget(column);
  auto* stepRow = new QHBoxLayout(stepper_);
  minus_ = new QPushButton(QStringLiteral("-"), stepper_);
  count_ = new QLabel(stepper_);
  count_->setFont(avenir(16));
  plus_ = new QPushButton(QStringLiteral("+"), stepper_);
  for (auto* button : {minus_, plus_}) {
    button->setFocusPolicy(Qt::StrongFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 6px;"
                                         " padding: 4px 12px; } QPushButton:disabled { background: #c8c8c8;"
                                         " color: #5a5a5a; }")
                              .arg(AppColors::secondaryColor().name()));
  }
  connect(minus_, &QPushButton::clicked, this, [this] {
    state_->settings().setNumberOfLanguages(shownNumberOfLanguages() - 1);
  });
  connect(plus_, &QPushButton::clicked, this, [this] {
    state_->settings().setNumberOfLanguages(shownNumberOfLanguages() + 1);
  });
  stepRow->addWidget(minus_);
  stepRow->addWidget(count_);
  stepRow->addWidget(plus_);
  stack->addWidget(stepper_, 0, Qt::AlignHCenter);
  row->addWidget(column, 0, Qt::AlignTop);
  row->addStretch(1);
  return header;
}

int MultilingualStreamView::shownNumberOfLanguages() const {
  // As stored, even outside 1 to 4: the stepper then moves it one by one.
  return state_->settings().numberOfLanguages();
}

void MultilingualStreamView::revealApiCallHistory() {
  ++translateTapCounter_;
  if (translateTapCounter_ < historyTapsNeeded) return;
  state_->showBanner(state_->apiCallHistory(), historyDisplay);
}

void MultilingualStreamView::setQRCodeExpanded(bool expanded) {
  isQRCodeExpanded_ = expanded;
  ++qrCodeCounter_;
  refresh();
  if (expanded && largeQrButton_) largeQrButton_->setFocus();
  if (!expanded && smallQrButton_) smallQrButton_->setFocus();
}

// --- Translation panes ---

QWidget* MultilingualStreamView::buildPanes() {
  panes_ = new QWidget(this);
  auto* stack = new QVBoxLayout(panes_);
  stack->setContentsMargins(12, 0, 0, 0);
  setUp_ = new QWidget(panes_);
  auto* setUpLayout = new QVBoxLayout(setUp_);
  setUpLayout->setContentsMargins(0, 0, 0, 0);
  setUpLayout->setAlignment(Qt::AlignLeft);
  stack->addWidget(setUp_);

  fifthRow_ = new QWidget(panes_);
  auto* fifth = new QHBoxLayout(fifthRow_);
  fifth->setContentsMargins(0, 0, 0, 0);
  fifthSwitch_ = texts_.text(settingSwitch(QString(), fifthRow_), QT_TR_NOOP("Fifth Translation"));
  connect(fifthSwitch_, &QCheckBox::toggled, this,
          [this](bool on) { state_->settings().setIsTranslation5Enabled(on); });
  fifthLabel_ = texts_.text(secondaryLabel(QString(), fifthRow_), QT_TR_NOOP("Language 5:"));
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
  setUpLayout->addWidget(fifthRow_);

  liveArea_ = new QWidget(panes_);
  auto* live = new QVBoxLayout(liveArea_);
  live->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    liveText_[i] = new QLabel(liveArea_);
    liveText_[i]->setFont(avenir(16));
    liveText_[i]->setWordWrap(true);
    liveText_[i]->setStyleSheet(secondaryStyle());
    liveText_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    live->addWidget(liveText_[i]);
  }
  stack->addWidget(liveArea_);
  return panes_;
}

LanguagePackView* MultilingualStreamView::packView(int number) const {
  return number >= 2 && number <= 4 ? packs_[number - 2] : nullptr;
}
LiveTranslatorView* MultilingualStreamView::livePane(int number) const {
  return number >= 1 && number <= 4 ? live_[number - 1] : nullptr;
}
QLabel* MultilingualStreamView::livePaneText(int number) const {
  return number >= 1 && number <= 4 ? liveText_[number - 1] : nullptr;
}

void MultilingualStreamView::noteInstalled(int number, bool installed) {
  if (installed_[number - 1] == installed) return;
  installed_[number - 1] = installed;
  QMetaObject::invokeMethod(this, &MultilingualStreamView::refresh, Qt::QueuedConnection);
}

void MultilingualStreamView::refreshSetUpViews() {
  auto& settings = state_->settings();
  const bool shown = !state_->isRecording();
  const QString input = settings.inputLanguage();
  const QString pair = input + QLatin1Char('|') + settings.outputLanguage();
  auto* layout = static_cast<QVBoxLayout*>(setUp_->layout());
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
    firstPack_ = new PrepareTranslationView(packState, setUp_);
    connect(packState, &PrepareTranslationState::stateChanged, this,
            [this, packState] { noteInstalled(1, packState->isTranslationInstalled()); });
    layout->insertWidget(0, firstPack_);
  }
  for (int number = 2; number <= 4; ++number) {
    LanguagePackView*& view = packs_[number - 2];
    if (shownNumberOfLanguages() < number) {
      StreamScreenParts::dropView(view);
      continue;
    }
    if (view) continue;
    view = StreamScreenParts::newLanguagePackView(number, service, environment_.defaults, input, setUp_);
    LanguagePackState* packState = &view->state();
    connect(packState, &LanguagePackState::stateChanged, this,
            [this, number, packState] { noteInstalled(number, packState->isTranslationInstalled()); });
    layout->insertWidget(number - 1, view);
  }
}

void MultilingualStreamView::refreshLivePanes() {
  auto& settings = state_->settings();
  const QString outputs[4] = {settings.outputLanguage(), settings.outputLanguage2(), settings.outputLanguage3(),
                              settings.outputLanguage4()};
  const bool enabled[4] = {settings.isFastTranslationEnabled(), settings.isTranslation2Enabled(),
                           settings.isTranslation3Enabled(), settings.isTranslation4Enabled()};
  for (int i = 0; i < 4; ++i) {
    const bool shown = installed_[i] && enabled[i] && (i == 0 || shownNumberOfLanguages() >= i + 1);
    LiveTranslatorView*& pane = live_[i];
    if (!shown) {
      if (pane) {
        pane->hide();
        pane->deleteLater();
        pane = nullptr;
      }
      liveText_[i]->hide();
      continue;
    }
    if (!pane) {
      pane = new MultilingualTranslation18SubView(environment_.translationService, environment_.scheduler,
                                                  environment_.defaults, settings.inputLanguage(), outputs[i],
                                                  liveArea_);
      pane->translator().setSourceText(state_->confirmedText());
      connect(&pane->translator(), &LiveTranslator::targetTextChanged, this, [this, i](const QString& text) {
        state_->setTargetText(i + 1, text);
        liveText_[i]->setText(text);
      });
      static_cast<QVBoxLayout*>(liveArea_->layout())->addWidget(pane);
      pane->show();
    }
    pane->translator().setInputLanguage(settings.inputLanguage());
    pane->translator().setOutputLanguage(outputs[i]);
    liveText_[i]->setText(state_->targetText(i + 1));
    liveText_[i]->setAccessibleName(tr("Translation") + QLatin1Char(' ') + outputs[i]);
    liveText_[i]->show();
  }
}

// --- Options panel ---

QWidget* MultilingualStreamView::buildOptions() {
  options_ = new QWidget(this);
  auto* stack = new QVBoxLayout(options_);
  stack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto& settings = state_->settings();

  auto* questions = new QHBoxLayout();
  questionsSwitch_ = texts_.text(settingSwitch(QString(), options_), QT_TR_NOOP("Enable Questions for Attendees "));
  connect(questionsSwitch_, &QCheckBox::toggled, this, [this](bool on) { state_->settings().setIsQuestionsEnabled(on); });
  questions->addWidget(questionsSwitch_);
  askInfo_ = texts_.name(iconButton(QStringLiteral("info.circle"), QString(), options_),
                            QT_TR_NOOP("Attendees Can Ask Questions"));
  connect(askInfo_, &QToolButton::clicked, this, [this] {
    auto* alert = new QMessageBox(
        QMessageBox::NoIcon, tr("Attendees Can Ask Questions"),
        tr("You can use this functionality to enable the ability for attendees to ask questions in real-time during "
           "the event. Enabling this while streaming displays an additional option in the menu of the your "
           "customized stream page where users can ask a question with their name optional. The questions can be "
           "viewed securely only by you or the organizer, by tapping on the 'View Questions' button. The button "
           "can also be renamed using the text field to 'Request a prayer' or 'Trivia responses'."),
        QMessageBox::NoButton, this);
    alert->addButton(tr("OK"), QMessageBox::RejectRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setFont(avenir(18));
    alert->open();
  });
  questions->addWidget(askInfo_);
  questionsLink_ = new QToolButton(options_);
  texts_.add([w = questionsLink_] { w->setText(tr(" View Questions")); });
  questionsLink_->setIcon(SymbolIcon::icon(QStringLiteral("link.circle"), QColor(0, 0, 238), 18));
  questionsLink_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  questionsLink_->setAutoRaise(true);
  questionsLink_->setFocusPolicy(Qt::StrongFocus);
  questionsLink_->setStyleSheet(QStringLiteral("color: #0000ee; margin-left: 8px;"));
  connect(questionsLink_, &QToolButton::clicked, this, &MultilingualStreamView::openQuestionsPage);
  questions->addWidget(questionsLink_);
  promptField_ = new QLineEdit(options_);
  texts_.add([w = promptField_] { w->setPlaceholderText(tr("Custom Question Prompt. Eg: `Ask a question`: ")); });
  promptField_->setAccessibleName(promptField_->placeholderText());
  promptField_->setInputMethodHints(Qt::ImhNoPredictiveText);
  connect(promptField_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_->settings().setCustomQuestionPrompt(text); });
  questions->addWidget(promptField_, 1);
  stack->addLayout(questions);

  networkingSwitch_ =
      texts_.text(settingSwitch(QString(), options_), QT_TR_NOOP("Enable Networking for Attendees "));
  connect(networkingSwitch_, &QCheckBox::toggled, this,
          [this](bool on) { state_->settings().setIsProximityEnabled(on); });
  stack->addWidget(networkingSwitch_);

  operatorRows_ = new QWidget(options_);
  auto* operatorStack = new QVBoxLayout(operatorRows_);
  operatorStack->setContentsMargins(8, 0, 8, 0);
  auto* vocabulary = new QHBoxLayout();
  vocabulary->addWidget(texts_.text(secondaryLabel(QString(), operatorRows_), QT_TR_NOOP("Add: ")));
  customVocabulary_ = new QLineEdit(operatorRows_);
  texts_.add([w = customVocabulary_] { w->setPlaceholderText(tr("Custom Vocabulary. Eg: `Joren Adlett`: ")); });
  customVocabulary_->setAccessibleName(customVocabulary_->placeholderText());
  customVocabulary_->setInputMethodHints(Qt::ImhNoPredictiveText);
  connect(customVocabulary_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_->settings().setCustomVocabulary(text); });
  vocabulary->addWidget(customVocabulary_, 1);
  vocabulary->addWidget(texts_.text(secondaryLabel(QString(), operatorRows_), QT_TR_NOOP("Remove: ")));
  removalVocabulary_ = new QLineEdit(operatorRows_);
  texts_.add([w = removalVocabulary_] { w->setPlaceholderText(tr("Words you don't want. Eg: `Any profanity`: ")); });
  removalVocabulary_->setAccessibleName(removalVocabulary_->placeholderText());
  removalVocabulary_->setInputMethodHints(Qt::ImhNoPredictiveText);
  connect(removalVocabulary_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_->settings().setRemovalVocabulary(text); });
  vocabulary->addWidget(removalVocabulary_, 1);
  operatorStack->addLayout(vocabulary);
  for (int row = 0; row < 4; ++row) operatorStack->addWidget(buildSliderRow(row));
  encoderUnits_ =
      buildUnitsRow(operatorRows_, operatorStack, QT_TR_NOOP("Encoder Compute (requires page restart):"), true);
  decoderUnits_ =
      buildUnitsRow(operatorRows_, operatorStack, QT_TR_NOOP("Decoder Compute (requires page restart)"), false);
  stack->addWidget(operatorRows_);

  auto* restartRow = new QHBoxLayout();
  autoRestart_ =
      texts_.text(settingSwitch(QString(), options_), QT_TR_NOOP("Start streaming immediately when app launches "));
  connect(autoRestart_, &QCheckBox::toggled, this, [this](bool on) { state_->settings().setAutoRestartSwitch(on); });
  restartRow->addWidget(autoRestart_);
  autoRestartInfo_ =
      texts_.name(iconButton(QStringLiteral("info.circle"), QString(), options_), QT_TR_NOOP("Auto Restart"));
  connect(autoRestartInfo_, &QToolButton::clicked, this, [this] {
    auto* alert = new QMessageBox(
        QMessageBox::NoIcon, tr("Auto Restart"),
        tr("If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if "
           "the app crashes, and this option is checked, the app will automatically start transcribing once the app "
           "is reopened. The functionality to reopen the app automatically is only available through our customer "
           "service through 'Help'."),
        QMessageBox::NoButton, this);
    alert->addButton(tr("OK"), QMessageBox::RejectRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setFont(avenir(18));
    alert->open();
  });
  restartRow->addWidget(autoRestartInfo_);
  restartRow->addStretch(1);
  stack->addLayout(restartRow);
  (void)settings;
  return options_;
}

QWidget* MultilingualStreamView::buildSliderRow(int index) {
  const SliderRow& range = kSliderRows[index];
  auto* row = new QWidget(operatorRows_);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  sliderLabels_[index] = secondaryLabel(QString(), row);
  layout->addWidget(sliderLabels_[index], 1);
  auto* slider = new QSlider(Qt::Horizontal, row);
  slider->setRange(0, int(std::lround((range.high - range.low) / range.step)));
  slider->setSingleStep(1);
  slider->setPageStep(1);
  slider->setFixedWidth(250);
  slider->setFocusPolicy(Qt::StrongFocus);
  texts_.add([slider, label = range.label] { slider->setAccessibleName(tr(label)); });
  slider->setStyleSheet(QStringLiteral("QSlider::sub-page:horizontal { background: %1; }")
                            .arg(AppColors::secondaryColor().name()));
  connect(slider, &QSlider::valueChanged, this, [this, index](int position) {
    const SliderRow& row = kSliderRows[index];
    (state_->settings().*row.set)(row.low + row.step * position);
  });
  sliders_[index] = slider;
  layout->addWidget(slider);
  return row;
}

QButtonGroup* MultilingualStreamView::buildUnitsRow(QWidget* parent, QLayout* layout, const char* title, bool encoder) {
  auto* row = new QWidget(parent);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(texts_.text(secondaryLabel(QString(), row), title));
  auto* group = new QButtonGroup(row);
  group->setExclusive(true);
  for (const auto& option : kUnitOptions) {
    auto* button = texts_.text(new QPushButton(row), option.text);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::StrongFocus);
    texts_.add([w = button] { w->setAccessibleDescription(tr("Units")); });
    group->addButton(button, option.raw);
    line->addWidget(button);
  }
  line->addStretch(1);
  connect(group, &QButtonGroup::idClicked, this, [this, encoder](int raw) {
    if (encoder)
      state_->settings().setEncoderComputeUnits(raw);
    else
      state_->settings().setDecoderComputeUnits(raw);
  });
  layout->addWidget(row);
  return group;
}

void MultilingualStreamView::openQuestionsPage() {
  const QUrl url(StreamPageAddress::questionsPageUrl(webRoot(), state_->settings().uid(), state_->streamName()),
                 QUrl::StrictMode);
  if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return;
  if (environment_.openUrl) environment_.openUrl(url);
}

void MultilingualStreamView::refreshOptions() {
  auto& settings = state_->settings();
  const auto set = [](QCheckBox* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
  };
  set(questionsSwitch_, settings.isQuestionsEnabled());
  set(networkingSwitch_, settings.isProximityEnabled());
  set(autoRestart_, settings.autoRestartSwitch());
  questionsLink_->setVisible(settings.isQuestionsEnabled() && !settings.uid().isEmpty());
  promptField_->setVisible(settings.isQuestionsEnabled());
  const auto text = [](QLineEdit* field, const QString& value) {
    if (field->text() != value) field->setText(value);
  };
  text(promptField_, settings.customQuestionPrompt());
  text(customVocabulary_, settings.customVocabulary());
  text(removalVocabulary_, settings.removalVocabulary());
  operatorRows_->setVisible(qrCodeCounter_ >= operatorRowsFrom);
  for (int i = 0; i < 4; ++i) {
    const SliderRow& row = kSliderRows[i];
    const double value = (settings.*row.get)();
    sliderLabels_[i]->setText(tr(row.prefix) + formatted(row, value));
    const QSignalBlocker block(sliders_[i]);
    sliders_[i]->setValue(int(std::lround((value - row.low) / row.step)));
  }
  const auto units = [](QButtonGroup* group, int raw) {
    if (auto* button = group->button(raw)) {
      button->setChecked(true);
    } else if (auto* checked = group->checkedButton()) {
      group->setExclusive(false);
      checked->setChecked(false);
      group->setExclusive(true);
    }
  };
  units(encoderUnits_, settings.encoderComputeUnits());
  units(decoderUnits_, settings.decoderComputeUnits());
}

// --- QR panel ---

QWidget* MultilingualStreamView::buildQRPanel() {
  qrPanel_ = new QWidget(this);
  auto* row = new QHBoxLayout(qrPanel_);
  row->addStretch(1);
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignLeft);
  shareButton_ = texts_.name(iconButton(QStringLiteral("square.and.arrow.up.circle"), QString(), qrPanel_),
                                QT_TR_NOOP("Share"));
  connect(shareButton_, &QToolButton::clicked, this, &MultilingualStreamView::share);
  copyButton_ = texts_.name(iconButton(QStringLiteral("doc.on.doc"), QString(), qrPanel_), QT_TR_NOOP("Copy"));
  connect(copyButton_, &QToolButton::clicked, this, &MultilingualStreamView::copyStreamURL);
  column->addWidget(shareButton_);
  column->addStretch(1);
  column->addWidget(copyButton_);
  row->addLayout(column);
  row->addStretch(1);
  largeQrButton_ = StreamScreenParts::newQRCodeButton(publicStreamUrl(), 350, largeQr_, qrPanel_);
  connect(largeQrButton_, &QPushButton::clicked, this, [this] { setQRCodeExpanded(false); });
  row->addWidget(largeQrButton_);
  row->addStretch(1);
  closeQr_ = texts_.name(iconButton(QStringLiteral("xmark.circle"), QString(), qrPanel_), QT_TR_NOOP("Cancel"));
  connect(closeQr_, &QToolButton::clicked, this, [this] { setQRCodeExpanded(false); });
  row->addWidget(closeQr_, 0, Qt::AlignTop);
  row->addStretch(1);
  return qrPanel_;
}

void MultilingualStreamView::copyStreamURL() {
  StreamScreenParts::replaceClipboardText(publicStreamUrl());
  state_->showToast(tr("URL Copied Successfully"));
}

void MultilingualStreamView::share() {
  // This desktop has no share sheet: the invitation goes to the clipboard.
  StreamScreenParts::replaceClipboardText(StreamPageAddress::invitation(webRoot(), state_->streamName()));
  state_->showToast(tr("Invitation Copied Successfully"));
}

// --- Language pickers ---

QWidget* MultilingualStreamView::buildPickers() {
  pickers_ = new QWidget(this);
  auto* row = new QHBoxLayout(pickers_);
  row->setAlignment(Qt::AlignHCenter);
  auto* speaking = texts_.text(secondaryLabel(QString(), pickers_), QT_TR_NOOP("Speaking in:"));
  speaking->setWordWrap(false);
  inputPicker_ = new QComboBox(pickers_);
  texts_.add([w = inputPicker_] { w->setAccessibleName(tr("Speaking in:")); });
  fillLanguageNames(inputPicker_);
  speaking->setBuddy(inputPicker_);
  connect(inputPicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) state_->settings().setSelectedInputLanguage(inputPicker_->itemData(index).toString());
  });
  swap_ = new QToolButton(pickers_);
  swap_->setAutoRaise(true);
  swap_->setFocusPolicy(Qt::StrongFocus);
  texts_.add([w = swap_] { w->setAccessibleName(tr("Swap Languages")); });
  texts_.add([w = swap_] { w->setAccessibleDescription(tr("This button swaps input and output languages")); });
  texts_.add([w = swap_] { w->setToolTip(tr("This button swaps input and output languages")); });
  {
    // The two arrows, one above the other.
    QPixmap both(24, 40);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, SymbolIcon::pixmap(QStringLiteral("arrow.turn.up.left"), AppColors::secondaryColor(), 20));
    painter.drawPixmap(0, 20, SymbolIcon::pixmap(QStringLiteral("arrow.turn.down.right"), AppColors::secondaryColor(), 20));
    painter.end();
    swap_->setIcon(QIcon(both));
    swap_->setIconSize(both.size());
  }
  connect(swap_, &QToolButton::clicked, this, &MultilingualStreamView::swapLanguages);
  auto* translateTo = texts_.text(secondaryLabel(QString(), pickers_), QT_TR_NOOP("Translate to:"));
  translateTo->setWordWrap(false);
  outputPicker_ = new QComboBox(pickers_);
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
  return pickers_;
}

void MultilingualStreamView::swapLanguages() {
  state_->swapSelectedLanguages();
  state_->restartTapped();  // only while recording
}

void MultilingualStreamView::refreshPickers() {
  pickers_->setVisible(state_->settings().selectedModel() == QLatin1String(MultilingualStreamState::multilingualModel));
  selectTag(inputPicker_, state_->settings().selectedInputLanguage());
  selectTag(outputPicker_, state_->settings().selectedOutputLanguage());
}

// --- Transcript ---

QWidget* MultilingualStreamView::buildTranscript() {
  transcriptBox_ = new QScrollArea(this);
  transcriptBox_->setWidgetResizable(true);
  transcriptBox_->setFocusPolicy(Qt::StrongFocus);
  transcriptBox_->setCursor(Qt::PointingHandCursor);  // a tap copies it
  texts_.add([w = transcriptBox_] { w->setAccessibleName(tr("Transcript")); });
  texts_.add([w = transcriptBox_] {
    w->setAccessibleDescription(tr("Tap on the transcript to copy it to your clipboard at any time."));
  });
  transcriptBox_->setMinimumHeight(272);
  transcriptBox_->setStyleSheet(QStringLiteral("QScrollArea { border: 1px solid %1; margin: 0 5px; }")
                                    .arg(AppColors::secondaryColor().name()));
  auto* content = new QWidget(transcriptBox_);
  auto* stack = new QVBoxLayout(content);
  stack->addWidget(new QLabel(content));
  transcript_ = new QLabel(content);
  transcript_->setWordWrap(true);
  transcript_->setTextFormat(Qt::RichText);
  transcript_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  transcript_->setMinimumHeight(250);
  transcript_->setContentsMargins(10, 10, 10, 10);
  texts_.add([w = transcript_] {
    w->setAccessibleDescription(tr("This field populates in real time when the voice is being recorded"));
  });
  stack->addWidget(transcript_);
  stack->addWidget(new QLabel(content));
  transcriptBox_->setWidget(content);
  content->installEventFilter(this);
  transcript_->installEventFilter(this);
  transcriptBox_->installEventFilter(this);
  transcriptBox_->viewport()->installEventFilter(this);
  return transcriptBox_;
}

void MultilingualStreamView::refreshTranscript() {
  const auto& state = *state_;
  const QString grey = state.hypothesisStagnantCounter() <= MultilingualStreamState::stagnantCounterThreshold
                           ? state.hypothesisText()
                           : QString();
  QFont font = avenir(16);
  transcript_->setFont(font);
  // Red while the screen's own transcription text is short, which it always is here.
  transcript_->setText(QStringLiteral("<span style=\"color:%1\"><b>%2</b><b>%3</b></span>"
                                      "<span style=\"color:#6e6e6e\">%4</span>")
                           .arg(kStopRed.name(), state.confirmedText().toHtmlEscaped(),
                                state.endHypothesisText().toHtmlEscaped(), grey.toHtmlEscaped()));
  for (int i = 0; i < 4; ++i)
    if (live_[i]) live_[i]->translator().setSourceText(state.confirmedText());
}

void MultilingualStreamView::copyTranscript() {
  // This stream's confirmed text and end hypothesis only.
  StreamScreenParts::replaceClipboardText(state_->confirmedText() + state_->endHypothesisText());
  state_->showToast(tr("Transcript Copied Successfully"));
}

bool MultilingualStreamView::eventFilter(QObject* watched, QEvent* event) {
  if (StreamScreenParts::asksToCopyTranscript(watched, event, transcriptBox_, transcript_)) {
    copyTranscript();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// --- Everything that follows the state ---

void MultilingualStreamView::refresh() {
  const bool recording = state_->isRecording();
  auto& settings = state_->settings();

  restart_->setVisible(recording);
  info_->setVisible(!recording);
  if (recording && infoAlert_) infoAlert_->close();
  tip_->setVisible(panel_ && !panel_->localUrl().isEmpty());

  streamText_->setText(recording ? tr("Stop Streaming") : tr("Start Live Streaming"));
  const QColor iconColor = recording ? kStopRed : AppColors::secondaryColor();
  streamIcon_->setPixmap(SymbolIcon::pixmap(recording ? QStringLiteral("stop.circle.fill")
                                                      : QStringLiteral("record.circle.fill"),
                                            iconColor, 60, devicePixelRatioF()));
  streamButton_->setAccessibleName(recording ? tr("Stop Transcribing") : tr("Start Transcribing"));
  streamButton_->setMinimumSize(streamButton_->layout()->sizeHint());

  smallQrButton_->setVisible(!isQRCodeExpanded_);
  translateIcon_->setVisible(!recording);
  stepper_->setVisible(!recording);
  const int count = shownNumberOfLanguages();
  count_->setText(QString::number(count));
  minus_->setEnabled(count != 1);
  plus_->setEnabled(count != 4);
  minus_->setAccessibleName(tr("Decrease the number of simultaneous language translation to ") +
                            QString::number(count - 1));
  plus_->setAccessibleName(tr("Increase the number of simultaneous language translation to ") +
                           QString::number(count + 1));

  setUp_->setVisible(!recording);
  refreshSetUpViews();
  const bool allInstalled = std::all_of(installed_.begin(), installed_.end(), [](bool on) { return on; });
  fifthRow_->setVisible(allInstalled && !recording);
  {
    const QSignalBlocker block(fifthSwitch_);
    fifthSwitch_->setChecked(settings.isTranslation5Enabled());
  }
  fifthLabel_->setVisible(settings.isTranslation5Enabled());
  fifthPicker_->setVisible(settings.isTranslation5Enabled());
  selectTag(fifthPicker_, state_->outputLanguage5());
  refreshLivePanes();

  options_->setVisible(isQRCodeExpanded_);
  qrPanel_->setVisible(isQRCodeExpanded_);
  refreshOptions();
  refreshPickers();

  permission_->setVisible(state_->permissionStatus() != platform::speech::SpeechAuthorizationStatus::authorized);
  banner_->setText(state_->successMessage());
  banner_->setVisible(!state_->successMessage().isEmpty());
  refreshTranscript();
}

void MultilingualStreamView::retranslate() {
  texts_.apply();
  refresh();  // the texts of the state, the options' among them
}

void MultilingualStreamView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void MultilingualStreamView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!appeared_) {
    appeared_ = true;
    state_->onAppearSetup();
  }
}

}  // namespace sayline
