#pragma once
// The application: its delegate, the one interface-language setting, the
// user-defaults store, crash and usage reporting, the main window and the
// Help window.
//
// Needs a QApplication and lives on the main thread; every window it opens
// shares the one LanguageSetting, so a language change shows in all of them.

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <vector>

#include "Platform/Reporting/ReportingOptions.h"
#include "Sayline/AppDelegate.h"
#include "Sayline/AppEnvironment.h"
#include "Sayline/HelpView.h"
#include "Sayline/InterfaceTranslator.h"
#include "Sayline/LanguageSetting.h"
#include "Sayline/MainWindow.h"
#include "Sayline/Tips.h"
#include "Sayline/UserDefaults.h"

namespace sayline {

class SaylineApp : public QObject {
  Q_OBJECT
 public:
  static constexpr int helpWindowWidth = 320;
  static constexpr int helpWindowHeight = 420;

  struct Configuration {
    QString settingsFile = UserDefaults::defaultFilePath();
    bool startReporting = true;
    std::filesystem::path reportsFolder;  // empty: the user's state folder
    HelpContacts helpContacts;
    LinePrinter print = standardOutputPrinter();
  };

  SaylineApp();
  explicit SaylineApp(Configuration configuration);
  ~SaylineApp() override;

  // Process entry: builds the QApplication and this object, opens the main
  // window and runs until the application quits.
  static int main(int argc, char** argv);

  // Options of the reporting client: the address comes from the setting
  // "ReportingAddress" (empty by default, so nothing is sent); no personal
  // data and no log lines are collected.
  static platform::reporting::ReportingOptions reportingOptions(const UserDefaults& defaults);

  // Opens a new main window and configures tips for it.
  MainWindow* openMainWindow();
  const std::vector<QPointer<MainWindow>>& mainWindows() const { return mainWindows_; }

  // Does nothing while a Help window is open; otherwise opens a new one,
  // 320 by 420, centred, titled "Help", in front.
  void openHelpWindow();
  bool helpOpened() const { return helpOpened_; }
  QWidget* helpWindow() const { return helpWindow_; }

  // Configures the tips datastore once per root view shown; a failure prints
  // "Unable to configure tips: <reason>".
  void configureTips();

  AppDelegate& appDelegate() { return appDelegate_; }
  LanguageSetting& languageSettings() { return languageSettings_; }
  UserDefaults& defaults() { return defaults_; }
  Tips& tips() { return tips_; }
  bool showingInspector() const { return showingInspector_; }

 private:
  void startReporting();

  Configuration configuration_;
  AppDelegate appDelegate_;
  LanguageSetting languageSettings_;
  bool helpOpened_ = false;
  bool showingInspector_ = false;
  UserDefaults defaults_;
  Tips tips_;
  InterfaceTranslator translator_;
  AppEnvironment environment_;
  std::vector<QPointer<MainWindow>> mainWindows_;
  QPointer<QWidget> helpWindow_;
};

}  // namespace sayline
