// A program the app starts (the browser for the translator page) must hold
// none of the app's descriptors: a browser that inherits the caption
// server's port keeps it after the screen, and the app, have gone.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Platform/HttpServer/HttpServer.h"
#include "Platform/System/FileDescriptor.h"
#include "Sayline/Common/BrowserLauncher.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace sayline {
namespace {

namespace fs = std::filesystem;

std::set<int> descriptorsOf(pid_t pid) {
  std::set<int> found;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    found.insert(std::stoi(entry.path().filename().string()));
  }
  return found;
}

std::string commandOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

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

  // The "browser" notes its process id and then becomes a long sleep, whose
  // descriptors are what it inherited.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path dir = folder.path().toStdString();
  const fs::path browser = dir / "browser";
  std::ofstream(browser) << "#!/bin/sh\necho $$ > \"" << (dir / "pid.part").string() << "\"\nmv \""
                         << (dir / "pid.part").string() << "\" \"" << (dir / "pid").string()
                         << "\"\nexec sleep 30\n";
  fs::permissions(browser, fs::perms::owner_all);
  const BrowserLauncher launcher([&](const QString&) { return QString::fromStdString(browser.string()); }, {});
  ASSERT_TRUE(launcher.open(QUrl(QStringLiteral("http://localhost:8080/translation.html")), QString()));

  pid_t pid = 0;
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(dir / "pid"); }, 10000));
  std::ifstream(dir / "pid") >> pid;
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return commandOf(pid) == "sleep"; }, 10000));
  // Right after the exec the loader briefly holds its own files: an
  // inherited descriptor is one that is still there once it has settled.
  std::set<int> held;
  const bool settled = QTest::qWaitFor([&] { return (held = descriptorsOf(pid)) == std::set<int>{0, 1, 2}; }, 3000);
  ::kill(pid, SIGKILL);
  EXPECT_TRUE(settled);
  EXPECT_EQ(held, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace sayline
