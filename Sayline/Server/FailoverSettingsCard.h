#pragma once
// The fail-over part of a stream screen's configuration card, the same on
// every screen that offers fail-over: the switch "Backup Failover
// Redundancy" with its info alert, and while it is on the settings: the
// device role (one button per role), the retries before a caption page hops
// to the backup ("Max Retries: N" and a stepper from 1 to 10), the
// notification address, the backup's address, and "Check Connection" with
// its mark ("progress", "xmark", "checkmark.circle.fill" or
// "xmark.circle.fill") and, after a failure, the failure text. Turning the
// switch off hides the settings and keeps their values and the last result.
//
// Every control but the role writes its setting at once; refresh() sets them
// all from the store. A chosen role goes out through `roleChosen`: the screen
// stores it and acts on the change.
//
// Thread: GUI thread only. The store and the check must outlive the card.

#include <QString>
#include <QWidget>

#include "Sayline/Common/Retranslations.h"
#include "Sayline/Common/SettingsRows.h"
#include "Sayline/Server/BackupConnectionCheck.h"
#include "Sayline/Settings/UserDefaults.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace sayline {

class FailoverSettingsCard : public QWidget {
  Q_OBJECT
 public:
  // The screen's card look (SettingsRows::Look).
  using Look = SettingsRows::Look;

  FailoverSettingsCard(UserDefaults& defaults, BackupConnectionCheck& check, Look look, QWidget* parent = nullptr);

  // Every control from the store, and the check's mark.
  void refresh();

  QCheckBox* failoverSwitch() const { return switch_; }
  QToolButton* infoButton() const { return info_; }
  // What the switch shows and hides.
  QWidget* settings() const { return settings_; }
  QButtonGroup* roleButtons() const { return roles_; }
  QSpinBox* maxRetriesStepper() const { return maxRetries_; }
  QLabel* maxRetriesLabel() const { return maxRetriesLabel_; }
  QLineEdit* notificationEmailField() const { return emailField_; }
  QLineEdit* backupAddressField() const { return backupField_; }
  QPushButton* checkConnectionButton() const { return checkButton_; }
  const QString& connectionMark() const { return connectionMark_; }
  QLabel* connectionMarkIcon() const { return connectionMarkIcon_; }
  QLabel* connectionFailureText() const { return connectionFailure_; }

 signals:
  void roleChosen(const QString& role);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* newLabel(QWidget* parent);
  void showInfo();
  void refreshConnection();

  UserDefaults& defaults_;
  BackupConnectionCheck& check_;
  const Look look_;
  Retranslations texts_{staticMetaObject.className()};

  QCheckBox* switch_ = nullptr;
  QToolButton* info_ = nullptr;
  QWidget* settings_ = nullptr;
  QButtonGroup* roles_ = nullptr;
  QSpinBox* maxRetries_ = nullptr;
  QLabel* maxRetriesLabel_ = nullptr;
  QLineEdit* emailField_ = nullptr;
  QLineEdit* backupField_ = nullptr;
  QPushButton* checkButton_ = nullptr;
  QString connectionMark_;
  QLabel* connectionMarkIcon_ = nullptr;
  QLabel* connectionFailure_ = nullptr;
};

}  // namespace sayline
