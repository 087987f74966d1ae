/*
 * Presses and releases a shown card with simulated left clicks and checks that its one shared
 * style object animates the scale from 1.0 to 0.96 and back.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "Sayline/Common/ScaleButtonStyle.h"
#include "Sayline/Shell/RoleCardView.h"

using namespace sayline;

TEST(ScaleButtonStyle, PressShrinksToNinetySixPercentAndReleaseRestores) {
  RoleCardView card("An Event Organizer", "Host and manage streams", QStringLiteral("mic.fill"), true);
  card.resize(440, 94);
  card.show();
  ScaleButtonStyle* style = ScaleButtonStyle::of(&card);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(ScaleButtonStyle::apply(&card), style) << "one style per button";
  EXPECT_DOUBLE_EQ(style->scale(), 1.0);

  QTest::mousePress(&card, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(style->targetScale(), 0.96);
  EXPECT_EQ(style->animation().duration(), 200);
  EXPECT_EQ(style->animation().easingCurve().type(), QEasingCurve::InOutQuad);
  // One spy serves both halves: wait() returns true only when a signal arrives during the call, so
  // the press's finish cannot satisfy the wait after the release.
  QSignalSpy finished(&style->animation(), &QAbstractAnimation::finished);
  ASSERT_TRUE(finished.wait(2000));
  EXPECT_DOUBLE_EQ(style->scale(), 0.96);

  QTest::mouseRelease(&card, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(style->targetScale(), 1.0);
  ASSERT_TRUE(finished.wait(2000));
  EXPECT_DOUBLE_EQ(style->scale(), 1.0);
}
