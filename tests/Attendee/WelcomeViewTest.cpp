/*
 * Checks the welcome page by collecting its labels and telling pictures from text.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "Sayline/Attendee/WelcomeView.h"

TEST(WelcomeView, ShowsTheTitleTheIntroAndThreeFunctions) {
  sayline::WelcomeView view;
  QStringList texts;
  int symbols = 0;
  // In a QLabel a pixmap replaces the text, so a label counts as a symbol or as text, not both.
  // The indexes below rely on the order in which findChildren returns the labels.
  for (QLabel* label : view.findChildren<QLabel*>()) {
    if (!label->pixmap().isNull()) ++symbols;
    if (!label->text().isEmpty()) texts << label->text();
  }
  EXPECT_EQ(symbols, 3);
  ASSERT_EQ(texts.size(), 5);
  EXPECT_EQ(texts[0], "Welcome to Velmora's Conference Live Captioning App");
  EXPECT_EQ(texts[1], "This app has 3 main functions:");
  EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Conference - ")));
  EXPECT_TRUE(texts[3].startsWith(QStringLiteral("Speech - ")));
  EXPECT_TRUE(texts[4].startsWith(QStringLiteral("Text - ")));
}
