/*
 * Drives the Help window through its buttons and through showing and hiding it, with lambdas that
 * record which links it opens and what visibility it reports. Contacts go in as plain strings,
 * become URLs, and reach the opener only when they form a valid link. The last test renders the
 * window in each theme and measures the logo's pixels against the background.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QUrl>
#include <algorithm>

#include "Sayline/Shell/HelpView.h"
#include "Sayline/Shell/SaylineApp.h"
#include "common/qt/ScreenWalk.h"

using namespace sayline;

TEST(HelpView, EachButtonOpensExactlyItsOwnLink) {
  std::vector<QUrl> opened;
  HelpView view([](bool) {}, HelpContacts{"help@example.org", "+1-555-0123", "https://portal.example.org/chat"},
                [&](const QUrl& url) {
                  opened.push_back(url);
                  return true;
                });
  view.show();
  view.emailButton()->click();
  view.callButton()->click();
  view.portalButton()->click();
  // Stops here on a wrong count, since the lines below index three entries.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0].toString(), "mailto:help@example.org");
  EXPECT_EQ(opened[1].toString(), "tel:+1-555-0123");
  EXPECT_EQ(opened[2].toString(), "https://portal.example.org/chat");
  EXPECT_TRUE(view.isVisible()) << "the window stays as it is";
  EXPECT_EQ(view.emailButton()->text(), "Email");
  EXPECT_EQ(view.callButton()->text(), "Call Now");
  EXPECT_EQ(view.portalButton()->text(), "Customer Portal");
}

TEST(HelpView, AContactThatIsNotALinkDoesNothing) {
  int opened = 0;
  HelpView view([](bool) {}, HelpContacts{"", "not a number", "portal without scheme"}, [&](const QUrl&) {
    ++opened;
    return true;
  });
  view.portalButton()->click();
  view.callButton()->click();
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(HelpView::contactUrl(QStringLiteral("https://ex ample.org")).has_value());
  // A number alone stays a number (after "tel://" it would be read as a host address).
  EXPECT_EQ(HelpView::contactUrl(QStringLiteral("tel:+15550123"))->toString(), "tel:+15550123");
}

TEST(HelpView, ReportsWhetherItIsOnScreen) {
  std::vector<bool> reports;
  {
    HelpView view([&](bool open) { reports.push_back(open); });
    EXPECT_TRUE(reports.empty());
    view.show();
    view.hide();
    view.show();
  }
  // The view is still shown when its scope ends, so its destruction adds the last false; reports
  // is declared outside that scope because the callback writes to it then.
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true, false}));
}

// The logo's wordmark beside its picture reads on the Help window in every
// theme: the window follows the desktop's palette, dark ones too.
class HelpWordmark : public ::testing::TestWithParam<testsupport::Theme> {};

TEST_P(HelpWordmark, ReadsOnTheWindow) {
  testsupport::ThemeScope themed(GetParam());
  HelpView view([](bool) {});
  view.resize(SaylineApp::helpWindowWidth, SaylineApp::helpWindowHeight);
  view.show();
  // The logo's position is read below, so the window must be laid out and on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  const QLabel* logo = view.logo();
  const QSize picture = logo->pixmap().deviceIndependentSize().toSize();
  // The wordmark takes the right 60 % of the picture (the icon the rest).
  const QPoint corner = logo->contentsRect().center() - QPoint(picture.width() / 2, picture.height() / 2);
  const QRect pictureArea(logo->mapTo(&view, corner), picture);
  // Moves only the left edge: a picture 200 wide loses 80 on the left and keeps the right 120.
  const QRect wordmark = pictureArea.adjusted(picture.width() * 2 / 5, 0, 0, 0);
  const QImage shown = view.grab(wordmark).toImage().convertToFormat(QImage::Format_RGB32);
  const QColor window = view.palette().color(QPalette::Window);
  // A ratio of 1.0 means equal colours, the lowest there is. The best pixel decides, because
  // blended glyph edges and the bare background around the letters score low even when the text is
  // readable.
  double best = 1.0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      best = std::max(best, testsupport::contrastRatio(shown.pixelColor(x, y), window));
  EXPECT_GE(best, 4.5) << "on " << window.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, HelpWordmark, ::testing::ValuesIn(testsupport::walkThemes()),
                         [](const auto& info) { return "In" + testsupport::themeName(info.param); });
