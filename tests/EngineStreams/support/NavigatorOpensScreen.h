#pragma once
// The check both engine stream screens' navigation tests make: the navigator
// builds the screen of `destination` under the given parent, hands it the
// stream and its screen type's process-wide one-second beat, and the
// screen's Back button leaves.

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "Sayline/Shell/AppStreamNavigator.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"
#include "support/ScriptedEngine.h"

namespace enginestreams {

template <typename View>
void expectNavigatorOpensScreen(sayline::StreamDestination destination) {
  using namespace sayline;
  TempSettings settings;
  LanguageSetting language;
  Tips tips(settings.defaults);
  LineCapture output;
  StreamOutbox outbox(output.printer());
  AppStreamNavigator navigator(AppEnvironment{settings.defaults, language, tips, outbox, output.printer()});
  QWidget parent;
  StreamHandOver handOver{.destination = destination,
                          .streamName = QStringLiteral("Bright Harbor"),
                          .description = QStringLiteral("Keynote"),
                          .outputLanguageCode = QStringLiteral("de"),
                          .engine = std::make_shared<ScriptedEngine>()};
  bool left = false;
  QWidget* screen = navigator.makeStreamScreen(handOver, [&] { left = true; }, &parent);
  auto* view = qobject_cast<View*>(screen);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parentWidget(), &parent);
  EXPECT_EQ(view->titleLabel()->text(), "Bright Harbor");
  EXPECT_EQ(view->state().kestrun(), handOver.engine);
  EXPECT_EQ(view->state().description(), "Keynote");
  using State = std::remove_reference_t<decltype(view->state())>;
  EXPECT_EQ(view->secondTicker(), &State::secondTicker()) << "the app's one beat for this screen type";
  EXPECT_TRUE(State::secondTicker().isRunning());
  view->backButton()->click();
  EXPECT_TRUE(left);
  delete view;
}

}  // namespace enginestreams
