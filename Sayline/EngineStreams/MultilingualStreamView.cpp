/*
 * Lays out the multilingual stream screen and keeps its widgets in step with the state. The
 * constructor builds the parts from top to bottom, using factories of the base screen for what is
 * shared, and the build functions leave in members the widgets that change later. User input goes
 * into the state or its settings, and refresh() reads both back and sets texts, visibility and
 * selection anew. The sliders and compute unit buttons are driven by small tables, so building and
 * refreshing them must use the same indexes and codes.
 */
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
#include "Sayline/Common/CardColumn.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/EngineStreams/StreamScreenParts.h"
#include "Sayline/Translation/LanguagePackView.h"
#include "Sayline/Translation/MultilingualTranslation18SubView.h"
#include "Sayline/Translation/PrepareTranslationView.h"

namespace sayline {

namespace {

const QColor kStopRed = QColor::fromRgbF(234.0 / 255, 51.0 / 255, 60.0 / 255, 1.0);
// The transcript's red, dark enough to read as text on its light box.
const QColor kTranscriptRed(0xCC, 0x00, 0x00);
// "SecondaryColor" behind the transcript: a light card.
const QColor kTranscriptFill(242, 243, 246);

// The screen lies on the brand gradient, light in every theme (as the other
// stream screens): its texts are dark in every theme too. A dark desktop's
// window colour, which it once showed, hid the dark texts of the parts it
// shares with those screens, and its light text did not read on the main
// window's gradient around it.
QString secondaryStyle() { return QStringLiteral("color: %1;").arg(AppColors::secondaryColor().name()); }

// The icon labels of the QR panel and the info buttons: one symbol, semibold
// "Avenir" 18, keyboard-reachable.
QToolButton* panelIcon(QToolButton* button) {
  // Returns the button it was given, so the call can be wrapped around the factory that makes the
  // button.
  button->setFont(avenir(18, QFont::DemiBold));
  return button;
}

// Symbols in the screen's text colour.
QColor symbolColor() { return AppColors::secondaryColor(); }

// Describes one slider option. The slider itself counts whole steps, and the stored value is low +
// step * position. The two member pointers name the option's getter and setter, which lets the
// same code serve all the rows.
struct SliderRow {
  const char* prefix;
  enum Format { twoDecimals, shortest, noDecimals } format;
  double low, high, step;
  const char* label;
  double (MultilingualStreamSettings::*get)() const;
  void (MultilingualStreamSettings::*set)(double);
};

// The index in this table is also the index into sliders_ and sliderLabels_, and the loops count
// to four, so a new row needs those changed too. The texts are only marked for translation here
// and translated when shown; each prefix ends in a space because the value is appended directly.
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

// The same number reads differently by row: 3 gives "3.00" with two decimals, "3" with none and
// "3.0" in the shortest form, which leaves the switch and is made below it.
QString formatted(const SliderRow& row, double value) {
  switch (row.format) {
    case SliderRow::twoDecimals: return QString::asprintf("%.2f", value);
    case SliderRow::noDecimals: return QString::asprintf("%.0f", value);
    case SliderRow::shortest: break;
  }
  return MultilingualStreamView::shortestDecimal(value);
}

// `raw` is both the number kept in the settings and the button's id in its group.
struct UnitOption {
  const char* text;
  int raw;
};
// The order here is the order on screen. Selection goes by the code and not by position, so rows
// can be moved without changing what a stored setting means.
const UnitOption kUnitOptions[4] = {{QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "All"), 2},
                                    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "CPU & Neural Engine"), 3},
                                    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "CPU & GPU"), 1},
                                    {QT_TRANSLATE_NOOP("sayline::MultilingualStreamView", "CPU Only"), 0}};

}  // namespace

// Writes the fewest digits that read back as the same number and keeps a decimal point in plain
// whole numbers: 50 becomes "50.0", while 0.5 stays "0.5". Text with an exponent, such as "1e+20",
// and "nan" or "inf" are recognised by their letters and get no ".0" added.
QString MultilingualStreamView::shortestDecimal(double value) {
  char buffer[64];
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out. No
  // terminating zero is written, which is why the length is taken from the returned pointer.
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
    : EngineStreamScreen(environment,
                         Traits{.textContext = staticMetaObject.className(),
                                .closingCountsAsQRTap = true,
                                .textFont = avenir(16),
                                .labelStyle = secondaryStyle(),
                                .switchStyle = secondaryStyle(),
                                .alertFont = avenir(18),
                                // This stream's confirmed text and end hypothesis only.
                                .copiesEarlierStreams = false},
                         streamName, std::move(description), std::move(outputLanguage), std::move(engine),
                         std::move(leave), parent) {
  setObjectName(QStringLiteral("MultilingualStreamView"));
  fillWithBrandGradient(this);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(buildToolbar(avenir(20, QFont::DemiBold)));
  paintText(title_, AppColors::secondaryColor());

  // The page is no focus stop; the keyboard scrolls it by focusing its controls.
  const CardColumn page = newCardColumn(this, QStringLiteral("MultilingualColumn"));
  QScrollArea* scroll = page.scroll;
  QWidget* column = page.content;
  QVBoxLayout* layout = page.layout;

  // The calls follow the page from top to bottom. They also create the widgets that refresh() uses
  // without a null check, so all of them belong before finishBuilding().
  layout->addWidget(buildServerPanel(column));
  layout->addWidget(buildHeader());
  layout->addWidget(buildPanes());
  layout->addWidget(buildOptions());
  layout->addWidget(buildQRPanel());
  layout->addWidget(buildPickers());
  layout->addWidget(takePermissionNotice(newLabel(column)));
  layout->addWidget(buildTranscript());
  layout->addWidget(takeMessageLine(newLabel(column)));
  // Takes up spare height, so that the parts stay together at the top when the window is taller
  // than the page.
  layout->addStretch(1);
  scroll->setWidget(column);
  // The stretch gives the page the height the toolbar leaves over.
  outer->addWidget(scroll, 1);
  finishBuilding();
}

// --- Toolbar ---

QAbstractButton* MultilingualStreamView::newTipsButton(QWidget* bar) {
  info_ = texts_.text(new QPushButton(bar), QT_TR_NOOP("Info"));
  info_->setFocusPolicy(Qt::StrongFocus);
  return info_;
}

QString MultilingualStreamView::localPageLine(const QString& address, std::uint16_t port) const {
  return tr("Local webpage url:") + QLatin1Char(' ') + StreamPageAddress::localCaptionHostPath(address, port);
}

// --- Header ---

QWidget* MultilingualStreamView::buildHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  // The stream button: a text above a 60-point icon.
  newStreamButton(header)->setFlat(true);
  // Text and icon are child labels in a layout on the button itself, which puts one above the
  // other. The button has no text of its own, so refresh() gives it an accessible name and a
  // minimum size.
  auto* label = new QVBoxLayout(streamButton_);
  label->setContentsMargins(10, 10, 10, 10);
  streamText_ = new QLabel(streamButton_);
  streamText_->setFont(avenir(24));
  streamText_->setStyleSheet(secondaryStyle() + QStringLiteral("padding: 10px;"));
  streamText_->setAlignment(Qt::AlignCenter);
  // Lets mouse events pass to the button below, so that a click on the words or the icon counts as
  // a click on the button.
  streamText_->setAttribute(Qt::WA_TransparentForMouseEvents);
  streamIcon_ = new QLabel(streamButton_);
  streamIcon_->setAlignment(Qt::AlignCenter);
  streamIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->addWidget(streamText_);
  label->addWidget(streamIcon_);
  row->addWidget(streamButton_, 0, Qt::AlignTop);

  auto* column = new QWidget(header);
  auto* stack = new QVBoxLayout(column);
  stack->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  stack->addWidget(newSmallQRButton(column, 40), 0, Qt::AlignHCenter);

  translateIcon_ = new QToolButton(column);
  translateIcon_->setAutoRaise(true);
  translateIcon_->setFocusPolicy(Qt::StrongFocus);
  translateIcon_->setIcon(SymbolIcon::icon(QStringLiteral("translate"), symbolColor(), 28));
  translateIcon_->setIconSize(QSize(28, 28));
  texts_.add([w = translateIcon_] {
    w->setAccessibleName(tr("Use the buttons below to change the number of languages to translate to"));
  });
  connect(translateIcon_, &QToolButton::clicked, this, &MultilingualStreamView::revealApiCallHistory);
  stack->addWidget(translateIcon_, 0, Qt::AlignHCenter);

  stepper_ = new QWidget(column);
  auto* stepRow = new QHBoxLayout(stepper_);
  // The style includes a disabled look because refresh() switches a button off at either end of
  // the range, 1 and 4.
  newLanguageCountButtons(stepper_, QStringLiteral("QPushButton { background: %1; color: white; border-radius: 6px;"
                                                   " padding: 4px 12px; } QPushButton:disabled { background: #c8c8c8;"
                                                   " color: #5a5a5a; }")
                                        .arg(AppColors::secondaryColor().name()));
  count_ = new QLabel(stepper_);
  count_->setFont(avenir(16));
  count_->setStyleSheet(secondaryStyle());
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
  return state().settings().numberOfLanguages();
}

// --- Translation panes ---

QWidget* MultilingualStreamView::buildPanes() {
  panes_ = new QWidget(this);
  auto* stack = new QVBoxLayout(panes_);
  stack->setContentsMargins(12, 0, 0, 0);
  stack->addWidget(buildPackArea(panes_));
  newLiveArea(panes_);
  // The four labels exist from the start and are hidden while they have no pane. Label i belongs
  // to pane number i + 1.
  for (int i = 0; i < 4; ++i) {
    liveText_[i] = new QLabel(liveArea_);
    liveText_[i]->setFont(avenir(16));
    liveText_[i]->setWordWrap(true);
    liveText_[i]->setStyleSheet(secondaryStyle());
    liveText_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    liveArea_->layout()->addWidget(liveText_[i]);
  }
  stack->addWidget(liveArea_);
  return panes_;
}

// Panes are numbered from 1 and the array from 0, so pane 4 is liveText_[3]. A number outside 1 to
// 4 gives null, which callers must expect.
QLabel* MultilingualStreamView::livePaneText(int number) const {
  return number >= 1 && number <= 4 ? liveText_[number - 1] : nullptr;
}

// Here `index` counts from 0, unlike the pane numbers. The connection carries new translations
// straight to the label without a full refresh, and Qt drops it when the translator or the label
// is destroyed.
void MultilingualStreamView::livePaneMade(int index, LiveTranslatorView* pane) {
  connect(&pane->translator(), &LiveTranslator::targetTextChanged, liveText_[index], &QLabel::setText);
  pane->show();
}

void MultilingualStreamView::refreshLiveTexts() {
  for (int i = 0; i < 4; ++i) {
    if (!livePane(i + 1)) {
      liveText_[i]->hide();
      continue;
    }
    // The connected signal reports changes only, so a label that has just come into view takes its
    // present text from the state.
    liveText_[i]->setText(state().targetText(i + 1));
    liveText_[i]->setAccessibleName(tr("Translation") + QLatin1Char(' ') + state().settings().outputLanguage(i + 1));
    liveText_[i]->show();
  }
}

// --- Options panel ---

QWidget* MultilingualStreamView::buildOptions() {
  options_ = new QWidget(this);
  auto* stack = new QVBoxLayout(options_);
  stack->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // These are source texts, to be looked up under this class's name. Their leading and trailing
  // spaces are part of the lookup key, so changing one loses its translation until the translation
  // files follow.
  const StreamOptionRows::Texts texts{.context = staticMetaObject.className(),
                                      .questions = QT_TR_NOOP("Enable Questions for Attendees "),
                                      .viewQuestions = QT_TR_NOOP(" View Questions"),
                                      .prompt = QT_TR_NOOP("Custom Question Prompt. Eg: `Ask a question`: "),
                                      .networking = QT_TR_NOOP("Enable Networking for Attendees "),
                                      .autoRestart = QT_TR_NOOP("Start streaming immediately when app launches ")};
  stack->addWidget(newOptionRows(options_, texts,
                                 {.infoSymbol = QStringLiteral("info.circle"),
                                  .infoSize = 24,
                                  .infoFont = avenir(18, QFont::DemiBold),
                                  .linkSymbol = QStringLiteral("link.circle"),
                                  .linkStyle = QStringLiteral("color: #0000ee; margin-left: 8px;"),
                                  .extrasDivider = false,
                                  .promptNeedsUserId = false,
                                  .spacing = stack->spacing()}));

  // The vocabulary fields, sliders and compute units share one parent, so refreshOptionsPanel can
  // show or hide them together.
  operatorRows_ = new QWidget(options_);
  auto* operatorStack = new QVBoxLayout(operatorRows_);
  operatorStack->setContentsMargins(8, 0, 8, 0);
  auto* vocabulary = new QHBoxLayout();
  vocabulary->addWidget(texts_.text(newLabel(operatorRows_), QT_TR_NOOP("Add: ")));
  customVocabulary_ = new QLineEdit(operatorRows_);
  texts_.add([w = customVocabulary_] { w->setPlaceholderText(tr("Custom Vocabulary. Eg: `Joren Adlett`: ")); });
  customVocabulary_->setAccessibleName(customVocabulary_->placeholderText());
  customVocabulary_->setInputMethodHints(Qt::ImhNoPredictiveText);
  vocabulary->addWidget(customVocabulary_, 1);
  vocabulary->addWidget(texts_.text(newLabel(operatorRows_), QT_TR_NOOP("Remove: ")));
  removalVocabulary_ = new QLineEdit(operatorRows_);
  texts_.add([w = removalVocabulary_] { w->setPlaceholderText(tr("Words you don't want. Eg: `Any profanity`: ")); });
  removalVocabulary_->setAccessibleName(removalVocabulary_->placeholderText());
  removalVocabulary_->setInputMethodHints(Qt::ImhNoPredictiveText);
  vocabulary->addWidget(removalVocabulary_, 1);
  operatorStack->addLayout(vocabulary);
  for (int row = 0; row < 4; ++row) operatorStack->addWidget(buildSliderRow(row));
  encoderUnits_ =
      buildUnitsRow(operatorRows_, operatorStack, QT_TR_NOOP("Encoder Compute (requires page restart):"), true);
  decoderUnits_ =
      buildUnitsRow(operatorRows_, operatorStack, QT_TR_NOOP("Decoder Compute (requires page restart)"), false);
  // Inserted through optionRows_ and not added to `stack`, which would put these rows after
  // everything newOptionRows returned.
  optionRows_->addBeforeAutoRestart(operatorRows_);
  // Comes last because both vocabulary fields must exist by then.
  connectVocabularyFields();
  return options_;
}

// Builds the label and slider for one table row. The label's text and the slider's position are
// left to refreshOptionsPanel, which takes them from the stored value.
QWidget* MultilingualStreamView::buildSliderRow(int index) {
  const SliderRow& range = kSliderRows[index];
  auto* row = new QWidget(operatorRows_);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  sliderLabels_[index] = newLabel(row);
  layout->addWidget(sliderLabels_[index], 1);
  auto* slider = new QSlider(Qt::Horizontal, row);
  // Gives the number of steps: (5.25 - 0.75) / 0.25 is 18 for the first row and (400 - 75) / 5 is
  // 65 for the third. Rounding keeps a quotient just under a whole number from losing the last
  // step.
  slider->setRange(0, int(std::lround((range.high - range.low) / range.step)));
  slider->setSingleStep(1);
  slider->setPageStep(1);
  slider->setFixedWidth(250);
  slider->setFocusPolicy(Qt::StrongFocus);
  texts_.add([slider, label = range.label] { slider->setAccessibleName(tr(label)); });
  slider->setStyleSheet(QStringLiteral("QSlider::sub-page:horizontal { background: %1; }")
                            .arg(AppColors::secondaryColor().name()));
  // Converts the position back to a value: position 2 in the first row stores 0.75 + 0.25 * 2 =
  // 1.25.
  connect(slider, &QSlider::valueChanged, this, [this, index](int position) {
    const SliderRow& row = kSliderRows[index];
    (state().settings().*row.set)(row.low + row.step * position);
  });
  sliders_[index] = slider;
  layout->addWidget(slider);
  return row;
}

// Builds one line of four buttons, of which one at a time can be down. `encoder` decides which of
// the two settings a click writes; the rows are otherwise alike.
QButtonGroup* MultilingualStreamView::buildUnitsRow(QWidget* parent, QLayout* layout, const char* title, bool encoder) {
  auto* row = new QWidget(parent);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(texts_.text(newLabel(row), title));
  auto* group = new QButtonGroup(row);
  group->setExclusive(true);
  for (const auto& option : kUnitOptions) {
    auto* button = texts_.text(new QPushButton(row), option.text);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::StrongFocus);
    texts_.add([w = button] { w->setAccessibleDescription(tr("Units")); });
    // The code doubles as the id, so a click hands back the number to store and
    // refreshOptionsPanel can find the button from it. Codes must not be -1, for which Qt picks an
    // id itself.
    group->addButton(button, option.raw);
    line->addWidget(button);
  }
  line->addStretch(1);
  // idClicked follows clicks and not setChecked(), so showing a stored value does not write it
  // again.
  connect(group, &QButtonGroup::idClicked, this, [this, encoder](int raw) {
    if (encoder)
      state().settings().setEncoderComputeUnits(raw);
    else
      state().settings().setDecoderComputeUnits(raw);
  });
  layout->addWidget(row);
  return group;
}

// Brings the panel in line with the stored options without writing to them.
void MultilingualStreamView::refreshOptionsPanel() {
  auto& settings = state().settings();
  refreshOptions();
  operatorRows_->setVisible(qrCodeCounter() >= operatorRowsFrom);
  for (int i = 0; i < 4; ++i) {
    const SliderRow& row = kSliderRows[i];
    const double value = (settings.*row.get)();
    sliderLabels_[i]->setText(tr(row.prefix) + formatted(row, value));
    // Without the blocker, moving the slider would store the rounded position. A stored 1.1 in the
    // first row lies at (1.1 - 0.75) / 0.25 = 1.4 steps, is shown at step 1, and would be
    // overwritten with 1.0.
    const QSignalBlocker block(sliders_[i]);
    // The slider limits the position to its range. A stored 10 seconds gives step 37 and is shown
    // at the end, 18, while the label still names the real value.
    sliders_[i]->setValue(int(std::lround((value - row.low) / row.step)));
  }
  // Presses the button for a stored code. If no button has that code, the one that is down is
  // released, so the row does not show a choice that is not stored.
  const auto units = [](QButtonGroup* group, int raw) {
    if (auto* button = group->button(raw)) {
      button->setChecked(true);
    } else if (auto* checked = group->checkedButton()) {
      // An exclusive group refuses to release its checked button, so the rule is lifted for the
      // one call and then restored.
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
  // Equal stretches around and between the three parts spread them evenly over the width.
  row->addStretch(1);
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignLeft);
  column->addWidget(panelIcon(newShareButton(qrPanel_, QStringLiteral("square.and.arrow.up.circle"), 24)));
  column->addStretch(1);
  column->addWidget(panelIcon(newCopyButton(qrPanel_, QStringLiteral("doc.on.doc"), 24)));
  row->addLayout(column);
  row->addStretch(1);
  // A click on the large code closes the panel, just as its place in refresh() depends on the same
  // expanded flag. The call also comes before largeQrButton_ is laid out on the next line.
  connect(newLargeQRButton(qrPanel_, 350), &QPushButton::clicked, this, [this] { setQRCodeExpanded(false); });
  row->addWidget(largeQrButton_);
  row->addStretch(1);
  auto* close = texts_.name(panelIcon(newCloseQRButton(qrPanel_, QStringLiteral("xmark.circle"), 24)),
                            QT_TR_NOOP("Cancel"));
  row->addWidget(close, 0, Qt::AlignTop);
  row->addStretch(1);
  return qrPanel_;
}

// --- Language pickers ---

QWidget* MultilingualStreamView::buildPickers() {
  pickers_ = new QWidget(this);
  // The swap button is handed over as a function that makes it, so the row builder decides when it
  // is created.
  buildPickerRow(pickers_, texts_.text(newLabel(pickers_), QT_TR_NOOP("Speaking in:")), [this] {
    auto* swap = new QToolButton(pickers_);
    swap->setAutoRaise(true);
    swap->setFocusPolicy(Qt::StrongFocus);
    texts_.add([swap] { swap->setAccessibleName(tr("Swap Languages")); });
    texts_.add([swap] { swap->setAccessibleDescription(tr("This button swaps input and output languages")); });
    texts_.add([swap] { swap->setToolTip(tr("This button swaps input and output languages")); });
    // The two arrows, one above the other.
    QPixmap both(24, 40);
    // A new pixmap has undefined content, so it is cleared before the arrows are drawn on it.
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, SymbolIcon::pixmap(QStringLiteral("arrow.turn.up.left"), symbolColor(), 20));
    // Starts 20 pixels down, in the lower half of the 40-pixel-high picture.
    painter.drawPixmap(0, 20, SymbolIcon::pixmap(QStringLiteral("arrow.turn.down.right"), symbolColor(), 20));
    // Painting must be finished before the pixmap is copied into the icon below.
    painter.end();
    swap->setIcon(QIcon(both));
    swap->setIconSize(both.size());
    return swap;
  });
  // The lambda copies the pointer as it is at this moment, so inputPicker_ must already be set and
  // this line has to stay after buildPickerRow.
  texts_.add([w = inputPicker_] { w->setAccessibleName(tr("Speaking in:")); });
  return pickers_;
}

void MultilingualStreamView::swapLanguages() {
  // The swap goes first, so that a restarted stream begins with the new languages.
  state().swapSelectedLanguages();
  state().restartTapped();  // only while recording
}

// --- Transcript ---

QWidget* MultilingualStreamView::buildTranscript() {
  auto* box = newTranscriptBox(this);
  box->setMinimumHeight(272);
  // The second rule makes the viewport and the content widget transparent; otherwise they could
  // paint over the box's own fill.
  box->setStyleSheet(QStringLiteral("QScrollArea { border: 1px solid %1; margin: 0 5px; background: %2; }"
                                    " QScrollArea > QWidget > QWidget { background: transparent; }")
                         .arg(AppColors::secondaryColor().name(), kTranscriptFill.name()));
  auto* content = new QWidget(box);
  auto* stack = new QVBoxLayout(content);
  stack->addWidget(new QLabel(content));
  auto* transcript = newTranscriptLabel(content);
  transcript->setMinimumHeight(250);
  transcript->setContentsMargins(10, 10, 10, 10);
  texts_.add([transcript] {
    transcript->setAccessibleDescription(tr("This field populates in real time when the voice is being recorded"));
  });
  stack->addWidget(transcript);
  stack->addWidget(new QLabel(content));
  watchTranscript(content);
  return box;
}

// Hands over confirmed text alone. The hypotheses can still change, so they are left out.
QString MultilingualStreamView::translationSource() const { return state().confirmedText(); }

// Builds the transcript as rich text: confirmed text and end hypothesis in bold red, the running
// hypothesis in grey. The spoken parts are escaped, so a "<" or "&" in them appears as such and is
// not read as markup. They are filled in by a single arg() call, which does not search inserted
// text for markers, so a "%2" in the transcript stays as it is.
void MultilingualStreamView::refreshTranscript() {
  const auto& state = this->state();
  // The grey text is shown up to and including the threshold; one count beyond it, the hypothesis
  // is treated as stuck and disappears from view.
  const QString grey = state.hypothesisStagnantCounter() <= MultilingualStreamState::stagnantCounterThreshold
                           ? state.hypothesisText()
                           : QString();
  transcriptLabel()->setFont(avenir(16));
  // Red while the screen's own transcription text is short, which it always is here.
  transcriptLabel()->setText(QStringLiteral("<span style=\"color:%1\"><b>%2</b><b>%3</b></span>"
                                            "<span style=\"color:#6e6e6e\">%4</span>")
                                 .arg(kTranscriptRed.name(), state.confirmedText().toHtmlEscaped(),
                                      state.endHypothesisText().toHtmlEscaped(), grey.toHtmlEscaped()));
  feedLivePanes();
}

// --- Everything that follows the state ---

void MultilingualStreamView::refresh() {
  // Sets the widgets from the state each time instead of tracking what changed, so it can be
  // called after any change and as often as needed.
  const bool recording = state().isRecording();
  refreshToolbarAndCount();

  streamText_->setText(recording ? tr("Stop Streaming") : tr("Start Live Streaming"));
  const QColor iconColor = recording ? kStopRed : AppColors::secondaryColor();
  // Drawn for the pixel ratio of the window's screen, so that the icon stays sharp on a
  // high-density display.
  streamIcon_->setPixmap(SymbolIcon::pixmap(recording ? QStringLiteral("stop.circle.fill")
                                                      : QStringLiteral("record.circle.fill"),
                                            iconColor, 60, devicePixelRatioF()));
  streamButton_->setAccessibleName(recording ? tr("Stop Transcribing") : tr("Start Transcribing"));
  // A push button works out its size from its own text and icon and ignores a layout placed inside
  // it. The labels' size is therefore set as the minimum, again on each refresh because the two
  // texts differ in length.
  streamButton_->setMinimumSize(streamButton_->layout()->sizeHint());

  translateIcon_->setVisible(!recording);
  stepper_->setVisible(!recording);
  const int count = shownNumberOfLanguages();
  // Only the exact end values switch a button off. A stored count of 6 leaves both on, and minus
  // then leads to 5; a stored 0 leaves plus leading to 1.
  minus_->setEnabled(count != 1);
  plus_->setEnabled(count != 4);
  // The spoken names tell the count a click leads to: at 2, minus says 1 and plus says 3.
  minus_->setAccessibleName(tr("Decrease the number of simultaneous language translation to ") +
                            QString::number(count - 1));
  plus_->setAccessibleName(tr("Increase the number of simultaneous language translation to ") +
                           QString::number(count + 1));

  packArea_->setVisible(!recording);
  refreshSetUpViews(!recording);
  // A single entry that is not installed is enough to make this false, and recording turns the
  // fifth row off in either case.
  const bool allInstalled = std::all_of(installed_.begin(), installed_.end(), [](bool on) { return on; });
  refreshFifthRow(allInstalled && !recording);
  // The panes go first, because refreshLiveTexts asks livePane which of them exist and hides the
  // labels of the others.
  refreshLivePanes(true);
  refreshLiveTexts();

  options_->setVisible(isQRCodeExpanded());
  qrPanel_->setVisible(isQRCodeExpanded());
  // Runs even while the panel is hidden, so its values are already right when it opens.
  refreshOptionsPanel();
  // The pickers appear only when the selected model's name matches the multilingual one exactly.
  // Their selection is updated below in either case, so it is current when they come into view.
  pickers_->setVisible(state().settings().selectedModel() ==
                       QLatin1String(MultilingualStreamState::multilingualModel));
  selectLanguage(inputPicker_, state().settings().selectedInputLanguage());
  selectLanguage(outputPicker_, state().settings().selectedOutputLanguage());

  refreshNotices();
  // Stays after refreshLivePanes, because it also feeds the live panes and they should be up to
  // date by then.
  refreshTranscript();
}

}  // namespace sayline
