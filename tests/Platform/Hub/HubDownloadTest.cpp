// The repository client's download path against a loopback repository with
// planned faults: cut connections, short and altered bodies, ranges ignored.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/HubError.h"
#include "Platform/Hub/Sha256.h"
#include "common/TemporaryFolder.h"
#include "support/FakeModelRepository.h"

namespace fs = std::filesystem;
using platform::hub::HubClient;
using platform::hub::HubClientOptions;
using platform::hub::HubError;
using platform::hub::Sha256;

namespace {

std::string patterned(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
  return text;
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

TEST_F(HubDownload, AnInterruptedDownloadKeepsItsPartialFileAndTheNextCallResumes) {
  repository.cutConnection(path, 700'000, HubClient::maxAttempts);
  try {
    client().downloadFiles("o/r", {"model-a/*"});
    FAIL() << "no error";
  } catch (const HubError& error) {
    EXPECT_EQ(error.kind(), HubError::Kind::network);
  }
  EXPECT_FALSE(fs::exists(local()));
  EXPECT_EQ(fs::file_size(partial()), 4u * 700'000u);

  repository.clearFaults();
  client().downloadFiles("o/r", {"model-a/*"});
  EXPECT_EQ(readFile(local()), weights);
  EXPECT_EQ(repository.downloadsOf(path).back().range, "bytes=2800000-");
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
