#pragma once
// The application: its delegate, the one interface-language setting, the
// user-defaults store, the outbox of the stream screens' cloud records,
// crash and usage reporting, the main window and the Help window.
//
// Needs a QApplication and lives on the main thread; every window it opens
// shares the one LanguageSetting, so a language change shows in all of them.
// While it lives, SIGTERM, SIGINT and SIGHUP quit it as File > Quit does
// (further ones change nothing; see QuitSignals).

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Reporting/ReportingOptions.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/Shell/AppDelegate.h"
#include "Sayline/Shell/HelpView.h"
#include "Sayline/Shell/KeyboardAccess.h"
#include "Sayline/Shell/MainWindow.h"
#include "Sayline/Shell/QuitSignals.h"

namespace sayline {

class SaylineApp : public QObject {
  Q_OBJECT
 public:
  static constexpr int helpWindowWidth = 320;
  static constexpr int helpWindowHeight = 420;
  // How long quitting waits, in all, for the cloud records the screens left
  // in the outbox and for work they left winding down.
  static constexpr std::chrono::milliseconds quitWaitLimit{3000};

  struct Configuration {
    QString settingsFile = UserDefaults::defaultFilePath();
    bool startReporting = true;
    std::filesystem::path reportsFolder;  // empty: the user's state folder
    // None: the defaults, with the portal on the "ProductWebSite" setting.
    std::optional<HelpContacts> helpContacts;
    LinePrinter print = standardOutputPrinter();
    // The outbox's back-off.
    StreamOutbox::Timing cloudRetries = {};
  };

  SaylineApp();
  explicit SaylineApp(Configuration configuration);
  ~SaylineApp() override;

  // Process entry: builds the QApplication and this object, opens the main
  // window and runs until the application quits (exec).
  static int main(int argc, char** argv);
  // Runs the event loop until the application quits, then closes what is
  // still open (the screens go with their windows) and gives what they left
  // one deadline, quitWaitLimit from the first quit request (from the loop's
  // end when nothing asked for it), windows' closing included: the outbox sends every record it
  // holds, with every word finished by then, and prints what the service
  // did not take; work the screens left winding down may end meanwhile.
  // Returns the loop's status; but when a thread of that work still runs at
  // the deadline, it ends the process with that status at once, without its
  // teardown, which would free what the thread may still touch.
  int exec();

  // Options of the reporting client: the address comes from the setting
  // "ReportingAddress" (empty by default, so nothing is sent); personal data
  // and log capture are on for whoever configures an address.
  static platform::reporting::ReportingOptions reportingOptions(const UserDefaults& defaults);

  // Opens a new main window and configures tips for it. Its "New Window"
  // command opens another one the same way. The first window of a run takes
  // the size and position the last closed one left.
  MainWindow* openMainWindow();
  // File > Quit, and the quit signals: closes every window (each main
  // window keeps its size and position) and ends the event loop.
  void quit();
  const std::vector<QPointer<MainWindow>>& mainWindows() const { return mainWindows_; }

  // An opened link (empty: the application was started again without one).
  // It goes to the open main window that was active last, which comes to the
  // front; only when no main window is open is a new one opened for it.
  // Returns the window, or nullptr when `link` is neither empty nor a link of
  // the application's scheme (such a link is ignored).
  MainWindow* openLink(const QString& link);
  static constexpr const char* urlScheme = "sayline";
  // The first argument after the program that is a link of the application's
  // scheme (what the desktop file's "%u" passes); empty when there is none.
  static QString linkFromArguments(const QStringList& arguments);

  // Does nothing while a Help window is open; otherwise opens a new one,
  // 320 by 420, centred, titled "Help", in front; Escape closes it.
  void openHelpWindow();
  bool helpOpened() const { return helpOpened_; }
  QWidget* helpWindow() const { return helpWindow_; }

  // Configures the tips datastore once per root view shown; a failure prints
  // "Unable to configure tips: <reason>".
  void configureTips();

  AppDelegate& appDelegate() { return appDelegate_; }
  LanguageSetting& languageSettings() { return languageSettings_; }
  UserDefaults& defaults() { return defaults_; }
  StreamOutbox& outbox() { return outbox_; }
  Tips& tips() { return tips_; }
  bool showingInspector() const { return showingInspector_; }

 signals:
  void linkOpened(const QUrl& link, MainWindow* window);

 protected:
  // Keeps the Help window's title in the interface language.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void startReporting();
  void noteActivation(QWindow* window);

  Configuration configuration_;
  AppDelegate appDelegate_;
  LanguageSetting languageSettings_;
  bool helpOpened_ = false;
  bool showingInspector_ = false;
  UserDefaults defaults_;
  Tips tips_;
  InterfaceTranslator translator_;
  // Before the environment, which hands it to the screens; after every window.
  StreamOutbox outbox_;
  AppEnvironment environment_;
  std::vector<QPointer<MainWindow>> mainWindows_;
  QPointer<QWidget> helpWindow_;
  // Return on buttons and the focus ring, for every window of the application.
  std::unique_ptr<KeyboardAccess> keyboardAccess_;
  QuitSignals quitSignals_;
  std::optional<std::chrono::steady_clock::time_point> quitRequested_;  // the first one
};

}  // namespace sayline
