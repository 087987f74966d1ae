#pragma once
// The system-analyzer stream screen's widgets over its real logic (see
// Stream26Fixture), with its local server on a free loopback port.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/Stream26View.h"
#include "Translation/support/ManualScheduler.h"
#include "support/Stream26Fixture.h"

namespace stream26_test {

// Offscreen, and under X for the screenshots.
class Stream26ViewFixture : public stream26_test::Stream26Fixture {
 protected:
  // `tips`: the application's tips datastore, which gives the screen its
  // local-page tip (none: a plain label, as without tips).
  sayline::Stream26View& makeView(const QString& name = QStringLiteral("Main Hall"), sayline::Tips* tips = nullptr) {
    auto server = std::make_unique<sayline::LocalServer>(sayline::ControlKey::generate(), notifier);
    sayline::LocalServerSettings serverSettings;
    serverSettings.port = 0;
    serverSettings.bindAddress = "127.0.0.1";
    server->setSettings(serverSettings);
    server->setAddressLookup([] { return std::optional<std::string>("127.0.0.1"); });
    server->setPrinter(lines.printer());
    auto logic = std::make_unique<sayline::Stream26ViewState>(
        sayline::Stream26ViewState::Dependencies{settings.defaults, assertion, outbox, services,
                                                 bannerClock ? &*bannerClock : nullptr},
        name, QStringLiteral("Keynote"));
    view = std::make_unique<sayline::Stream26View>(std::move(logic), std::move(server), [this] { ++leaves; }, tips);
    view->resize(900, 1400);
    return *view;
  }

  void TearDown() override {
    view.reset();
    Stream26Fixture::TearDown();
  }

  // Set before makeView: the banner's clock, which moves only when the test
  // moves it (else Qt timers).
  std::optional<ManualScheduler> bannerClock;
  sayline::QtNoticeSender sender;
  sayline::FailoverNotifier notifier{sender, std::chrono::steady_clock::now, lines.printer()};
  std::unique_ptr<sayline::Stream26View> view;
  int leaves = 0;
};

}  // namespace stream26_test
