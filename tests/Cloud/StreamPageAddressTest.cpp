/*
 * Checks the addresses StreamPageAddress builds, both as exact text and by parsing them again with
 * QUrl in strict mode. A table of stream names drives the public page test, and single tests cover
 * the questions page's query, the web root read from a temporary settings store, and the
 * invitation wrapped around a public address. The builders take the root as an argument, so only
 * the web root test needs settings.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "Sayline/Cloud/StreamPageAddress.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

namespace {

struct NameCase {
  const char* label;
  const char* streamName;
  const char* page;
};

class PublicStreamAddress : public testing::TestWithParam<NameCase> {};

TEST_P(PublicStreamAddress, IsTheRootFollowedByTheLowerCaseNamePercentEncoded) {
  const QString url = StreamPageAddress::publicStreamUrl(QStringLiteral("https://sayline.app/"),
                                                         QString::fromUtf8(GetParam().streamName));
  EXPECT_EQ(url.toStdString(), GetParam().page);
  // The name comes back whole from the address, so it names one page only.
  const QUrl parsed(url, QUrl::StrictMode);
  ASSERT_TRUE(parsed.isValid());
  // A raw ? or # in a name such as "Q&A #2?" would end the path and push the rest into the query
  // or fragment.
  EXPECT_TRUE(parsed.query().isEmpty() && parsed.fragment().isEmpty());
  // mid(1) drops the path's leading slash. Full decoding turns %2F back into a slash, so "Room
  // 1/2" is compared whole, in lower case.
  EXPECT_EQ(parsed.path(QUrl::FullyDecoded).mid(1), QString::fromUtf8(GetParam().streamName).toLower());
}

INSTANTIATE_TEST_SUITE_P(
    Names, PublicStreamAddress,
    testing::Values(NameCase{"OneWord", "Keynote", "https://sayline.app/keynote"},
                    NameCase{"TwoWords", "Main Hall", "https://sayline.app/main%20hall"},
                    NameCase{"QueryAndFragmentSigns", "Q&A #2?", "https://sayline.app/q%26a%20%232%3F"},
                    NameCase{"Slash", "Room 1/2", "https://sayline.app/room%201%2F2"},
                    NameCase{"Accents", "Salón Ñ", "https://sayline.app/sal%C3%B3n%20%C3%B1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(QuestionsPageAddress, EncodesTheUserIdAndTheStreamNameSoNeitherAddsParameters) {
  const QUrl url(StreamPageAddress::questionsPageUrl(QStringLiteral("https://sayline.app/"),
                                                     QStringLiteral("u1&admin=1"), QStringLiteral("Main Hall#x")),
                 QUrl::StrictMode);
  ASSERT_TRUE(url.isValid());
  EXPECT_EQ(url.path(), "/questions/");
  EXPECT_TRUE(url.fragment().isEmpty());
  const QUrlQuery query(url);
  EXPECT_EQ(query.queryItems().size(), 2);
  // Left raw, the & would split this value into uid=u1 and a third parameter, admin=1.
  EXPECT_EQ(query.queryItemValue("uid", QUrl::FullyDecoded), "u1&admin=1");
  EXPECT_EQ(query.queryItemValue("streamName", QUrl::FullyDecoded), "main hall#x");
}

TEST(StreamPagesWebRoot, ComesFromTheStoreEndsInASlashAndFallsBackToTheDefault) {
  TempSettings settings;
  EXPECT_EQ(StreamPageAddress::webRoot(settings.defaults), "https://sayline.app/");
  // The stored root lacks its final slash and must gain one, since a stream name is appended
  // directly to the root.
  settings.defaults.setValue(StreamPageAddress::webRootKey, QStringLiteral("http://127.0.0.1:9/pages"));
  EXPECT_EQ(StreamPageAddress::webRoot(settings.defaults), "http://127.0.0.1:9/pages/");
  settings.defaults.setValue(StreamPageAddress::webRootKey, QString());
  EXPECT_EQ(StreamPageAddress::webRoot(settings.defaults), "https://sayline.app/");
}

TEST(ShareInvitation, IsTheInvitationFollowedByTheAddressShared) {
  EXPECT_EQ(StreamPageAddress::invitation(
                StreamPageAddress::publicStreamUrl(QStringLiteral("https://sayline.app/"), QStringLiteral("Main Hall"))),
            "Hi! Follow along my stream in real-time at: https://sayline.app/main%20hall");
}

}  // namespace
