#pragma once
// Opens the multilingual engine stream screen for the organizer set-up; other
// destinations get nothing here (the set-up shows its stand-in).
//
// Owns what the stream screens share for the application's life: the
// idle-sleep assertion, the translation service, the fail-over notifier and
// the control key. Must outlive every screen it made. Thread: GUI thread.

#include <QUrl>
#include <functional>
#include <memory>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/AppEnvironment.h"
#include "Sayline/Organizer/StreamNavigator.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/Translation/TimerScheduler.h"

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class MultilingualStreamNavigator final : public StreamNavigator {
 public:
  explicit MultilingualStreamNavigator(const AppEnvironment& environment);
  ~MultilingualStreamNavigator() override;

  QWidget* makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave, QWidget* parent) override;

 private:
  AppEnvironment environment_;
  platform::power::IdleSleepAssertion idleSleepAssertion_;
  std::unique_ptr<platform::translation::TranslationService> translationService_;
  TimerScheduler scheduler_;
  QtNoticeSender noticeSender_;
  FailoverNotifier failoverNotifier_;
};

}  // namespace sayline
