// The basic stream screen in a German session (run by CTest as
// StreamView.GermanDesktop, with LANGUAGE=de_DE:de): its recognizer hears US
// English whatever the desktop's language, so the speaker's language in the
// snapshot, the uploads and the translation rows is English.

#include <QThreadPool>
#include <nlohmann/json.hpp>

#include "Platform/Translation/TranslationService.h"
#include "Sayline/Language/SystemLanguage.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"
#include "Sayline/Common/TimerScheduler.h"
#include "Sayline/Translation/LanguageNames.h"
#include "Server/support/LoopbackServing.h"
#include "support/StreamViewFixture.h"

using namespace streamview_test;

namespace {

class StreamViewGermanDesktop : public StreamViewFixture {
 protected:
  sayline::QtNoticeSender sender;
  sayline::FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
  std::unique_ptr<sayline::LocalServer> server;
  platform::translation::TranslationService service;
  sayline::TimerScheduler scheduler;
  std::unique_ptr<sayline::StreamView> view;

  void TearDown() override {
    view.reset();
    if (server) server->stop();
    server.reset();
    StreamViewFixture::TearDown();
    QThreadPool::globalInstance()->waitForDone();
  }
};

TEST_F(StreamViewGermanDesktop, TheSpeakerIsEnglishInTheSnapshotTheUploadsAndTheTranslationRows) {
  if (!sayline::SystemLanguage::preferredLanguages().value(0).startsWith("de")) GTEST_SKIP() << "needs a German session";
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  settings.defaults.setValue("SecondLanguageCode", "es");
  settings.defaults.setValue("IsTranslation2Enabled", true);
  makeState();  // "OutputLanguage" := "fr" from the set-up
  server = std::make_unique<sayline::LocalServer>(sayline::ControlKey::generate(), notifier);
  ASSERT_TRUE(serveOnLoopback(*server, {}, output.printer(), [&] { sayline::attachLocalServer(*server, *state); }));
  view = std::make_unique<sayline::StreamView>(*state, nullptr);
  auto* row = new sayline::StreamViewTranslationRow(*state, service, scheduler, settings.defaults);
  view->setTranslationRow(row);
  view->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));

  const auto snapshot = nlohmann::json::parse(getWhileServing(server->port(), "/stream/LiteGetStream").body);
  EXPECT_EQ(snapshot["inputLanguage"], "en-US") << "the caption page names the original English";
  EXPECT_EQ(state->makeUploadRecord(true).inputLanguage, "en-US");

  // French has no pair from English here: said once, under its own row.
  // (Language names are in the desktop's language.)
  using sayline::displayName;
  const QString french = row->firstPackView()->unreachableNote()->text();
  EXPECT_TRUE(french.startsWith(displayName("fr") + " cannot be translated from " + displayName("en")))
      << french.toStdString();
  EXPECT_TRUE(french.contains("Installed: " + displayName("es") + ".")) << french.toStdString();
  EXPECT_FALSE(row->unreachableNote()->isVisible()) << row->unreachableNote()->text().toStdString();
  // The second language, Spanish, is served from English.
  ASSERT_TRUE(waitFor([&] { return row->secondPackView()->state().isTranslationInstalled(); }))
      << "English to Spanish, installed";
  ASSERT_TRUE(waitFor([&] { return row->pane(1).widget->isVisible(); }));
  hear("good morning");
  ASSERT_TRUE(waitFor([&] { return !state->targetText(2).isEmpty(); }, 15000));
  EXPECT_NE(state->targetText(2), "good morning");
}

}  // namespace
