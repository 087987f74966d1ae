// The fail-over settings' connection check: which typed addresses form the
// backup's caption page address, which answers count as reachable, and that
// a redirect is never followed.

#include "Sayline/Server/BackupConnectionCheck.h"

#include <gtest/gtest.h>

#include <QTest>

#include "common/LoopbackHttpServer.h"

namespace sayline {
namespace {

struct AddressCase {
  const char* address;
  bool usable;
};

class BackupAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(BackupAddress, OnlyADottedIPv4AddressOrAHostNameFormsTheCaptionPageAddress) {
  const AddressCase& c = GetParam();
  EXPECT_EQ(BackupConnectionCheck::usableAddress(QString::fromUtf8(c.address)), c.usable);
  const auto url = BackupConnectionCheck::captionPageUrl(QString::fromUtf8(c.address), 8080);
  // An assertion, because the url is dereferenced below when the address is usable.
  ASSERT_EQ(url.has_value(), c.usable);
  if (c.usable) {
    EXPECT_EQ(url->toString(), QStringLiteral("http://%1:8080/index.html").arg(c.address));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, BackupAddress,
    ::testing::Values(AddressCase{"10.0.11.224", true}, AddressCase{"0.0.0.0", true},
                      AddressCase{"255.255.255.255", true}, AddressCase{"backup-mac.local", true},
                      AddressCase{"studio", true}, AddressCase{"", false}, AddressCase{"10.0.0.256", false},
                      AddressCase{"10.0.0", false}, AddressCase{" 10.0.0.5", false},
                      AddressCase{"10.0.0.5/evil", false}, AddressCase{"evil.example#", false},
                      AddressCase{"user@10.0.0.5", false}, AddressCase{"10.0.0.5:9000", false},
                      AddressCase{"-bad.local", false}, AddressCase{"a..b", false}, AddressCase{"::1", false}),
    [](const auto& info) {
      // Test names may not contain the dots and slashes of the addresses, so the row index makes
      // them unique: "0Usable", "5Refused".
      std::string name = std::to_string(info.index) + (info.param.usable ? "Usable" : "Refused");
      return name;
    });

// An empty status stands for no answer at all. The rows sit on both sides of each limit: 199 and
// 300 fail, 200 and 299 succeed.
TEST(BackupConnectionAnswer, SucceedsOnlyOnAStatusFrom200To299) {
  const std::pair<std::optional<int>, bool> cases[] = {
      {std::nullopt, false}, {200, true}, {299, true}, {300, false}, {404, false}, {199, false}};
  for (const auto& [status, success] : cases)
    EXPECT_EQ(BackupConnectionCheck::succeeds(status), success) << (status ? *status : -1);
}

TEST(BackupConnectionAnswer, ARedirectToAReachablePageIsNotFollowedAndFails) {
  LoopbackHttpServer target(LoopbackHttpServer::Response{.status = 200});
  // Built second because its Location header needs the port of the target.
  LoopbackHttpServer redirecting(LoopbackHttpServer::Response{
      .status = 302, .headers = {{"Location", target.address("/index.html")}}});
  BackupConnectionCheck check(redirecting.port());
  check.check(QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(check.isChecking());
  // The check runs asynchronously, so the event loop has to turn until it ends, for at most 8
  // seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !check.isChecking(); }, 8000));
  EXPECT_EQ(check.succeeded(), std::optional<bool>(false));
  // The target would have answered 200, so an empty request list proves that the redirect was not
  // followed.
  EXPECT_TRUE(target.requests().empty());
}

}  // namespace
}  // namespace sayline
