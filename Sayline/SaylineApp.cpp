/*
 * Creates the application's long-lived objects, passes them to its windows and runs the event
 * loop. The constructor gathers settings, tips and printer into one environment, which
 * openMainWindow() gives to each window together with a callback that opens Help. Windows delete
 * themselves on close, so they are tracked through QPointers that then turn null, and the
 * destructor deletes those still open.
 */
#include "Sayline/SaylineApp.h"

#include <QApplication>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include "Platform/Metrics/MetricManager.h"
#include "Platform/Reporting/Reporter.h"

namespace sayline {

SaylineApp::SaylineApp() : SaylineApp(Configuration()) {}

// Members are initialised in the order the header declares them, not the order written here.
// configuration_ must stay first, defaults_ before tips_, and languageSettings_ before
// translator_, because the later ones are built from the earlier.
SaylineApp::SaylineApp(Configuration configuration)
    : configuration_(std::move(configuration)),
      appDelegate_(configuration_.print),
      languageSettings_(QLocale(QStringLiteral("en"))),
      defaults_(configuration_.settingsFile),
      tips_(defaults_),
      translator_(languageSettings_),
      environment_{defaults_, languageSettings_, tips_, configuration_.print} {
  if (configuration_.startReporting) startReporting();
  // Launching has finished once the event loop runs.
  QTimer::singleShot(0, this, [this] { appDelegate_.applicationDidFinishLaunching(); });
}

SaylineApp::~SaylineApp() {
  // Windows go while the members they were given still exist; those are destroyed only after this
  // body. Deleting a null pointer does nothing, so closed windows need no check.
  delete helpWindow_.data();
  for (auto& window : mainWindows_) delete window.data();
}

platform::reporting::ReportingOptions SaylineApp::reportingOptions(const UserDefaults& defaults) {
  platform::reporting::ReportingOptions options;
  // Trimming makes an address of spaces count as empty, which keeps startReporting() from sending.
  options.projectAddress = defaults.stringValue(QStringLiteral("ReportingAddress"), QString()).trimmed().toStdString();
  options.debug = false;
  options.sendDefaultPersonalData = false;
  options.tracesSampleRate = 1.0;
  options.profileSessionSampleRate = 1.0;
  options.profileLifecycleFollowsTraces = true;
  options.captureLogs = false;
  return options;
}

void SaylineApp::startReporting() {
  namespace reporting = platform::reporting;
  const auto folder = configuration_.reportsFolder.empty() ? reporting::Reporter::defaultReportsFolder("sayline")
                                                           : configuration_.reportsFolder;
  const auto options = reportingOptions(defaults_);
  reporting::Reporter::start(options, folder, "sayline " + QCoreApplication::applicationVersion().toStdString());
  // Sending runs on a pool thread so that it does not hold up the start. The lambda captures
  // nothing and so does not depend on this object's lifetime.
  if (!options.projectAddress.empty())
    QThreadPool::globalInstance()->start([] { reporting::Reporter::sendPendingReports(); });
}

MainWindow* SaylineApp::openMainWindow() {
  auto* window = new MainWindow(environment_, [this] { openHelpWindow(); });
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Entries are not removed when a window closes, so readers of mainWindows() must expect null
  // pointers.
  mainWindows_.emplace_back(window);
  window->show();
  QTimer::singleShot(0, this, [this] { configureTips(); });
  return window;
}

void SaylineApp::configureTips() {
  // Runs from a timer, and an exception must not escape into Qt's event loop.
  try {
    tips_.configure(Tips::DisplayFrequency::immediate);
  } catch (const std::exception& error) {
    configuration_.print(std::string("Unable to configure tips: ") + error.what());
  }
}

void SaylineApp::openHelpWindow() {
  // The flag, not helpWindow_, decides whether Help is open. It is set here and afterwards follows
  // what HelpView reports through its callback; without a report of false, Help could not be
  // opened again.
  if (helpOpened_) return;
  helpOpened_ = true;
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("Help"));
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new HelpView([this](bool open) { helpOpened_ = open; }, configuration_.helpContacts,
                                 [](const QUrl& url) { return QDesktopServices::openUrl(url); }, window));
  window->resize(helpWindowWidth, helpWindowHeight);
  // Needs the size set just above. On a 1920 by 1080 area at the origin the centres are (959, 539)
  // and (159, 209), which puts the window at (800, 330).
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center() - window->rect().center());
  helpWindow_ = window;
  window->show();
  window->raise();
  window->activateWindow();
}

int SaylineApp::main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sayline"));
  QApplication::setApplicationVersion(QStringLiteral(SAYLINE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("sayline"));
  // Declared after the QApplication, so it and its windows are destroyed before it. The version is
  // set earlier because the constructor puts it into the reporting label.
  SaylineApp app;
  app.openMainWindow();
  QObject::connect(&application, &QCoreApplication::aboutToQuit,
                   [] { platform::metrics::MetricManager::shared().collectAndDeliver(); });
  return application.exec();
}

}  // namespace sayline
