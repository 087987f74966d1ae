#pragma once
// The Stream16 screen's widgets, offscreen, over its real state: the scripted
// engine, test microphone and fake cloud of Stream16Fixture, real Apertium
// behind the translation views (PackageKit absent), the local server on
// loopback, links and browser starts caught instead of opened.

#include <QApplication>
#include <QClipboard>
#include <QThreadPool>
#include <memory>
#include <vector>

#include "Platform/Translation/PackageKitInstaller.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/EngineStreams/Stream16View.h"
#include "support/Stream16Fixture.h"
#include "support/StreamScreenTestParts.h"

namespace stream16 {

using enginestreams::SilentNoticeSender;

class Stream16ViewFixture : public Stream16Fixture {
 public:
  sayline::Tips tips{settings.defaults};
  platform::translation::TranslationService translation{
      {}, std::make_unique<platform::translation::PackageKitInstaller>("unix:path=/nonexistent/sayline-test-bus")};
  SilentNoticeSender notices;
  sayline::FailoverNotifier notifier{notices, std::chrono::steady_clock::now, output.printer()};
  std::vector<QUrl> opened;
  // Browsers "installed" (by program name) and the starts asked for.
  std::map<QString, QString> installedBrowsers;
  std::vector<std::pair<QString, QStringList>> browserStarts;
  int backupPort = 8080;
  std::chrono::milliseconds connectionTimeout{5000};
  std::unique_ptr<sayline::Stream16View> view;

  ~Stream16ViewFixture() override {
    view.reset();
    QThreadPool::globalInstance()->waitForDone();
  }

  sayline::Stream16View::Environment environment() {
    sayline::BrowserLauncher browser(
        [this](const QString& program) {
          const auto found = installedBrowsers.find(program);
          return found == installedBrowsers.end() ? QString() : found->second;
        },
        [this](const QString& program, const QStringList& arguments) {
          browserStarts.emplace_back(program, arguments);
          return true;
        });
    return {.defaults = settings.defaults,
            .languageSettings = language,
            .tips = tips,
            .idleSleepAssertion = assertion,
            .translationService = translation,
            .scheduler = clock,
            .failoverNotifier = notifier,
            .controlKey = sayline::ControlKey::generate(),
            .serverSettings = enginestreams::loopbackServerSettings(),
            .services = services(),
            .openUrl =
                [this](const QUrl& url) {
                  opened.push_back(url);
                  return true;
                },
            .browser = browser,
            .backupPort = backupPort,
            .connectionTimeout = connectionTimeout,
            .secondTicker = &ticker};
  }

  sayline::Stream16View& makeView(QString streamName = QStringLiteral("Main Hall")) {
    view = std::make_unique<sayline::Stream16View>(environment(), std::move(streamName), QStringLiteral("Keynote"),
                                                   QStringLiteral("fr"), engine);
    enginestreams::settleOnTestDesk(*view);
    return *view;
  }

  // The screen's own state (the fixture's `state` stays empty here).
  sayline::Stream16State& viewState() { return view->state(); }

  void startViewStream() {
    view->streamButton()->click();
    ASSERT_TRUE(waitFor([&] { return viewState().isRecording(); })) << "the stream starts";
  }

  // One pass's worth of new audio, until the screen's state shows `hypothesis`.
  void hearOnScreen(const std::string& hypothesis) {
    engine->feed(17600);
    ASSERT_TRUE(waitFor([&] { return viewState().hypothesisText().toStdString() == hypothesis; }))
        << "hypothesis \"" << viewState().hypothesisText().toStdString() << "\", expected \"" << hypothesis << "\"";
  }

  static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
};

}  // namespace stream16
