/*
 * Starts the application, tracks its windows and winds it down. main settles which process is the
 * running instance before it builds SaylineApp, opens a window and enters exec. mainWindows_ is
 * kept in activation order by noteActivation, and both openLink and quit depend on that order.
 * quit notes the time, closes the windows and stops the loop; exec then deletes what is left,
 * drains the outbox and waits for remaining work, all against one deadline counted from that time.
 */
#include "Sayline/Shell/SaylineApp.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "Platform/HttpServer/FileLimit.h"
#include "Platform/Metrics/MetricManager.h"
#include "Platform/Reporting/Reporter.h"
#include "Sayline/Common/ChildProcess.h"
#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/Shell/SingleInstance.h"

namespace sayline {

SaylineApp::SaylineApp() : SaylineApp(Configuration()) {}

// Members are built in the header's order: configuration_ comes first because others read it, and
// environment_ follows the defaults, language, tips and outbox it is made from. Keep that order
// when adding members.
SaylineApp::SaylineApp(Configuration configuration)
    : configuration_(std::move(configuration)),
      appDelegate_(configuration_.print),
      languageSettings_(QLocale(QStringLiteral("en"))),
      defaults_(configuration_.settingsFile),
      tips_(defaults_),
      translator_(languageSettings_),
      outbox_(configuration_.print, configuration_.cloudRetries),
      environment_{defaults_, languageSettings_, tips_, outbox_, configuration_.print} {
  if (configuration_.startReporting) startReporting();
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
    keyboardAccess_ = std::make_unique<KeyboardAccess>(application);
  // Which main window was active last decides where an opened link goes.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SaylineApp::noteActivation);
  // Launching has finished once the event loop runs.
  QTimer::singleShot(0, this, [this] { appDelegate_.applicationDidFinishLaunching(); });
  // A logout or shutdown ends the app as its own Quit does, delivering what the outbox holds.
  connect(&quitSignals_, &QuitSignals::received, this, [this] { quit(); });
}

// Windows go before any member is destroyed, since their screens use the outbox through
// environment_. A window already deleted reads as null here, and deleting null does nothing.
SaylineApp::~SaylineApp() {
  delete helpWindow_.data();
  for (auto& window : mainWindows_) delete window.data();
}

platform::reporting::ReportingOptions SaylineApp::reportingOptions(const UserDefaults& defaults) {
  platform::reporting::ReportingOptions options;
  // Trimming makes an address of nothing but spaces count as empty, which startReporting takes as
  // no address.
  options.projectAddress = defaults.stringValue(QStringLiteral("ReportingAddress"), QString()).trimmed().toStdString();
  options.debug = false;
  options.sendDefaultPersonalData = true;
  options.tracesSampleRate = 1.0;
  options.profileSessionSampleRate = 1.0;
  options.profileLifecycleFollowsTraces = true;
  options.captureLogs = true;
  return options;
}

void SaylineApp::startReporting() {
  namespace reporting = platform::reporting;
  const auto folder = configuration_.reportsFolder.empty() ? reporting::Reporter::defaultReportsFolder("sayline")
                                                           : configuration_.reportsFolder;
  const auto options = reportingOptions(defaults_);
  reporting::Reporter::start(options, folder, "sayline " + QCoreApplication::applicationVersion().toStdString());
  // The reporter starts even without an address; only the sending of earlier reports depends on
  // one, and it runs on a pool thread so that startup does not wait for it.
  if (!options.projectAddress.empty())
    QThreadPool::globalInstance()->start([] { reporting::Reporter::sendPendingReports(); });
}

// The window deletes itself on close, and its entry in mainWindows_ stays behind as a null
// pointer, so code that walks the list must test each entry. With no window visible, the next one
// counts as the first again and restores the saved geometry.
MainWindow* SaylineApp::openMainWindow() {
  // A further window opens where the platform puts it, not on top of the first.
  const bool first = std::none_of(mainWindows_.begin(), mainWindows_.end(),
                                  [](const QPointer<MainWindow>& open) { return open && open->isVisible(); });
  auto* window = new MainWindow(
      environment_, [this] { openHelpWindow(); }, [this] { openMainWindow(); }, [this] { quit(); });
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (first) window->restoreSavedGeometry();
  mainWindows_.emplace_back(window);
  window->show();
  QTimer::singleShot(0, this, [this] { configureTips(); });
  return window;
}

void SaylineApp::quit() {
  // Only the first request sets the time: a repeated quit cannot push the deadline back, and the
  // time spent closing windows counts against it.
  if (!quitRequested_) quitRequested_ = std::chrono::steady_clock::now();
  // In activation order (focus moves while they close, so from a copy): the
  // window active last closes last and leaves its size and position.
  const std::vector<QPointer<MainWindow>> windows = mainWindows_;
  for (const auto& window : windows)
    if (window) window->close();
  if (helpWindow_) helpWindow_->close();
  // After the closes, so that settings changed while the windows closed are written too.
  defaults_.sync();
  QCoreApplication::quit();
}

void SaylineApp::noteActivation(QWindow* focused) {
  // Focus is null when the application loses it. The order then stays as it was, so the window
  // used last is still found at the back.
  if (!focused) return;
  // Kept in activation order: the last open one is the front main window.
  for (auto it = mainWindows_.begin(); it != mainWindows_.end(); ++it) {
    if (*it && (*it)->windowHandle() == focused) {
      // Focusing A in [A, B, C] gives [B, C, A]. The pointer is copied before erase, which
      // invalidates the iterator, and the loop must be left at once for the same reason.
      QPointer<MainWindow> window = *it;
      mainWindows_.erase(it);
      mainWindows_.push_back(window);
      return;
    }
  }
}

// Starts at 1 to skip the program's name. The length is measured in UTF-8 bytes, as SingleInstance
// measures it, so a link accepted here is not refused there for its size.
QString SaylineApp::linkFromArguments(const QStringList& arguments) {
  for (qsizetype index = 1; index < arguments.size(); ++index) {
    const QUrl url(arguments[index], QUrl::StrictMode);
    if (url.isValid() && url.scheme().compare(QLatin1String(urlScheme), Qt::CaseInsensitive) == 0 &&
        arguments[index].toUtf8().size() < SingleInstance::maxMessageBytes)
      return arguments[index];
  }
  return {};
}

// An empty link skips the scheme check, still brings a window forward and emits linkOpened with an
// empty QUrl, so receivers must accept one.
MainWindow* SaylineApp::openLink(const QString& link) {
  QUrl url;
  if (!link.isEmpty()) {
    url = QUrl(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String(urlScheme), Qt::CaseInsensitive) != 0) return nullptr;
  }
  MainWindow* window = nullptr;
  // Walks from the back, where the window active last stands. Qt counts a minimized window as
  // visible, so it is found here and restored below.
  for (auto it = mainWindows_.rbegin(); it != mainWindows_.rend() && !window; ++it)
    if (*it && (*it)->isVisible()) window = it->data();
  if (window) {
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
  } else {
    window = openMainWindow();
  }
  emit linkOpened(url, window);
  return window;
}

void SaylineApp::configureTips() {
  // This runs from a timer, and an exception must not escape into Qt's event loop; after a failure
  // the application carries on.
  try {
    tips_.configure(Tips::DisplayFrequency::immediate);
  } catch (const std::exception& error) {
    configuration_.print(std::string("Unable to configure tips: ") + error.what());
  }
}

void SaylineApp::openHelpWindow() {
  if (helpOpened_) return;
  // Within this class only the callback given to HelpView sets this back to false; until then
  // further calls return early.
  helpOpened_ = true;
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(tr("Help"));
  window->installEventFilter(this);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  const HelpContacts contacts = configuration_.helpContacts.value_or(HelpContacts::fromStore(defaults_));
  layout->addWidget(new HelpView([this](bool open) { helpOpened_ = open; }, contacts,
                                 openWithDesktopHandler, window));
  auto* close = new QAction(window);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(close, &QAction::triggered, window, &QWidget::close);
  window->addAction(close);
  window->resize(helpWindowWidth, helpWindowHeight);
  // Needs the size set by resize: on a 1920 by 1080 area at the origin, (959, 539) - (159, 209)
  // puts the corner at (800, 330).
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center() - window->rect().center());
  helpWindow_ = window;
  window->show();
  window->raise();
  window->activateWindow();
}

bool SaylineApp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LanguageChange && watched == helpWindow_) helpWindow_->setWindowTitle(tr("Help"));
  // The filter only observes; the event still goes on to the window.
  return QObject::eventFilter(watched, event);
}

int SaylineApp::main(int argc, char** argv) {
  // The local caption server holds a descriptor per connection.
  platform::http::raiseOpenFileLimit();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sayline"));
  // Must precede SaylineApp, whose constructor passes this version to the reporter.
  QApplication::setApplicationVersion(QStringLiteral(SAYLINE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("sayline"));
  // A later start hands its link to the running instance and ends.
  const QString link = linkFromArguments(QApplication::arguments());
  // Declared before app, so it is destroyed after it.
  SingleInstance instance(SingleInstance::defaultServerName());
  switch (instance.claim(link)) {
    case SingleInstance::Role::forwarded: return 0;
    case SingleInstance::Role::failed:
      std::fprintf(stderr, "sayline: links cannot be handed to this instance: %s\n",
                   qPrintable(instance.errorString()));
      break;
    case SingleInstance::Role::running: break;
  }
  SaylineApp app;
  app.openMainWindow();
  QObject::connect(&instance, &SingleInstance::linkReceived, &app, &SaylineApp::openLink);
  // The window opened above is already visible, so openLink uses it and opens no second one.
  if (!link.isEmpty()) app.openLink(link);
  // Emitted before QApplication::exec returns, so the metrics go out before exec can end the
  // process early.
  QObject::connect(&application, &QCoreApplication::aboutToQuit,
                   [] { platform::metrics::MetricManager::shared().collectAndDeliver(); });
  return app.exec();
}

int SaylineApp::exec() {
  const int status = QApplication::exec();
  // One deadline for all of it, from the quit request on; the GUI thread only waits.
  const auto deadline = quitRequested_.value_or(std::chrono::steady_clock::now()) + quitWaitLimit;
  delete helpWindow_.data();
  // Before the outbox finishes, so that records the screens leave while being destroyed are still
  // sent.
  for (auto& window : mainWindows_) delete window.data();
  outbox_.finish(deadline);
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  // The outbox and this wait share the limit: if 1800 of the 3000 ms are gone, 1200 remain. Past
  // the deadline the difference is negative and is raised to 0.
  if (!outlivingwork::waitUntilDone(std::max(left, std::chrono::milliseconds(0)))) {
    // Such a thread may hold a screen's engine or recognizer, which the
    // statics and libraries torn down on the way out serve.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // quick_exit runs no destructors of statics and no atexit handlers, nor does it have to flush
    // streams, hence the flushes above.
    std::quick_exit(status);
  }
  return status;
}

}  // namespace sayline
