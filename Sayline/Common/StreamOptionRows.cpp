/*
 * Builds the option rows as a vertical stack and ties each switch and the prompt field to one
 * setting. Data runs two ways: a control's signal writes the store at once, and refresh() reads
 * the store back into the controls. The handlers only write, so whether the link and the prompt
 * are visible is decided in refresh(), which the constructor calls last and which has to run again
 * for later store changes to show. Texts are registered with two Retranslations objects, and
 * changeEvent() applies both again on a language change.
 */
#include "Sayline/Common/StreamOptionRows.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/Settings/SettingKeys.h"

namespace sayline {

namespace {

// The context must equal the class name with its namespace, since tr() in newInfoButton() looks
// these sources up under it.
const char* const kQuestionsTitle = QT_TRANSLATE_NOOP("sayline::StreamOptionRows", "Attendees Can Ask Questions");
const char* const kQuestionsMessage = QT_TRANSLATE_NOOP(
    "sayline::StreamOptionRows",
    "You can use this functionality to enable the ability for attendees to ask questions in real-time during the "
    "event. Enabling this while streaming displays an additional option in the menu of the your customized stream "
    "page where users can ask a question with their name optional. The questions can be viewed securely only by "
    "you or the organizer, by tapping on the 'View Questions' button. The button can also be renamed using the "
    "text field to 'Request a prayer' or 'Trivia responses'.");
const char* const kAutoRestartTitle = QT_TRANSLATE_NOOP("sayline::StreamOptionRows", "Auto Restart");
const char* const kAutoRestartMessage = QT_TRANSLATE_NOOP(
    "sayline::StreamOptionRows",
    "If you are streaming the captions/translations and accidentally your computer restarts/shuts down or if the "
    "app crashes, and this option is checked, the app will automatically start transcribing once the app is "
    "reopened. The functionality to reopen the app automatically is only available through our customer service "
    "through 'Help'.");

QString key(const char* name) { return QString::fromLatin1(name); }

}  // namespace

StreamOptionRows::Texts StreamOptionRows::configurationCardTexts() {
  // The class name as context matches where QT_TR_NOOP files the texts below, so the lookup finds
  // them.
  return {.context = staticMetaObject.className(),
          .questions = QT_TR_NOOP("Questions for Attendees"),
          .viewQuestions = QT_TR_NOOP("View Questions"),
          .prompt = QT_TR_NOOP("Prompt. Eg: `Ask a question`"),
          .networking = QT_TR_NOOP("Networking for Attendees"),
          .autoRestart = QT_TR_NOOP("Auto-Restart on Launch")};
}

// `look` is moved into look_ before the body runs, so the body must read look_ only.
StreamOptionRows::StreamOptionRows(UserDefaults& defaults, Texts texts, Look look, QWidget* parent)
    : QWidget(parent), defaults_(defaults), look_(std::move(look)), screenTexts_(texts.context) {
  stack_ = new QVBoxLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  stack_->setSpacing(look_.spacing);

  auto* questionsRow = new QHBoxLayout();
  questions_ = screenTexts_.text(SettingsRows::newSwitch(look_.rows, this), texts.questions);
  connect(questions_, &QCheckBox::toggled, this,
          [this](bool on) { defaults_.setValue(key(SettingKeys::isQuestionsEnabled), on); });
  questionsInfo_ = newInfoButton(kQuestionsTitle, kQuestionsMessage);
  // One container for the divider, the link and the prompt lets refresh() hide them together with
  // a single call.
  extras_ = new QWidget(this);
  auto* extras = new QHBoxLayout(extras_);
  extras->setContentsMargins(0, 0, 0, 0);
  if (look_.extrasDivider) {
    auto* divider = new QFrame(extras_);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(16);
    extras->addWidget(divider);
  }
  link_ = screenTexts_.text(new QToolButton(extras_), texts.viewQuestions);
  link_->setIcon(SymbolIcon::icon(look_.linkSymbol, QColor(0, 0, 238), 18));
  link_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  link_->setAutoRaise(true);
  link_->setFocusPolicy(Qt::StrongFocus);
  link_->setStyleSheet(look_.linkStyle);
  connect(link_, &QToolButton::clicked, this, &StreamOptionRows::questionsPageRequested);
  prompt_ = screenTexts_.placeholder(new QLineEdit(extras_), texts.prompt);
  prompt_->setInputMethodHints(Qt::ImhNoPredictiveText);
  // The desktop's placeholder colour is made for its own fields, not the light cards'.
  paintPlaceholder(prompt_, AppColors::mutedTextColor());
  // textEdited fires for typing but not for text set by code, so refresh() does not write the
  // prompt back to the store.
  connect(prompt_, &QLineEdit::textEdited, this,
          [this](const QString& text) { defaults_.setValue(key(SettingKeys::customQuestionPrompt), text); });
  extras->addWidget(link_);
  extras->addWidget(prompt_, 1);
  questionsRow->addWidget(questions_);
  questionsRow->addWidget(questionsInfo_);
  questionsRow->addWidget(extras_, 1);
  // Holds the switch and its info button at the start while the extras are hidden.
  questionsRow->addStretch();
  stack_->addLayout(questionsRow);

  networking_ = screenTexts_.text(SettingsRows::newSwitch(look_.rows, this), texts.networking);
  connect(networking_, &QCheckBox::toggled, this,
          [this](bool on) { defaults_.setValue(key(SettingKeys::isProximityEnabled), on); });
  stack_->addWidget(networking_);

  auto* restartRow = new QHBoxLayout();
  autoRestart_ = screenTexts_.text(SettingsRows::newSwitch(look_.rows, this), texts.autoRestart);
  connect(autoRestart_, &QCheckBox::toggled, this,
          [this](bool on) { defaults_.setValue(key(SettingKeys::autoRestartSwitch), on); });
  autoRestartInfo_ = newInfoButton(kAutoRestartTitle, kAutoRestartMessage);
  restartRow->addWidget(autoRestart_);
  restartRow->addWidget(autoRestartInfo_);
  restartRow->addStretch(1);
  // Must stay the last item of stack_ here: addBeforeAutoRestart() counts back from the end.
  stack_->addLayout(restartRow);
  refresh();
}

// Only the pointers are captured, so `title` and `message` must outlive the button, as string
// literals do. They are translated at the click, which gives the alert the language in use then.
QToolButton* StreamOptionRows::newInfoButton(const char* title, const char* message) {
  QToolButton* button = sharedTexts_.name(SettingsRows::newInfoButton(look_.infoSymbol, look_.infoSize, this), title);
  if (look_.infoFont) button->setFont(*look_.infoFont);
  connect(button, &QToolButton::clicked, this,
          [this, title, message] { SettingsRows::showInfo(this, tr(title), tr(message), look_.rows.alertFont); });
  return button;
}

// With the three built-in rows count() is 3, so the first added row goes to index 2, between
// networking and auto-restart. The next goes to index 3, below the first, so added rows keep the
// order of the calls.
void StreamOptionRows::addBeforeAutoRestart(QWidget* row) { stack_->insertWidget(stack_->count() - 1, row); }

void StreamOptionRows::refresh() {
  // A switch whose setting is missing reads as off, and a missing prompt or user id as empty.
  const bool questions = defaults_.boolValue(key(SettingKeys::isQuestionsEnabled), false);
  const bool hasUserId = !defaults_.stringValue(key(SettingKeys::uid), QString()).isEmpty();
  SettingsRows::setChecked(questions_, questions);
  SettingsRows::setChecked(networking_, defaults_.boolValue(key(SettingKeys::isProximityEnabled), false));
  SettingsRows::setChecked(autoRestart_, defaults_.boolValue(key(SettingKeys::autoRestartSwitch), false));
  SettingsRows::setText(prompt_, defaults_.stringValue(key(SettingKeys::customQuestionPrompt), QString()));
  // With questions on and no user id, promptNeedsUserId decides: true hides the whole container,
  // false shows it with the prompt but, by the next line, without the link.
  extras_->setVisible(questions && (hasUserId || !look_.promptNeedsUserId));
  link_->setVisible(hasUserId);
}

void StreamOptionRows::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    sharedTexts_.apply();
    screenTexts_.apply();
  }
  QWidget::changeEvent(event);
}

}  // namespace sayline
