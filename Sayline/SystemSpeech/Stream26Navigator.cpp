/*
 * Builds a stream screen for one destination. makeStreamScreen sets up a fresh local server, then
 * a view state from the shared services, and hands ownership of both to the view, so screens share
 * only the borrowed objects and not a server or state.
 */
#include "Sayline/SystemSpeech/Stream26Navigator.h"

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/SystemSpeech/Stream26View.h"

namespace sayline {

Stream26Navigator::Stream26Navigator(UserDefaults& defaults, LinePrinter print,
                                     platform::power::IdleSleepAssertion& idleSleepAssertion, StreamOutbox& outbox,
                                     FailoverNotifier& notifier, Tips* tips)
    : defaults_(defaults),
      print_(print),
      idleSleepAssertion_(idleSleepAssertion),
      outbox_(outbox),
      notifier_(notifier),
      tips_(tips) {
  services.print = print_;
  services.pipeline.console = print_;
}

Stream26Navigator::~Stream26Navigator() = default;

QWidget* Stream26Navigator::makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave,
                                             QWidget* parent) {
  // Checked first, so a refused destination neither loads nor creates a control key.
  if (handOver.destination != StreamDestination::stream26View) return nullptr;
  auto server = std::make_unique<LocalServer>(ControlKey::loadOrCreate(defaults_), notifier_);
  LocalServerSettings serverSettings = server->settings();
  // Starts from the server's own settings so that only the port is replaced.
  serverSettings.port = LocalServerSettings::readPort(defaults_);
  server->setSettings(serverSettings);
  server->setPrinter(print_);
  if (translationService) server->setTranslationService(translationService());
  // Runs after the port, printer and translator are set, so the hook can override them.
  if (prepareServer) prepareServer(*server);
  auto state = std::make_unique<Stream26ViewState>(
      Stream26ViewState::Dependencies{defaults_, idleSleepAssertion_, outbox_, services}, handOver.streamName,
      handOver.description);
  return new Stream26View(std::move(state), std::move(server), std::move(leave), tips_, parent);
}

}  // namespace sayline
