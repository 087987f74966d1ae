#pragma once
// The application's StreamNavigator: makes the stream screen of each
// destination that this build has and keeps what the stream screens share
// for the window's life (the idle-sleep assertion, the fail-over notifier,
// the translation service and its scheduler). Must outlive every screen it
// made.
//
// Thread: main thread. `environment`'s references outlive the navigator.

#include <memory>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/StreamNavigator.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/Stream26Navigator.h"
#include "Sayline/Common/TimerScheduler.h"

namespace sayline {

class AppStreamNavigator : public StreamNavigator {
 public:
  explicit AppStreamNavigator(const AppEnvironment& environment);

  QWidget* makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave, QWidget* parent) override;

 private:
  AppEnvironment environment_;
  platform::power::IdleSleepAssertion idleSleepAssertion_;
  QtNoticeSender noticeSender_;
  FailoverNotifier notifier_;
  Stream26Navigator stream26_;
  // Made when the first screen with translations opens.
  std::unique_ptr<platform::translation::TranslationService> translationService_;
  TimerScheduler scheduler_;

  platform::translation::TranslationService& translationService();
};

}  // namespace sayline
