#pragma once
// An engine stream screen's widgets, offscreen, over its real state: the
// scripted engine with the test microphone and the fake cloud of the
// screen's state fixture, real Apertium behind the translation views
// (PackageKit absent), the local server on loopback, and links caught
// instead of opened.
//
// `StateFixture` is the screen's state fixture (settings, engine, cloud,
// ticker, services()); `View` the screen. A screen's fixture picks the
// translators' clock and gives what only its screen takes.

#include <QApplication>
#include <QClipboard>
#include <QThreadPool>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Translation/PackageKitInstaller.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Common/TimerScheduler.h"
#include "support/StreamScreenTestParts.h"

namespace enginestreams {

template <typename StateFixture, typename View>
class EngineStreamViewFixture : public StateFixture {
 public:
  using Environment = typename View::Environment;
  using Own = decltype(std::declval<Environment>().own);

  sayline::Tips tips{this->settings.defaults};
  platform::translation::TranslationService translation{
      {}, std::make_unique<platform::translation::PackageKitInstaller>("unix:path=/nonexistent/sayline-test-bus")};
  // Qt timers, for a screen whose fixture has no clock of its own.
  sayline::TimerScheduler scheduler;
  SilentNoticeSender notices;
  sayline::FailoverNotifier notifier{notices, std::chrono::steady_clock::now, this->output.printer()};
  std::vector<QUrl> opened;
  std::unique_ptr<View> view;

  ~EngineStreamViewFixture() override {
    view.reset();
    QThreadPool::globalInstance()->waitForDone();
  }

  Environment environment() {
    return {.defaults = this->settings.defaults,
            .languageSettings = this->language,
            .tips = tips,
            .idleSleepAssertion = this->assertion,
            .outbox = this->outbox,
            .translationService = translation,
            .scheduler = viewScheduler(),
            .failoverNotifier = notifier,
            .controlKey = sayline::ControlKey::generate(),
            .serverSettings = loopbackServerSettings(),
            .services = this->services(),
            .openUrl =
                [this](const QUrl& url) {
                  opened.push_back(url);
                  return true;
                },
            .secondTicker = &this->ticker,
            .own = screenEnvironment()};
  }

  View& makeView(QString streamName = QStringLiteral("Main Hall"),
                 std::shared_ptr<kestrun::Kestrun> withEngine = nullptr) {
    view = std::make_unique<View>(environment(), std::move(streamName), QStringLiteral("Keynote"),
                                  QStringLiteral("fr"), withEngine ? withEngine : this->engine);
    settleOnTestDesk(*view);
    return *view;
  }

  // The screen's own state (the fixture's `state` stays empty here).
  auto& viewState() { return view->state(); }

  void startViewStream() {
    view->streamButton()->click();
    ASSERT_TRUE(this->waitFor([&] { return viewState().isRecording(); })) << "the stream starts";
  }

  // One pass's worth of new audio, until the screen's state shows `hypothesis`.
  void hearOnScreen(const std::string& hypothesis) {
    this->engine->feed(17600);
    ASSERT_TRUE(this->waitFor([&] { return viewState().hypothesisText().toStdString() == hypothesis; }))
        << "hypothesis \"" << viewState().hypothesisText().toStdString() << "\", expected \"" << hypothesis << "\"";
  }

  bool waitForViewUploads(std::size_t count) {
    return this->waitFor([&] { return this->cloud.requests().size() >= count && !viewState().isBusy(); });
  }

  static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

 protected:
  // The translators' and the message line's clock.
  virtual sayline::Scheduler& viewScheduler() { return scheduler; }
  // What only this screen takes.
  virtual Own screenEnvironment() { return {}; }
};

}  // namespace enginestreams
