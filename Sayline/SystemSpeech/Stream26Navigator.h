#pragma once
// Plugs the system-analyzer stream screen into the organizer set-up: opens a
// Stream26View (with its own local caption server) for the destination
// stream26View and hands every other destination to `next`, when given.
//
// Ownership: holds what the stream screens share for the application's life
// (the idle-sleep assertion, the fail-over notifier and its sender); must
// outlive the screens it makes.
//
// Thread: GUI thread only.

#include <memory>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Organizer/StreamNavigator.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/StandardOutput.h"
#include "Sayline/Tips.h"
#include "Sayline/SystemSpeech/Stream26ViewState.h"
#include "Sayline/UserDefaults.h"

namespace sayline {

class Stream26Navigator : public StreamNavigator {
 public:
  // `tips` (may be null) must outlive the navigator.
  Stream26Navigator(UserDefaults& defaults, LinePrinter print, Tips* tips = nullptr, StreamNavigator* next = nullptr);
  ~Stream26Navigator() override;

  QWidget* makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave, QWidget* parent) override;

  // Applied to each screen's state before it is made (tests).
  Stream26ViewState::Services services;
  // Applied to each screen's server before it starts (tests).
  std::function<void(LocalServer&)> prepareServer;

 private:
  UserDefaults& defaults_;
  LinePrinter print_;
  Tips* tips_;
  StreamNavigator* next_;
  platform::power::IdleSleepAssertion idleSleepAssertion_;
  QtNoticeSender sender_;
  FailoverNotifier notifier_;
};

}  // namespace sayline
