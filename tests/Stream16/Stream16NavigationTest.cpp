/*
 * Checks that the navigator turns a hand-over for stream16View into a Stream16View that carries
 * the title, description and engine it was given, and that the back button runs the caller's
 * callback.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Sayline/Organizer/AppStreamNavigator.h"
#include "Sayline/Stream16/Stream16View.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"
#include "support/ScriptedEngine.h"

using namespace sayline;

namespace {

TEST(StreamNavigatorForTheStream16Screen, OpensTheStream16ScreenForItsDestinationWithTheHandedOverStream) {
  TempSettings settings;
  LanguageSetting language;
  Tips tips(settings.defaults);
  LineCapture output;
  AppStreamNavigator navigator(AppEnvironment{settings.defaults, language, tips, output.printer()});
  QWidget parent;
  StreamHandOver handOver{.destination = StreamDestination::stream16View,
                          .streamName = QStringLiteral("Bright Harbor"),
                          .description = QStringLiteral("Keynote"),
                          .outputLanguageCode = QStringLiteral("de"),
                          .engine = std::make_shared<enginestreams::ScriptedEngine>()};
  bool left = false;
  QWidget* screen = navigator.makeStreamScreen(handOver, [&] { left = true; }, &parent);
  auto* view = qobject_cast<Stream16View*>(screen);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parentWidget(), &parent);
  EXPECT_EQ(view->titleLabel()->text(), "Bright Harbor");
  // Compares shared pointers, so the screen has to hold the very engine handed over, not one of
  // its own.
  EXPECT_EQ(view->state().kestrun(), handOver.engine);
  EXPECT_EQ(view->state().description(), "Keynote");
  view->backButton()->click();
  EXPECT_TRUE(left);
  // Deleting the view takes it out of its parent's children, so `parent` does not delete it again.
  delete view;
}

}  // namespace
