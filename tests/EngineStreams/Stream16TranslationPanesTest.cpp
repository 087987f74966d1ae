// The Stream16 screen's language-pack views and live translators over real
// Apertium: the first translator writes the screen's first translation, the
// fifth-language group needs all four packs, and browser mode removes the
// translators but keeps what they wrote.

#include <gtest/gtest.h>

#include <QTest>
#include <nlohmann/json.hpp>

#include "Sayline/Server/LocalServer.h"
#include "Sayline/Translation/LiveTranslatorView.h"
#include "Server/support/LoopbackServing.h"
#include "support/ScriptedEngine.h"
#include "support/Stream16ViewFixture.h"

using namespace sayline;
using enginestreams::words;

namespace stream16 {
namespace {

class Stream16Translators : public Stream16ViewFixture {
 public:
  Stream16Translators() {
    settings.defaults.setValue("SelectedInputLanguage", "english");
    settings.defaults.setValue("SelectedOutputLanguage", "spanish");
    settings.defaults.setValue("IsFastTranslationEnabled", true);
  }

  // Lets the translators' debounce and window timers run (the hand-driven clock).
  bool waitWithClock(const std::function<bool()>& done, int milliseconds = 30000) {
    return waitFor([&] {
      elapsed += std::chrono::milliseconds(100);
      clock.advanceTo(elapsed);
      return done();
    }, milliseconds);
  }
  std::chrono::milliseconds elapsed{0};
};

TEST_F(Stream16Translators, TheFirstTranslatorTranslatesTheServedTranscriptAndKeepsRunningWhileStreaming) {
  auto& screen = makeView();
  screen.show();
  ASSERT_TRUE(waitWithClock([&] { return screen.livePane(1) != nullptr; }))
      << "the first translator comes once its pack is found installed";
  EXPECT_EQ(screen.livePane(1)->translator().target(), "es");
  engine->script({words({"hello", "friends", "good"}), words({"hello", "friends", "good", "morning"})});
  startViewStream();
  EXPECT_TRUE(screen.routingCard()->isHidden());
  EXPECT_NE(screen.livePane(1), nullptr) << "hiding the routing card never removes a translator";
  hearOnScreen(" hello friends good");
  engine->feed(17600);
  ASSERT_TRUE(waitFor([&] { return !viewState().iOS18confirmedText().isEmpty(); }));
  ASSERT_TRUE(waitWithClock([&] { return !viewState().targetText(1).isEmpty(); }));
  EXPECT_EQ(viewState().targetText(1).trimmed().toLower(), "hola") << "Apertium's answer for \" hello\"";
  EXPECT_EQ(screen.livePane(2), nullptr) << "one language only";
}

TEST_F(Stream16Translators, SwappingTurnsTheLiveTranslatorAround) {
  auto& screen = makeView();
  screen.show();
  ASSERT_TRUE(waitWithClock([&] { return screen.livePane(1) != nullptr; }));
  screen.swapButton()->click();
  ASSERT_TRUE(waitWithClock([&] { return screen.livePane(1) != nullptr; }));
  EXPECT_EQ(screen.livePane(1)->translator().source(), "es");
  EXPECT_EQ(screen.livePane(1)->translator().target(), "en");
}

TEST_F(Stream16Translators, TheFifthLanguageGroupNeedsAllFourPacksAndStaysWhenTheCountIsLowered) {
  settings.defaults.setValue("NumberOfLanguages", 4);
  for (const char* key : {"SecondLanguageCode", "ThirdLanguageCode", "FourthLanguageCode"})
    settings.defaults.setValue(key, "es");
  settings.defaults.setValue("IsTranslation3Enabled", true);
  auto& screen = makeView();
  screen.show();
  ASSERT_TRUE(waitWithClock([&] { return screen.fifthLanguageGroup()->isVisible(); }))
      << "shown once all four packs are found installed";
  EXPECT_NE(screen.livePane(3), nullptr) << "switched on and installed";
  EXPECT_EQ(screen.livePane(2), nullptr) << "installed but switched off";
  EXPECT_FALSE(screen.fifthLanguagePicker()->isVisible());
  screen.fifthTranslationSwitch()->click();
  EXPECT_TRUE(settings.defaults.value("IsTranslation5Enabled").toBool());
  ASSERT_TRUE(screen.fifthLanguagePicker()->isVisible());
  screen.fifthLanguagePicker()->setCurrentIndex(screen.fifthLanguagePicker()->findText("French"));
  EXPECT_EQ(viewState().outputLanguage5(), "french") << "the shown French stores french";

  screen.minusButton()->click();
  screen.minusButton()->click();
  EXPECT_EQ(screen.livePane(3), nullptr);
  EXPECT_EQ(screen.packView(3), nullptr);
  EXPECT_TRUE(screen.fifthLanguageGroup()->isVisible()) << "the count is not consulted for the group";

  viewState().setTargetText(1, QStringLiteral("hola"));
  settings.defaults.setValue("UsingChrome", true);
  EXPECT_EQ(screen.livePane(1), nullptr) << "browser mode: no translators";
  EXPECT_FALSE(screen.fifthLanguageGroup()->isVisible());
  EXPECT_EQ(viewState().targetText(1), "hola") << "the last translation stays";
}

// The caption pages offer each language the snapshot names: only those a
// pane translates into, or that have a translation. French, handed over from
// the set-up, has no pack from English here; Spanish has one. In browser mode
// the translator page translates into every stored language, and reads them
// from the snapshot.
TEST_F(Stream16Translators, TheSnapshotNamesOnlyTheLanguagesAPaneTranslatesInto) {
  enginestreams::translateIntoFrenchAndSpanish(settings.defaults);
  auto& screen = makeView();
  screen.show();
  ASSERT_TRUE(waitWithClock([&] { return screen.livePane(2) != nullptr; })) << "the Spanish pane";
  ASSERT_TRUE(waitFor([&] { return screen.server().state() == LocalServer::State::running; }));
  ASSERT_EQ(settings.defaults.stringValue("OutputLanguage", {}), "fr");
  EXPECT_EQ(screen.livePane(1), nullptr) << "nothing translates into French";
  const auto snapshot = [&] {
    return nlohmann::json::parse(getWhileServing(screen.server().port(), "/stream/LiteGetStream").body);
  };
  EXPECT_EQ(snapshot()["outputLanguage"], "");
  EXPECT_EQ(snapshot()["outputLanguage2"], "es");
  EXPECT_EQ(snapshot()["outputLanguage3"], "");

  settings.defaults.setValue("UsingChrome", true);
  EXPECT_EQ(snapshot()["outputLanguage"], "fr");
  EXPECT_EQ(snapshot()["outputLanguage2"], "es");
}

}  // namespace
}  // namespace stream16
