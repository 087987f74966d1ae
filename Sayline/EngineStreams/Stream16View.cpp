/*
 * Builds and refreshes one streaming screen as a column of cards over a state object that its base
 * class holds. The constructor creates the widgets once, through one build method per card. From
 * then on refresh() sets text, visibility and enabled state from the state and its settings, and
 * refreshTranscript() redraws the transcript. Input goes the other way: sliders, pickers and
 * buttons write to the state or its settings. The build methods must all have run before the first
 * refresh, which dereferences their widgets without null checks.
 */
#include "Sayline/EngineStreams/Stream16View.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/CardColumn.h"
#include "Sayline/Common/ScreenAlert.h"
#include "Sayline/Common/StreamButtonStyle.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/EngineStreams/StreamScreenParts.h"
#include "Sayline/Translation/LanguagePackView.h"
#include "Sayline/Translation/MultilingualTranslation18SubView.h"
#include "Sayline/Translation/PrepareTranslationView.h"

namespace sayline {

namespace {

// "SecondarySystemBackground2" and "TertiarySystemBackground2".
const QColor kCardBackground(0xf2, 0xf2, 0xf7);
const QColor kCapsuleBackground(0xe5, 0xe5, 0xea);
// Also the confirmed text's red, which the tips name.
const QColor kStopRed(0xd7, 0x26, 0x2e);
const QColor kGray(0x5a, 0x5a, 0x5a);  // readable on the card background

// Starts from the application's font so that the family follows the platform, then fixes the size
// in pixels, which a style sheet padding or a fixed card height can be matched to.
QFont systemFont(int pixels, QFont::Weight weight = QFont::Normal) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

// The declaration has no selector, so Qt applies it to the widget and its children alike.
// QColor::name() gives only red, green and blue; a translucent colour would lose its alpha here.
QString colorStyle(const QColor& color) { return QStringLiteral("color: %1;").arg(color.name()); }

// The colour sits in the label's own style sheet. A caller that sets another sheet on the label
// replaces this one whole and has to state the text colour again, as the permission notice does.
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

// Dark text of its own: the options card is light in every theme. The box
// keeps its check mark (a box filled with the brand colour had none).
QString switchStyle() { return QStringLiteral("QCheckBox { color: %1; }").arg(AppColors::secondaryColor().name()); }

// The placeholder doubles as the accessible name, since the field has no label beside it. The
// advanced settings pass an empty string and let texts_ supply the translated placeholder.
// Predictive text is turned off because the fields take names and unusual words.
QLineEdit* roundedField(const QString& placeholder, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setPlaceholderText(placeholder);
  field->setAccessibleName(placeholder);
  field->setInputMethodHints(Qt::ImhNoPredictiveText);
  return field;
}


// The two advanced sliders: setting range and step, label prefix, format, unit.
struct SliderRange {
  double low, high, step;
};
// The step has to divide the span evenly, or the last slider position would miss the upper bound.
// Here (5.25 - 0.75) / 0.25 gives positions 0 to 18, and below (400 - 75) / 5 gives positions 0 to
// 65.
constexpr SliderRange kBufferSlider{0.75, 5.25, 0.25};
constexpr SliderRange kVadSlider{75, 400, 5};

// Inverse of low + step * position, which the slider handlers use. A buffer of 1.75 gives (1.75 -
// 0.75) / 0.25 = 4. Values outside the range are clamped to an end first, so 6.0 gives 18, and a
// value between two steps goes to the nearer one: 1.1 gives 1.4 and so position 1. Rounding also
// keeps a quotient just below a whole number from dropping one step.
int sliderPosition(const SliderRange& range, double value) {
  return int(std::lround((std::clamp(value, range.low, range.high) - range.low) / range.step));
}

// Takes the environment by value and fills in its services only; the other members pass through as
// given.
Stream16View::Environment completed(Stream16View::Environment environment) {
  environment.services = Stream16Services::completed(std::move(environment.services));
  return environment;
}

}  // namespace

// The base is initialised before own_, so completed() gets a copy of the environment and own_ can
// still move its part out of the original. Moving the environment into the base call would leave
// own_ with emptied members. textContext is this class's name, the context under which tr() looks
// up its texts. It comes from a static meta object and so can be read before the screen itself is
// constructed.
Stream16View::Stream16View(Environment environment, QString streamName, QString description, QString outputLanguage,
                           std::shared_ptr<kestrun::Kestrun> engine, std::function<void()> leave, QWidget* parent)
    : EngineStreamScreen(completed(environment),
                         Traits{.textContext = staticMetaObject.className(),
                                .closingCountsAsQRTap = false,
                                .textFont = systemFont(16),
                                .labelStyle = colorStyle(kGray),
                                .switchStyle = switchStyle(),
                                .pickersTakeStrongFocus = true,
                                .alertFont = systemFont(18),
                                .copiesEarlierStreams = true},
                         streamName, std::move(description), std::move(outputLanguage), std::move(engine),
                         std::move(leave), parent),
      own_(std::move(environment.own)) {
  setObjectName(QStringLiteral("Stream16View"));
  // Without a backup port the check keeps the port it already has. The time-out is set in either
  // case, as Own always carries one.
  if (own_.backupPort) state().connectionCheck().setPort(*own_.backupPort);
  state().connectionCheck().setTimeout(own_.connectionTimeout);

  fillWithBrandGradient(this);

  // The outer layout holds two things: the toolbar, which stays in place, and the scroll area,
  // which takes the remaining height through its stretch factor of 1.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // The toolbar lies on the screen's gradient: a fill of its own took the
  // desktop's window colour where the screen sits under the set-up page's
  // style sheet, dark under a dark desktop, under the dark title and icon.
  QWidget* bar = buildToolbar(systemFont(20, QFont::DemiBold));
  // Dark in every theme, as the gradient under it is light in every theme
  // (a dark desktop's light text reads there at 2.3:1).
  paintText(title_, AppColors::secondaryColor());
  // Orange as a pill with white text, as on the other stream screens: orange
  // text read neither on a dark desktop's button nor on the light gradient.
  StreamButtonStyle::restart(restart_);
  restart_->setIcon(SymbolIcon::icon(QStringLiteral("arrow.clockwise.circle.fill"), Qt::white, 20));
  outer->addWidget(bar);

  const CardColumn page = newCardColumn(this, QStringLiteral("Stream16Column"));
  QScrollArea* scroll = page.scroll;
  QWidget* column = page.content;
  QVBoxLayout* layout = page.layout;

  // The order of these calls is the order on screen. Cards that refresh() hides keep their place
  // in the column, so showing one again needs no new insertion.
  layout->addWidget(buildServerPanel(column));
  layout->addWidget(buildControlCard());
  layout->addWidget(buildRoutingCard());
  newLiveArea(column)->hide();  // the translators show nothing of their own
  layout->addWidget(liveArea_);
  layout->addWidget(buildConfigurationCard());
  layout->addWidget(buildLanguagesCard());
  takePermissionNotice(textLabel(QString(), column, 14, Qt::white));
  // Replaces the sheet that textLabel() set, so white is repeated here beside the red background.
  permission_->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 8px; padding: 8px;")
                                 .arg(kStopRed.name()));
  layout->addWidget(permission_);
  takeMessageLine(textLabel(QString(), column, 14, AppColors::secondaryColor()));
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(message_);
  layout->addWidget(buildTranscriptCard());
  layout->addWidget(buildQRCard());
  // Takes up spare height below the last card, so that the cards stay together at the top when the
  // column is shorter than the window.
  layout->addStretch(1);
  scroll->setWidget(column);
  outer->addWidget(scroll, 1);

  // Has to stay last: refresh() and refreshTranscript() use the widgets made above without
  // checking for null.
  finishBuilding();
}

// --- Toolbar ---

QAbstractButton* Stream16View::newTipsButton(QWidget* bar) {
  // QT_TR_NOOP only marks the text for the translation files. The untranslated source goes to
  // texts_, which takes care of the lookup, hence the empty name given to the button itself.
  tips_ = texts_.name(symbolButton(QStringLiteral("info.circle"), 24, QString(), bar), QT_TR_NOOP("Tips"));
  return tips_;
}

QString Stream16View::localPageLine(const QString& address, std::uint16_t port) const {
  return tr("Local webpage url: ") + QLatin1Char('\n') + StreamPageAddress::localCaptionPage(address, port);
}

// --- Control card ---

QFrame* Stream16View::buildControlCard() {
  QFrame* frame = card(QStringLiteral("ControlCard"), this);
  // A widget can have only one graphics effect, and it owns the one it is given. Another effect
  // set on this card would delete the shadow. An alpha of 13 out of 255 is about 5 per cent black.
  auto* shadow = new QGraphicsDropShadowEffect(frame);
  shadow->setColor(QColor(0, 0, 0, 13));
  shadow->setBlurRadius(20);
  shadow->setOffset(0, 5);
  frame->setGraphicsEffect(shadow);
  auto* row = new QHBoxLayout(frame);
  row->setSpacing(int(Stream16State::HStackSpacing));

  // Called first because streamButton_ is used as the parent of the layout and labels below.
  newStreamButton(frame)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* label = new QHBoxLayout(streamButton_);
  label->setContentsMargins(12, 12, 12, 12);
  label->setAlignment(Qt::AlignCenter);
  streamIcon_ = new QLabel(streamButton_);
  // The icon and the text lie on top of the button. Letting mouse events pass through them makes
  // the whole surface clickable, not just the padding around them.
  streamIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The pulse redraws the icon (a nested graphics effect would not draw
  // inside the card's shadow).
  pulse_ = new QVariantAnimation(this);
  // One round takes 1200 ms: full opacity, 0.35 at 600 ms, then full again, so the loop has no
  // visible jump. The steps between are linear; at 300 ms the opacity is 0.675. A loop count of -1
  // repeats until refresh() stops it.
  pulse_->setDuration(1200);
  pulse_->setKeyValueAt(0, 1.0);
  pulse_->setKeyValueAt(0.5, 0.35);
  pulse_->setKeyValueAt(1, 1.0);
  pulse_->setLoopCount(-1);
  connect(pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    // Each frame is drawn from streamPixmap_, the icon at full opacity, and not from the frame
    // before, or the fading would add up. size() counts device pixels, so the new pixmap needs the
    // same device pixel ratio for the icon to fill it on a high-density display. The painter is
    // ended before the pixmap is handed to the label, because a pixmap should not be shared while
    // it is still being painted on.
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
  row->addWidget(streamButton_, 1);

  auto* section = new QVBoxLayout();
  section->setSpacing(12);
  section->setAlignment(Qt::AlignCenter);
  section->addWidget(newSmallQRButton(frame, 50), 0, Qt::AlignHCenter);

  capsule_ = new QWidget(frame);
  // The style sheet selects by this name, so the rounded background applies to the capsule and not
  // to the buttons and labels inside it. WA_StyledBackground has Qt paint that background on a
  // plain QWidget.
  capsule_->setObjectName(QStringLiteral("LanguageCount"));
  capsule_->setAttribute(Qt::WA_StyledBackground);
  capsule_->setStyleSheet(QStringLiteral("QWidget#LanguageCount { background: %1; border-radius: 12px; }")
                              .arg(kCapsuleBackground.name()));
  auto* stepper = new QHBoxLayout(capsule_);
  stepper->setContentsMargins(8, 4, 8, 4);
  stepper->setSpacing(10);
  newLanguageCountButtons(capsule_, QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 6px;"
                                                   " padding: 2px 10px; } QPushButton:disabled { color: #767676;"
                                                   " border-color: #a0a0a0; }")
                                        .arg(AppColors::secondaryColor().name()));
  // The buttons exist only once newLanguageCountButtons() has run. The names are given as
  // functions so that tr() is evaluated whenever they are called, not just once here.
  texts_.add([w = minus_] { w->setAccessibleName(tr("Fewer languages")); });
  texts_.add([w = plus_] { w->setAccessibleName(tr("More languages")); });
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
  // The opacity of 0.9 has to reach the style sheet as HexArgb, with the alpha digits first; the
  // default form of name() would give a solid colour.
  chromeButton_->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border-radius: 16px;"
                                              " padding: 10px 16px; }")
                                   .arg(AppColors::withOpacity(AppColors::secondaryColor(), 0.9).name(QColor::HexArgb)));
  connect(chromeButton_, &QPushButton::clicked, this, &Stream16View::openTranslatorInChrome);
  stack->addWidget(chromeButton_, 0, Qt::AlignLeft);
  // The button and this area share the card, and refresh() shows one or the other depending on
  // usingChrome().
  stack->addWidget(buildPackArea(routing_));
  return routing_;
}

QString Stream16View::translatorPageAddress() const {
  // The page on this machine's own server, with the control key in the fragment.
  const int port = server().port() ? server().port() : LocalServerSettings::defaultPort;
  // Uses localhost because the browser is started on this same machine. The text of the alert
  // gives localUrl() as the host instead.
  return QString::fromStdString(
      environment_.controlKey.organizerLink("http://localhost:" + std::to_string(port) + "/translation.html"));
}

QString Stream16View::chromeAlertText() const {
  // Same fallback as in translatorPageAddress(): a port of 0 means the server has none yet, so the
  // default is used and both addresses agree. The page string starts with the colon; with port
  // 8080 it is ":8080/translation.html", appended directly to the host.
  const int port = server().port() ? server().port() : LocalServerSettings::defaultPort;
  const std::string page = ":" + std::to_string(port) + "/translation.html";
  return tr("Download the latest version from ") + QLatin1String(chromeDownloadPage) +
         tr(". If you already have it installed, go to this URL in your Chrome browser:  ") +
         QString::fromStdString(environment_.controlKey.organizerLink("http://" + localUrl().toStdString() + page));
}

// The alert appears only when the browser could not be opened. An address that QUrl rejects in
// strict mode ends the method before any browser is tried.
void Stream16View::openTranslatorInChrome() {
  const QUrl address(translatorPageAddress(), QUrl::StrictMode);
  if (!address.isValid()) return;
  if (own_.browser.open(address, environment_.defaults)) return;
  // Repeated failures leave one alert, the newest. deleteLater() leaves the old one to the event
  // loop, and chromeAlert_ is a QPointer, which becomes null by itself when its box is destroyed.
  if (chromeAlert_) chromeAlert_->deleteLater();
  QMessageBox* alert = ScreenAlert::newMessageBox(tr("Could not open Google Chrome"), chromeAlertText(), this);
  alert->addButton(tr("OK"), QMessageBox::RejectRole);
  // Lets the user copy the address out of the alert and paste it into the browser.
  alert->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chromeAlert_ = alert;
  // open() returns at once, unlike exec(), so no nested event loop runs while the alert is on
  // screen.
  alert->open();
}

// --- Stream configuration ---

QFrame* Stream16View::buildConfigurationCard() {
  configuration_ = card(QStringLiteral("ConfigurationCard"), this);
  auto* stack = new QVBoxLayout(configuration_);
  stack->setSpacing(20);
  stack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  stack->addWidget(
      texts_.text(textLabel(QString(), configuration_, 18, kGray, QFont::Bold), QT_TR_NOOP("Stream Configuration")));

  // Has to come before the two lines below, which read their info buttons from optionRows_.
  stack->addWidget(newOptionRows(configuration_, StreamOptionRows::configurationCardTexts(), {}));
  infoButtons_[0] = optionRows_->questionsInfoButton();
  infoButtons_[1] = optionRows_->autoRestartInfoButton();

  // Gets the state's own connection check, the one the constructor has given its port and
  // time-out, so that the card and the state work with the same settings.
  failover_ = new FailoverSettingsCard(environment_.defaults, state().connectionCheck(),
                                       {.font = systemFont(16),
                                        .labelStyle = colorStyle(kGray),
                                        .switchStyle = switchStyle(),
                                        .alertFont = systemFont(18)},
                                       configuration_);
  infoButtons_[2] = failover_->infoButton();
  connect(failover_, &FailoverSettingsCard::roleChosen, this, [this](const QString& role) { state().setDeviceRole(role); });
  stack->addWidget(failover_);
  stack->addWidget(buildAdvancedSettings(configuration_));
  // Comes after buildAdvancedSettings(), which creates customVocabulary_ and removalVocabulary_.
  connectVocabularyFields();
  return configuration_;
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
  stack->addWidget(customVocabulary_);
  removalVocabulary_ = texts_.placeholder(roundedField(QString(), advanced_), QT_TR_NOOP("Remove Vocab"));
  stack->addWidget(removalVocabulary_);
  // QSlider holds whole numbers only, so each slider counts steps from 0 and the handlers below
  // turn a position into a value. label and control are references to pointers: the lambda creates
  // the widgets and stores them in the members the caller names.
  const auto slider = [&](const SliderRange& range, QLabel*& label, QSlider*& control, const char* name) {
    label = textLabel(QString(), advanced_, 12);
    control = new QSlider(Qt::Horizontal, advanced_);
    control->setRange(0, int(std::lround((range.high - range.low) / range.step)));
    control->setSingleStep(1);
    control->setPageStep(1);
    control->setFocusPolicy(Qt::StrongFocus);
    // The pointer is copied because control is a reference that ends with this call. name is kept
    // as a bare pointer, so it has to be a string literal or something else that lives as long as
    // the screen.
    texts_.add([c = control, name] { c->setAccessibleName(tr(name)); });
    control->setStyleSheet(QStringLiteral("QSlider::sub-page:horizontal { background: %1; }")
                               .arg(AppColors::brandColor().name()));
    stack->addWidget(label);
    stack->addWidget(control);
  };
  slider(kBufferSlider, bufferLabel_, bufferSlider_, QT_TR_NOOP("Min Audio Buffer: "));
  slider(kVadSlider, vadLabel_, vadSlider_, QT_TR_NOOP("VAD Sleep: "));
  // Position 4 stores 0.75 + 0.25 * 4 = 1.75 seconds. Connected only after the range has been set,
  // so building the slider cannot write to the settings.
  connect(bufferSlider_, &QSlider::valueChanged, this, [this](int position) {
    state().settings().setMinNextBufferSeconds(kBufferSlider.low + kBufferSlider.step * position);
  });
  // Position 5 stores 75 + 5 * 5 = 100 milliseconds.
  connect(vadSlider_, &QSlider::valueChanged, this, [this](int position) {
    state().settings().setVadSleepMilliseconds(kVadSlider.low + kVadSlider.step * position);
  });
  return advanced_;
}

void Stream16View::refreshConfiguration() {
  auto& settings = state().settings();
  refreshOptions();
  failover_->refresh();
  // The advanced settings need a count of at least 11, and the card around them also has to be
  // visible, which takes an expanded QR code.
  advanced_->setVisible(qrCodeCounter() >= advancedSettingsFrom);
  const double buffer = settings.minNextBufferSeconds();
  bufferLabel_->setText(tr("Min Audio Buffer: ") + QString::asprintf("%.2f", buffer) + QStringLiteral("s"));
  const double vad = settings.vadSleepMilliseconds();
  vadLabel_->setText(tr("VAD Sleep: ") + QString::asprintf("%.0f", vad) + QStringLiteral("ms"));
  {
    // Moving the slider from here must not count as user input. A stored buffer of 1.1 shows as
    // "1.10s" with the slider at position 1; without the blocker the handler would write 1.00 back
    // and change the setting merely by displaying it. The same holds for the other slider.
    const QSignalBlocker block(bufferSlider_);
    bufferSlider_->setValue(sliderPosition(kBufferSlider, buffer));
  }
  {
    const QSignalBlocker block(vadSlider_);
    vadSlider_->setValue(sliderPosition(kVadSlider, vad));
  }
}

// --- Languages card ---

QFrame* Stream16View::buildLanguagesCard() {
  languages_ = card(QStringLiteral("LanguagesCard"), this, 16);
  // The swap button is passed as a function, so the row decides when to create it. inputPicker_ is
  // used right after this call and must be set by then.
  buildPickerRow(languages_, texts_.text(newLabel(languages_), QT_TR_NOOP("Speaking:")), [this] {
    return texts_.name(symbolButton(QStringLiteral("arrow.left.arrow.right.circle.fill"), 28, QString(), languages_),
                       QT_TR_NOOP("Swap Languages"));
  });
  texts_.add([w = inputPicker_] { w->setAccessibleName(tr("Speaking:")); });
  return languages_;
}

void Stream16View::swapLanguages() {
  // The swap comes before the restart, so that a new stream starts with the languages already
  // exchanged.
  state().swapSelectedLanguages();
  state().restartTapped();  // only while recording: a new stream with an empty transcript
}

// --- Transcript card ---

QFrame* Stream16View::buildTranscriptCard() {
  transcriptCard_ = card(QStringLiteral("TranscriptCard"), this);
  // Kept in a member, unlike the control card's shadow, because refreshTranscript() changes its
  // colour with the recording state.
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
  auto* box = newTranscriptBox(transcriptCard_);
  box->setFrameShape(QFrame::NoFrame);
  box->setMinimumHeight(250);
  box->setMaximumHeight(400);
  // Clears the scroll area, its viewport and the content widget, so that the card's own background
  // shows through all three.
  box->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  auto* content = new QWidget(box);
  auto* lines = new QVBoxLayout(content);
  lines->setAlignment(Qt::AlignTop);
  auto* transcript = newTranscriptLabel(content);
  transcript->setFont(systemFont(16));
  transcript->setContentsMargins(8, 8, 8, 8);
  lines->addWidget(transcript);
  watchTranscript(content);
  stack->addWidget(box);
  return transcriptCard_;
}

QString Stream16View::translationSource() const { return state().iOS18confirmedText(); }

void Stream16View::refreshTranscript() {
  const auto& state = this->state();
  const bool recording = state.isRecording();
  // The border is 2 pixels wide in both states and merely transparent when idle, so starting a
  // recording does not shift the text. This sheet replaces the one card() set, which is why
  // background and radius appear again.
  transcriptCard_->setStyleSheet(
      QStringLiteral("QFrame#TranscriptCard { background: %1; border-radius: 20px; border: 2px solid %2; }")
          .arg(kCardBackground.name(), recording ? AppColors::withOpacity(QColor(Qt::green), 0.5).name(QColor::HexArgb)
                                                 : QStringLiteral("transparent")));
  transcriptShadow_->setColor(recording ? AppColors::withOpacity(QColor(Qt::green), 0.1)
                                        : AppColors::withOpacity(QColor(Qt::black), 0.05));
  // The label is given HTML, so recognised text is escaped piece by piece before the line break is
  // added. Escaping the joined string would show the break as literal characters. Without older
  // text there is no break and no blank first line.
  QString runA = state.confirmedText().toHtmlEscaped();
  if (!state.oldConfirmedText().isEmpty())
    runA = state.oldConfirmedText().toHtmlEscaped() + QStringLiteral("<br>") + runA;
  // The unconfirmed text is dropped once its counter goes past the threshold; at the threshold
  // itself it still shows.
  const QString runC = state.hypothesisStagnantCounter() <= Stream16State::stagnantCounterThreshold
                           ? state.hypothesisText()
                           : QString();
  // All five strings go into one arg() call, which replaces the placeholders in a single pass.
  // With chained calls, a "%4" spoken into or recognised in the transcript would be taken for a
  // placeholder. The end of the hypothesis shares the first span and so the confirmed text's red.
  transcriptLabel()->setText(QStringLiteral("<span style=\"color:%1; font-weight:600\">%2%3</span>"
                                            "<span style=\"color:%4; font-weight:400\">%5</span>")
                                 .arg(kStopRed.name(), runA, state.endHypothesisText().toHtmlEscaped(), kGray.name(),
                                      runC.toHtmlEscaped()));
  feedLivePanes();
}

// --- Expanded QR card ---

QFrame* Stream16View::buildQRCard() {
  qrCard_ = card(QStringLiteral("QRCard"), this);
  auto* stack = new QVBoxLayout(qrCard_);
  stack->setSpacing(16);
  stack->setAlignment(Qt::AlignHCenter);
  stack->addWidget(newLargeQRButton(qrCard_, 250), 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(30);
  buttons->setAlignment(Qt::AlignHCenter);
  buttons->addWidget(newShareButton(qrCard_, QStringLiteral("square.and.arrow.up.circle.fill"), 40));
  buttons->addWidget(newCopyButton(qrCard_, QStringLiteral("doc.on.doc.fill"), 32));
  buttons->addWidget(
      texts_.name(newCloseQRButton(qrCard_, QStringLiteral("xmark.circle.fill"), 40), QT_TR_NOOP("Close")));
  stack->addLayout(buttons);
  return qrCard_;
}

// --- Everything that follows the state ---

void Stream16View::refresh() {
  // A full pass that can be repeated at will: it derives what is shown from the current state and
  // not from what was shown before. The backup role changes only the wording of the stream button,
  // recording its symbol and colours too.
  const bool recording = state().isRecording();
  auto& settings = state().settings();
  const bool backup = settings.deviceRole() == QLatin1String(Stream16Settings::backupDevice);
  refreshToolbarAndCount();

  streamText_->setText(recording ? (backup ? tr("Stop Backup Streaming") : tr("Stop Streaming"))
                                 : (backup ? tr("Start Backup Streaming") : tr("Start Live Streaming")));
  streamSymbol_ = recording ? QStringLiteral("stop.circle.fill") : QStringLiteral("record.circle.fill");
  const QColor foreground = recording ? QColor(Qt::white) : AppColors::secondaryColor();
  streamText_->setStyleSheet(colorStyle(foreground));
  streamPixmap_ = SymbolIcon::pixmap(streamSymbol_, foreground, 32, devicePixelRatioF());
  // Stopped before the full icon is set, so the button is not left on a half-faded frame. On
  // starting, streamPixmap_ is already the new icon when the first frame is drawn from it.
  if (!recording) pulse_->stop();
  streamIcon_->setPixmap(streamPixmap_);
  if (recording && pulse_->state() != QAbstractAnimation::Running) pulse_->start();
  streamButton_->setAccessibleName(streamText_->text());
  streamButton_->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; border-radius: 16px; border: none; }")
          .arg(recording ? kStopRed.name() : AppColors::withOpacity(AppColors::secondaryColor(), 0.1).name(QColor::HexArgb)));
  // A push button's own size hint ignores a layout placed inside it. Without this minimum the
  // longer texts, such as the backup ones, could be cut off.
  streamButton_->setMinimumSize(streamButton_->layout()->sizeHint());

  capsule_->setVisible(!recording);
  const int count = settings.numberOfLanguages();
  // The buttons keep the count between 1 and 4: at 1 only plus works, at 4 only minus.
  minus_->setEnabled(count >= 2);
  plus_->setEnabled(count < 4);

  routing_->setVisible(!recording && count >= 1);
  chromeButton_->setVisible(settings.usingChrome());
  packArea_->setVisible(!settings.usingChrome());
  // The set-up views need all three conditions: not recording, at least one language, and
  // translation outside Chrome. The live panes below depend on the last one alone, so they stay
  // active during a recording.
  refreshSetUpViews(!recording && count >= 1 && !settings.usingChrome());
  const bool allInstalled = std::all_of(installed_.begin(), installed_.end(), [](bool on) { return on; });
  refreshFifthRow(allInstalled);
  refreshLivePanes(!settings.usingChrome());

  // One flag governs both cards, so expanding the QR code also brings up the stream configuration.
  configuration_->setVisible(isQRCodeExpanded());
  qrCard_->setVisible(isQRCodeExpanded());
  refreshConfiguration();
  languages_->setVisible(settings.selectedModel() == QLatin1String(Stream16State::multilingualModel));
  // Stored names are looked up lower-cased ("English" and "english" are one).
  selectLanguage(inputPicker_, settings.selectedInputLanguage().toLower());
  selectLanguage(outputPicker_, settings.selectedOutputLanguage().toLower());

  refreshNotices();
  refreshTranscript();
}

}  // namespace sayline
