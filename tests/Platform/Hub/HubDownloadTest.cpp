// The repository client's download path against a loopback repository with
// planned faults: cut connections, short and altered bodies, ranges ignored.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/HubError.h"
#include "Platform/Hub/Sha1.h"
#include "Platform/Hub/Sha256.h"
#include "Platform/System/DiskSpace.h"
#include "common/SmallDisk.h"
#include "common/TemporaryFolder.h"
#include "support/FakeModelRepository.h"
#include "support/UnflushedWrites.h"

namespace fs = std::filesystem;
using platform::hub::HubClient;
using platform::hub::HubClientOptions;
using platform::hub::HubError;
using platform::hub::RepoFile;
using platform::hub::Sha1;
using platform::hub::Sha256;

namespace {

std::string patterned(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
  return text;
}

// Regular files under a folder.
std::size_t fileCount(const fs::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.is_regular_file();
  return count;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct HubDownload : testing::Test {
  FakeModelRepository repository;
  TemporaryFolder folder;
  const std::string weights = patterned(3'000'000);
  const std::string path = "model-a/AudioEncoder.mlmodelc/weights.safetensors";

  void SetUp() override {
    repository.addFile("o/r", path, weights);
    repository.addFile("o/r", "model-a/AudioEncoder.mlmodelc/model.json", "{\"kind\":\"AudioEncoder\"}");
    repository.addFile("o/r", "model-b/x.json", "{}");
  }
  HubClient client() const {
    HubClientOptions options;
    options.endpoint = repository.baseUrl();
    options.downloadBase = folder.path;
    return HubClient(options);
  }
  fs::path local() const { return folder.path / "models/o/r" / path; }
  fs::path partial() const { return fs::path(local().string() + ".incomplete"); }
};

}  // namespace

TEST(Sha256, MatchesPublishedDigests) {
  EXPECT_EQ(Sha256::hexDigestOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256::hexDigestOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256::hexDigestOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // Fed in uneven runs, the digest is the same.
  const std::string text = patterned(10'000);
  Sha256 incremental;
  for (std::size_t at = 0; at < text.size(); at += 61) incremental.update(text.data() + at, std::min<std::size_t>(61, text.size() - at));
  EXPECT_EQ(incremental.hexDigest(), Sha256::hexDigestOf(text));
}

TEST(Sha1, MatchesPublishedDigestsAndGitsObjectIds) {
  EXPECT_EQ(Sha1::hexDigestOf(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(Sha1::hexDigestOf("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Sha1::hexDigestOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  // `git hash-object` of a file holding "hello\n", and of an empty one.
  EXPECT_EQ(Sha1::gitBlobIdOf("hello\n"), "ce013625030ba8dba906f756967f9e9ca394464a");
  EXPECT_EQ(Sha1::gitBlobIdOf(""), "e69de29bb2d1d6434b8b29ae775ad8c2e48c5391");
  const std::string text = patterned(10'000);
  Sha1 incremental;
  for (std::size_t at = 0; at < text.size(); at += 61) incremental.update(text.data() + at, std::min<std::size_t>(61, text.size() - at));
  EXPECT_EQ(incremental.hexDigest(), Sha1::hexDigestOf(text));
  TemporaryFolder folder;
  std::ofstream(folder.path / "f", std::ios::binary) << text;
  EXPECT_EQ(Sha1::gitBlobIdOfFile(folder.path / "f"), Sha1::gitBlobIdOf(text));
}

TEST(HubClient, GlobStarsCrossFoldersAndMatchAnyRun) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  for (const auto& c : std::initializer_list<Case>{{"*", "a/b/c", true},
                                                   {"config*", "config.json", true},
                                                   {"config*", "x/config.json", false},
                                                   {"*tiny/*", "openai_whisper-tiny/AudioEncoder.mlmodelc/model.json", true},
                                                   {"*tiny/*", "openai_whisper-tiny.en/model.json", false},
                                                   {"*openai*tiny/*", "distil_tiny/model.json", false},
                                                   {"a?c", "abc", true},
                                                   {"a?c", "ac", false},
                                                   {"", "", true},
                                                   {"**x", "yyx", true}}) {
    EXPECT_EQ(HubClient::globMatches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST_F(HubDownload, ListsByGlobWithSizesAndChecksums) {
  const auto files = client().listFiles("o/r", {"model-a/*"});
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1].path, path);
  EXPECT_EQ(files[1].size, 3'000'000);
  EXPECT_EQ(files[1].sha256, Sha256::hexDigestOf(weights));
}

TEST_F(HubDownload, DownloadsMatchingFilesWithProgressAndSkipsThoseAlreadyThere) {
  std::vector<std::pair<std::int64_t, std::int64_t>> reports;
  const auto repo = client().downloadFiles("o/r", {"model-a/*"}, [&](std::int64_t received, std::int64_t total) {
    reports.emplace_back(received, total);
  });
  EXPECT_EQ(repo, folder.path / "models/o/r");
  EXPECT_EQ(readFile(local()), weights);
  EXPECT_FALSE(fs::exists(folder.path / "models/o/r/model-b"));
  ASSERT_FALSE(reports.empty());
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_LE(reports[i - 1].first, reports[i].first);
  const std::int64_t total = 3'000'000 + 23;
  EXPECT_EQ(reports.back().first, total);
  EXPECT_EQ(reports.back().second, total);

  const auto before = repository.downloadsOf(path).size();
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(repository.downloadsOf(path).size(), before);
}

TEST_F(HubDownload, ACutConnectionIsContinuedWithARangeRequest) {
  repository.cutConnection(path, 1'000'000, 2);
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(readFile(local()), weights);
  EXPECT_FALSE(fs::exists(partial()));
  const auto downloads = repository.downloadsOf(path);
  ASSERT_EQ(downloads.size(), 3u);
  EXPECT_EQ(downloads[0].range, "");
  EXPECT_EQ(downloads[1].range, "bytes=1000000-");
  EXPECT_EQ(downloads[2].range, "bytes=2000000-");
}

// The next call continues what a cut call kept, as far as the disk had it:
// a power cut may leave a partial file whose last bytes never reached the
// disk (zeros in their place) or one longer than what did, and what is
// continued must be what arrived. The record of what reached the disk
// survives a power cut itself, old or new.
TEST_F(HubDownload, AnInterruptedDownloadKeepsItsPartialFileAndTheNextCallResumes) {
  std::optional<UnflushedWrites> writes;
  const auto zeroed = [&](std::uintmax_t from, std::uintmax_t to) {
    std::fstream file(partial(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(from));
    file << std::string(to - from, '\0');
  };
  struct Case {
    const char* name;
    std::function<void()> cut;  // what befalls the kept files before the next call
    std::string range;  // of the next call's last request
    // What its first progress report counts as there: the description that
    // came whole (unless it never reached the disk) and the weights' part.
    std::int64_t there = -1;
  };
  const std::vector<Case> cases = {
      {"kept as it arrived", [] {}, "bytes=2800000-", 23 + 2'800'000},
      {"bytes past what reached the disk, lost", [&] { zeroed(2'800'000, 2'900'000); }, "bytes=2800000-", 23 + 2'800'000},
      {"its last bytes lost", [&] { zeroed(2'500'000, 2'800'000); }, ""},
      {"no record of what reached the disk", [&] { fs::remove(partial().string() + ".kept"); }, ""},
      {"a power cut", [&] { writes->cutPower(folder.path); }, "bytes=2800000-", 2'800'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder.path / "models");
    writes.emplace();
    repository.cutConnection(path, 700'000, HubClient::maxAttempts);
    try {
      client().downloadFiles("o/r", {"model-a/*"});
      ADD_FAILURE() << "no error";
    } catch (const HubError& error) {
      EXPECT_EQ(error.kind(), HubError::Kind::network);
    }
    EXPECT_FALSE(fs::exists(local()));
    EXPECT_EQ(fs::file_size(partial()), 4u * 700'000u);

    c.cut();
    repository.clearFaults();
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    try {
      client().downloadFiles("o/r", {"model-a/*"}, [&](std::int64_t received, std::int64_t total) {
        reports.emplace_back(received, total);
      });
    } catch (const HubError& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_TRUE(readFile(local()) == weights);
    EXPECT_EQ(repository.downloadsOf(path).back().range, c.range);
    if (c.there >= 0) {
      ASSERT_FALSE(reports.empty());
      EXPECT_EQ(reports.front(), (std::pair<std::int64_t, std::int64_t>{c.there, 3'000'023}));
    }
    EXPECT_FALSE(fs::exists(partial()));
    EXPECT_FALSE(fs::exists(partial().string() + ".kept"));
  }
}

TEST_F(HubDownload, AServiceThatIgnoresRangesMakesTheDownloadStartOver) {
  repository.cutConnection(path, 1'234'567, 1);
  repository.setIgnoresRanges(true);
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(readFile(local()), weights);
  EXPECT_EQ(repository.downloadsOf(path).back().range, "bytes=1234567-");
}

TEST_F(HubDownload, AShortOrAlteredFileIsRefusedAndRemoved) {
  struct Case {
    const char* name;
    std::function<void(FakeModelRepository&)> fault;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"truncated", [&](FakeModelRepository& r) { r.serveTruncated(path, 1'500'000); },
       "Downloading " + path + " of o/r: received 1500000 bytes, the listing says 3000000"},
      {"corrupted", [&](FakeModelRepository& r) { r.serveCorrupted(path); },
       "Downloading " + path + " of o/r: the content's SHA-256 "},
  };
  for (const auto& c : cases) {
    repository.clearFaults();
    c.fault(repository);
    try {
      client().downloadFiles("o/r", {"model-a/*"});
      ADD_FAILURE() << c.name << ": no error";
    } catch (const HubError& error) {
      EXPECT_EQ(error.kind(), HubError::Kind::integrity) << c.name;
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
    }
    EXPECT_FALSE(fs::exists(local())) << c.name;
    EXPECT_FALSE(fs::exists(partial())) << c.name;
  }
  // Once the service sends the right bytes the download succeeds.
  repository.clearFaults();
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(readFile(local()), weights);
}

TEST_F(HubDownload, APartialFileLongerThanTheListedSizeIsDiscarded) {
  fs::create_directories(partial().parent_path());
  std::ofstream(partial(), std::ios::binary) << patterned(3'500'000);
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(readFile(local()), weights);
  EXPECT_EQ(repository.downloadsOf(path).back().range, "");
}

TEST(HubClient, TheDefaultDownloadBaseIsInTheXdgDocumentsFolder) {
  TemporaryFolder home;
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string savedConfigText = savedConfig ? savedConfig : "";
  ::setenv("HOME", home.path.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(HubClient::defaultDownloadBase(), home.path / "Documents" / "huggingface");
  fs::create_directories(home.path / ".config");
  std::ofstream(home.path / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                        << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  EXPECT_EQ(HubClient::defaultDownloadBase(), home.path / "Dokumente" / "huggingface");
  std::ofstream(home.path / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/\"\n";
  EXPECT_EQ(HubClient::defaultDownloadBase(), home.path / "Documents" / "huggingface");

  ::setenv("HOME", savedHome.c_str(), 1);
  if (savedConfig) ::setenv("XDG_CONFIG_HOME", savedConfigText.c_str(), 1);
}

TEST_F(HubDownload, ALocalCopyThatDiffersFromTheListingIsFetchedAgain) {
  client().downloadFiles("o/r", {"model-a/*"});
  std::string altered = weights;
  altered[10] = static_cast<char>(altered[10] ^ 1);
  std::ofstream(local(), std::ios::binary | std::ios::trunc) << altered;
  const auto before = repository.downloadsOf(path).size();
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(repository.downloadsOf(path).size(), before + 1);
  EXPECT_EQ(readFile(local()), weights);
}

// The service lists a file it keeps in git (most small ones) with its git
// object id and no SHA-256: that id tells a stored copy that is the listed
// file, which is then not fetched again, from one that is not.
TEST_F(HubDownload, AFileListedWithItsGitObjectIdIsFetchedOnlyWhileTheStoredCopyDiffers) {
  repository.keepSmallFilesInGit(true);
  const std::string description = "model-a/AudioEncoder.mlmodelc/model.json";
  const auto listed = client().listFiles("o/r", {description});
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].sha256, "");
  EXPECT_EQ(listed[0].gitBlobId, Sha1::gitBlobIdOf("{\"kind\":\"AudioEncoder\"}"));

  client().downloadFiles("o/r", {"model-a/*"});
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(repository.downloadsOf(description).size(), 1u);
  EXPECT_EQ(repository.downloadsOf(path).size(), 1u);

  // Same size, another content: fetched again.
  std::ofstream(folder.path / "models/o/r" / description, std::ios::binary | std::ios::trunc) << "{\"kind\":\"AudioEncodeR\"}";
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(repository.downloadsOf(description).size(), 2u);
  EXPECT_EQ(readFile(folder.path / "models/o/r" / description), "{\"kind\":\"AudioEncoder\"}");
}

// A download the disk cannot hold says that the disk is full, where, how
// much a new try needs there and how much is free: before the first byte
// when the listing's sizes tell, else when a write finds the disk full (a
// file listed without a size). Nothing of it stays.
TEST_F(HubDownload, ADownloadTheDiskCannotHoldSaysTheDiskIsFullWhereAndHowMuchItNeeds) {
  const fs::path repo = folder.path / "models/o/r";
  const auto result = onSmallDisk(folder.path, 1u << 20, [&] {
    std::string seen;
    const auto attempt = [&](const std::function<void()>& download) {
      try {
        download();
        seen += "no error\n";
      } catch (const HubError& error) {
        seen += std::string(platform::hub::toString(error.kind())) + ": " + error.what() + "\n";
      }
    };
    attempt([&] { client().downloadFiles("o/r", {"model-a/*"}); });
    attempt([&] { client().downloadFile("o/r", RepoFile{path, -1, {}}); });
    seen += std::to_string(fileCount(folder.path)) + "\n" +
            std::to_string(platform::system::availableDiskBytes(folder.path).value_or(0));
    return seen;
  });
  if (!result) GTEST_SKIP() << "no process may mount a file system here";
  // In the whole blocks the disk hands out: freeing that much lets a new try through.
  const auto onDisk = [&](std::uint64_t bytes) { return platform::system::bytesOnDisk(folder.path, bytes); };
  const std::string needed = platform::system::byteCountText(onDisk(3'000'000) + onDisk(23), 1, platform::system::Rounding::up);
  EXPECT_TRUE(result->starts_with("fileSystem: The disk holding " + folder.path.string() + " is full: the download needs " +
                                  needed + " there, "))
      << *result;
  // The part that arrived goes, so a new try needs the whole file (as the
  // service announced it), against what is free once that part is gone, not
  // what was free while it filled the disk.
  const std::uint64_t freeAfter = std::stoull(result->substr(result->rfind('\n') + 1));
  EXPECT_TRUE(result->ends_with("\nfileSystem: The disk holding " + (repo / "model-a/AudioEncoder.mlmodelc").string() +
                                " is full: " + path + " needs " +
                                platform::system::byteCountText(onDisk(weights.size()), 1, platform::system::Rounding::up) +
                                " there, " + platform::system::byteCountText(freeAfter, 1, platform::system::Rounding::down) +
                                " are free\n0\n" +
                                std::to_string(freeAfter)))
      << *result;
}
