// "Check Connection" of each screen that offers fail-over, opened as the app
// opens it (AppStreamNavigator): the backup runs the same app, so its
// caption page is asked for on the port this app's server listens on
// ("LocalServerPort"), the port the caption pages fail over on too.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Server/FailoverSettingsCard.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Shell/AppStreamNavigator.h"
#include "common/LoopbackHttpServer.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"
#include "support/ScriptedEngine.h"

namespace {

using namespace sayline;

struct FailoverScreenCase {
  const char* name;
  StreamDestination destination;
};

class FailoverCheckPort : public ::testing::TestWithParam<FailoverScreenCase> {};

TEST_P(FailoverCheckPort, AsksTheBackupOnThePortThisAppsServerListensOn) {
  // The backup's caption page on a loopback address of its own, on a port
  // that is not the default one.
  LoopbackHttpServer backup(LoopbackHttpServer::Response{.status = 200, .body = "<html/>"}, "127.0.0.51");
  ASSERT_NE(backup.port(), LocalServerSettings::defaultPort);
  TempSettings settings;
  settings.defaults.setValue(QString::fromLatin1(LocalServerSettings::portSettingsKey), backup.port());
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  settings.defaults.setValue("BackupIPAddress", "127.0.0.51");
  LanguageSetting language;
  Tips tips(settings.defaults);
  LineCapture output;
  StreamOutbox outbox(output.printer());
  AppStreamNavigator navigator(AppEnvironment{settings.defaults, language, tips, outbox, output.printer()});
  QWidget parent;  // not shown: this app's own server stays off that port
  const StreamHandOver handOver{.destination = GetParam().destination,
                                .streamName = QStringLiteral("Bright Harbor"),
                                .description = QStringLiteral("Keynote"),
                                .outputLanguageCode = QStringLiteral("es"),
                                .engine = std::make_shared<enginestreams::ScriptedEngine>()};
  QWidget* screen = navigator.makeStreamScreen(handOver, {}, &parent);
  ASSERT_NE(screen, nullptr);
  auto* card = screen->findChild<FailoverSettingsCard*>();
  ASSERT_NE(card, nullptr);

  card->checkConnectionButton()->click();
  EXPECT_EQ(card->connectionMark(), "progress");
  ASSERT_TRUE(QTest::qWaitFor([&] { return card->connectionMark() != "progress"; }, 8000));
  EXPECT_EQ(card->connectionMark(), "checkmark.circle.fill");
  EXPECT_EQ(backup.targets(), std::vector<std::string>{"/index.html"});
}

INSTANTIATE_TEST_SUITE_P(Screens, FailoverCheckPort,
                         ::testing::Values(FailoverScreenCase{"Engine", StreamDestination::stream16View},
                                           FailoverScreenCase{"Rapid", StreamDestination::stream26View}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
