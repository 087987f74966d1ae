#pragma once
// The stored settings of the system-analyzer stream screen, typed, with the
// defaults this screen declares. Every setter writes through to the store,
// whose valueChanged tells observers (the role observer among them).
//
// Thread: main thread (it reads and writes the store).

#include <QString>

#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class Stream26Settings {
 public:
  static constexpr const char* primaryDevice = "Primary Device";
  static constexpr const char* backupDevice = "Backup Device";
  static constexpr const char* noAudioInput = "No Audio Input";
  // Where the public stream pages live; configuration, kept in the store so
  // a deployment can point elsewhere.
  static constexpr const char* webRootKey = "CloudWebRoot";

  explicit Stream26Settings(UserDefaults& defaults) : defaults_(defaults) {}

  UserDefaults& store() const { return defaults_; }

  QString selectedInputLanguage() const { return text("SelectedInputLanguage", "en_US"); }
  void setSelectedInputLanguage(const QString& value) { set("SelectedInputLanguage", value); }
  QString selectedOutputLanguage() const { return text("SelectedStream26OutputLanguage", ""); }
  void setSelectedOutputLanguage(const QString& value) { set("SelectedStream26OutputLanguage", value); }
  // index 2 to 4
  QString outputLanguage(int index) const { return text(outputLanguageKey(index), ""); }
  void setOutputLanguage(int index, const QString& value) { set(outputLanguageKey(index), value); }
  QString uid() const { return text("Uid", ""); }
  int numberOfLanguages() const { return defaults_.intValue("NumberOfLanguages", 1); }
  bool isBackgroundingActive() const { return flag("IsBackgroundingActive"); }
  bool isQuestionsEnabled() const { return flag("IsQuestionsEnabled"); }
  void setQuestionsEnabled(bool value) { set("IsQuestionsEnabled", value); }
  QString customQuestionPrompt() const { return text("CustomQuestionPrompt", ""); }
  void setCustomQuestionPrompt(const QString& value) { set("CustomQuestionPrompt", value); }
  bool isProximityEnabled() const { return flag("IsProximityEnabled"); }
  void setProximityEnabled(bool value) { set("IsProximityEnabled", value); }
  bool autoRestartSwitch() const { return flag("AutoRestartSwitch"); }
  void setAutoRestartSwitch(bool value) { set("AutoRestartSwitch", value); }
  bool isShowingStream16View() const { return flag("IsShowingStream16View"); }
  bool didAppQuitWhileStreaming() const { return flag("DidAppQuitWhileStreaming"); }
  void setDidAppQuitWhileStreaming(bool value) { set("DidAppQuitWhileStreaming", value); }
  QString selectedAudioInput() const { return text("selectedAudioInput", noAudioInput); }
  bool isBackupRedundancyEnabled() const { return flag("IsBackupRedundancyEnabled"); }
  void setBackupRedundancyEnabled(bool value) { set("IsBackupRedundancyEnabled", value); }
  QString backupIPAddress() const { return text("BackupIPAddress", ""); }
  void setBackupIPAddress(const QString& value) { set("BackupIPAddress", value); }
  QString deviceRole() const { return text("DeviceRole", primaryDevice); }
  void setDeviceRole(const QString& value) { set("DeviceRole", value); }
  int maxRetriesBeforeFailover() const { return defaults_.intValue("MaxRetriesBeforeFailover", 4); }
  void setMaxRetriesBeforeFailover(int value) { set("MaxRetriesBeforeFailover", value); }
  QString notificationEmailAddress() const { return text("NotificationEmailAddress", ""); }
  void setNotificationEmailAddress(const QString& value) { set("NotificationEmailAddress", value); }

  // The public stream pages' root, ending in "/".
  QString webRoot() const;
  // The product web site, without a trailing "/".
  QString productSite() const;

 private:
  static const char* outputLanguageKey(int index);
  QString text(const char* key, const char* fallback) const {
    return defaults_.stringValue(QLatin1String(key), QString::fromUtf8(fallback));
  }
  bool flag(const char* key) const { return defaults_.boolValue(QLatin1String(key), false); }
  void set(const char* key, const QVariant& value) { defaults_.setValue(QLatin1String(key), value); }

  UserDefaults& defaults_;
};

}  // namespace sayline
