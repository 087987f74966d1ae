// A link the app opens (the tutorial, the questions page, a help address)
// starts the desktop's handler, which often outlives the app: it must hold
// none of the app's descriptors, even while a model download holds its
// connection and the download library its own socket pair.

#include "Sayline/Common/ChildProcess.h"

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

#include "Platform/Hub/HubClient.h"
#include "common/ChildProbe.h"
#include "common/TemporaryFolder.h"
#include "common/TricklingHttpServer.h"

namespace sayline {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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
  const bool downloadBegan = QTest::qWaitFor([&] { return repository.activeReplies() == 1; }, 10000);

  ChildProbe handler("xdg-open");
  {
    const SearchPathFirst path(handler.folder());
    EXPECT_TRUE(openWithDesktopHandler(QUrl(QStringLiteral("https://sayline.app/tutorial"))));
  }
  const std::optional<std::set<int>> held = handler.heldDescriptors();
  const bool downloading = repository.activeReplies() == 1;
  stop.request_stop();
  download.join();

  ASSERT_TRUE(downloadBegan && downloading) << "the link was not opened during the download";
  ASSERT_TRUE(held.has_value()) << "the handler did not start";
  EXPECT_EQ(*held, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace sayline
