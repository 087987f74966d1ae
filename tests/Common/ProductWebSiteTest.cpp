/*
 * Runs one stored site address through the settings and checks what each user of it makes of that
 * value: the address and host, the introduction's privacy page, the help contacts' portal and the
 * invitation text. Each case writes the key, or leaves it absent, before those objects are built
 * from the same settings.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Sayline/Attendee/IntroductionState.h"
#include "Sayline/Attendee/SettingsState.h"
#include "Sayline/Common/ProductWebSite.h"
#include "Sayline/Shell/HelpView.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

namespace {

struct SiteCase {
  const char* name;
  // Absent and blank are separate cases, and both must give the default site.
  std::optional<const char*> stored;  // none: the key is absent
  const char* site;
  const char* host;
};

class ProductWebSiteSetting : public ::testing::TestWithParam<SiteCase> {};

// Every page on the product's site that a screen opens, and the host the
// invitation names, come from the one setting.
TEST_P(ProductWebSiteSetting, NamesEveryPageTheScreensOpen) {
  const SiteCase& c = GetParam();
  TempSettings settings;
  if (c.stored) settings.defaults.setValue(QString::fromLatin1(ProductWebSite::key), QString::fromUtf8(*c.stored));
  const QString site = QString::fromUtf8(c.site);
  EXPECT_EQ(ProductWebSite::address(settings.defaults), site);
  EXPECT_EQ(ProductWebSite::host(settings.defaults), QString::fromUtf8(c.host));

  IntroductionState introduction(settings.defaults, {});
  EXPECT_EQ(introduction.privacyPolicyUrl(), QUrl(site + "/privacy-policy.html"));
  // The page's path is appended directly, so slashes left at the end of the stored address would
  // show up doubled here.
  EXPECT_EQ(HelpContacts::fromStore(settings.defaults).customerPortal, site + "/support");
  SettingsState info(settings.defaults, {});
  EXPECT_EQ(info.shareText("Get it at "), QStringLiteral("[\"Get it at %1\"]").arg(QString::fromUtf8(c.host)));
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Stored, ProductWebSiteSetting,
    ::testing::Values(SiteCase{"Absent", std::nullopt, "https://sayline.app", "sayline.app"},
                      SiteCase{"Blank", "  ", "https://sayline.app", "sayline.app"},
                      SiteCase{"TrailingSlashes", "https://events.example.org//", "https://events.example.org",
                               "events.example.org"},
                      SiteCase{"WithAPath", "http://127.0.0.1:9/product", "http://127.0.0.1:9/product", "127.0.0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
