/*
 * Checks the path from a stored organizer set-up through Stream26Navigator to an open stream
 * screen with a running local server, and back again. The fixture first points the navigator's
 * server at the loopback address and replaces several of its services, then a test either lets
 * Organizer16Screen ask the navigator for a screen or calls makeStreamScreen directly. A null
 * result means the destination is not this navigator's.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "OrganizerFixture.h"
#include "Sayline/Organizer/Organizer16Screen.h"
#include "Sayline/Organizer/PendingStreamView.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/Stream26Navigator.h"
#include "Sayline/SystemSpeech/Stream26View.h"

using organizer::OrganizerFixture;
using sayline::Organizer16Screen;

namespace {

// The set-up's "Rapid" link opens the system-analyzer stream screen, whose
// back button returns to the set-up; other destinations are not its own.
class Stream26Navigation : public OrganizerFixture {
 protected:
  Stream26Navigation() {
    // Port 0 lets the system pick a free port, so runs side by side don't collide, and the fixed
    // lookup keeps the result independent of the machine's network. The local settings copy hides
    // the fixture member of the same name.
    navigator.prepareServer = [](sayline::LocalServer& server) {
      sayline::LocalServerSettings settings = server.settings();
      settings.port = 0;
      settings.bindAddress = "127.0.0.1";
      server.setSettings(settings);
      server.setAddressLookup([] { return std::optional<std::string>("127.0.0.1"); });
    };
    navigator.services.transcriberLocales = [] { return std::vector<std::string>{}; };
    navigator.services.dictationLocales = [] { return std::vector<std::string>{}; };
    navigator.services.memoryPressureFile = documents.path / "no-pressure";
    navigator.services.pipeline.reservationsFile = documents.path / "reserved";
  }

  platform::power::IdleSleepAssertion idleSleepAssertion;
  sayline::QtNoticeSender noticeSender;
  sayline::FailoverNotifier notifier{noticeSender, std::chrono::steady_clock::now, output.printer()};
  sayline::StreamOutbox outbox{output.printer()};
  // Stays last: it is built from the members above, and C++ destroys members in reverse order, so
  // they outlive it.
  sayline::Stream26Navigator navigator{settings.defaults, output.printer(), idleSleepAssertion, outbox, notifier};
};

TEST_F(Stream26Navigation, TheRapidLinkOpensTheStreamScreenAndBackReturns) {
  // The defaults are filled before the state and the screen are made. Nothing is clicked here: the
  // stored values alone bring up the stream screen.
  settings.defaults.setValue("RoomName", "bright harbor");
  settings.defaults.setValue("UsingWhisper", true);
  settings.defaults.setValue("SelectedAccuracy", "Rapid");
  settings.defaults.setValue("IsShowingStream16View", true);
  auto state = make();
  Organizer16Screen screen(*state, &navigator);
  screen.resize(1000, 1400);
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  ASSERT_TRUE(waitFor([&] { return screen.streamScreen() != nullptr; }, 5000));
  auto* opened = qobject_cast<sayline::Stream26View*>(screen.streamScreen());
  ASSERT_NE(opened, nullptr);
  // The room was stored as "bright harbor", so this also checks that the name is capitalised on
  // the way.
  EXPECT_EQ(opened->state().streamName(), "Bright Harbor");
  ASSERT_TRUE(waitFor([&] { return opened->server().state() == sayline::LocalServer::State::running; }, 5000));

  // An empty name matches any push button, so the text check below confirms that the one found is
  // the back button.
  auto* back = opened->findChild<QPushButton*>(QString(), Qt::FindChildrenRecursively);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text(), "Back");
  back->click();
  ASSERT_TRUE(waitFor([&] { return screen.streamScreen() == nullptr; }, 5000));
  EXPECT_EQ(screen.currentPage(), screen.setupPage());
}

TEST_F(Stream26Navigation, OtherDestinationsAreLeftToTheNextNavigator) {
  sayline::StreamHandOver handOver;
  handOver.destination = sayline::StreamDestination::streamView;
  EXPECT_EQ(navigator.makeStreamScreen(handOver, {}, nullptr), nullptr);
}

}  // namespace
