// A program the app starts (the browser for the translator page) must hold
// none of the app's descriptors: a browser that inherits the caption
// server's port keeps it after the screen, and the app, have gone.

#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

#include "Platform/HttpServer/HttpServer.h"
#include "Platform/System/FileDescriptor.h"
#include "Sayline/Common/BrowserLauncher.h"
#include "common/ChildProbe.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace sayline {
namespace {

TEST(ChildDescriptors, ProgramStartedLikeTheBrowserHoldsOnlyTheStandardThree) {
  // A real server listening, with a client connected, and a pipe opened the
  // way a library might: without close-on-exec.
  platform::http::HttpServerOptions options = loopbackOptions();
  options.alsoBindAddresses = {"::1"};
  auto server = startLoopbackServer(platform::http::HttpRouter{}, options);
  TestClient client(server->port());
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const platform::system::FileDescriptor readEnd(ends[0]);
  const platform::system::FileDescriptor writeEnd(ends[1]);

  ChildProbe browser("browser");
  const BrowserLauncher launcher([&](const QString&) { return QString::fromStdString(browser.program().string()); }, {});
  ASSERT_TRUE(launcher.open(QUrl(QStringLiteral("http://localhost:8080/translation.html")), QString()));
  EXPECT_EQ(browser.heldDescriptors(), (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace sayline
