/*
 * Builds the fail-over settings as rows of Qt widgets and ties them to the settings store. A
 * user's edit writes its setting at once, and refresh() carries the stored values back into the
 * controls; the role instead leaves through roleChosen. The connection check holds its own state,
 * and its changed signal leads to refreshConnection(), which redraws the mark and the failure
 * text. The constructor ends with refresh(), so every control has to exist before that call.
 */
#include "Sayline/Server/FailoverSettingsCard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/StreamButtonStyle.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/Settings/SettingKeys.h"

namespace sayline {

namespace {

// These texts are both the stored role values and the sources for translation. Rewording one would
// leave roles already stored under the old text matching no option in refresh().
constexpr const char* kPrimaryDevice = QT_TRANSLATE_NOOP("sayline::FailoverSettingsCard", "Primary Device");
constexpr const char* kBackupDevice = QT_TRANSLATE_NOOP("sayline::FailoverSettingsCard", "Backup Device");

const char* const kInfoTitle = QT_TRANSLATE_NOOP("sayline::FailoverSettingsCard", "Backup Redundancy");
const char* const kInfoMessage = QT_TRANSLATE_NOOP(
    "sayline::FailoverSettingsCard",
    "This feature can be used to enable failover redundancy during live events so that when the captions or "
    "translations are displaying, if the computer crashes or hangs, the stream of captions will automatically hop to "
    "using captions and translations from your backup assigned computer. Make sure to try the feature ahead of time "
    "on the devices you will use during the event using the same router. If you are using a Mac for video mixing, you "
    "might need to go to Settings -> Privacy & Security -> Local Network -> Allow for the Video mixing app (like OBS). "
    "Once accepted you will have to restart your video mixing app.");

// The marks' colours, readable on the screens' light cards.
const QColor kGray(0x5a, 0x5a, 0x5a);
const QColor kGreen(0x1e, 0x8a, 0x3c);

QString key(const char* name) { return QString::fromLatin1(name); }

}  // namespace

FailoverSettingsCard::FailoverSettingsCard(UserDefaults& defaults, BackupConnectionCheck& check, Look look,
                                           QWidget* parent)
    : QWidget(parent), defaults_(defaults), check_(check), look_(std::move(look)) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(20);
  auto* switchRow = new QHBoxLayout();
  switch_ = texts_.text(SettingsRows::newSwitch(look_, this), QT_TR_NOOP("Backup Failover Redundancy"));
  // settings_ is created further down; the lambda reads the member when the switch toggles, by
  // which time it is set.
  connect(switch_, &QCheckBox::toggled, this,
          [this](bool on) {
            defaults_.setValue(key(SettingKeys::isBackupRedundancyEnabled), on);
            settings_->setVisible(on);
          });
  info_ = new QToolButton(this);
  StreamButtonStyle::symbol(info_, QStringLiteral("info.circle.fill"), 20);
  info_->setFocusPolicy(Qt::StrongFocus);
  texts_.add([w = info_] {
    w->setAccessibleName(tr(kInfoTitle));
    w->setToolTip(tr(kInfoTitle));
  });
  connect(info_, &QToolButton::clicked, this, &FailoverSettingsCard::showInfo);
  switchRow->addWidget(switch_);
  switchRow->addWidget(info_);
  switchRow->addStretch(1);
  outer->addLayout(switchRow);

  settings_ = new QWidget(this);
  outer->addWidget(settings_);
  auto* stack = new QVBoxLayout(settings_);
  stack->setSpacing(12);
  stack->setContentsMargins(8, 4, 0, 0);

  auto* roleRow = new QHBoxLayout();
  roleRow->addWidget(texts_.text(newLabel(settings_), QT_TR_NOOP("This Device's Role")));
  roles_ = new QButtonGroup(settings_);
  for (const char* role : {kPrimaryDevice, kBackupDevice}) {
    // Each option is named by its settings value, shown in the interface language.
    auto* option = texts_.text(new QRadioButton(settings_), role);
    option->setFont(look_.font);
    // The card's text colour, and a dot that shows on the light card.
    option->setStyleSheet(look_.labelStyle);
    paintRadioButton(option);
    // The label may be translated, so the untranslated value travels with the button; roleChosen
    // sends it and refresh() compares it with the store.
    option->setProperty("role", QString::fromLatin1(role));
    option->setFocusPolicy(Qt::StrongFocus);
    roles_->addButton(option);
    roleRow->addWidget(option);
  }
  roleRow->addStretch(1);
  // buttonClicked reports clicks, not setChecked(), so refresh() never announces a role. Clicking
  // the role already chosen does emit again.
  connect(roles_, &QButtonGroup::buttonClicked, this,
          [this](QAbstractButton* button) { emit roleChosen(button->property("role").toString()); });
  stack->addLayout(roleRow);

  auto* retriesRow = new QHBoxLayout();
  maxRetriesLabel_ = newLabel(settings_);
  maxRetriesLabel_->setWordWrap(false);
  maxRetries_ = new QSpinBox(settings_);
  // The range comes before the connect below: a new spin box holds 0, which this raises to 1, and
  // a connected handler would write that 1 over the stored count.
  maxRetries_->setRange(1, 10);
  maxRetries_->setSingleStep(1);
  maxRetries_->setButtonSymbols(QAbstractSpinBox::PlusMinus);
  maxRetries_->setFocusPolicy(Qt::StrongFocus);
  texts_.add([w = maxRetries_] { w->setAccessibleName(tr("Max Retries: ")); });
  connect(maxRetries_, &QSpinBox::valueChanged, this, [this](int value) {
    defaults_.setValue(key(SettingKeys::maxRetriesBeforeFailover), value);
    maxRetriesLabel_->setText(tr("Max Retries: ") + QString::number(value));
  });
  retriesRow->addWidget(maxRetriesLabel_);
  retriesRow->addWidget(maxRetries_);
  retriesRow->addStretch(1);
  stack->addLayout(retriesRow);

  // Makes one labelled field and returns it. The label and setting key are kept as bare pointers
  // by lambdas that outlive this call, so pass literals or constants.
  const auto fieldRow = [&](const char* label, const char* placeholder, const char* settingKey) {
    auto* row = new QHBoxLayout();
    row->addWidget(texts_.text(newLabel(settings_), label));
    auto* field = texts_.placeholder(new QLineEdit(settings_), placeholder);
    field->setInputMethodHints(Qt::ImhNoPredictiveText);
    // The desktop's placeholder colour is made for its own fields, not the light card's.
    paintPlaceholder(field, AppColors::mutedTextColor());
    texts_.add([field, label] { field->setAccessibleName(tr(label)); });
    // textEdited fires for the user's typing but not for setText(), so loading a field does not
    // write it back.
    connect(field, &QLineEdit::textEdited, this,
            [this, settingKey](const QString& text) { defaults_.setValue(key(settingKey), text); });
    row->addWidget(field, 1);
    stack->addLayout(row);
    return field;
  };
  emailField_ = fieldRow(QT_TR_NOOP("Notification Email:"), QT_TR_NOOP("Optional"),
                         SettingKeys::notificationEmailAddress);
  backupField_ = fieldRow(QT_TR_NOOP("Backup IP Address:"), QT_TR_NOOP("Required. Eg: 10.0.11.224"),
                          SettingKeys::backupIPAddress);

  auto* checkRow = new QHBoxLayout();
  checkRow->setSpacing(12);
  checkButton_ = texts_.text(new QPushButton(settings_), QT_TR_NOOP("Check Connection"));
  checkButton_->setFocusPolicy(Qt::StrongFocus);
  StreamButtonStyle::outlined(checkButton_);
  // The address comes from the store, which every keystroke has already updated, so the check uses
  // what the field shows.
  connect(checkButton_, &QPushButton::clicked, this,
          [this] { check_.check(defaults_.stringValue(key(SettingKeys::backupIPAddress), QString())); });
  connectionMarkIcon_ = new QLabel(settings_);
  checkRow->addWidget(checkButton_);
  checkRow->addWidget(connectionMarkIcon_);
  checkRow->addStretch(1);
  stack->addLayout(checkRow);
  connectionFailure_ =
      texts_.text(newLabel(settings_), QT_TR_NOOP("Connection failed. Please ensure both devices are on the same Wi-Fi network, "
                                         "the backup device has local network sharing enabled, and both are running "
                                         "the same app version."));
  QFont small = connectionFailure_->font();
  small.setPixelSize(12);
  connectionFailure_->setFont(small);
  // Replaces the style sheet set by newLabel(), since a widget holds just one.
  connectionFailure_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::errorTextColor().name()));
  stack->addWidget(connectionFailure_);

  connect(&check_, &BackupConnectionCheck::changed, this, &FailoverSettingsCard::refreshConnection);
  // The check may already hold a result from before this card existed; this shows it without
  // waiting for a signal.
  refresh();
}

QLabel* FailoverSettingsCard::newLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFont(look_.font);
  label->setStyleSheet(look_.labelStyle);
  label->setWordWrap(true);
  return label;
}

void FailoverSettingsCard::showInfo() { SettingsRows::showInfo(this, tr(kInfoTitle), tr(kInfoMessage), look_.alertFont); }

void FailoverSettingsCard::refresh() {
  const bool on = defaults_.boolValue(key(SettingKeys::isBackupRedundancyEnabled), false);
  SettingsRows::setChecked(switch_, on);
  settings_->setVisible(on);
  const QString role = defaults_.stringValue(key(SettingKeys::deviceRole), QString::fromLatin1(kPrimaryDevice));
  // An exclusive group refuses to uncheck its current button. Going from primary to backup, the
  // first pass therefore changes nothing, and checking the backup option then clears the primary
  // one.
  for (QAbstractButton* option : roles_->buttons()) {
    const QSignalBlocker block(option);
    option->setChecked(option->property("role").toString() == role);
  }
  const int retries = defaults_.intValue(key(SettingKeys::maxRetriesBeforeFailover), 4);
  maxRetriesLabel_->setText(tr("Max Retries: ") + QString::number(retries));
  {
    // Blocked so that valueChanged does not store the value just read, such as the default 4; the
    // label is therefore set separately above.
    const QSignalBlocker block(maxRetries_);
    maxRetries_->setValue(retries);
  }
  SettingsRows::setText(emailField_, defaults_.stringValue(key(SettingKeys::notificationEmailAddress), QString()));
  SettingsRows::setText(backupField_, defaults_.stringValue(key(SettingKeys::backupIPAddress), QString()));
  refreshConnection();
}

// The result has three states besides a running check: empty means not checked yet (grey cross),
// true connected (green tick), false failed (cross in the error colour). connectionMark_ keeps the
// symbol's name for callers; "progress" is not drawn as a symbol but shown as an ellipsis.
void FailoverSettingsCard::refreshConnection() {
  const bool checking = check_.isChecking();
  const auto success = check_.succeeded();
  checkButton_->setEnabled(!checking);
  if (checking) {
    connectionMark_ = QStringLiteral("progress");
    connectionMarkIcon_->setPixmap({});
    connectionMarkIcon_->setText(QStringLiteral("…"));
    connectionMarkIcon_->setAccessibleName(tr("Checking"));
  } else {
    QColor color = kGray;
    if (!success) {
      connectionMark_ = QStringLiteral("xmark");
    } else if (*success) {
      connectionMark_ = QStringLiteral("checkmark.circle.fill");
      color = kGreen;
    } else {
      connectionMark_ = QStringLiteral("xmark.circle.fill");
      color = AppColors::errorTextColor();
    }
    // A QLabel holds either text or a pixmap, and setting one drops the other, so the pixmap goes
    // in last.
    connectionMarkIcon_->setText({});
    connectionMarkIcon_->setPixmap(SymbolIcon::pixmap(connectionMark_, color, 20, devicePixelRatioF()));
    connectionMarkIcon_->setAccessibleName(!success ? tr("Not checked") : *success ? tr("Connected") : tr("Failed"));
  }
  // An empty optional is not equal to false, so the text stays hidden until a check has really
  // failed.
  connectionFailure_->setVisible(!checking && success == false);
}

void FailoverSettingsCard::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // apply() renews the registered texts; refresh() then rebuilds those composed on the spot,
    // such as "Max Retries: 4" and the mark's accessible name.
    texts_.apply();
    refresh();
  }
  QWidget::changeEvent(event);
}

}  // namespace sayline
