/*
 * Builds a multilingual stream screen on request. Each call fills a new environment with
 * references to the application's settings and to this object's own members, so successive screens
 * share one translation service, scheduler and notifier. The port is read anew each time, so a
 * change applies to the next screen.
 */
#include "Sayline/EngineStreams/MultilingualStreamNavigator.h"

#include <QDesktopServices>

#include "Platform/Translation/TranslationService.h"
#include "Sayline/EngineStreams/MultilingualStreamView.h"
#include "Sayline/Server/ControlKey.h"

namespace sayline {

// The notifier is given `noticeSender_`, which must stay declared before it in the class so that
// it is constructed first and destroyed last.
MultilingualStreamNavigator::MultilingualStreamNavigator(const AppEnvironment& environment)
    : environment_(environment), failoverNotifier_(noticeSender_, std::chrono::steady_clock::now, environment.print) {}

// Defined here because the unique_ptr's deleter needs the complete TranslationService, which the
// header only forward-declares.
MultilingualStreamNavigator::~MultilingualStreamNavigator() = default;

QWidget* MultilingualStreamNavigator::makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave,
                                                       QWidget* parent) {
  if (handOver.destination != StreamDestination::multilingualStreamView) return nullptr;
  // Created on the first matching request, then kept: earlier screens may still refer to it.
  if (!translationService_) translationService_ = std::make_unique<platform::translation::TranslationService>();
  MultilingualStreamServices services = MultilingualStreamServices::system();
  services.print = environment_.print;
  MultilingualStreamView::Environment environment{
      .defaults = environment_.defaults,
      .languageSettings = environment_.languageSettings,
      .tips = environment_.tips,
      .idleSleepAssertion = idleSleepAssertion_,
      .translationService = *translationService_,
      .scheduler = scheduler_,
      .failoverNotifier = failoverNotifier_,
      .controlKey = ControlKey::loadOrCreate(environment_.defaults),
      .serverSettings = LocalServerSettings{},
      .services = std::move(services),
      .openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); },
  };
  environment.serverSettings.port = LocalServerSettings::readPort(environment_.defaults);
  return new MultilingualStreamView(std::move(environment), handOver.streamName, handOver.description,
                                    handOver.outputLanguageCode, handOver.engine, std::move(leave), parent);
}

}  // namespace sayline
