#pragma once
// The multilingual stream screen's widgets, offscreen, over its real state:
// the scripted engine with the test microphone and the fake cloud of
// StreamStateFixture, real Apertium behind the translation views (PackageKit
// absent), the local server on loopback, and links caught instead of opened.

#include <QApplication>
#include <QClipboard>
#include <QThreadPool>
#include <memory>
#include <vector>

#include "Platform/Translation/PackageKitInstaller.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/EngineStreams/MultilingualStreamView.h"
#include "Sayline/Translation/TimerScheduler.h"
#include "support/StreamScreenTestParts.h"
#include "support/StreamStateFixture.h"

namespace enginestreams {

class StreamViewFixture : public StreamStateFixture {
 public:
  sayline::Tips tips{settings.defaults};
  platform::translation::TranslationService translation{
      {}, std::make_unique<platform::translation::PackageKitInstaller>("unix:path=/nonexistent/sayline-test-bus")};
  sayline::TimerScheduler scheduler;
  SilentNoticeSender notices;  // this screen has no fail-over
  sayline::FailoverNotifier notifier{notices, std::chrono::steady_clock::now, output.printer()};
  std::vector<QUrl> opened;
  std::unique_ptr<sayline::MultilingualStreamView> view;

  ~StreamViewFixture() override {
    view.reset();
    QThreadPool::globalInstance()->waitForDone();
  }

  sayline::MultilingualStreamView::Environment environment() {
    return {.defaults = settings.defaults,
            .languageSettings = language,
            .tips = tips,
            .idleSleepAssertion = assertion,
            .translationService = translation,
            .scheduler = scheduler,
            .failoverNotifier = notifier,
            .controlKey = sayline::ControlKey::generate(),
            .serverSettings = loopbackServerSettings(),
            .services = services(),
            .openUrl =
                [this](const QUrl& url) {
                  opened.push_back(url);
                  return true;
                },
            .secondTicker = &ticker};
  }

  sayline::MultilingualStreamView& makeView(QString streamName = QStringLiteral("Main Hall"),
                                            std::shared_ptr<kestrun::Kestrun> withEngine = nullptr) {
    view = std::make_unique<sayline::MultilingualStreamView>(environment(), std::move(streamName),
                                                             QStringLiteral("Keynote"), QStringLiteral("fr"),
                                                             withEngine ? withEngine : engine);
    settleOnTestDesk(*view);
    return *view;
  }

  sayline::MultilingualStreamState& viewState() { return view->state(); }

  void startViewStream() {
    view->streamButton()->click();
    ASSERT_TRUE(waitFor([&] { return viewState().isRecording(); })) << "the stream starts";
  }

  void hearInView(const std::string& hypothesis) {
    engine->feed(17600);
    ASSERT_TRUE(waitFor([&] { return viewState().hypothesisText().toStdString() == hypothesis; }))
        << "hypothesis \"" << viewState().hypothesisText().toStdString() << "\", expected \"" << hypothesis << "\"";
  }

  bool waitForViewUploads(std::size_t count) {
    return waitFor([&] { return cloud.requests().size() >= count && !viewState().isBusy(); });
  }

  static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
};

}  // namespace enginestreams
