// A link the app opens (the tutorial, the questions page, a help address)
// starts the desktop's handler, which often outlives the app: it must hold
// none of the app's descriptors, even while a model download holds its
// connection and the download library its own socket pair.

#include "Sayline/Common/ChildProcess.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

#include "Platform/Hub/HubClient.h"
#include "common/TemporaryFolder.h"
#include "common/TricklingHttpServer.h"

namespace sayline {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::set<int> descriptorsOf(pid_t pid) {
  std::set<int> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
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

// Puts `folder` first on the search path while it lives.
class SearchPathFirst {
 public:
  explicit SearchPathFirst(const fs::path& folder) : saved_(qgetenv("PATH")) {
    qputenv("PATH", QByteArray::fromStdString(folder.string()) + ":" + saved_);
  }
  ~SearchPathFirst() { qputenv("PATH", saved_); }
  SearchPathFirst(const SearchPathFirst&) = delete;
  SearchPathFirst& operator=(const SearchPathFirst&) = delete;

 private:
  QByteArray saved_;
};

TEST(ChildProcess, ALinkOpenedDuringADownloadHoldsNoneOfTheAppsDescriptors) {
  // A model repository that trickles a weight file for as long as the test
  // needs.
  TricklingHttpServer repository([](const std::string&) {
    return TricklingHttpServer::Reply{.trickleInterval = 50ms, .trickleChunk = std::string(4096, 'w')};
  });
  TemporaryFolder downloads;
  std::stop_source stop;
  platform::hub::HubClientOptions options;
  options.endpoint = repository.baseUrl();
  options.downloadBase = downloads.path;
  options.connectTimeoutSeconds = 5;
  options.stopToken = stop.get_token();
  const platform::hub::HubClient client(options);
  std::thread download([&client] {
    try {
      client.downloadFile("o/r", "weights.bin");
    } catch (const platform::hub::HubError&) {
    }
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return repository.activeReplies() == 1; }, 10000));

  // The desktop's handler notes its process id and then becomes a long
  // sleep, whose descriptors are what it inherited.
  TemporaryFolder bin;
  const fs::path opener = bin.path / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\necho $$ > \"" << (bin.path / "pid.part").string() << "\"\nmv \""
                        << (bin.path / "pid.part").string() << "\" \"" << (bin.path / "pid").string()
                        << "\"\nexec sleep 30\n";
  fs::permissions(opener, fs::perms::owner_all);
  {
    const SearchPathFirst path(bin.path);
    EXPECT_TRUE(openWithDesktopHandler(QUrl(QStringLiteral("https://sayline.app/tutorial"))));
  }

  pid_t pid = 0;
  const bool started = QTest::qWaitFor([&] { return fs::exists(bin.path / "pid"); }, 10000);
  if (started) std::ifstream(bin.path / "pid") >> pid;
  std::set<int> held;
  bool settled = false;
  if (pid > 0 && QTest::qWaitFor([&] { return commandOf(pid) == "sleep"; }, 10000)) {
    // Right after the exec the loader briefly holds its own files: an
    // inherited descriptor is one that is still there once it has settled.
    settled = QTest::qWaitFor([&] { return (held = descriptorsOf(pid)) == std::set<int>{0, 1, 2}; }, 3000);
    ::kill(pid, SIGKILL);
  }
  const bool downloading = repository.activeReplies() == 1;
  stop.request_stop();
  download.join();

  ASSERT_TRUE(started) << "the handler did not start";
  EXPECT_TRUE(downloading) << "the download ended before the handler had started";
  EXPECT_TRUE(settled);
  EXPECT_EQ(held, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace sayline
