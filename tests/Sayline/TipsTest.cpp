/*
 * Checks that the tip store shows nothing until it is configured, refuses a second configuration,
 * and shares one tip between views. Views print through a LineCapture and read the same Tips
 * object, so closing one hides the other. A second Tips on the same settings stands for a later
 * run.
 */
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "Sayline/Tip17SubView.h"
#include "Sayline/Tips.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

TEST(Tips, ConfiguringTwiceFails) {
  TempSettings settings;
  Tips tips(settings.defaults);
  EXPECT_FALSE(tips.shouldDisplay(QStringLiteral("CustomizableTip")));
  tips.configure(Tips::DisplayFrequency::immediate);
  EXPECT_TRUE(tips.shouldDisplay(QStringLiteral("CustomizableTip")));
  EXPECT_THROW(tips.configure(Tips::DisplayFrequency::immediate), Tips::ConfigurationError);
}

TEST(Tip17SubView, TwoViewsShareOneTipAndADismissalHidesBoth) {
  TempSettings settings;
  Tips tips(settings.defaults);
  tips.configure(Tips::DisplayFrequency::immediate);
  LineCapture output;
  // Declared after tips and output, so the window and the views its layout gives it are destroyed
  // before the objects they were built with.
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new Tip17SubView(QStringLiteral("Change App Language"), QStringLiteral("Use this"),
                                 QStringLiteral("globe"), tips, output.printer());
  auto* second = new Tip17SubView(QStringLiteral("Other"), QStringLiteral("Text"), QStringLiteral("mic"), tips,
                                  output.printer());
  layout->addWidget(first);
  layout->addWidget(second);
  window.show();
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(output.count("Tip Displayed"), 2);
  EXPECT_EQ(first->tip().titleText, "Change App Language");

  first->closeButton()->click();
  EXPECT_FALSE(first->isVisible());
  EXPECT_FALSE(second->isVisible());

  // The dismissal is remembered by the store.
  Tips later(settings.defaults);
  // This is a new object, so configuring it does not throw; the tip stays hidden because of the
  // stored dismissal alone.
  later.configure(Tips::DisplayFrequency::immediate);
  EXPECT_FALSE(later.shouldDisplay(QStringLiteral("CustomizableTip")));
}
