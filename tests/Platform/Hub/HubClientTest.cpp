/*
 * Tests the hub client against local servers that play the service: a fake hub with repositories,
 * a server with scripted replies, and one that sends its body in small timed pieces. The tests go
 * through listing, downloading and the handling of names, and then through the limits that end a
 * transfer: size, nesting, rate, deadlines and a stop token. Most failures are checked by kind and
 * by exact text, so a changed message in the client has to be changed here too. Files go to a
 * temporary folder, where the tests also look for partial files that should or should not remain.
 */
#include "Platform/Hub/HubClient.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>

#include <nlohmann/json.hpp>

#include "Platform/System/System.h"
#include "support/FakeHub.h"
#include "common/InheritableDescriptors.h"
#include "common/LoopbackHttpServer.h"
#include "common/SanitizerTiming.h"
#include "common/TricklingHttpServer.h"
#include "common/TemporaryFolder.h"

namespace fs = std::filesystem;
using platform::hub::HubClient;
using platform::hub::HubError;
using platform::hub::RepoFile;

namespace {

HubClient clientFor(const std::string& endpoint, const fs::path& base) {
  platform::hub::HubClientOptions options;
  // The added slash makes the client cope with an endpoint that ends in one; a later test expects
  // a request path with a single slash in front.
  options.endpoint = endpoint + "/";
  options.downloadBase = base;
  options.connectTimeoutSeconds = 5;
  options.stallTimeoutSeconds = 5;
  return HubClient(options);
}

// Reports which kind of HubError the action throws. Without an error it records a test failure and
// returns a kind just to have a value; other exceptions pass through.
HubError::Kind failureKind(const std::function<void()>& action) {
  try {
    action();
  } catch (const HubError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no error";
  return HubError::Kind::network;
}

}  // namespace

TEST(HubClient, ListsFilesAndLeavesOutNamesThatCouldLeaveTheFolder) {
  FakeHub hub;
  hub.addRepository("owner/repo", {{"config.json", "{}"}, {"Model.mlmodelc/model.json", "{}"}});
  // The list mixes parent folders, an absolute path, empty parts and single dots. "dir/.." is
  // there because it stays inside the folder's tree but names a folder, not a file.
  for (const std::string unsafe : {"../escape", "/etc/passwd", "a//b", "dir/../../x", "./x", "", "dir/.."}) {
    hub.addListingEntry("owner/repo", unsafe, 1);
  }
  TemporaryFolder folder;
  const auto files = clientFor(hub.baseUrl(), folder.path).listFiles("owner/repo");
  // The unsafe entries are dropped one by one and do not fail the listing. Both sizes are the 2
  // bytes of "{}".
  EXPECT_EQ(files, (std::vector<RepoFile>{{"Model.mlmodelc/model.json", 2}, {"config.json", 2}}));
}

TEST(HubClient, FollowsListPagesOnTheSameServiceOnly) {
  // The address is known only after the server has been built, but its replies need it for their
  // links. So the handler refers to this variable, which is filled before the first request.
  std::string base;
  LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Response {
    if (request.target == "/api/models/o/r/tree/main?recursive=true") {
      return {200, R"([{"type":"file","path":"a","size":1}])",
              {{"Link", "<" + base + "/api/models/o/r/tree/main?recursive=true&cursor=2>; rel=\"next\""}}};
    }
    if (request.target == "/api/models/o/r/tree/main?recursive=true&cursor=2") {
      // The second page links to another host. The client is expected to end the list there
      // without an error and without a third request.
      return {200, R"([{"type":"file","path":"b","size":2}])",
              {{"Link", "<http://elsewhere.invalid/api/page3>; rel=\"next\""}}};
    }
    return {404, "", {}};
  });
  base = server.baseUrl();
  TemporaryFolder folder;
  const auto files = clientFor(base, folder.path).listFiles("o/r");
  EXPECT_EQ(files, (std::vector<RepoFile>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(server.requests().size(), 2u);
}

// Each case drives the listing into a different limit, with pages that always link to a next one,
// so nothing but a limit can end it. The number of requests shows that the client stops at the
// page that breaks the limit. The last part checks the other side of the boundary: a listing of
// exactly the permitted number of entries is accepted.
TEST(HubClient, RefusesAListingPastItsLimitsInsteadOfGrowingWithoutBound) {
  struct Case {
    std::string name;
    std::function<std::string(int page)> body;  // of each page; every page links to the next
    std::string limit;                            // the end of the error text
    std::size_t requests;                         // pages fetched before the refusal
  };
  const auto fileEntries = [](int page, int count) {
    std::string body = "[";
    for (int i = 0; i < count; ++i) {
      body += (i ? "," : "") + std::string(R"({"type":"file","path":"p)") + std::to_string(page) + "/f" +
              std::to_string(i) + R"(","size":1})";
    }
    return body + "]";
  };
  // Five pages of 20,000 entries reach the limit of 100,000 exactly, so the sixth breaks it. A
  // page of blanks has 4 MiB and two brackets; eight of them come to 32 MiB and 16 bytes, just
  // past the limit, while seven stay below it. The empty pages add neither entries nor many bytes,
  // so for them the number of pages is what counts, and the refusal comes in place of one more
  // request.
  const std::vector<Case> cases{
      {"file entries over many pages", [&](int page) { return fileEntries(page, 20'000); },
       std::to_string(HubClient::maxListingEntries) + " entries", 6},
      {"one page of bare numbers",
       [](int) {
         std::string body = "[";
         // The loop writes as many zeros as the limit allows, and the last 0 makes one too many.
         // Bare numbers are not files, so this also shows that entries count before they are
         // sorted out.
         for (std::size_t i = 0; i < HubClient::maxListingEntries; ++i) body += "0,";
         return body + "0]";
       },
       std::to_string(HubClient::maxListingEntries) + " entries", 1},
      {"pages of blank space", [](int) { return "[" + std::string(4u << 20, ' ') + "]"; },
       std::to_string(HubClient::maxListingBytes) + " bytes", 8},
      {"endless empty pages", [](int) { return std::string("[]"); }, std::to_string(HubClient::maxListingPages) + " pages",
       static_cast<std::size_t>(HubClient::maxListingPages)},
  };
  for (const auto& c : cases) {
    std::string base;
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Response {
      const auto cursor = request.target.find("&cursor=");
      // The first request has no cursor and is page 0. After that the number follows the 8
      // characters of "&cursor=", so "&cursor=3" gives page 3.
      const int page = cursor == std::string::npos ? 0 : std::stoi(request.target.substr(cursor + 8));
      return {200, c.body(page),
              {{"Link", "<" + base + "/api/models/o/r/tree/main?recursive=true&cursor=" + std::to_string(page + 1) +
                            ">; rel=\"next\""}}};
    });
    base = server.baseUrl();
    TemporaryFolder folder;
    // The listing's own deadline is tested apart; here a limit must end it.
    // 10,000 pages take minutes under the sanitizers on a loaded machine.
    auto options = clientFor(base, folder.path).options();
    options.listingDeadlineSeconds = 600;
    try {
      HubClient(options).listFiles("o/r");
      ADD_FAILURE() << c.name << ": the listing was accepted";
    } catch (const HubError& error) {
      EXPECT_EQ(error.kind(), HubError::Kind::invalidResponse) << c.name;
      EXPECT_EQ(std::string(error.what()), "Listing the files of o/r: the listing holds more than " + c.limit) << c.name;
    }
    // A client that noticed the limit too late would have fetched more pages than the case allows.
    EXPECT_EQ(server.requests().size(), c.requests) << c.name;
  }

  // A listing of exactly the limit is a listing.
  std::string base;
  // 100,000 entries at 20,000 a page make 5 pages, numbered 0 to 4.
  const int pages = static_cast<int>(HubClient::maxListingEntries / 20'000);
  LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Response {
    const auto cursor = request.target.find("&cursor=");
    const int page = cursor == std::string::npos ? 0 : std::stoi(request.target.substr(cursor + 8));
    // The last page has no link, which ends the listing normally.
    if (page + 1 == pages) return {200, fileEntries(page, 20'000), {}};
    return {200, fileEntries(page, 20'000),
            {{"Link", "<" + base + "/api/models/o/r/tree/main?recursive=true&cursor=" + std::to_string(page + 1) +
                          ">; rel=\"next\""}}};
  });
  base = server.baseUrl();
  TemporaryFolder folder;
  const auto files = clientFor(base, folder.path).listFiles("o/r");
  EXPECT_EQ(files.size(), HubClient::maxListingEntries);
  // The client keeps the order in which the service sent the entries. Sorted by name, p4/f9999
  // would come last instead of p4/f19999.
  EXPECT_EQ(files.back().path, "p" + std::to_string(pages - 1) + "/f19999");
}

// Both bodies arrive as one page and stay below the limits on bytes and on entries, so they need
// rules of their own. The open lists are never closed: a client that read to the end first would
// report broken JSON and not the depth. The 100,000 zeros sit inside a single inner list and
// therefore count as one entry.
TEST(HubClient, AListingPageNestedDeepOrPackedIntoOneEntryIsRefusedAsItIsRead) {
  std::string zeros = "0";
  for (int i = 1; i < 100'000; ++i) zeros += ",0";
  struct Case {
    std::string name;
    std::string body;
    std::string refusal;
  };
  const std::vector<Case> cases{
      {"1 MiB of open lists", std::string(1u << 20, '['), "the listing is nested deeper than 64 levels of arrays and objects"},
      {"one entry of 100,000 values", "[[" + zeros + "]]",
       "a listing entry holds more than " + std::to_string(HubClient::maxListingEntryValues) + " values"},
  };
  for (const auto& c : cases) {
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) -> LoopbackHttpServer::Response {
      return {200, c.body, {}};
    });
    TemporaryFolder folder;
    try {
      clientFor(server.baseUrl(), folder.path).listFiles("o/r");
      ADD_FAILURE() << c.name << ": the listing was accepted";
    } catch (const HubError& error) {
      EXPECT_EQ(error.kind(), HubError::Kind::invalidResponse) << c.name;
      EXPECT_EQ(std::string(error.what()), "Listing the files of o/r: " + c.refusal) << c.name;
    }
  }
}

TEST(HubClient, DownloadsAFileWithProgressIntoTheRepositoryFolder) {
  const std::string content(300'000, 'k');
  FakeHub hub;
  hub.addRepository("owner/repo", {{"Model.mlmodelc/weights.safetensors", content}, {"name with space.json", "{}"}});
  TemporaryFolder folder;
  const auto client = clientFor(hub.baseUrl(), folder.path);

  std::int64_t lastReceived = 0, lastTotal = 0;
  const auto path = client.downloadFile("owner/repo", "Model.mlmodelc/weights.safetensors",
                                        [&](std::int64_t received, std::int64_t total) {
                                          // Progress may repeat a value but must not go back.
                                          // After the call, the last report has to show the full
                                          // size for both numbers.
                                          EXPECT_GE(received, lastReceived);
                                          lastReceived = received;
                                          lastTotal = total;
                                        });
  EXPECT_EQ(path, folder.path / "models/owner/repo/Model.mlmodelc/weights.safetensors");
  EXPECT_EQ(readFile(path), content);
  EXPECT_EQ(lastReceived, 300'000);
  EXPECT_EQ(lastTotal, 300'000);

  EXPECT_EQ(readFile(client.downloadFile("owner/repo", "name with space.json")), "{}");
  // The spaces are encoded in the request, while the local file keeps the name as it was given.
  EXPECT_EQ(hub.requests().back(), "/owner/repo/resolve/main/name%20with%20space.json");
}

// Looks for descriptors that a started program would inherit, from within the progress callback,
// because the connection and the partial file are open at that time. Other descriptors of the test
// process are left out: it counts internet sockets and files whose path lies in the download
// folder.
TEST(HubClient, ItsConnectionAndFileAreNotInheritedByProgramsTheAppStarts) {
  FakeHub hub;
  hub.addRepository("owner/repo", {{"weights.safetensors", std::string(300'000, 'k')}});
  TemporaryFolder folder;
  std::set<std::string> heldDuringTheTransfer;
  clientFor(hub.baseUrl(), folder.path).downloadFile("owner/repo", "weights.safetensors", [&](std::int64_t, std::int64_t) {
    for (const std::string& descriptor : inheritableDescriptors()) {
      // The descriptor's text begins with its number, which stoi reads up to the first character
      // that is not a digit.
      if (isInternetSocket(std::stoi(descriptor)) || descriptor.find(folder.path.string()) != std::string::npos) {
        heldDuringTheTransfer.insert(descriptor);
      }
    }
  });
  // The message is evaluated only when the check fails, and then the set has a first element to
  // show.
  EXPECT_TRUE(heldDuringTheTransfer.empty()) << *heldDuringTheTransfer.begin();
}

TEST(HubClient, AFailedDownloadLeavesNoFileBehind) {
  FakeHub hub;
  hub.addRepository("owner/repo", {});
  TemporaryFolder folder;
  const auto client = clientFor(hub.baseUrl(), folder.path);
  try {
    client.downloadFile("owner/repo", "missing.bin");
    ADD_FAILURE() << "no error";
  } catch (const HubError& error) {
    EXPECT_EQ(error.kind(), HubError::Kind::httpStatus);
    EXPECT_EQ(error.httpStatus(), 404);
    EXPECT_STREQ(error.what(), "Downloading missing.bin of owner/repo failed with HTTP status 404");
  }
  // Neither the final name nor the partial file with ".incomplete" may remain, since an error page
  // is not the content of the file.
  EXPECT_FALSE(fs::exists(folder.path / "models/owner/repo/missing.bin"));
  EXPECT_FALSE(fs::exists(folder.path / "models/owner/repo/missing.bin.incomplete"));

  // A redirect the client does not follow delivers nothing, and leaves no
  // empty partial file.
  LoopbackHttpServer redirecting(LoopbackHttpServer::Response{.status = 302, .headers = {{"Location", "file:///etc/hostname"}}});
  EXPECT_THROW(clientFor(redirecting.baseUrl(), folder.path).downloadFile("owner/repo", "moved.bin"), HubError);
  EXPECT_FALSE(fs::exists(folder.path / "models/owner/repo/moved.bin"));
  EXPECT_FALSE(fs::exists(folder.path / "models/owner/repo/moved.bin.incomplete"));
}

TEST(HubClient, RefusesRepositoryIdsAndPathsThatLeaveTheFolder) {
  TemporaryFolder folder;
  // No test server stands behind this endpoint. The names have to be refused before a connection
  // is tried, or the error would be of another kind than invalidName.
  const auto client = clientFor("http://127.0.0.1:9", folder.path);
  for (const std::string repo : {"", "..", "../x", "a/b/c", "a b/c", "owner/", "/abs", "a/./b", "o/r?x"}) {
    EXPECT_EQ(failureKind([&] { client.listFiles(repo); }), HubError::Kind::invalidName) << repo;
  }
  for (const std::string path : {"", "../x", "a/../../x", "/etc/passwd", "a//b", "."}) {
    EXPECT_EQ(failureKind([&] { client.downloadFile("owner/repo", path); }), HubError::Kind::invalidName) << path;
  }
  EXPECT_EQ(client.localRepoLocation("openai/whisper-tiny.en"), folder.path / "models/openai/whisper-tiny.en");
  EXPECT_EQ(HubClient().options().downloadBase, HubClient::defaultDownloadBase());
}

namespace {

// A client with short limits for a repository "o/r" on `server`.
HubClient slowLinkClient(const TricklingHttpServer& server, const fs::path& base, std::int64_t minimumRate,
                         long deadlineBase) {
  platform::hub::HubClientOptions options;
  options.endpoint = server.baseUrl();
  options.downloadBase = base;
  options.connectTimeoutSeconds = 5;
  options.stallTimeoutSeconds = 1;
  options.minimumBytesPerSecond = minimumRate;
  options.deadlineBaseSeconds = deadlineBase;
  // At this speed the listed size hardly adds to the deadline: 100 bytes add 0.1 ms to the base.
  options.deadlineBytesPerSecond = 1'000'000;
  return HubClient(options);
}

// Returns a copy of the error, so that a test can check its kind and text after the call. If the
// download succeeds, it records a failure and returns an empty error, which then fails the checks
// that follow as well.
HubError downloadError(const std::function<void()>& download) {
  try {
    download();
  } catch (const HubError& error) {
    return error;
  }
  ADD_FAILURE() << "the download succeeded";
  return HubError(HubError::Kind::network, "");
}

// How far this process's peak resident memory (VmHWM) rose above what it
// held when `action` began, in MiB; nothing where the kernel does not let
// the process bring its peak down to what it holds now. The allocator
// first gives back the memory it keeps free, so that what the action takes
// shows whatever ran before it.
std::optional<double> peakGrowthMiB(const std::function<void()>& action) {
  malloc_trim(0);
  std::ofstream reset("/proc/self/clear_refs");
  // Writing 5 to this file resets the peak. The flush makes the write happen here, so that a
  // refusal shows in the stream's state and the reset comes before the starting value is read.
  reset << "5" << std::flush;
  if (!reset) return std::nullopt;
  const auto before = platform::system::peakResidentMemoryBytes();
  action();
  // The peak belongs to the whole process, so memory that the test server takes during the action
  // counts as well.
  return static_cast<double>(platform::system::peakResidentMemoryBytes() - before) / (1024.0 * 1024.0);
}

}  // namespace

TEST(HubClient, AListingPageIsRefusedAtItsHeadersByItsAnnouncedLengthAndHeldInOneCopy) {
  // Folder entries (which the list leaves out), 1 MiB every 50 ms. 17 MiB
  // lies just past the 16 MiB at which a growing text doubles its room,
  // copying what it holds.
  constexpr std::size_t mebibyte = 1u << 20;
  // An entry has 231 bytes, and 4,539 of them fill a chunk of 1,048,509 bytes. 17 chunks hold
  // 77,163 entries, so the listing stays below the limit of 100,000 and is judged by its bytes.
  const std::string folderEntry = R"({"type":"directory","path":")" + std::string(200, 'd') + R"("},)";
  std::string chunk;
  while (chunk.size() + folderEntry.size() <= mebibyte) chunk += folderEntry;
  // Each repeated entry ends in a comma, so the text needs this last entry without one before the
  // list can close.
  const std::string end = R"({"type":"directory","path":"d"}])";
  struct Case {
    std::string name;
    std::optional<std::size_t> contentLength;
    std::size_t chunks;
    bool refused;
    double peakMiB;  // the most the process may grow meanwhile
  };
  // The announced length adds up the opening bracket, 17 chunks and the end; it must match what
  // the server sends. The third case has no length, so the client cannot reserve the right room
  // beforehand. The bound of 23 MiB leaves room for one copy of 17 MiB and some overhead, but not
  // for two copies, which would take 34 MiB.
  const std::vector<Case> cases{
      {"announced as 1 GiB", std::size_t{1} << 30, 40, true, 8},
      {"17 MiB announced", 1 + 17 * chunk.size() + end.size(), 17, false, 17 + 6},
      {"17 MiB until the connection closes", std::nullopt, 17, false, 17 + 6},
  };
  for (const auto& c : cases) {
    TricklingHttpServer server([&](const std::string&) {
      return TricklingHttpServer::Reply{.body = "[",
                                        .contentLength = c.contentLength,
                                        .trickleInterval = std::chrono::milliseconds(50),
                                        .trickleChunk = chunk,
                                        .trickleCount = c.chunks,
                                        .trickleEnd = end};
    });
    TemporaryFolder folder;
    // A rate of 1 byte/s and a base of 600 s keep the other rules out of the way; sending 17
    // chunks takes about 0.85 s.
    const auto client = slowLinkClient(server, folder.path, 1, 600);
    std::optional<HubError> error;
    const auto start = std::chrono::steady_clock::now();
    const auto growth = peakGrowthMiB([&] {
      try {
        // The list comes back empty because the client leaves out folder entries, although it had
        // to read them all.
        EXPECT_TRUE(client.listFiles("o/r").empty()) << c.name;
      } catch (const HubError& thrown) {
        error = thrown;
      }
    });
    std::printf("[ figures  ] listing %s: %s after %.3f s, peak +%.1f MiB\n", c.name.c_str(),
                error ? "refused" : "read", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                growth.value_or(-1));
    if (c.refused) {
      // This must be an ASSERT, which ends the test, because the lines below read the error.
      ASSERT_TRUE(error) << c.name << ": the listing was accepted";
      EXPECT_EQ(error->kind(), HubError::Kind::invalidResponse) << c.name;
      EXPECT_EQ(std::string(error->what()), "Listing the files of o/r: the listing holds more than " +
                                                std::to_string(HubClient::maxListingBytes) + " bytes")
          << c.name;
      // Refused before its body: the service got to send little of it (to
      // the 32 MiB bound, 32 of its chunks, without the refusal).
      EXPECT_LE(server.trickled(), 8u) << c.name;
    } else {
      // The text after the check is evaluated only when it fails, which is when there is an error
      // to read.
      EXPECT_FALSE(error) << c.name << ": " << error->what();
    }
    // AddressSanitizer keeps freed blocks aside for a while, so there a peak
    // also holds everything the read freed on the way.
    if (growth && !sayline_test::kAddressSanitizer) {
      EXPECT_LE(*growth, c.peakMiB) << c.name;
    }
  }
}

TEST(HubClient, AFileWithoutAListedSizeStopsAtItsKindsLimit) {
  // 1 MiB every 5 ms without a length, for up to 40 MiB: past the 32 MiB of
  // a config file.
  TricklingHttpServer server([](const std::string&) {
    // The reply announces no length, so the client has to count the bytes as they arrive and stop
    // in the middle of the transfer.
    return TricklingHttpServer::Reply{.trickleInterval = std::chrono::milliseconds(5),
                                      .trickleChunk = std::string(1u << 20, 'x'),
                                      .trickleCount = 40};
  });
  TemporaryFolder folder;
  const auto client = slowLinkClient(server, folder.path, 1, 600);
  const auto error = downloadError([&] { client.downloadFile("o/r", "config.json"); });
  EXPECT_EQ(error.kind(), HubError::Kind::integrity);
  EXPECT_STREQ(error.what(),
               "Downloading config.json of o/r: the service sent more than the 33554432 bytes allowed for a file of "
               "this kind without a listed size");
  // A file cut off at the limit is of no use to a later call, so its partial file has to go too,
  // unlike that of a transfer that ran out of time.
  EXPECT_FALSE(fs::exists(folder.path / "models/o/r/config.json"));
  EXPECT_FALSE(fs::exists(folder.path / "models/o/r/config.json.incomplete"));
  // The limit depends on the kind of file: 16 GiB for weights and 32 MiB, or 33,554,432 bytes, for
  // JSON files. The shift starts from a 64-bit value because the result does not fit into an int.
  EXPECT_EQ(HubClient::fileSizeLimit("model.safetensors"), std::int64_t{16} << 30);
  EXPECT_EQ(HubClient::fileSizeLimit("tokenizer.json"), std::int64_t{32} << 20);
}

// The size in the listing is enough to refuse a file. The first file is far past its limit; the
// second is one byte past 16 GiB, which checks the exact boundary. The server can tell a listing
// from a download by the path of the request, and the test uses the same difference to show that
// no download was requested.
TEST(HubClient, AFileListedPastItsKindsLimitIsRefusedBeforeAnyByteArrives) {
  // The listing says 1 GiB of tokenizer; the service would send 1 MiB every
  // 5 ms for 40 MiB.
  const std::string listing =
      R"([{"type": "file", "path": "tokenizer.json", "size": 1073741824}, {"type": "file", "path": "a.safetensors", "size": 17179869185}])";
  TricklingHttpServer server([&](const std::string& target) {
    if (target.find("/tree/") != std::string::npos)
      return TricklingHttpServer::Reply{.body = listing, .contentLength = listing.size()};
    return TricklingHttpServer::Reply{.trickleInterval = std::chrono::milliseconds(5),
                                      .trickleChunk = std::string(1u << 20, ' '),
                                      .trickleCount = 40};
  });
  TemporaryFolder folder;
  const auto client = slowLinkClient(server, folder.path, 1, 600);
  struct Case {
    const char* glob;
    const char* message;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"tokenizer.json",
            "Downloading tokenizer.json of o/r: the listing says 1073741824 bytes, more than the 33554432 bytes "
            "allowed for a file of this kind"},
           {"a.safetensors",
            "Downloading a.safetensors of o/r: the listing says 17179869185 bytes, more than the 17179869184 bytes "
            "allowed for a file of this kind"}}) {
    const auto start = std::chrono::steady_clock::now();
    const auto error = downloadError([&] { client.downloadFiles("o/r", {c.glob}); });
    std::printf("[ figures  ] %s listed past its limit: refused after %.3f s\n", c.glob,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_EQ(error.kind(), HubError::Kind::integrity);
    EXPECT_STREQ(error.what(), c.message);
  }
  // A target with "/resolve/" would be the request for a file's content.
  for (const auto& target : server.targets()) EXPECT_EQ(target.find("/resolve/"), std::string::npos) << target;
  EXPECT_FALSE(fs::exists(folder.path / "models/o/r/tokenizer.json.incomplete"));
}

TEST(HubClient, ManyDrippingFilesShareOneDeadline) {
  // 30 files of 8 bytes, each sent a byte every 100 ms: 0.8 s a file, within
  // a file's own allowance of 1 s, 24 s in all.
  auto listing = nlohmann::json::array();
  // The listed size equals what the server sends, so no file fails for its size and time alone
  // decides.
  for (int i = 0; i < 30; ++i) listing.push_back({{"type", "file"}, {"path", "f" + std::to_string(i) + ".json"}, {"size", 8}});
  const std::string listingText = listing.dump();
  TricklingHttpServer server([&](const std::string& target) {
    if (target.find("/tree/") != std::string::npos)
      return TricklingHttpServer::Reply{.body = listingText, .contentLength = listingText.size()};
    return TricklingHttpServer::Reply{
        .contentLength = 8, .trickleInterval = std::chrono::milliseconds(100), .trickleCount = 8};
  });
  TemporaryFolder folder;
  // The base of 1 s is more than the 0.8 s that a file needs. If each file had its own deadline,
  // all 30 would succeed.
  const auto client = slowLinkClient(server, folder.path, 1, 1);
  const auto start = std::chrono::steady_clock::now();
  const auto error = downloadError([&] { client.downloadFiles("o/r", {"*"}); });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("[ figures  ] 30 dripping files with a 1 s allowance: the download ended after %.3f s\n", seconds);
  EXPECT_EQ(error.kind(), HubError::Kind::network);
  // Only the end of the text is compared, because the file that was under way when time ran out
  // depends on timing.
  EXPECT_TRUE(std::string(error.what()).ends_with(" did not finish in time")) << error.what();
  // The shared deadline lies near 1 s; the rest is room for a slow machine. Separate deadlines
  // would take about 24 s.
  EXPECT_LT(seconds, 3.0);
}

TEST(HubClient, ATricklingServiceFailsTheRateRuleAndASlowOneTheDeadline) {
  // 100 listed bytes, one every 50 ms (20 bytes/s): 5 s in all.
  TricklingHttpServer server([](const std::string&) {
    return TricklingHttpServer::Reply{
        .contentLength = 100, .trickleInterval = std::chrono::milliseconds(50), .trickleCount = 100};
  });
  const RepoFile file{"weights.bin", 100, {}};
  {
    // Under 1,000 bytes/s for a second, on every attempt.
    TemporaryFolder folder;
    // At 20 bytes/s the service is far below the 1,000 asked for, while the deadline of 600 s is
    // out of reach.
    const auto error = downloadError([&] { slowLinkClient(server, folder.path, 1000, 600).downloadFile("o/r", file); });
    EXPECT_EQ(error.kind(), HubError::Kind::network);
    EXPECT_NE(std::string(error.what()).find("too slow"), std::string::npos) << error.what();
  }
  {
    // Fast enough for the rate rule, but past a deadline of 1 s plus the
    // listed size at 1 MB/s.
    TemporaryFolder folder;
    // Now 20 bytes/s is above the minimum of 1, but the 5 s that the file needs are past the
    // deadline of about 1 s.
    const auto error = downloadError([&] { slowLinkClient(server, folder.path, 1, 1).downloadFile("o/r", file); });
    EXPECT_EQ(error.kind(), HubError::Kind::network);
    EXPECT_STREQ(error.what(), "Downloading weights.bin of o/r did not finish in time");
    EXPECT_TRUE(fs::exists(folder.path / "models/o/r/weights.bin.incomplete"));  // continued next time
  }
}

TEST(HubClient, AListingFastEnoughForTheRateRuleEndsAtTheListingsOwnDeadline) {
  // An empty list and then blank space for ever, 4 KiB every 100 ms: ten
  // times what the rate rule asks.
  TricklingHttpServer server([](const std::string&) {
    return TricklingHttpServer::Reply{
        .body = "[]", .trickleInterval = std::chrono::milliseconds(100), .trickleChunk = std::string(4096, ' ')};
  });
  TemporaryFolder folder;
  auto options = slowLinkClient(server, folder.path, 4096, 30).options();
  // With 5 s here, the stall time-out cannot be what ends the listing after 1 s.
  options.stallTimeoutSeconds = 5;
  options.listingDeadlineSeconds = 1;
  const HubClient client(options);
  const auto start = std::chrono::steady_clock::now();
  const auto error = downloadError([&] { client.listFiles("o/r"); });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("[ figures  ] an endless listing with a 1 s listing deadline ended after %.3f s\n", seconds);
  EXPECT_EQ(error.kind(), HubError::Kind::network);
  EXPECT_STREQ(error.what(), "Listing the files of o/r did not finish in time");
  EXPECT_LT(seconds, 10.0);  // the files' own deadline is 30 s
}

TEST(HubClient, AStopTokenEndsATransferThatNeverEnds) {
  TricklingHttpServer server([](const std::string&) {
    // No length and no count are given, so the reply has no end of its own and the stop has to
    // interrupt a transfer in progress.
    return TricklingHttpServer::Reply{.body = "abc", .trickleInterval = std::chrono::milliseconds(50)};
  });
  TemporaryFolder folder;
  std::stop_source stop;
  platform::hub::HubClientOptions options;
  options.endpoint = server.baseUrl();
  options.downloadBase = folder.path;
  // The client keeps the token in its options, so one stop request applies to the running call and
  // to later calls of this client.
  options.stopToken = stop.get_token();
  const HubClient client(options);
  std::thread stopper([&] {
    // The pause gives the transfer time to begin, so that the first bytes, "abc", are on disk when
    // the stop comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop.request_stop();
  });
  const auto error = downloadError([&] { client.downloadFile("o/r", RepoFile{"weights.bin", 1'000'000, {}}); });
  stopper.join();
  EXPECT_EQ(error.kind(), HubError::Kind::cancelled);
  EXPECT_STREQ(error.what(), "Downloading weights.bin of o/r was cancelled");
  // What arrived stays for the next call to continue.
  EXPECT_GE(fs::file_size(folder.path / "models/o/r/weights.bin.incomplete"), 3u);
  // A stopped token ends the next call before it sends anything.
  const auto requests = server.targets().size();
  // A stop request cannot be taken back, so the same client now has to refuse a listing as well.
  // The unchanged number of requests shows that nothing reached the server.
  EXPECT_EQ(downloadError([&] { client.listFiles("o/r"); }).kind(), HubError::Kind::cancelled);
  EXPECT_EQ(server.targets().size(), requests);
}
