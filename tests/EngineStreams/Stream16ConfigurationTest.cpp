// The Stream16 screen's "Translation Routing" and "Stream Configuration"
// cards: browser mode and the translator page, questions, fail-over with
// "Check Connection" against real loopback servers, and the advanced
// settings.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTcpServer>
#include <QTest>

#include "Sayline/Cloud/StreamPageAddress.h"
#include "common/LoopbackHttpServer.h"
#include "support/Stream16ViewFixture.h"

using namespace sayline;

namespace stream16 {
namespace {

// The tests below share one pattern. They write settings.defaults and the fixture's knobs, make
// the screen, act on its widgets, then read the result from the store, from viewState() or from
// the widgets. backupPort and connectionTimeout are set before the screen is made in each test
// that uses them, while many settings are also changed under a live screen to show that it follows
// the store.
class Stream16Configuration : public Stream16ViewFixture {
 public:
  // The click on the small QR button counts as one opening of the code, which matters to the tests
  // that open it repeatedly to reach the advanced settings. Tests that need neither the cards nor
  // that count call makeView() directly.
  Stream16View& openConfiguration(QString streamName = QStringLiteral("Main Hall")) {
    auto& screen = makeView(std::move(streamName));
    screen.smallQRButton()->click();
    return screen;
  }
};

// --- The backup address ---

TEST_F(Stream16Configuration, ThePagesGetTheBackupAddressOnlyWhenItIsAPlainAddressOrHostName) {
  // The screen exists before the first write, so each case checks that a changed address reaches
  // the server bindings of a live view, not just those of a new one.
  auto& screen = makeView();
  // A value with anything beyond an address or host name is dropped whole, not trimmed. The fourth
  // case, a host followed by a path and a query, gives an empty string rather than the host alone.
  const std::pair<const char*, const char*> cases[] = {{"10.0.0.5", "10.0.0.5"},
                                                       {"backup-mac.local", "backup-mac.local"},
                                                       {"10.0.0.5\"><script>x()</script>", ""},
                                                       {"evil.example/x?y", ""},
                                                       {"", ""}};
  for (const auto& [typed, served] : cases) {
    settings.defaults.setValue("BackupIPAddress", QString::fromLatin1(typed));
    EXPECT_EQ(viewState().serverBindings().backupIPAddress, served) << typed;
    EXPECT_EQ(settings.defaults.value("BackupIPAddress").toString(), typed) << "the typed text stays stored";
  }
  (void)screen;
}

// --- Check Connection ---

struct CheckCase {
  // Becomes the last part of the test's name through the generator below, so it must be unique
  // within the suite and hold only letters, digits and underscores.
  const char* name;
  std::optional<int> status;  // none: nothing answers
  bool succeeds;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class Stream16ConnectionCheck : public Stream16Configuration, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Stream16ConnectionCheck, AsksTheBackupsCaptionPageOnceAndMarksTheOutcome) {
  const CheckCase& c = GetParam();
  // Declared outside the branch so that the server lives through the check and its requests can be
  // counted afterwards. It stays null in the case without a status, which skips that count.
  std::unique_ptr<LoopbackHttpServer> server;
  if (c.status) {
    server = std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Response{.status = *c.status});
    backupPort = server->port();
  } else {
    backupPort = LoopbackHttpServer::closedPort();
  }
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  settings.defaults.setValue("BackupIPAddress", "127.0.0.1");
  auto& screen = openConfiguration();
  EXPECT_EQ(screen.connectionMark(), "xmark") << "not checked yet: a gray cross";
  EXPECT_TRUE(screen.connectionFailureText()->isHidden());
  // No wait stands between this click and the next three expectations, so the click's own handler
  // must set the progress mark, disable the button and keep the failure text hidden.
  screen.checkConnectionButton()->click();
  EXPECT_EQ(screen.connectionMark(), "progress");
  EXPECT_FALSE(screen.checkConnectionButton()->isEnabled()) << "one check at a time";
  EXPECT_TRUE(screen.connectionFailureText()->isHidden()) << "no failure text while checking";
  ASSERT_TRUE(waitFor([&] { return !viewState().isCheckingConnection(); }, 8000));
  // Two crosses must be kept apart: "xmark" means that there is no result yet, "xmark.circle.fill"
  // that a check has failed.
  EXPECT_EQ(screen.connectionMark(), c.succeeds ? "checkmark.circle.fill" : "xmark.circle.fill");
  EXPECT_EQ(screen.connectionFailureText()->isHidden(), c.succeeds);
  EXPECT_TRUE(screen.checkConnectionButton()->isEnabled());
  if (server) {
    // The count also holds for the failing statuses: a 404 or a 500 is not asked a second time.
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].method, "GET");
    EXPECT_EQ(server->requests()[0].target, "/index.html");
  }
}

// Success means 200 or 204 here. A 301 counts as a failure although it is not an error status, and
// the case with nullopt fails without any status at all.
INSTANTIATE_TEST_SUITE_P(Answers, Stream16ConnectionCheck,
                         ::testing::Values(CheckCase{"NoContent", 204, true}, CheckCase{"Ok", 200, true},
                                           CheckCase{"NotFound", 404, false}, CheckCase{"Redirect", 301, false},
                                           CheckCase{"ServerError", 500, false},
                                           CheckCase{"NothingListening", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stream16Configuration, ACheckThatGetsNoAnswerInTimeFails) {
  // The connection itself succeeds, because the listening socket takes it, so neither a refusal
  // nor a status can end the check. Only the timeout can.
  QTcpServer silent;  // accepts, never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  backupPort = silent.serverPort();
  // Far below the 5000 ms wait further down, so a check that ignored this limit would show up as a
  // failed wait.
  connectionTimeout = std::chrono::milliseconds(300);
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  settings.defaults.setValue("BackupIPAddress", "127.0.0.1");
  auto& screen = openConfiguration();
  screen.checkConnectionButton()->click();
  ASSERT_TRUE(waitFor([&] { return !viewState().isCheckingConnection(); }, 5000));
  EXPECT_EQ(viewState().connectionSuccess(), std::optional<bool>(false));
  EXPECT_EQ(screen.connectionMark(), "xmark.circle.fill");
}

TEST_F(Stream16Configuration, ACheckAfterAFailureShowsNoResultUntilItEnds) {
  LoopbackHttpServer server(LoopbackHttpServer::Response{.status = 204});
  backupPort = server.port();
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  // The address is left unset, so the first check fails within the click and the result can be
  // asserted without waiting. That gives the second check an old failure to clear.
  auto& screen = openConfiguration();
  screen.checkConnectionButton()->click();  // no address yet
  ASSERT_EQ(viewState().connectionSuccess(), std::optional<bool>(false));
  QTest::keyClicks(screen.backupAddressField(), QStringLiteral("127.0.0.1"));
  screen.checkConnectionButton()->click();
  // connectionSuccess() has three states: nullopt for no result, false for failed and true for
  // succeeded. Going back to nullopt, rather than keeping false, is what hides the failure text
  // during the new check.
  EXPECT_EQ(viewState().connectionSuccess(), std::nullopt) << "the old failure is not shown during the new check";
  EXPECT_TRUE(screen.connectionFailureText()->isHidden());
  screen.checkConnectionButton()->click();  // disabled: no second request
  ASSERT_TRUE(waitFor([&] { return !viewState().isCheckingConnection(); }));
  EXPECT_EQ(viewState().connectionSuccess(), std::optional<bool>(true));
  // One request for three clicks: the first had no address to ask and the third met a disabled
  // button.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Stream16Configuration, AnEmptyOrUnusableAddressFailsAtOnceAndSendsNothing) {
  // A server that would answer 204 is listening, so a failure below comes from the address being
  // refused and not from a dead port.
  LoopbackHttpServer server(LoopbackHttpServer::Response{.status = 204});
  backupPort = server.port();
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  auto& screen = openConfiguration();
  // Apart from the empty text, each value starts with a usable loopback address and then adds a
  // path, a fragment mark or a port of its own. The addition alone must make the check fail.
  for (const char* typed : {"", "127.0.0.1/x", "127.0.0.1#", "127.0.0.1:1"}) {
    // Select all and delete first, since keyClicks types into what is there and the previous
    // round's text would otherwise stay in front of the new one.
    QTest::keyClick(screen.backupAddressField(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(screen.backupAddressField(), Qt::Key_Delete);
    QTest::keyClicks(screen.backupAddressField(), QString::fromLatin1(typed));
    ASSERT_EQ(settings.defaults.value("BackupIPAddress").toString(), typed) << "typing stores the address";
    screen.checkConnectionButton()->click();
    EXPECT_FALSE(viewState().isCheckingConnection()) << typed;
    EXPECT_EQ(screen.connectionMark(), "xmark.circle.fill") << typed;
    EXPECT_FALSE(screen.connectionFailureText()->isHidden());
  }
  // Gives a request sent by mistake time to arrive. Without this pause the empty list would prove
  // little.
  QTest::qWait(100);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(Stream16Configuration, TheFailoverSettingsFollowTheirSwitchAndKeepTheirValuesAndResult) {
  settings.defaults.setValue("BackupIPAddress", "");
  auto& screen = openConfiguration();
  EXPECT_TRUE(screen.failoverSettings()->isHidden());
  screen.failoverSwitch()->click();
  EXPECT_TRUE(settings.defaults.value("IsBackupRedundancyEnabled").toBool());
  ASSERT_FALSE(screen.failoverSettings()->isHidden());
  screen.checkConnectionButton()->click();  // empty address: failed
  QTest::keyClicks(screen.notificationEmailField(), QStringLiteral("ops@example.org"));
  screen.maxRetriesStepper()->setValue(7);
  EXPECT_EQ(screen.maxRetriesLabel()->text(), "Max Retries: 7");
  // Switching off hides the settings but must not reset them: the address for notices, the 7
  // retries and the failed result are all still there when the switch goes on again.
  screen.failoverSwitch()->click();
  EXPECT_TRUE(screen.failoverSettings()->isHidden());
  EXPECT_EQ(settings.defaults.value("NotificationEmailAddress").toString(), "ops@example.org");
  EXPECT_EQ(settings.defaults.value("MaxRetriesBeforeFailover").toInt(), 7);
  EXPECT_EQ(viewState().connectionSuccess(), std::optional<bool>(false)) << "the last result stays";
  screen.failoverSwitch()->click();
  EXPECT_EQ(screen.notificationEmailField()->text(), "ops@example.org");
  EXPECT_EQ(screen.connectionMark(), "xmark.circle.fill");
}

TEST_F(Stream16Configuration, TheRetriesStepperStopsAtOneAndAtTen) {
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  auto& screen = openConfiguration();
  QSpinBox* stepper = screen.maxRetriesStepper();
  EXPECT_EQ(stepper->value(), 4) << "the stored default";
  // Twelve steps overshoot both ends: 4 + 12 would be 16 and stops at 10, then 10 - 12 would be -2
  // and stops at 1.
  for (int i = 0; i < 12; ++i) stepper->stepUp();
  EXPECT_EQ(settings.defaults.value("MaxRetriesBeforeFailover").toInt(), 10);
  for (int i = 0; i < 12; ++i) stepper->stepDown();
  EXPECT_EQ(settings.defaults.value("MaxRetriesBeforeFailover").toInt(), 1);
  EXPECT_EQ(screen.maxRetriesLabel()->text(), "Max Retries: 1");
}

TEST_F(Stream16Configuration, ChoosingThePrimaryRoleWhileIdleStartsTheStream) {
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  settings.defaults.setValue("DeviceRole", "Backup Device");
  auto& screen = openConfiguration();
  QRadioButton* primary = nullptr;
  // The button is found by its English label, so a changed label leaves the pointer null and the
  // assertion after the loop stops the test before it is used.
  for (auto* option : screen.roleButtons()->buttons())
    if (option->text() == "Primary Device") primary = static_cast<QRadioButton*>(option);
  ASSERT_NE(primary, nullptr);
  EXPECT_FALSE(primary->isChecked());
  primary->click();
  EXPECT_EQ(settings.defaults.value("DeviceRole").toString(), "Primary Device");
  EXPECT_TRUE(waitFor([&] { return viewState().isRecording(); })) << "the fail-over start";
}

// --- Questions ---

TEST_F(Stream16Configuration, TheQuestionsLinkNeedsAUserIdAndOpensAnEncodedAddressThatIsNeverShown) {
  settings.defaults.setValue(StreamPageAddress::webRootKey, "https://streams.example/");
  settings.defaults.setValue("IsQuestionsEnabled", true);
  // The name carries "&" and "=", which would add a parameter to the address if they were not
  // encoded.
  auto& screen = openConfiguration(QStringLiteral("Hall A&admin=1"));
  // isVisibleTo is needed because the screen is never shown here: isVisible() would be false for
  // every child, whatever the settings say.
  EXPECT_FALSE(screen.questionsLink()->isVisibleTo(&screen)) << "no user id: no link and no prompt";
  EXPECT_FALSE(screen.questionPromptField()->isVisibleTo(&screen));
  settings.defaults.setValue("Uid", "u 42&x=#1");
  ASSERT_TRUE(screen.questionsLink()->isVisibleTo(&screen));
  EXPECT_TRUE(screen.questionPromptField()->isVisibleTo(&screen));
  screen.questionsLink()->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded),
            "https://streams.example/questions/?uid=u%2042%26x%3D%231&streamName=hall%20a%26admin%3D1");
  // Fully decoded, the query reads uid=u 42&x=#1&streamName=hall a&admin=1. One "&" separates the
  // two parameters and the other two belong to the values, where the encoded address has them as
  // %26.
  EXPECT_EQ(opened[0].query(QUrl::FullyDecoded).count('&'), 3) << "the values add no parameters";
  // Goes through every child widget, whatever its class. property("text") yields an empty string
  // for a widget that has no such property, so those pass without a special case.
  for (QWidget* shown : screen.findChildren<QWidget*>()) {
    for (const QString& text : {shown->toolTip(), shown->accessibleName(), shown->accessibleDescription(),
                                shown->property("text").toString()})
      EXPECT_FALSE(text.contains(QLatin1String("u 42"))) << "the user id is never on screen";
  }
  QTest::keyClicks(screen.questionPromptField(), QStringLiteral("Request a prayer"));
  EXPECT_EQ(settings.defaults.value("CustomQuestionPrompt").toString(), "Request a prayer");
  screen.questionsSwitch()->click();
  EXPECT_FALSE(settings.defaults.value("IsQuestionsEnabled").toBool());
  EXPECT_FALSE(screen.questionsLink()->isVisibleTo(&screen));
}

TEST_F(Stream16Configuration, TheSwitchesWriteTheirSettings) {
  auto& screen = openConfiguration();
  const std::pair<QCheckBox*, const char*> switches[] = {{screen.networkingSwitch(), "IsProximityEnabled"},
                                                         {screen.autoRestartSwitch(), "AutoRestartSwitch"},
                                                         {screen.questionsSwitch(), "IsQuestionsEnabled"}};
  // Each round tests both directions: the click must write true to the store, then false written
  // to the store must clear the box.
  for (const auto& [box, key] : switches) {
    box->click();
    EXPECT_TRUE(settings.defaults.value(key).toBool()) << key;
    settings.defaults.setValue(key, false);
    EXPECT_FALSE(box->isChecked()) << key << " follows the store";
  }
  for (int section = 0; section < 3; ++section) {
    screen.infoButton(section)->click();
    auto* alert = screen.findChild<QMessageBox*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QStringList({"Attendees Can Ask Questions", "Auto Restart", "Backup Redundancy"})
                                        .at(section));
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons()[0]->text(), "OK");
    alert->buttons()[0]->click();
    QTest::qWait(10);
    // findChild returns the first match, so an alert left over from this round would be taken for
    // the next section's. Deleting null is harmless if it has already gone.
    delete screen.findChild<QMessageBox*>();
  }
}

// --- Advanced settings ---

struct SliderCase {
  const char* name;
  double stored;
  const char* label;
};

class Stream16AdvancedSettings : public Stream16Configuration, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(Stream16AdvancedSettings, TheSlidersAreLabelledWithTheirStoredValues) {
  const SliderCase& c = GetParam();
  // The case's name also picks the setting and the label: names that start with "Buffer" use the
  // buffer setting, the others the VAD one. A new case must be named accordingly.
  const bool buffer = std::string(c.name).starts_with("Buffer");
  settings.defaults.setValue(buffer ? "MinNextBufferSecondsStream16" : "VadSleepMillisecondsStream16", c.stored);
  auto& screen = makeView();
  // Eleven openings, after which the advanced settings must be showing. The next test gets to the
  // same count with one opening in openConfiguration() and ten in its loop.
  for (int i = 0; i < 11; ++i) {
    screen.closeQRButton()->click();
    screen.smallQRButton()->click();
  }
  ASSERT_FALSE(screen.advancedSettings()->isHidden());
  EXPECT_EQ((buffer ? screen.bufferLabel() : screen.vadLabel())->text(), c.label);
}

INSTANTIATE_TEST_SUITE_P(Values, Stream16AdvancedSettings,
                         ::testing::Values(SliderCase{"BufferOneSecond", 1.0, "Min Audio Buffer: 1.00s"},
                                           SliderCase{"BufferQuarters", 5.25, "Min Audio Buffer: 5.25s"},
                                           SliderCase{"VadDefault", 100, "VAD Sleep: 100ms"},
                                           SliderCase{"VadLowest", 75, "VAD Sleep: 75ms"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stream16Configuration, SliderStepsAndVocabularyWriteTheSettingsTheLoopReads) {
  auto& screen = openConfiguration();
  for (int i = 0; i < 10; ++i) {
    screen.closeQRButton()->click();
    screen.smallQRButton()->click();
  }
  // Read back through viewState().settings() rather than from the slider, so the whole way from
  // the widget to the stored setting and its reader is covered. The top of the range must read
  // 5.25 s.
  screen.bufferSlider()->setValue(screen.bufferSlider()->maximum());
  EXPECT_DOUBLE_EQ(viewState().settings().minNextBufferSeconds(), 5.25);
  screen.bufferSlider()->setValue(1);
  EXPECT_DOUBLE_EQ(viewState().settings().minNextBufferSeconds(), 1.0);
  EXPECT_EQ(screen.bufferLabel()->text(), "Min Audio Buffer: 1.00s");
  screen.vadSlider()->setValue(screen.vadSlider()->minimum());
  EXPECT_DOUBLE_EQ(viewState().settings().vadSleepMilliseconds(), 75);
  screen.vadSlider()->setValue(screen.vadSlider()->maximum());
  EXPECT_DOUBLE_EQ(viewState().settings().vadSleepMilliseconds(), 400);
  QTest::keyClicks(screen.customVocabularyField(), QStringLiteral("Joren"));
  QTest::keyClicks(screen.removalVocabularyField(), QStringLiteral("darn"));
  EXPECT_EQ(viewState().settings().loopSettings().customVocabulary, "Joren");
  EXPECT_EQ(viewState().settings().loopSettings().removalVocabulary, "darn");
}

// --- Translation routing ---

TEST_F(Stream16Configuration, BrowserModeShowsOnlyTheTranslatorButtonAndNoTranslators) {
  settings.defaults.setValue("UsingChrome", true);
  settings.defaults.setValue("NumberOfLanguages", 3);
  auto& screen = makeView();
  EXPECT_FALSE(screen.chromeButton()->isHidden());
  // Three languages are set, yet no pack view exists in browser mode. They are absent, not merely
  // hidden, so callers must expect null.
  EXPECT_EQ(screen.firstPackView(), nullptr);
  EXPECT_EQ(screen.packView(2), nullptr);
  for (int pane = 1; pane <= 4; ++pane) EXPECT_EQ(screen.livePane(pane), nullptr);
  // The same live screen must now build its pack views, and only as many as there are languages:
  // number 3 exists, number 4 does not.
  settings.defaults.setValue("UsingChrome", false);
  EXPECT_TRUE(screen.chromeButton()->isHidden());
  EXPECT_NE(screen.firstPackView(), nullptr);
  EXPECT_NE(screen.packView(3), nullptr);
  EXPECT_EQ(screen.packView(4), nullptr);
  EXPECT_EQ(screen.livePane(1), nullptr) << "no translator until its pack is found installed";
}

TEST_F(Stream16Configuration, TheTranslatorPageOpensInAnInstalledBrowserWithTheAddressAsItsOneArgument) {
  settings.defaults.setValue("UsingChrome", true);
  installedBrowsers = {{"google-chrome", "/usr/bin/google-chrome"}, {"chromium", "/usr/bin/chromium"}};
  auto& screen = makeView();
  screen.show();
  // The port is 0 until the server runs, and the address checked below contains it, so clicking
  // earlier would test the wrong address.
  ASSERT_TRUE(waitFor([&] { return screen.server().port() != 0; }));
  screen.chromeButton()->click();
  ASSERT_EQ(browserStarts.size(), 1u);
  EXPECT_EQ(browserStarts[0].first, "/usr/bin/chromium") << "chromium first";
  ASSERT_EQ(browserStarts[0].second.size(), 1);
  const QString address = browserStarts[0].second[0];
  EXPECT_TRUE(address.startsWith(QStringLiteral("http://localhost:%1/translation.html#key=").arg(screen.server().port())))
      << address.toStdString();
  EXPECT_EQ(screen.chromeAlert(), nullptr);

  // The setting is changed on the same screen, so the browser must be chosen anew at each click.
  // The named one wins although chromium is still installed.
  settings.defaults.setValue(BrowserLauncher::settingsKey, "vivaldi");
  installedBrowsers["vivaldi"] = "/opt/vivaldi/vivaldi";
  screen.chromeButton()->click();
  ASSERT_EQ(browserStarts.size(), 2u);
  EXPECT_EQ(browserStarts[1].first, "/opt/vivaldi/vivaldi") << "the named browser";
}

TEST_F(Stream16Configuration, WithoutABrowserTheAlertNamesThisMachinesTranslatorPage) {
  settings.defaults.setValue("UsingChrome", true);
  settings.defaults.setValue(BrowserLauncher::settingsKey, "not-installed");
  auto& screen = makeView();
  // With both the host and the port still empty, the address shrinks to the scheme and a bare
  // colon.
  EXPECT_TRUE(screen.chromeAlertText().contains(QLatin1String("browser:  http://:")))
      << "no address yet: the scheme, then the port";
  screen.show();
  ASSERT_TRUE(waitFor([&] { return !screen.serverPanel()->localUrl().isEmpty(); }));
  screen.chromeButton()->click();
  EXPECT_TRUE(browserStarts.empty());
  ASSERT_NE(screen.chromeAlert(), nullptr);
  EXPECT_EQ(screen.chromeAlert()->windowTitle(), "Could not open Google Chrome");
  const QString text = screen.chromeAlert()->text();
  EXPECT_TRUE(text.startsWith("Download the latest version from https://")) << text.toStdString();
  // The alert shows this machine's network address, whereas the browser started by the button is
  // given localhost. Both use the server's port and the same page, and the check stops at "key="
  // without looking at the value.
  EXPECT_TRUE(text.contains(QStringLiteral(
      ". If you already have it installed, go to this URL in your Chrome browser:  http://192.168.1.20:%1/translation.html#key=")
                                .arg(screen.server().port())))
      << text.toStdString();
}

}  // namespace
}  // namespace stream16
