/*
 * Turns a hand-over into the stream screen its destination names, filling that screen's
 * environment from the application's settings and from objects kept here. Three destinations are
 * built in this class; the fourth goes to stream26_, which was given the same sleep assertion,
 * notifier and outbox. The translation service is made on first need and then shared, with
 * stream26_ reaching it through a callback.
 */
#include "Sayline/Shell/AppStreamNavigator.h"

#include "Sayline/Common/ChildProcess.h"
#include "Sayline/EngineStreams/MultilingualStreamView.h"
#include "Sayline/EngineStreams/Stream16View.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/SystemSpeech/StreamViewScreen.h"

namespace sayline {

// Members are built in the order the class declares them, whatever the order written here.
// idleSleepAssertion_ and noticeSender_ must stay declared above notifier_ and stream26_, and
// notifier_ above stream26_, so that each exists before it is handed on.
AppStreamNavigator::AppStreamNavigator(const AppEnvironment& environment)
    : environment_(environment),
      notifier_(noticeSender_, std::chrono::steady_clock::now, environment.print),
      stream26_(environment.defaults, environment.print, idleSleepAssertion_, environment.outbox, notifier_,
                &environment.tips) {
  // Its translator page falls back on the app's Apertium where the browser has no translator.
  stream26_.translationService = [this] { return &translationService(); };
}

platform::translation::TranslationService& AppStreamNavigator::translationService() {
  // The test and the creation have no lock, so this relies on being called from one thread. Once
  // made, the service is not replaced, and references given out earlier stay good.
  if (!translationService_) translationService_ = std::make_unique<platform::translation::TranslationService>();
  return *translationService_;
}

// Each screen is handed `parent`, which by Qt's rules then owns it; with a null parent the caller
// has to delete it. `leave` is moved into the one screen that is made.
QWidget* AppStreamNavigator::makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave,
                                              QWidget* parent) {
  switch (handOver.destination) {
    case StreamDestination::streamView: {
      StreamViewServices services = StreamViewServices::system();
      // An empty printer in the environment must not overwrite what system() put there.
      if (environment_.print) services.print = environment_.print;
      return new StreamViewScreen({environment_.defaults, environment_.languageSettings, idleSleepAssertion_,
                                   environment_.outbox, notifier_,
                                   &translationService(), std::move(services)},
                                  handOver.streamName, handOver.description, handOver.outputLanguageCode,
                                  std::move(leave), parent);
    }
    case StreamDestination::multilingualStreamView: {
      MultilingualStreamServices services = MultilingualStreamServices::system();
      services.print = environment_.print;
      // Designated initialisers have to follow the order in which Environment declares its fields,
      // so a new entry cannot go just anywhere in the list.
      MultilingualStreamView::Environment environment{
          .defaults = environment_.defaults,
          .languageSettings = environment_.languageSettings,
          .tips = environment_.tips,
          .idleSleepAssertion = idleSleepAssertion_,
          .outbox = environment_.outbox,
          .translationService = translationService(),
          .scheduler = scheduler_,
          .failoverNotifier = notifier_,
          .controlKey = ControlKey::loadOrCreate(environment_.defaults),
          .serverSettings = LocalServerSettings{},
          .services = std::move(services),
          .openUrl = openWithDesktopHandler,
          .secondTicker = &EngineStreamSession::secondTicker(),
      };
      // Read for each screen made, so a port changed in the store reaches the next screen.
      environment.serverSettings.port = LocalServerSettings::readPort(environment_.defaults);
      return new MultilingualStreamView(std::move(environment), handOver.streamName, handOver.description,
                                        handOver.outputLanguageCode, handOver.engine, std::move(leave), parent);
    }
    case StreamDestination::stream16View: {
      // Starts from default-constructed services with just the printer set, and passes them
      // through completed() below, where the screen above starts from system().
      Stream16Services services;
      services.print = environment_.print;
      Stream16View::Environment environment{
          .defaults = environment_.defaults,
          .languageSettings = environment_.languageSettings,
          .tips = environment_.tips,
          .idleSleepAssertion = idleSleepAssertion_,
          .outbox = environment_.outbox,
          .translationService = translationService(),
          .scheduler = scheduler_,
          .failoverNotifier = notifier_,
          .controlKey = ControlKey::loadOrCreate(environment_.defaults),
          .serverSettings = LocalServerSettings{},
          .services = Stream16Services::completed(std::move(services)),
          .openUrl = openWithDesktopHandler,
          .secondTicker = &EngineStreamSession::secondTicker(),
      };
      environment.serverSettings.port = LocalServerSettings::readPort(environment_.defaults);
      return new Stream16View(std::move(environment), handOver.streamName, handOver.description,
                              handOver.outputLanguageCode, handOver.engine, std::move(leave), parent);
    }
    case StreamDestination::stream26View:
      return stream26_.makeStreamScreen(handOver, std::move(leave), parent);
  }
  // Reached only by a value that matches none of the cases; the caller then gets no widget, and
  // `leave` has not been called.
  return nullptr;
}

}  // namespace sayline
