/*
 * Maps each setting to a key and a fallback over a UserDefaults this object does not own. Setting
 * getters go through the private text(), flag() and number() helpers and setters through set(), so
 * key conversion and fallbacks sit in one place. Nothing is cached: a value changed directly
 * through store() is what the next getter returns.
 */
#pragma once
// The stored settings of the system-analyzer stream screen, typed, with the
// defaults this screen declares. Every setter writes through to the store,
// whose valueChanged tells observers (the role observer among them).
//
// Thread: main thread (it reads and writes the store).

#include <QString>

#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

// Holds nothing but a reference, so the store must outlive this object, and two instances over one
// store see the same values.
class Stream26Settings {
 public:
  // primaryDevice and noAudioInput double as fallbacks below: a store without a role reads as the
  // primary device, and one without an input reads as having none.
  static constexpr const char* primaryDevice = "Primary Device";
  static constexpr const char* backupDevice = "Backup Device";
  static constexpr const char* noAudioInput = "No Audio Input";
  // Where the public stream pages live; configuration, kept in the store so
  // a deployment can point elsewhere.
  static constexpr const char* webRootKey = SettingKeys::cloudWebRoot;
  static constexpr const char* selectedOutputLanguageKey = "SelectedStream26OutputLanguage";

  explicit Stream26Settings(UserDefaults& defaults) : defaults_(defaults) {}

  // Hands out a writable store even from a const object. The view passes it to the option rows and
  // the fail-over card, so they work on the same values as these accessors.
  UserDefaults& store() const { return defaults_; }

  QString selectedInputLanguage() const { return text(SettingKeys::selectedInputLanguage, "en_US"); }
  void setSelectedInputLanguage(const QString& value) { set(SettingKeys::selectedInputLanguage, value); }
  QString selectedOutputLanguage() const { return text(selectedOutputLanguageKey, ""); }
  void setSelectedOutputLanguage(const QString& value) { set(selectedOutputLanguageKey, value); }
  // index 2 to 4
  QString outputLanguage(int index) const { return text(SettingKeys::numberedOutputLanguage(index), ""); }
  // Builds its key with the same function as the getter, so the same index range applies.
  void setOutputLanguage(int index, const QString& value) { set(SettingKeys::numberedOutputLanguage(index), value); }
  QString uid() const { return text(SettingKeys::uid, ""); }
  // Falls back to 1, so a fresh store still gives a usable count.
  int numberOfLanguages() const { return number(SettingKeys::numberOfLanguages, 1); }
  bool isBackgroundingActive() const { return flag(SettingKeys::isBackgroundingActive); }
  bool isQuestionsEnabled() const { return flag(SettingKeys::isQuestionsEnabled); }
  void setQuestionsEnabled(bool value) { set(SettingKeys::isQuestionsEnabled, value); }
  QString customQuestionPrompt() const { return text(SettingKeys::customQuestionPrompt, ""); }
  void setCustomQuestionPrompt(const QString& value) { set(SettingKeys::customQuestionPrompt, value); }
  bool isProximityEnabled() const { return flag(SettingKeys::isProximityEnabled); }
  void setProximityEnabled(bool value) { set(SettingKeys::isProximityEnabled, value); }
  bool autoRestartSwitch() const { return flag(SettingKeys::autoRestartSwitch); }
  void setAutoRestartSwitch(bool value) { set(SettingKeys::autoRestartSwitch, value); }
  bool isShowingStream16View() const { return flag(SettingKeys::isShowingStream16View); }
  bool didAppQuitWhileStreaming() const { return flag(SettingKeys::didAppQuitWhileStreaming); }
  void setDidAppQuitWhileStreaming(bool value) { set(SettingKeys::didAppQuitWhileStreaming, value); }
  QString selectedAudioInput() const { return text(SettingKeys::selectedAudioInput, noAudioInput); }
  bool isBackupRedundancyEnabled() const { return flag(SettingKeys::isBackupRedundancyEnabled); }
  void setBackupRedundancyEnabled(bool value) { set(SettingKeys::isBackupRedundancyEnabled, value); }
  QString backupIPAddress() const { return text(SettingKeys::backupIPAddress, ""); }
  void setBackupIPAddress(const QString& value) { set(SettingKeys::backupIPAddress, value); }
  QString deviceRole() const { return text(SettingKeys::deviceRole, primaryDevice); }
  void setDeviceRole(const QString& value) { set(SettingKeys::deviceRole, value); }
  int maxRetriesBeforeFailover() const { return number(SettingKeys::maxRetriesBeforeFailover, 4); }
  void setMaxRetriesBeforeFailover(int value) { set(SettingKeys::maxRetriesBeforeFailover, value); }
  QString notificationEmailAddress() const { return text(SettingKeys::notificationEmailAddress, ""); }
  void setNotificationEmailAddress(const QString& value) { set(SettingKeys::notificationEmailAddress, value); }

  // The public stream pages' root, ending in "/".
  QString webRoot() const;
  // The product web site, without a trailing "/".
  QString productSite() const;

 private:
  // The key is read as Latin-1 and the fallback as UTF-8, so keys must stay within Latin-1 while a
  // fallback may hold any text.
  QString text(const char* key, const char* fallback) const {
    return defaults_.stringValue(QLatin1String(key), QString::fromUtf8(fallback));
  }
  // Takes no fallback: a switch that was never stored reads as off.
  bool flag(const char* key) const { return defaults_.boolValue(QLatin1String(key), false); }
  int number(const char* key, int fallback) const { return defaults_.intValue(QLatin1String(key), fallback); }
  // QVariant lets the string, bool and int setters share this one path.
  void set(const char* key, const QVariant& value) { defaults_.setValue(QLatin1String(key), value); }

  UserDefaults& defaults_;
};

}  // namespace sayline
