#include <gtest/gtest.h>

#include <QUrl>

#include "Sayline/Shell/HelpView.h"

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
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true, false}));
}
