/*
 * Creates the screen for a stream destination and lends it the long-lived services it needs. The
 * notifier, sleep assertion and translation service belong to the navigator and serve one screen
 * after another, so the navigator must outlive the screens it makes.
 */
#include "Sayline/Organizer/AppStreamNavigator.h"

#include "Sayline/SystemSpeech/StreamViewScreen.h"

namespace sayline {

AppStreamNavigator::AppStreamNavigator(const AppEnvironment& environment)
    : environment_(environment), notifier_(noticeSender_, std::chrono::steady_clock::now, environment.print) {}

QWidget* AppStreamNavigator::makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave,
                                              QWidget* parent) {
  switch (handOver.destination) {
    case StreamDestination::streamView: {
      StreamViewServices services = StreamViewServices::system();
      if (environment_.print) services.print = environment_.print;
      // Made for the first stream and reused by later ones; the screen receives a bare pointer and
      // does not own it.
      if (!translationService_) translationService_ = std::make_unique<platform::translation::TranslationService>();
      return new StreamViewScreen({environment_.defaults, environment_.languageSettings, idleSleepAssertion_, notifier_,
                                   translationService_.get(), std::move(services)},
                                  handOver.streamName, handOver.description, handOver.outputLanguageCode,
                                  std::move(leave), parent);
    }
    case StreamDestination::stream16View:
    case StreamDestination::multilingualStreamView:
    case StreamDestination::stream26View:
      break;
  }
  // Null tells the caller to supply a screen of its own, as Organizer16Screen does with
  // PendingStreamView.
  return nullptr;
}

}  // namespace sayline
