#pragma once
// Plugs the system-analyzer stream screen into the organizer set-up: opens a
// Stream26View (with its own local caption server) for the destination
// stream26View and nothing for any other destination.
//
// Ownership: borrows what the stream screens share for the application's
// life (the idle-sleep assertion, the fail-over notifier); they and the
// navigator must outlive the screens it makes.
//
// Thread: GUI thread only.

#include <functional>
#include <memory>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/StreamNavigator.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/SystemSpeech/Stream26ViewState.h"

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class Stream26Navigator : public StreamNavigator {
 public:
  // `tips` (may be null) must outlive the navigator.
  // `outbox` must outlive the navigator's screens.
  Stream26Navigator(UserDefaults& defaults, LinePrinter print, platform::power::IdleSleepAssertion& idleSleepAssertion,
                    StreamOutbox& outbox, FailoverNotifier& notifier, Tips* tips = nullptr);
  ~Stream26Navigator() override;

  QWidget* makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave, QWidget* parent) override;

  // Applied to each screen's state before it is made (tests).
  Stream26ViewState::Services services;
  // Applied to each screen's server before it starts (tests).
  std::function<void(LocalServer&)> prepareServer;
  // What each screen's server translates with for the translator page,
  // asked when a screen opens; the service must outlive the screen. Empty:
  // the page gets no translator from the app.
  std::function<platform::translation::TranslationService*()> translationService;

 private:
  UserDefaults& defaults_;
  LinePrinter print_;
  platform::power::IdleSleepAssertion& idleSleepAssertion_;
  StreamOutbox& outbox_;
  FailoverNotifier& notifier_;
  Tips* tips_;
};

}  // namespace sayline
