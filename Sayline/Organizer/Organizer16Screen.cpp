/*
 * Shows the organizer's set-up page and, in the same stack, the stream screen that follows it. The
 * build methods create the widgets once, mostly without text; sync() then writes texts, visibility
 * and selections from the state whenever it signals a change. User input runs the other way:
 * handlers call the state and leave the display to the next sync(). The syncing_ flag keeps check
 * boxes from echoing what sync() sets. openStream() and closeStream() swap the pages and tell the
 * state when the set-up page goes and comes back.
 */
#include "Sayline/Organizer/Organizer16Screen.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/Language/EngineLanguageName.h"
#include "Sayline/Organizer/PendingStreamView.h"

namespace sayline {
namespace {

// The accuracy names are settings values, shown through tr(); listed here for the catalogues.
[[maybe_unused]] const char* const kAccuracyNames[] = {QT_TRANSLATE_NOOP("sayline::Organizer16Screen", "Basic"),
                                                       QT_TRANSLATE_NOOP("sayline::Organizer16Screen", "Standard"),
                                                       QT_TRANSLATE_NOOP("sayline::Organizer16Screen", "Enhanced"),
                                                       QT_TRANSLATE_NOOP("sayline::Organizer16Screen", "Rapid"),
                                                       QT_TRANSLATE_NOOP("sayline::Organizer16Screen", "Multilingual"),
                                                       QT_TRANSLATE_NOOP("sayline::Organizer16Screen", "Custom")};

// Text on the cards: dark enough to read on their light fill.
const QColor kWarningText(0xB4, 0x53, 0x09);

// A wide rounded button: `text` colour on `fill`.
QString wideButtonStyle(const QColor& text, const QColor& fill) {
  // An explicit text-align keeps icon and text together in right-to-left
  // layouts too (without it the text is pushed to the far edge).
  return QStringLiteral(
             "QPushButton { color: %1; background-color: %2; border: 3px solid %2; border-radius: 12px; padding: 10px;"
             " text-align: center; }"
             "QPushButton:hover { background-color: %3; border-color: %3; }")
      .arg(hex(text), hex(fill), hex(fill.lighter(112)));
}

// Sets size, font and focus but no colours: the caller adds wideButtonStyle(), in some cases again
// on each sync() because the colours depend on the state.
QPushButton* wideButton(QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setFont(sized(button->font(), 19, QFont::Bold));
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// Wrapping is on by default, since most texts here are translated and may grow longer. Captions
// that share a row with a picker switch it off, so that they keep to one line beside it.
QLabel* label(QWidget* parent, int pixels, const QColor& color, QFont::Weight weight = QFont::Normal) {
  auto* made = new QLabel(parent);
  made->setFont(sized(made->font(), pixels, weight));
  made->setWordWrap(true);
  paintText(made, color);
  return made;
}

// A symbol followed by a text label; the row is what shows and hides.
QLabel* symbolRow(QWidget* parent, QLayout* into, const QString& symbol, const QColor& color, int pixels) {
  // The returned label is a child of this row, so sync() reaches the row through parentWidget().
  // Hiding the label alone would leave its icon standing in the card.
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* icon = new QLabel(row);
  // The symbol is drawn 2 pixels larger than the text: a 14-pixel text gets a 16-pixel icon.
  icon->setPixmap(SymbolIcon::pixmap(symbol, color, pixels + 2));
  layout->addWidget(icon, 0, Qt::AlignTop);
  auto* text = label(row, pixels, color);
  layout->addWidget(text, 1);
  into->addWidget(row);
  return text;
}

// The card's layout has no alignment of its own: an aligned layout takes its
// size hint's height, less than its wrapped texts need at the card's width,
// and squashes its buttons and texts.
QFrame* card(QWidget* parent, int spacing, QVBoxLayout** layoutOut) {
  auto* frame = new QFrame(parent);
  // The name ties the style sheet to the card itself. QLabel is a QFrame too, so a plain QFrame
  // rule would give the labels inside the card the same background and rounded corners.
  frame->setObjectName(QStringLiteral("organizerCard"));
  frame->setStyleSheet(QStringLiteral("QFrame#organizerCard { background-color: rgba(242, 243, 246, 235); border-radius: 16px; }"));
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(spacing);
  layout->setContentsMargins(16, 16, 16, 16);
  *layoutOut = layout;
  return frame;
}

// Replaces a picker's entries when they differ: (shown text, stored value).
void setEntries(QComboBox* picker, const QList<QPair<QString, QVariant>>& entries) {
  // sync() calls this on every change of the state, so an unchanged list is left alone. Rebuilding
  // it each time would drop the current selection and disturb a list the user has open. The
  // comparison covers the shown text as well as the value, so a new interface language does lead
  // to a rebuild.
  bool same = picker->count() == entries.size();
  for (int i = 0; same && i < entries.size(); ++i)
    same = picker->itemText(i) == entries[i].first && picker->itemData(i) == entries[i].second;
  if (same) return;
  // Clearing loses the selection, and the first entry added to an empty picker becomes current by
  // itself. Callers therefore follow up with select() to restore the stored choice.
  picker->clear();
  for (const auto& [text, value] : entries) picker->addItem(text, value);
}

// A value that is not among the entries gives index -1, which shows the picker with nothing
// selected. The pickers listen to activated, which a selection made in code does not emit, so this
// never writes back to the state.
void select(QComboBox* picker, const QVariant& value) { picker->setCurrentIndex(picker->findData(value)); }

// A field's text and placeholder on its light fill, set here rather than in
// the style sheet: a sheet's text colour makes the placeholder that colour at
// half strength, which does not read.
void paintFieldText(QLineEdit* field) {
  paintText(field, QColor(0x1B, 0x2A, 0x4A));
  paintPlaceholder(field, AppColors::mutedTextColor());
}

}  // namespace

Organizer16Screen::Organizer16Screen(Organizer16View& state, StreamNavigator* navigator, QWidget* parent)
    : QWidget(parent), state_(state), navigator_(navigator) {
  // The sheet also reaches the widgets below this one. The scroll area, its viewport and its
  // column are each made transparent by name, because any one of them left opaque would hide the
  // gradient that paintEvent() draws.
  setStyleSheet(QStringLiteral(
                    "QComboBox { color: #1B2A4A; background: white; border: 1px solid #9CA3AF; border-radius: 6px; "
                    "padding: 4px 8px; }"
                    "QLineEdit { border: 1px solid rgba(128,128,128,77); border-radius: 8px; padding: 8px; "
                    "background: #F4F6FA; }"
                    "QCheckBox { color: #1B2A4A; padding: 3px; border: 2px solid transparent; border-radius: 6px; }"
                    "QToolButton { border: 2px solid transparent; border-radius: 6px; }"
                    "QScrollArea#organizerScroll, QWidget#organizerViewport, QWidget#organizerColumn "
                    "{ background: transparent; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  stack_ = new QStackedWidget(this);
  layout->addWidget(stack_);
  // The set-up page stays in the stack for the life of the screen; stream screens are added beside
  // it and removed again.
  setupPage_ = buildSetupPage();
  stack_->addWidget(setupPage_);

  connect(&state_, &Organizer16View::changed, this, &Organizer16Screen::sync);
  // The build methods leave most labels and buttons empty and the optional parts visible, so this
  // first call is needed before the page can be shown.
  sync();
}

QWidget* Organizer16Screen::buildSetupPage() {
  auto* page = new QWidget(this);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->setSpacing(0);

  auto* scroll = new QScrollArea(page);
  // Lets the column follow the width of the viewport; without it the column would keep its own
  // size and the cards could not widen with the window.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setObjectName(QStringLiteral("organizerScroll"));
  // The page is no focus stop; the keyboard scrolls it by focusing its controls.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->viewport()->setObjectName(QStringLiteral("organizerViewport"));
  auto* column = new QWidget(scroll);
  column->setObjectName(QStringLiteral("organizerColumn"));
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setSpacing(24);
  columnLayout->setContentsMargins(24, 24, 24, 24);
  auto* heading = label(column, 28, AppColors::secondaryColor(), QFont::Bold);
  heading->setObjectName(QStringLiteral("organizerHeading"));
  heading->setText(tr("ORGANIZER"));
  columnLayout->addWidget(heading);
  streamCard_ = buildStreamCard(column);
  onDeviceCard_ = buildOnDeviceCard(column);
  descriptionCard_ = buildDescriptionCard(column);
  startCard_ = buildStartCard(column);
  for (QFrame* frame : {streamCard_, onDeviceCard_, descriptionCard_, startCard_}) {
    frame->setMaximumWidth(720);
    frame->setMinimumWidth(520);
    // Centred between stretches, not by alignment: an aligned card gets the
    // height its wrapped texts need at the column's width, less than at its
    // own, and its buttons are squashed.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // The card's share of 100 against 1 on each side gives it nearly the whole row until it
    // reaches its maximum. In a row 952 pixels wide it would get about 933, is held at 720, and
    // the remaining 232 are divided between the two sides.
    row->addWidget(frame, 100);
    row->addStretch(1);
    columnLayout->addLayout(row);
  }
  columnLayout->addStretch(1);
  scroll->setWidget(column);
  pageLayout->addWidget(scroll, 1);
  // Added beside the scroll area and not inside its column, so the bar stays in view while the
  // cards scroll.
  pageLayout->addWidget(buildBottomBar(page));

  // Appearing: the column fades in and rises into place.
  auto* fade = new QGraphicsOpacityEffect(column);
  // The column starts fully transparent unless the state says the appearance has already taken
  // place, so it does not flash up before the fade begins.
  fade->setOpacity(state_.animateView() ? 1.0 : 0.0);
  column->setGraphicsEffect(fade);
  auto* animation = new QPropertyAnimation(fade, "opacity", column);
  animation->setDuration(800);
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  // The rise is made with the top margin, driven by the same value as the opacity: 0.0 gives 64
  // pixels, 0.5 gives 44 and 1.0 gives the resting 24.
  connect(animation, &QPropertyAnimation::valueChanged, column, [columnLayout](const QVariant& value) {
    columnLayout->setContentsMargins(24, 24 + qRound(40 * (1.0 - value.toDouble())), 24, 24);
  });
  // The state signals many changes, but the fade is to run once. A finished animation is also
  // stopped, yet its time stands at 800, so testing for time 0 tells it from one that never ran.
  // Changes during the 300 ms wait can queue further starts; these do nothing, as the animation is
  // already running when they arrive.
  connect(&state_, &Organizer16View::changed, column, [this, animation] {
    if (state_.animateView() && animation->state() == QAbstractAnimation::Stopped &&
        animation->currentTime() == 0)
      QTimer::singleShot(300, animation, [animation] { animation->start(); });
  });
  return page;
}

QFrame* Organizer16Screen::buildStreamCard(QWidget* parent) {
  QVBoxLayout* layout = nullptr;
  QFrame* frame = card(parent, 16, &layout);
  streamTitle_ = label(frame, 20, AppColors::secondaryColor(), QFont::Bold);
  layout->addWidget(streamTitle_);

  auto* deviceRow = new QHBoxLayout;
  deviceCaption_ = label(frame, 16, AppColors::mutedTextColor());
  deviceCaption_->setWordWrap(false);
  devicePicker_ = new QComboBox(frame);
  paintDropDownList(devicePicker_);
  devicePicker_->setFont(sized(devicePicker_->font(), 16));
  devicePicker_->setFocusPolicy(Qt::StrongFocus);
  // The buddy link ties the caption to the picker for keyboard shortcuts and assistive technology,
  // which could not otherwise tell what the picker is for.
  deviceCaption_->setBuddy(devicePicker_);
  deviceRow->addWidget(deviceCaption_);
  deviceRow->addWidget(devicePicker_, 1);
  layout->addLayout(deviceRow);
  noDeviceLabel_ = label(frame, 18, AppColors::errorTextColor());
  layout->addWidget(noDeviceLabel_);
  // activated is emitted for a choice by the user and not when sync() sets the index, so the
  // pickers need no syncing_ check.
  connect(devicePicker_, &QComboBox::activated, this, [this](int index) {
    state_.setSelectedAudioInput(devicePicker_->itemData(index).toString());
  });

  nameButton_ = wideButton(frame);
  layout->addWidget(nameButton_);
  connect(nameButton_, &QPushButton::clicked, this, [this] { state_.generateStreamNameAction(); });

  nameRow_ = new QWidget(frame);
  auto* nameLayout = new QHBoxLayout(nameRow_);
  nameLayout->setContentsMargins(0, 8, 0, 0);
  nameCaption_ = label(nameRow_, 16, AppColors::mutedTextColor(), QFont::DemiBold);
  nameCaption_->setWordWrap(false);
  nameValue_ = label(nameRow_, 18, AppColors::secondaryColor(), QFont::Bold);
  nameValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  nameLayout->addWidget(nameCaption_);
  nameLayout->addWidget(nameValue_, 1);
  layout->addWidget(nameRow_);
  return frame;
}

QFrame* Organizer16Screen::buildOnDeviceCard(QWidget* parent) {
  QVBoxLayout* layout = nullptr;
  QFrame* frame = card(parent, 16, &layout);
  // A heading whose taps lead to hidden options: no control of the page.
  onDeviceTitle_ = new TapLabel(frame);
  onDeviceTitle_->setFont(sized(onDeviceTitle_->font(), 20, QFont::Bold));
  paintText(onDeviceTitle_, AppColors::secondaryColor());
  onDeviceTitle_->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(onDeviceTitle_);
  // The label only passes taps on; whether the hidden options are revealed is decided by the
  // state, and sync() reads the answer from hiddenOptionsRevealed().
  connect(onDeviceTitle_, &TapLabel::tapped, this, [this] { state_.tapOnDeviceTitle(); });

  onDeviceSwitch_ = new QCheckBox(frame);
  paintCheckBox(onDeviceSwitch_);
  onDeviceSwitch_->setFont(sized(onDeviceSwitch_->font(), 18));
  layout->addWidget(onDeviceSwitch_);
  // toggled is emitted for setChecked() as well as for a click. Without the check, sync() would
  // send the value it had just read back to the state as if the user had chosen it.
  connect(onDeviceSwitch_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) state_.setUsingWhisper(on);
  });

  storageWarning_ = symbolRow(frame, layout, QStringLiteral("exclamationmark.triangle.fill"), kWarningText, 14);

  // Accuracy block.
  accuracyBlock_ = new QWidget(frame);
  auto* accuracyLayout = new QVBoxLayout(accuracyBlock_);
  accuracyLayout->setContentsMargins(0, 0, 0, 0);
  accuracyLayout->setSpacing(12);
  auto* accuracyRow = new QHBoxLayout;
  accuracyCaption_ = label(accuracyBlock_, 16, AppColors::mutedTextColor());
  accuracyCaption_->setWordWrap(false);
  accuracyPicker_ = new QComboBox(accuracyBlock_);
  paintDropDownList(accuracyPicker_);
  accuracyPicker_->setFont(sized(accuracyPicker_->font(), 16));
  accuracyPicker_->setFocusPolicy(Qt::StrongFocus);
  accuracyCaption_->setBuddy(accuracyPicker_);
  accuracyInfo_ = new QToolButton(accuracyBlock_);
  accuracyInfo_->setIcon(SymbolIcon::icon(QStringLiteral("info.circle.fill"), AppColors::secondaryColor(), 22));
  accuracyInfo_->setIconSize(QSize(22, 22));
  accuracyInfo_->setAutoRaise(true);
  accuracyInfo_->setFocusPolicy(Qt::StrongFocus);
  accuracyRow->addWidget(accuracyCaption_);
  accuracyRow->addWidget(accuracyPicker_);
  accuracyRow->addStretch(1);
  accuracyRow->addWidget(accuracyInfo_);
  accuracyLayout->addLayout(accuracyRow);
  customModelField_ = new QLineEdit(accuracyBlock_);
  customModelField_->setFont(sized(customModelField_->font(), 16));
  paintFieldText(customModelField_);
  customModelField_->setInputMethodHints(Qt::ImhNoPredictiveText);
  accuracyLayout->addWidget(customModelField_);
  layout->addWidget(accuracyBlock_);
  // The item data is the untranslated accuracy name. The shown text changes with the interface
  // language, so storing that would leave a setting that no longer matches after a language
  // switch.
  connect(accuracyPicker_, &QComboBox::activated, this, [this](int index) {
    state_.setSelectedAccuracy(accuracyPicker_->itemData(index).toString());
  });
  connect(accuracyInfo_, &QToolButton::clicked, this, [this] { state_.openAccuracyInfo(); });
  // textEdited is emitted for typing but not for setText(), so the text written by sync() does not
  // come back here.
  connect(customModelField_, &QLineEdit::textEdited, this, [this](const QString& text) { state_.setCustomModel(text); });

  // Advanced section.
  advanced_ = new QWidget(frame);
  auto* advancedLayout = new QVBoxLayout(advanced_);
  advancedLayout->setContentsMargins(0, 0, 0, 0);
  advancedLayout->setSpacing(12);
  // A plain line frame is drawn in the widget's foreground colour, which is why a text colour is
  // set on something that has no text.
  const auto divider = [](QWidget* into) {
    auto* line = new QFrame(into);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    paintText(line, QColor(0xC8, 0xCC, 0xD4));
    return line;
  };
  advancedLayout->addWidget(divider(advanced_));
  chromeSwitch_ = new QCheckBox(advanced_);
  paintCheckBox(chromeSwitch_);
  chromeSwitch_->setFont(sized(chromeSwitch_->font(), 18));
  advancedLayout->addWidget(chromeSwitch_);
  connect(chromeSwitch_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) state_.setUsingChrome(on);
  });
  advancedLayout->addWidget(divider(advanced_));
  advancedHeading_ = label(advanced_, 14, AppColors::mutedTextColor(), QFont::Bold);
  advancedLayout->addWidget(advancedHeading_);
  // Caption and picker are taken by reference to the member pointers, so calling this is what
  // assigns them. The connections to the pickers below must come after both calls.
  const auto unitRow = [&](QLabel*& caption, QComboBox*& picker) {
    auto* row = new QHBoxLayout;
    caption = label(advanced_, 14, AppColors::secondaryColor());
    caption->setWordWrap(false);
    picker = new QComboBox(advanced_);
    paintDropDownList(picker);
    picker->setFocusPolicy(Qt::StrongFocus);
    caption->setBuddy(picker);
    row->addWidget(caption);
    row->addStretch(1);
    row->addWidget(picker);
    advancedLayout->addLayout(row);
  };
  unitRow(encoderCaption_, encoderPicker_);
  unitRow(decoderCaption_, decoderPicker_);
  // The handler passes the stored number and not the index, because the entries are not in numeric
  // order: the first one, index 0, carries the value 2.
  connect(encoderPicker_, &QComboBox::activated, this,
          [this](int index) { state_.setEncoderComputeUnits(encoderPicker_->itemData(index).toInt()); });
  connect(decoderPicker_, &QComboBox::activated, this,
          [this](int index) { state_.setDecoderComputeUnits(decoderPicker_->itemData(index).toInt()); });
  viewModels_ = new QPushButton(advanced_);
  viewModels_->setFont(sized(viewModels_->font(), 14));
  deleteModels_ = new QPushButton(advanced_);
  deleteModels_->setFont(sized(deleteModels_->font(), 14));
  paintText(viewModels_, AppColors::secondaryColor());
  paintText(deleteModels_, AppColors::errorTextColor());
  for (QPushButton* button : {viewModels_, deleteModels_}) {
    // Light buttons on the light card: a dark desktop's button hides the red.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Qt::white);
    button->setPalette(palette);
    button->setFocusPolicy(Qt::StrongFocus);
    advancedLayout->addWidget(button);
  }
  connect(viewModels_, &QPushButton::clicked, this, [this] { state_.listDownloadedModels(); });
  connect(deleteModels_, &QPushButton::clicked, this, [this] { state_.deleteAllModels(); });
  modelOutput_ = new QLabel(advanced_);
  // The system's fixed-width font keeps the columns of the listing aligned; its size is set in
  // pixels to match the other labels of the page.
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPixelSize(12);
  modelOutput_->setFont(mono);
  modelOutput_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  modelOutput_->setStyleSheet(QStringLiteral("QLabel { color: #374151; background-color: rgba(128,128,128,51); "
                                             "border-radius: 8px; padding: 8px; }"));
  advancedLayout->addWidget(modelOutput_);
  layout->addWidget(advanced_);

  incompatible_ = symbolRow(frame, layout, QStringLiteral("xmark.octagon.fill"), AppColors::errorTextColor(), 14);

  downloadBlock_ = new QWidget(frame);
  auto* downloadLayout = new QVBoxLayout(downloadBlock_);
  downloadLayout->setContentsMargins(0, 10, 0, 0);
  downloadLayout->setSpacing(8);
  downloadButton_ = wideButton(downloadBlock_);
  downloadButton_->setStyleSheet(wideButtonStyle(AppColors::secondaryColor(), AppColors::brandColor()));
  downloadLayout->addWidget(downloadButton_);
  downloadHint_ = label(downloadBlock_, 12, AppColors::mutedTextColor());
  downloadHint_->setAlignment(Qt::AlignHCenter);
  downloadLayout->addWidget(downloadHint_);
  layout->addWidget(downloadBlock_);
  connect(downloadButton_, &QPushButton::clicked, this, [this] { state_.startDownload(); });

  loadError_ =
      symbolRow(frame, layout, QStringLiteral("exclamationmark.triangle.fill"), AppColors::errorTextColor(), 14);
  loadError_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return frame;
}

QFrame* Organizer16Screen::buildDescriptionCard(QWidget* parent) {
  QVBoxLayout* layout = nullptr;
  QFrame* frame = card(parent, 12, &layout);
  descriptionCaption_ = label(frame, 16, AppColors::mutedTextColor(), QFont::DemiBold);
  layout->addWidget(descriptionCaption_);
  descriptionField_ = new QLineEdit(frame);
  descriptionField_->setFont(sized(descriptionField_->font(), 16));
  paintFieldText(descriptionField_);
  descriptionCaption_->setBuddy(descriptionField_);
  layout->addWidget(descriptionField_);
  connect(descriptionField_, &QLineEdit::textEdited, this, [this](const QString& text) { state_.setDescription(text); });
  return frame;
}

QFrame* Organizer16Screen::buildStartCard(QWidget* parent) {
  QVBoxLayout* layout = nullptr;
  QFrame* frame = card(parent, 20, &layout);

  progressRow_ = new QWidget(frame);
  auto* progressLayout = new QVBoxLayout(progressRow_);
  progressLayout->setContentsMargins(0, 0, 0, 0);
  progressLayout->setSpacing(8);
  progressBar_ = new QProgressBar(progressRow_);
  // A thousand steps let the bar move in tenths of a percent, smoother than the default range of
  // 100.
  progressBar_->setRange(0, 1000);
  progressBar_->setTextVisible(false);
  progressBar_->setFixedHeight(8);
  progressBar_->setStyleSheet(QStringLiteral("QProgressBar { background: rgba(128,128,128,60); border: none; border-radius: 4px; }"
                                             "QProgressBar::chunk { background: %1; border-radius: 4px; }")
                                  .arg(hex(AppColors::brandColor())));
  progressLayout->addWidget(progressBar_);
  auto* texts = new QHBoxLayout;
  progressText_ = label(progressRow_, 12, AppColors::mutedTextColor());
  progressPercent_ = label(progressRow_, 12, AppColors::mutedTextColor());
  progressPercent_->setWordWrap(false);
  texts->addWidget(progressText_, 1);
  texts->addWidget(progressPercent_);
  progressLayout->addLayout(texts);
  layout->addWidget(progressRow_);

  languageRow_ = new QWidget(frame);
  auto* languageLayout = new QHBoxLayout(languageRow_);
  languageLayout->setContentsMargins(0, 0, 0, 10);
  languageCaption_ = label(languageRow_, 16, AppColors::mutedTextColor());
  languageCaption_->setWordWrap(false);
  languagePicker_ = new QComboBox(languageRow_);
  paintDropDownList(languagePicker_);
  languagePicker_->setFont(sized(languagePicker_->font(), 16));
  languagePicker_->setFocusPolicy(Qt::StrongFocus);
  languageCaption_->setBuddy(languagePicker_);
  languageLayout->addWidget(languageCaption_);
  languageLayout->addWidget(languagePicker_);
  languageLayout->addStretch(1);
  layout->addWidget(languageRow_);
  connect(languagePicker_, &QComboBox::activated, this,
          [this](int index) { state_.setSelectedOutputLanguage(languagePicker_->itemData(index).toString()); });

  streamLink_ = wideButton(frame);
  streamLink_->setStyleSheet(wideButtonStyle(AppColors::brandColor(), AppColors::secondaryColor()));
  layout->addWidget(streamLink_);
  // The destination is asked for again at the moment of the click, since the state may have moved
  // on since the button was last shown. With no destination the click does nothing.
  connect(streamLink_, &QPushButton::clicked, this, [this] {
    if (const auto destination = state_.streamLinkDestination()) openStream(*destination);
  });
  notice_ = new QLabel(frame);
  notice_->setFont(sized(notice_->font(), 19, QFont::Bold));
  notice_->setAlignment(Qt::AlignCenter);
  notice_->setWordWrap(true);
  notice_->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 12px; padding: 12px; }")
                             .arg(hex(AppColors::secondaryColor()), hex(AppColors::brandColor())));
  layout->addWidget(notice_);
  basicLink_ = wideButton(frame);
  basicLink_->setStyleSheet(wideButtonStyle(AppColors::brandColor(), AppColors::secondaryColor()));
  layout->addWidget(basicLink_);
  // This button has a fixed destination and does not consult streamLinkDestination(), so it works
  // when the state offers no link of its own.
  connect(basicLink_, &QPushButton::clicked, this, [this] { openStream(StreamDestination::streamView); });
  localOnly_ = label(frame, 14, AppColors::mutedTextColor());
  localOnly_->setAlignment(Qt::AlignCenter);
  layout->addWidget(localOnly_);

  spinner_ = new QProgressBar(frame);
  // A range whose minimum and maximum are both 0 turns the bar into a busy indicator that shows
  // activity without an amount.
  spinner_->setRange(0, 0);
  spinner_->setTextVisible(false);
  spinner_->setFixedSize(120, 6);
  layout->addWidget(spinner_, 0, Qt::AlignHCenter);
  return frame;
}

QWidget* Organizer16Screen::buildBottomBar(QWidget* parent) {
  auto* bar = new QWidget(parent);
  // A plain widget does not paint its palette background unless asked to. The white is set at 170
  // of 255, about two thirds opaque, so the page's gradient still tints the bar.
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 255, 170));
  bar->setPalette(palette);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(24, 16, 24, 8);
  switchModes_ = wideButton(bar);
  switchModes_->setFont(sized(switchModes_->font(), 16, QFont::DemiBold));
  switchModes_->setIcon(SymbolIcon::icon(QStringLiteral("rectangle.2.swap"), AppColors::secondaryColor(), 20));
  switchModes_->setStyleSheet(wideButtonStyle(AppColors::secondaryColor(), AppColors::brandColor()));
  layout->addWidget(switchModes_);
  connect(switchModes_, &QPushButton::clicked, this, [this] { state_.switchModes(); });
  return bar;
}

// If both boxes are up, the accuracy guide is the one returned.
QMessageBox* Organizer16Screen::openAlert() const {
  if (accuracyAlert_) return accuracyAlert_;
  return internetAlert_;
}

// Rewrites the whole page from the state, whatever the change was, so it must stay safe to run at
// any time and many times over. Lists and edit fields are compared before they are written,
// because touching them needlessly would disturb the user. The texts are set here as well, which
// lets changeEvent() switch the language by calling this method again.
void Organizer16Screen::sync() {
  syncing_ = true;
  // A stream needs a name first: until there is one, the other three cards stay hidden and the
  // page shows just the stream card.
  const bool named = !state_.roomName().isEmpty();
  onDeviceCard_->setVisible(named);
  descriptionCard_->setVisible(named);
  startCard_->setVisible(named);

  // Stream details.
  streamTitle_->setText(tr("Create a new stream"));
  deviceCaption_->setText(tr("Input Device:"));
  noDeviceLabel_->setText(
      tr("The application cannot find any audio input devices. Please connect a mic and restart the application."));
  const auto devices = state_.audioDevices();
  // A device list that is absent and one that is empty are treated alike here: both hide the
  // picker and show the notice about connecting a microphone.
  const bool hasDevices = devices && !devices->empty();
  deviceCaption_->setVisible(hasDevices);
  devicePicker_->setVisible(hasDevices);
  noDeviceLabel_->setVisible(!hasDevices);
  // While there is no list at all, the picker keeps its old entries behind the scenes; an empty
  // list does clear them.
  if (devices) {
    QList<QPair<QString, QVariant>> entries;
    for (const auto& device : *devices)
      entries.append({QString::fromStdString(device.name), QString::fromStdString(device.name)});
    setEntries(devicePicker_, entries);
  }
  // Devices are matched by name, the one key the entries have. If two devices share a name, the
  // first of them is shown as selected.
  select(devicePicker_, state_.selectedAudioInput());
  nameButton_->setText(named ? tr("Change Name") : tr("Generate Stream Name"));
  // The colours swap once a name exists: generating one is the main step at first, and changing it
  // later is a lesser one.
  nameButton_->setStyleSheet(named ? wideButtonStyle(AppColors::secondaryColor(), AppColors::brandColor())
                                   : wideButtonStyle(AppColors::brandColor(), AppColors::secondaryColor()));
  nameRow_->setVisible(named);
  nameCaption_->setText(tr("Stream Name:"));
  nameValue_->setText(state_.capitalizedRoomName());

  // On-device engine.
  onDeviceTitle_->setText(tr("On-Device AI Transcriber"));
  onDeviceSwitch_->setText(tr("🧠 Use On-Device AI"));
  onDeviceSwitch_->setChecked(state_.usingWhisper());
  const auto storage = state_.availableStorage();
  const bool controls = state_.showsEngineControls();
  // Shown when the free space is known but the engine controls are withheld. An unknown amount
  // gives no warning, since there would be no figure to put in the text.
  storageWarning_->parentWidget()->setVisible(storage && !controls);
  if (storage)
    storageWarning_->setText(tr("Available Space: %1\n500 MB needed, 2GB recommended")
                                 .arg(QLocale().formattedDataSize(*storage, 1, QLocale::DataSizeSIFormat)));
  // Most of the on-device parts below need both conditions: the controls are offered and the user
  // has switched the engine on. The load error further down does not depend on this.
  const bool engine = controls && state_.usingWhisper();
  const bool revealed = state_.hiddenOptionsRevealed();
  accuracyBlock_->setVisible(engine);
  accuracyCaption_->setText(tr("Accuracy:"));
  QList<QPair<QString, QVariant>> accuracyEntries;
  // The names are translated at run time from a variable, which the extraction tool cannot see;
  // kAccuracyNames at the top lists them for it. A name added to the settings needs an entry there
  // too.
  for (const QString& name : revealed ? Organizer16View::accuraciesWithCustom() : Organizer16View::accuracies())
    accuracyEntries.append({tr(name.toUtf8().constData()), name});
  setEntries(accuracyPicker_, accuracyEntries);
  // A stored accuracy the entries lack ("Custom" while the hidden options are
  // not revealed) selects none of them; it still chooses the model that loads.
  select(accuracyPicker_, state_.selectedAccuracy());
  accuracyInfo_->setAccessibleName(tr("Accuracy Selection Guide"));
  accuracyInfo_->setToolTip(tr("Accuracy Selection Guide"));
  // The field sits inside the accuracy block, so it also needs that block to be visible. Three
  // things must hold together: engine on, hidden options revealed and "Custom" stored.
  customModelField_->setVisible(revealed && state_.selectedAccuracy() == QLatin1String("Custom"));
  customModelField_->setPlaceholderText(tr("Custom Model"));
  // Typing changes the state, which leads back here. Setting the text again would move the cursor
  // to the end, so a user editing in the middle would lose their place; equal texts are therefore
  // left alone.
  if (customModelField_->text() != state_.customModel()) customModelField_->setText(state_.customModel());
  advanced_->setVisible(engine && revealed);
  chromeSwitch_->setText(tr("🌐 Ultra Fast Chrome Translations"));
  chromeSwitch_->setChecked(state_.usingChrome());
  advancedHeading_->setText(tr("Advanced Compute Settings"));
  encoderCaption_->setText(tr("Encoder"));
  decoderCaption_->setText(tr("Decoder"));
  encoderPicker_->setToolTip(tr("Unit"));
  decoderPicker_->setToolTip(tr("Unit"));
  // Filled here, not when built, so the names follow the interface language.
  const QList<QPair<QString, QVariant>> units = {
      {tr("All"), 2}, {QStringLiteral("CPU+ANE"), 3}, {QStringLiteral("CPU+GPU"), 1}, {tr("CPU Only"), 0}};
  // Both pickers offer the same entries, and select() finds the stored number among the item data:
  // a stored 1 picks "CPU+GPU", the third entry.
  setEntries(encoderPicker_, units);
  setEntries(decoderPicker_, units);
  select(encoderPicker_, state_.encoderComputeUnits());
  select(decoderPicker_, state_.decoderComputeUnits());
  viewModels_->setText(tr("View Downloaded Models"));
  deleteModels_->setText(tr("Delete All Models"));
  modelOutput_->setText(state_.modelManagementOutput());
  modelOutput_->setVisible(!state_.modelManagementOutput().isEmpty());
  incompatible_->setText(tr("Device incompatible with this model. Try a lower accuracy."));
  // Hides or shows the row with its icon, not just the label; the label's parent is the row made
  // by symbolRow().
  incompatible_->parentWidget()->setVisible(engine && state_.showsIncompatibilityWarning());
  downloadBlock_->setVisible(engine && state_.showsDownloadBlock());
  downloadButton_->setText(tr("Download AI Transcriber"));
  downloadHint_->setText(tr("Wi-Fi connection is highly recommended"));
  loadError_->setText(state_.loadError());
  // An error stays visible even with the engine switched off, until the state reports an empty
  // one.
  loadError_->parentWidget()->setVisible(!state_.loadError().isEmpty());

  // Description.
  descriptionCaption_->setText(tr("Event Description (Optional)"));
  descriptionField_->setPlaceholderText(tr("e.g. 'Keynote by Corvane Pellinor'"));
  if (descriptionField_->text() != state_.description()) descriptionField_->setText(state_.description());

  // Start card.
  progressRow_->setVisible(state_.showsProgressRow());
  // Clamped before scaling, so a value outside 0 to 1 cannot leave the bar's range: 0.4567 becomes
  // 457, 1.2 becomes 1000 and -0.1 becomes 0.
  progressBar_->setValue(qRound(std::clamp(state_.loadingProgressValue(), 0.0f, 1.0f) * 1000.0f));
  // The state supplies the source text and it is looked up here, so a change of language also
  // reaches a download in progress. A text without a translation is shown as it is.
  progressText_->setText(tr(state_.progressText().toUtf8().constData()));
  progressPercent_->setText(state_.progressPercentText());
  languageRow_->setVisible(state_.showsOutputLanguagePicker());
  languageCaption_->setText(tr("Translate to:"));
  QList<QPair<QString, QVariant>> languages;
  // Each language is shown with capitals but keeps its key as data: "haitian creole" is listed as
  // "Haitian Creole" and stored as "haitian creole".
  for (const QString& name : state_.availableLanguages()) languages.append({engineLanguageName(name), name});
  setEntries(languagePicker_, languages);
  // The stored name may be written in any case ("French"); the entries are lower case.
  select(languagePicker_, state_.selectedOutputLanguage().toLower());
  // Read once here for the button's visibility and used again below to decide whether the stream
  // screen should open by itself.
  const auto destination = state_.streamLinkDestination();
  streamLink_->setVisible(destination.has_value());
  streamLink_->setText(tr("Start Live Stream"));
  notice_->setVisible(state_.showsAnalyzerNotice());
  notice_->setText(tr("Need MacOS 26 or iOS 26 for this feature to work"));
  basicLink_->setVisible(state_.showsBasicStreamLink());
  basicLink_->setText(tr("Start Stream"));
  localOnly_->setVisible(!state_.cloudServiceConfigured());
  localOnly_->setText(tr("No cloud stream service is set up: captions are served on the local network only."));
  spinner_->setVisible(state_.isBusy());
  switchModes_->setText(tr("Switch Modes"));
  // Cleared only after the last widget has been set. An early return added above would leave the
  // flag on, and the check boxes would then ignore the user.
  syncing_ = false;

  syncAlerts();
  // After a relaunch the bound link's screen shows as soon as the link is there.
  if (state_.isShowingStream16View() && destination && !streamScreen_ && !opening_ && isVisible())
    QTimer::singleShot(0, this, [this] {
      // The call is queued, so by the time it runs the link may be gone or a screen may already be
      // open. Several calls to sync() can each queue one; the first opens the screen and the
      // others find streamScreen_ set.
      if (const auto now = state_.streamLinkDestination(); now && state_.isShowingStream16View() && !streamScreen_)
        openStream(*now);
    });
}

// Opens the boxes the state asks for. It runs after every sync(), so each flag is paired with a
// check that its box is not already there; otherwise each change would stack another copy.
void Organizer16Screen::syncAlerts() {
  if (state_.showAccuracyInfo() && !accuracyAlert_) {
    accuracyAlert_ = new QMessageBox(QMessageBox::NoIcon, tr("Accuracy Selection Guide"),
                                     tr("⚡ Basic: Quick download, tiny size\n⚖️ Standard: Size, speed & accuracy\n"
                                        "🚀 Enhanced: Accuracy with accents\n🌎 Multilingual: Switch languages in realtime"),
                                     QMessageBox::Ok, this);
    accuracyAlert_->button(QMessageBox::Ok)->setText(tr("OK"));
    accuracyAlert_->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the box clears the flag in the state. Without this the flag would stay set and a
    // later sync() would bring the box up again.
    connect(accuracyAlert_, &QMessageBox::finished, this, [this] { state_.closeAccuracyInfo(); });
    // open() shows the box and returns at once. exec() would hold up sync() in a nested event loop
    // until the user answered.
    accuracyAlert_->open();
  }
  if (state_.showInternetAlert() && !internetAlert_) {
    internetAlert_ = new QMessageBox(QMessageBox::NoIcon, tr("No Internet Connection"),
                                     tr("Internet connection is required to download On-Device AI Model"),
                                     QMessageBox::Ok, this);
    internetAlert_->button(QMessageBox::Ok)->setText(tr("OK"));
    internetAlert_->setAttribute(Qt::WA_DeleteOnClose);
    connect(internetAlert_, &QMessageBox::finished, this, [this] { state_.closeInternetAlert(); });
    internetAlert_->open();
  }
}

void Organizer16Screen::openStream(StreamDestination destination) {
  // A second click or a queued opening from sync() stops here. opening_ covers the time before
  // streamScreen_ is set, in which a change signalled by the state could run sync() again.
  if (streamScreen_ || opening_) return;
  opening_ = true;
  const StreamHandOver handOver = state_.followStreamLink(destination);
  // The stream screen calls this from its own code, so closing is queued until that call has
  // returned. The state is told at once, except for the streamView destination, which is closed
  // without that notice.
  const auto leave = [this, destination] {
    if (destination != StreamDestination::streamView) state_.leaveStreamScreen();
    QTimer::singleShot(0, this, [this] { closeStream(); });
  };
  // leave is copied here and remains usable, so the placeholder can be given the same one when
  // there is no navigator or it has no screen for this destination.
  QWidget* screen = navigator_ ? navigator_->makeStreamScreen(handOver, leave, stack_) : nullptr;
  if (!screen) screen = new PendingStreamView(handOver, leave, stack_);
  streamScreen_ = screen;
  stack_->addWidget(screen);
  // Switching pages hides the set-up page but not this widget, so hideEvent() does not run and the
  // state has to be told separately.
  stack_->setCurrentWidget(screen);
  // The set-up page is off screen until the stream screen is left.
  state_.onDisappear();
  opening_ = false;
}

void Organizer16Screen::closeStream() {
  // Makes a repeated leave harmless: the second queued call finds no screen and ends.
  if (!streamScreen_) return;
  stack_->setCurrentWidget(setupPage_);
  stack_->removeWidget(streamScreen_);
  // Removing a page from the stack does not delete it, so it is disposed of here, once control is
  // back in the event loop.
  streamScreen_->deleteLater();
  streamScreen_ = nullptr;
  // This widget stayed visible throughout, so showEvent() will not run; its steps are repeated
  // here, apart from the appearance animation. The devices are read again because they may have
  // changed during the stream.
  state_.onAppearSetup();
  state_.loadAudioDevices();
}

// This can run more than once, for example when a minimised window is restored. The fade is not
// repeated then, because its handler checks that the animation has never run.
void Organizer16Screen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  state_.setAnimateView();
  state_.onAppearSetup();
  state_.loadAudioDevices();
}

void Organizer16Screen::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  state_.onDisappear();
}

void Organizer16Screen::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // The heading has no member pointer and is not handled by sync(), so it is found by its object
    // name. Renaming it in buildSetupPage() without changing this lookup would leave it in the old
    // language.
    if (auto* heading = findChild<QLabel*>(QStringLiteral("organizerHeading"))) heading->setText(tr("ORGANIZER"));
    sync();
  }
  QWidget::changeEvent(event);
}

void Organizer16Screen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(rect().topRight(), rect().bottomLeft());
  gradient.setColorAt(0, AppColors::withOpacity(AppColors::brandColor(), 0.5));
  gradient.setColorAt(1, AppColors::brandColor());
  // The gradient begins at half opacity in the top right corner, so it needs a solid white beneath
  // it; otherwise its light end would depend on whatever lies behind the widget.
  painter.fillRect(rect(), QColor(Qt::white));
  painter.fillRect(rect(), gradient);
}

}  // namespace sayline
