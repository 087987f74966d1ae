/*
 * Drives a panel whose visibility switches a local caption server on and off, and checks the
 * result through real HTTP requests as well as the panel's labels, signals and clipboard. Showing
 * the panel starts the server, while hiding or destroying it begins a stop that may end later. The
 * tests read the running state straight after show() but wait for the stopped state with the event
 * loop turning. Requests whose callback is held open run on a second thread, so the test thread
 * can go on processing events. Later tests cover the organizer links, a port that is already
 * taken, and a stop command sent with nothing but the link on screen.
 */
#include "Sayline/Server/LocalServerSubView.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <future>
#include <nlohmann/json.hpp>

#include "Sayline/Server/Smart26View.h"
#include "support/LocalServerHarness.h"
#include "support/LoopbackServer.h"

namespace sayline {
namespace {

using State = LocalServer::State;

// Adds the panel under test to the harness. The server, key, settings and request helpers that the
// tests use come from the base class.
class LocalServerSubViewTest : public LocalServerHarness {
 protected:
  // Turns the event loop until the server reaches the state, and returns false after 15 seconds. A
  // plain sleep would not do, because events queued for this thread would stay undelivered.
  bool waitForState(State state) {
    return QTest::qWaitFor([&] { return server.state() == state; }, 15000);
  }
  // Held by pointer so that a test can destroy the panel early with reset(). As a member of the
  // derived fixture it is destroyed before the members of the base, so it does not outlive a
  // server held there.
  std::unique_ptr<LocalServerSubView> panel = std::make_unique<LocalServerSubView>(server);
};

TEST_F(LocalServerSubViewTest, ServesWhileShownAndStopsWhenHidden) {
  // The spy has to exist before show(), because the signal is expected to have been counted by the
  // time show() returns. Nothing turns the event loop between the two.
  QSignalSpy urlSpy(panel.get(), &LocalServerSubView::localUrlChanged);
  EXPECT_EQ(server.state(), State::stopped);
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  ASSERT_EQ(urlSpy.count(), 1);
  EXPECT_EQ(urlSpy[0][0].toString(), "192.0.2.10");
  EXPECT_EQ(panel->localUrl(), "192.0.2.10");
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);

  // The stop may end after hide() has returned, so the state is awaited here instead of being read
  // at once.
  panel->hide();
  EXPECT_TRUE(waitForState(State::stopped));

  // Shown again: a fresh server with the plain values of that moment.
  auto settings = loopbackSettings();
  // Changed while the server is stopped. The new name can only show up in the reply if the second
  // start takes up the current settings.
  settings.roomName = "Annex";
  server.setSettings(settings);
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  EXPECT_EQ(nlohmann::json::parse(get("/stream/LiteGetStream").body)["roomName"], "Annex");
}

TEST_F(LocalServerSubViewTest, ShownAgainDuringAGracefulStopServesOnceTheStopHasEnded) {
  // Holds the completion of the /start command. Until it is called the request has no reply, which
  // lets the test decide how long the graceful stop lasts.
  LocalServer::Completion pending;
  // The first of the five callbacks is the one /start reaches. It only stores the completion, so
  // the command stays unanswered.
  server.setCallbacks({[&](LocalServer::Completion done) { pending = std::move(done); }, {}, {}, {}, {}});
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  // Port and headers are copied into locals, and the lambda captures them by value, so the client
  // thread does not touch the fixture.
  const auto port = server.port();
  const Headers headers = withKey();
  // A reply still being worked on keeps the stop waiting.
  auto command = std::async(std::launch::async, [=] { return getOnce(port, "/start", headers); });
  // The completion becomes non-empty once the command has reached the callback. Hiding the panel
  // before that could stop the server with no request in progress, and the stopping state would
  // not be certain.
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(pending); }, 10000));

  panel->hide();
  EXPECT_EQ(server.state(), State::stopping);
  // Showing the panel during the stop must neither cancel the stop nor start at once: the state
  // stays stopping until the held reply is released below.
  panel->show();
  EXPECT_EQ(server.state(), State::stopping);
  pending();
  // Polls with a zero timeout so that the event loop keeps turning while the client thread
  // finishes. Calling command.get() straight away would block this thread.
  ASSERT_TRUE(QTest::qWaitFor([&] { return command.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  // The request caught by the stop still receives its full reply, so the stop is graceful and does
  // not cut the connection.
  EXPECT_EQ(command.get().body, "start");
  ASSERT_TRUE(waitForState(State::running));
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);
}

// The last call decides. The show() in the middle asks for a restart after the stop, and the final
// hide() has to withdraw that request before the completion is released.
TEST_F(LocalServerSubViewTest, HiddenAgainBeforeTheStopEndedStaysStopped) {
  LocalServer::Completion pending;
  server.setCallbacks({[&](LocalServer::Completion done) { pending = std::move(done); }, {}, {}, {}, {}});
  panel->show();
  const auto port = server.port();
  const Headers headers = withKey();
  auto command = std::async(std::launch::async, [=] { return getOnce(port, "/start", headers); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(pending); }, 10000));
  panel->hide();
  panel->show();
  panel->hide();
  pending();
  ASSERT_TRUE(QTest::qWaitFor([&] { return command.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_TRUE(waitForState(State::stopped));
  // A restart left over from the middle show() could come just after the stop has ended. The extra
  // 100 ms of event processing gives it time to appear before the state is read again.
  QTest::qWait(100);
  EXPECT_EQ(server.state(), State::stopped);
}

TEST_F(LocalServerSubViewTest, PanelThatGoesAwayStopsItsServer) {
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  // Destroys the panel while it is still shown, with no hide() from the test. The server lives on
  // in the fixture, so its state can still be read afterwards.
  panel.reset();
  EXPECT_TRUE(waitForState(State::stopped));
}

TEST_F(LocalServerSubViewTest, InformWritesTheRoleBackToTheScreen) {
  // A request from outside changes what the screen shows: the /inform request must make the panel
  // emit its role signal exactly once.
  QSignalSpy roleSpy(panel.get(), &LocalServerSubView::deviceRoleChanged);
  panel->show();
  get("/inform");
  ASSERT_EQ(roleSpy.count(), 1);
  EXPECT_EQ(roleSpy[0][0].toString(), "Primary Device");
}

TEST_F(LocalServerSubViewTest, HostsTheAssistantCentredBelowTheLinks) {
  auto* assistant = panel->assistantPanel();
  ASSERT_NE(assistant, nullptr);
  EXPECT_EQ(assistant->parentWidget(), panel.get());
  panel->resize(400, 300);
  panel->show();
  // Gives the layout a short time to place the children after the resize and the show. Before that
  // the geometry may not be final.
  QTest::qWait(20);
  const QPoint centre = assistant->geometry().center();
  // The panel is 400 wide, so its middle is at x = 200. The tolerance of 2 pixels absorbs rounding
  // in the layout.
  EXPECT_NEAR(centre.x(), 200, 2);
  const auto* links = panel->findChild<QLabel*>(QStringLiteral("organizerAssistantLink"));
  ASSERT_NE(links, nullptr);
  // The label's top left corner is mapped into the panel's coordinates, since the label may sit
  // inside another widget. Both values are then measured from the same origin.
  EXPECT_GT(assistant->geometry().top(), links->mapTo(panel.get(), QPoint(0, 0)).y());
}

// The panel answers the assistant page itself: without an on-device model
// the browser reads why, instead of an empty answer.
TEST_F(LocalServerSubViewTest, AnswersTheAssistantRoutesWithTheModelsAvailability) {
  LocalServerBindings bindings;
  bindings.transcript = "Hello everyone";
  server.setBindings(bindings);
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  // The prompt is answered at once with a holding text. The outcome is fetched separately from
  // /promptResult, where isLoading tells whether work is still going on.
  const auto asked = get("/prompt?prompt=Summarise", withKey());
  ASSERT_EQ(asked.status, 200u);
  EXPECT_EQ(nlohmann::json::parse(asked.body)["outputResult"], "Thinking...");
  const auto result = nlohmann::json::parse(get("/promptResult", withKey()).body);
  EXPECT_EQ(result["outputResult"], "Your transcription device is not eligible for this feature.");
  EXPECT_EQ(result["isLoading"], false);
}

TEST_F(LocalServerSubViewTest, ShowsOrganizerLinksOnlyWhileServing) {
  const auto* control = panel->findChild<QLabel*>(QStringLiteral("organizerControlLink"));
  const auto* assistant = panel->findChild<QLabel*>(QStringLiteral("organizerAssistantLink"));
  ASSERT_NE(control, nullptr);
  ASSERT_NE(assistant, nullptr);
  // The panel is not shown yet, so isVisible() would be false whatever the label's own state.
  // isVisibleTo() asks whether the label would appear if the panel were shown.
  EXPECT_FALSE(control->isVisibleTo(panel.get()));

  panel->show();
  ASSERT_EQ(server.state(), State::running);
  // The port is read from the running server, so the expected links follow whichever port it
  // listens on.
  const QString base = QStringLiteral("http://192.0.2.10:%1/").arg(server.port());
  // The key stands in the URL fragment, which a browser keeps to itself and does not send with the
  // page request.
  const QString fragment = QStringLiteral("#key=") + QString::fromStdString(key.text());
  EXPECT_TRUE(control->isVisible());
  EXPECT_EQ(panel->controlLink(), base + "control.html" + fragment);
  EXPECT_EQ(panel->assistantLink(), base + "smart.html" + fragment);
  // Shown whole: a long address wraps after its "/", "#" and "=" instead of being cut.
  const auto shown = [](const QLabel* link) { return QString(link->text()).remove(QChar(0x200B)); };
  EXPECT_EQ(shown(control), panel->controlLink());
  EXPECT_EQ(shown(assistant), panel->assistantLink());
  EXPECT_TRUE(control->wordWrap());
  // Checks the exact break points: a zero-width space follows the "#" and the "=", so a narrow
  // label can wrap there without any visible change to the address.
  EXPECT_TRUE(control->text().contains(QStringLiteral("control.html#\u200Bkey=\u200B")));
  const auto* warning = panel->findChild<QLabel*>(QStringLiteral("organizerWarning"));
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->isVisible());

  // Each copy confirms itself for a moment, as the screens' other copy buttons do.
  const auto* copied = panel->findChild<QLabel*>(QStringLiteral("organizerLinkCopied"));
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->isVisible());
  // The order matters to the clipboard check after the loop: the assistant button is clicked last,
  // so its link is the one left there.
  for (const char* button : {"organizerControlLinkCopy", "organizerAssistantLinkCopy"}) {
    panel->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    EXPECT_TRUE(copied->isVisible()) << button;
    EXPECT_EQ(copied->text(), "Link Copied Successfully");
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), panel->assistantLink());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !copied->isVisible(); }, 3000)) << "gone after a moment";
  // Clicking the first button again shows that a copy replaces the clipboard's content and that
  // each button copies its own link.
  panel->findChild<QPushButton*>(QStringLiteral("organizerControlLinkCopy"))->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), panel->controlLink());

  // A screen's tips show them too, below its own text, selectable.
  QMessageBox tips(QMessageBox::NoIcon, "Tips", "Local webpage url: 192.0.2.10:8080/index.html");
  panel->addOrganizerLinks(tips);
  // The box keeps its own text, followed by a blank line, the warning, the control link and the
  // assistant link, each on its own line.
  EXPECT_EQ(tips.text(), "Local webpage url: 192.0.2.10:8080/index.html\n\n" + warning->text() + "\n" +
                             panel->controlLink() + "\n" + panel->assistantLink());
  EXPECT_TRUE(tips.textInteractionFlags() & Qt::TextSelectableByMouse);

  panel->hide();
  ASSERT_TRUE(waitForState(State::stopped));
  // Once stopped there is no address to offer: the link is empty and addOrganizerLinks() leaves
  // the box's text as it was, without a blank line or the warning.
  EXPECT_EQ(panel->controlLink(), "");
  QMessageBox later(QMessageBox::NoIcon, "Tips", "Connect to a router");
  panel->addOrganizerLinks(later);
  EXPECT_EQ(later.text(), "Connect to a router");
}

// Who holds the port this panel's server is to listen on, and what the panel
// says about it.
struct PortHolderCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  bool thisAppsOtherWindow;  // else another program
  // The full expected text, with %1 where the port number goes.
  const char* notice;
};

class PortHolder : public LocalServerSubViewTest, public ::testing::WithParamInterface<PortHolderCase> {};

// Occupies a port first, then points the panel's server at the same one. Both cases must end in
// the failed state, and only the wording and portHeldByThisApp() tell them apart.
TEST_P(PortHolder, APortThatIsTakenIsSaidOnScreenInPlainWordsNamingItsHolder) {
  const auto* problem = panel->findChild<QLabel*>(QStringLiteral("localServerProblem"));
  ASSERT_NE(problem, nullptr);
  std::unique_ptr<platform::http::HttpServer> program;
  // The stream screen of the app's first window: a server and panel of its own in this process.
  std::unique_ptr<LocalServer> firstWindowServer;
  // Declared after its server so that it is destroyed first if an assertion ends the test early.
  // The panel was built on a reference to that server.
  std::unique_ptr<LocalServerSubView> firstWindowPanel;
  std::uint16_t port = 0;
  if (GetParam().thisAppsOtherWindow) {
    firstWindowServer = std::make_unique<LocalServer>(key, notifier);
    firstWindowServer->setSettings(loopbackSettings());
    firstWindowServer->setAddressLookup([] { return std::optional<std::string>("192.0.2.10"); });
    firstWindowServer->setPrinter(output.printer());
    firstWindowPanel = std::make_unique<LocalServerSubView>(*firstWindowServer);
    firstWindowPanel->show();
    ASSERT_EQ(firstWindowServer->state(), State::running);
    port = firstWindowServer->port();
  } else {
    program = std::make_unique<platform::http::HttpServer>(loopbackOptions(), platform::http::HttpRouter{});
    program->start();
    port = program->port();
  }
  auto settings = loopbackSettings();
  // Uses the port the holder really listens on, read back after it started, so the clash is
  // certain and no fixed port number is needed.
  settings.port = port;
  server.setSettings(settings);

  panel->show();
  ASSERT_EQ(server.state(), State::failed);
  EXPECT_EQ(server.portHeldByThisApp(), GetParam().thisAppsOtherWindow);
  EXPECT_TRUE(problem->isVisible());
  EXPECT_EQ(problem->text(), QString::fromUtf8(GetParam().notice).arg(port));

  // Once the port is free, opening the screen again serves and the notice goes.
  program.reset();
  // The panel goes before the server it refers to.
  firstWindowPanel.reset();
  firstWindowServer.reset();
  // The panel is still shown after the failed start, and show() on a visible widget does nothing.
  // It has to be hidden first for a new start to be tried.
  panel->hide();
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  EXPECT_FALSE(problem->isVisible());
  EXPECT_FALSE(server.portHeldByThisApp());
}

INSTANTIATE_TEST_SUITE_P(
    Holders, PortHolder,
    ::testing::Values(PortHolderCase{"AnotherProgram", false,
                                     "Captions are not shared on the local network: port %1 is used by another "
                                     "program. Close that program, then open this screen again."},
                      PortHolderCase{"ThisAppsOtherWindow", true,
                                     "Captions are not shared on the local network from this window: this app's "
                                     "other window already shares its captions on port %1. Leave the stream screen "
                                     "there, then open this screen again."}),
    [](const auto& info) { return std::string(info.param.name); });

// An organizer who has nothing but the link on screen can stop the stream:
// the control page reads the key from the fragment and sends it with the
// command, relative to the page's own address.
TEST_F(LocalServerSubViewTest, TheControlLinkOnScreenStopsTheStream) {
  int stops = 0;
  // The second callback receives the stop command. It calls done() at once so that the request can
  // be answered, and counts its calls so that a refused command can be told from an accepted one.
  server.setCallbacks({{}, [&](LocalServer::Completion done) {
                         ++stops;
                         done();
                       },
                       {}, {}, {}});
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  // As read on screen, without the zero-width spaces it may wrap at.
  const QUrl link(panel->findChild<QLabel*>(QStringLiteral("organizerControlLink"))->text().remove(QChar(0x200B)));
  ASSERT_TRUE(link.isValid());
  // This local hides the fixture's key on purpose of the scenario: the value sent below comes only
  // from the text on screen.
  const QString key = QUrlQuery(link.fragment()).queryItemValue(QStringLiteral("key"));
  // The test address is not this machine's; the port is the one to reach.
  const auto port = static_cast<std::uint16_t>(link.port());
  const std::string page = link.path().toStdString();
  // The page itself is served without a key. Only the command behind it asks for one.
  EXPECT_EQ(whileServing([=] { return getOnce(port, page, {}); }).status, 200u);

  // Resolving "stop" against a link that ends in /control.html replaces the last segment, which
  // gives /stop.
  const std::string command = link.resolved(QUrl(QStringLiteral("stop"))).path().toStdString();
  const auto refused = whileServing([=] { return getOnce(port, command, {}); });
  EXPECT_EQ(refused.status, 403u);
  // The refusal must come before the callback is reached, so a 403 alone would not be enough.
  EXPECT_EQ(stops, 0);
  const Headers headers{{"X-Sayline-Key", key.toStdString()}};
  const auto reply = whileServing([=] { return getOnce(port, command, headers); });
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace sayline
