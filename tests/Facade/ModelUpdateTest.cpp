// Updates of an installed model, in this system's format and from a public
// checkpoint: an update whose tokenizer does not fit its model is refused,
// and whatever ends an update (a kill or a failure at any move of the swap,
// a full disk) leaves the installed model loading, and the next update
// going through.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "Kestrun/Kestrun.h"
#include "Kestrun/Models/Conversion/ModelConverter.h"
#include "Kestrun/Models/FolderMoves.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Platform/System/DiskSpace.h"
#include "common/LoopbackHttpServer.h"
#include "common/SmallDisk.h"
#include "common/TestModels.h"
#include "support/FacadeModels.h"
#include "support/FakeModelRepository.h"

namespace fs = std::filesystem;
using namespace kestrun;

namespace {

using facade::messageOf;
using facade::readWhole;

constexpr int kKilled = 86;
constexpr const char* updatedRepo = "openai/whisper-base";
constexpr const char* checkpointModel = "openai_whisper-base";

// The file system's moves, but the `step`-th one (counted from 1) ends this
// process before or after it is made, or fails.
class ScriptedMoves : public FolderMoves {
 public:
  enum class At { killBefore, killAfter, fail };

  ScriptedMoves(int step, At at, bool canExchange) : step_(step), at_(at), canExchange_(canExchange) {}

  void rename(const fs::path& from, const fs::path& to) override {
    act([&] { FolderMoves::rename(from, to); });
  }
  bool exchange(const fs::path& first, const fs::path& second) override {
    if (!canExchange_) return false;
    bool exchanged = false;
    act([&] { exchanged = FolderMoves::exchange(first, second); });
    return exchanged;
  }
  void removeAll(const fs::path& path) override {
    act([&] { FolderMoves::removeAll(path); });
  }
  // How many moves were asked for.
  int moves() const { return count_; }

 private:
  void act(const std::function<void()>& move) {
    if (++count_ != step_) return move();
    switch (at_) {
      case At::killBefore:
        ::_exit(kKilled);
      case At::killAfter:
        move();
        ::_exit(kKilled);
      case At::fail:
        throw fs::filesystem_error("Scripted failure", std::make_error_code(std::errc::io_error));
    }
  }

  int step_;
  At at_;
  bool canExchange_;
  int count_ = 0;
};

const char* nameOf(ScriptedMoves::At at) {
  switch (at) {
    case ScriptedMoves::At::killBefore: return "killed before";
    case ScriptedMoves::At::killAfter: return "killed after";
    case ScriptedMoves::At::fail: return "failing";
  }
  return "?";
}

// "loaded", or why the model folder does not load with nothing answering.
std::string loadOffline(const fs::path& model, const fs::path& base) {
  return messageOf([&] {
    const auto engine = Kestrun::create(
        KestrunConfig({.modelFolder = model.string(),
                       .tokenizerFolder = base,
                       .verbose = false,
                       .logLevel = Logging::LogLevel::none,
                       .prewarm = false,
                       .load = true,
                       .download = false,
                       .modelEndpoint = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort())}));
    if (engine->modelState() != ModelState::loaded) throw std::runtime_error("not loaded");
    throw std::runtime_error("loaded");
  });
}

// The exit of `body` in a child process: 0 when it returned, 1 when it
// threw, or the status it ended the child with.
int exitOfAChild(const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      body();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exit of `update` in a child process with `moves` bound to its thread:
// kKilled when a move ended it, 0 when the update went through, 1 when it
// failed.
int updateInAChild(ScriptedMoves& moves, const std::function<void()>& update) {
  return exitOfAChild([&] {
    FolderMoves::Scope scope(moves);
    update();
  });
}

// Files of a folder with their contents (hidden ones left out, as the
// repository serves a folder). Compared with EXPECT_TRUE: a failure would
// print every byte.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& file : facade::filesUnder(folder)) {
    if (!file.starts_with(".")) files[file] = readWhole(folder / file);
  }
  return files;
}

// Model folders in this system's format: the installed one, and the update
// the repository serves next, with weights of another seed.
struct OwnFormatUpdate : testing::Test {
  FakeModelRepository repository;
  const fs::path first = facade::modelFolder("test", "en");
  const fs::path second = testmodels::modelFolder("test", 12, "f32", "en");

  OwnFormatUpdate() { facade::stockRepository(repository); }
  void serve(const fs::path& model) { repository.addFolder(facade::repoId, facade::englishModel, model); }
  fs::path download(const fs::path& base) const {
    return Kestrun::download("base.en", base, false, facade::repoId, {}, repository.baseUrl());
  }
  static fs::path installed(const fs::path& base) { return base / "models" / facade::repoId / facade::englishModel; }
};

// A public checkpoint: installed from one seed, updated to another.
struct CheckpointUpdate : testing::Test {
  FakeModelRepository repository;

  CheckpointUpdate() {
    repository.addFile(facade::repoId, "config.json", facade::supportConfigText());
    repository.addFile(updatedRepo, "tokenizer.json", readWhole(facade::tokenizerFile("multilingual")));
    repository.addFile(updatedRepo, "tokenizer_config.json", R"({"model_max_length": 448})");
    serve(11);
  }
  void serve(int seed) {
    const fs::path checkpoint = testmodels::checkpoint("test", seed, "f32", "multilingual");
    repository.addFile(updatedRepo, "config.json", readWhole(checkpoint / "config.json"));
    repository.addFile(updatedRepo, "model.safetensors", readWhole(checkpoint / "model.safetensors"));
  }
  fs::path download(const fs::path& base) const {
    return Kestrun::download(checkpointModel, base, false, facade::repoId, {}, repository.baseUrl());
  }
  static fs::path installed(const fs::path& base) { return base / "models" / facade::repoId / checkpointModel; }
};

// For each move of an update, in turn, and each way it ends there (a kill
// before it, a kill after it, a failure), on a file system that exchanges
// folders in one step and on one that cannot: the installed model loads
// without a network, and a new update then installs the served model and
// leaves nothing of the interrupted one. (A kill before a move leaves what a
// kill after the one before it leaves: only the first is asked for.)
template <typename Fixture>
void everyMoveOfAnUpdate(Fixture& fixture, const std::function<void()>& serveFirst, const std::function<void()>& serveSecond) {
  // The store with the first model installed, copied for each case.
  facade::TemporaryFolder installedStore;
  serveFirst();
  ASSERT_EQ(messageOf([&] { fixture.download(installedStore.path); }), "no error");
  const auto firstFiles = contentsOf(Fixture::installed(installedStore.path));
  serveSecond();
  for (const bool canExchange : {true, false}) {
    for (int step = 1;; ++step) {
      ASSERT_LT(step, 40) << "an update of more moves than expected";
      bool pastTheLastMove = false;
      for (const auto at : {ScriptedMoves::At::killBefore, ScriptedMoves::At::killAfter, ScriptedMoves::At::fail}) {
        if (at == ScriptedMoves::At::killBefore && step > 1) continue;
        SCOPED_TRACE(std::string(canExchange ? "exchanging" : "not exchanging") + ", move " + std::to_string(step) +
                     ", " + nameOf(at));
        facade::TemporaryFolder base;
        fs::copy(installedStore.path, base.path, fs::copy_options::recursive);

        ScriptedMoves moves(step, at, canExchange);
        int exit = 0;
        if (at == ScriptedMoves::At::fail) {
          FolderMoves::Scope scope(moves);
          exit = messageOf([&] { fixture.download(base.path); }) == "no error" ? 0 : 1;
          pastTheLastMove = moves.moves() < step;
        } else {
          exit = updateInAChild(moves, [&] { fixture.download(base.path); });
          pastTheLastMove = exit == 0;
          EXPECT_TRUE(exit == 0 || exit == kKilled) << exit;
        }
        // Either model, whole, where the load looks; a failed update leaves
        // the installed one as it was.
        EXPECT_EQ(loadOffline(Fixture::installed(base.path), base.path), "other: loaded");
        if (exit == 1) {
          EXPECT_TRUE(contentsOf(Fixture::installed(base.path)) == firstFiles) << "the installed model changed";
        }

        EXPECT_EQ(messageOf([&] { fixture.download(base.path); }), "no error");
        EXPECT_TRUE(contentsOf(Fixture::installed(base.path)) != firstFiles) << "the update did not arrive";
        // Nothing of the interrupted update is left (but what a failed
        // removal left to the end of this process, which a later one removes).
        EXPECT_FALSE(fs::exists(Fixture::installed(base.path).parent_path() / ".incoming"));
        for (const auto& entry : fs::directory_iterator(base.path / "models")) {
          if (at == ScriptedMoves::At::fail) break;
          EXPECT_FALSE(entry.path().filename().string().starts_with(".converting-")) << entry.path();
        }
      }
      if (pastTheLastMove) break;
    }
  }
}

// A checkpoint folder as the offline way of getting a model has it copied
// over: config, weights and both tokenizer files.
fs::path checkpointWithTokenizer(const fs::path& folder, int seed) {
  const fs::path generated = testmodels::checkpoint("test", seed, "f32", "multilingual");
  fs::create_directories(folder);
  for (const char* name : {"config.json", "model.safetensors"}) fs::copy_file(generated / name, folder / name);
  fs::copy_file(facade::tokenizerFile("multilingual"), folder / "tokenizer.json");
  std::ofstream(folder / "tokenizer_config.json") << R"({"model_max_length": 448})";
  return folder;
}

// The convert-model tool's work, run into the store's folder for the model
// as the offline way of getting a model says.
struct ToolConversion : testing::Test {
  facade::TemporaryFolder checkpoints;
  const fs::path first = checkpointWithTokenizer(checkpoints.path / "first", 11);
  const fs::path second = checkpointWithTokenizer(checkpoints.path / "second", 12);

  static void convert(const fs::path& checkpoint, const fs::path& output,
                      const std::function<void(std::uint64_t, std::uint64_t)>& progress = {}) {
    kestrun::conversion::ConversionOptions options;
    options.verify = false;
    options.progress = progress;
    kestrun::conversion::convertCheckpointInPlace(checkpoint, output, options);
  }
  static fs::path installed(const fs::path& base) { return base / "models" / facade::repoId / checkpointModel; }
};

}  // namespace

// A kill as the conversion begins each file it writes or once it has written
// them all, before or after any move that cleans up or puts the new folder
// in place, or a failure of such a move:
// the folder holds the installed model or the new one, whole, and loads; the
// next run goes through and leaves nothing beside the folder.
TEST_F(ToolConversion, AKillAfterAnyFileOrAtAnyMoveLeavesTheOldOrTheNewModelLoadingAndTheNextRunGoesThrough) {
  facade::TemporaryFolder installedStore, newStore;
  convert(first, installed(installedStore.path));
  convert(second, installed(newStore.path));
  const auto firstFiles = contentsOf(installed(installedStore.path));
  const auto secondFiles = contentsOf(installed(newStore.path));
  ASSERT_TRUE(firstFiles != secondFiles);

  // Runs the conversion of the second checkpoint into a copy of the
  // installed store, ended by `interrupt`, and checks what it leaves.
  const auto check = [&](const std::string& name, const std::function<int(const fs::path& base)>& interrupt) {
    SCOPED_TRACE(name);
    facade::TemporaryFolder base;
    fs::copy(installedStore.path, base.path, fs::copy_options::recursive);
    const int exit = interrupt(base.path);
    // The load puts back a folder that a kill left aside.
    EXPECT_EQ(loadOffline(installed(base.path), base.path), "other: loaded");
    const auto files = contentsOf(installed(base.path));
    EXPECT_TRUE(files == firstFiles || files == secondFiles) << "neither model whole";
    if (exit == 1) {
      EXPECT_TRUE(files == firstFiles) << "a failed run changed the installed model";
    }

    EXPECT_EQ(messageOf([&] { convert(second, installed(base.path)); }), "no error");
    EXPECT_TRUE(contentsOf(installed(base.path)) == secondFiles) << "the next run did not install the new model";
    EXPECT_FALSE(fs::exists(installed(base.path).parent_path() / ".incoming"));
    return exit;
  };

  // As each file begins, and once every package is written.
  for (int file = 1;; ++file) {
    ASSERT_LT(file, 20) << "more files than expected";
    const int exit = check("killed at file " + std::to_string(file), [&](const fs::path& base) {
      const fs::path staging = swapPath(installed(base));
      std::size_t seen = 0;
      int boundaries = 0;
      return exitOfAChild([&] {
        convert(second, installed(base), [&](std::uint64_t done, std::uint64_t total) {
          const std::size_t files = facade::filesUnder(staging).size();
          if ((files > seen || done == total) && ++boundaries == file) ::_exit(kKilled);
          seen = files;
        });
      });
    });
    ASSERT_TRUE(exit == kKilled || exit == 0) << exit;
    if (exit == 0) break;
  }
  // At each move, on a file system that exchanges folders in one step and on
  // one that cannot.
  for (const bool canExchange : {true, false}) {
    for (int step = 1;; ++step) {
      ASSERT_LT(step, 40) << "more moves than expected";
      bool pastTheLastMove = false;
      // The conversion and the tokenizer's copy come between two moves: a
      // kill before each one is asked for too.
      for (const auto at : {ScriptedMoves::At::killBefore, ScriptedMoves::At::killAfter, ScriptedMoves::At::fail}) {
        check(std::string(canExchange ? "exchanging" : "not exchanging") + ", move " + std::to_string(step) + ", " +
                  nameOf(at),
              [&](const fs::path& base) {
                ScriptedMoves moves(step, at, canExchange);
                if (at != ScriptedMoves::At::fail) return updateInAChild(moves, [&] { convert(second, installed(base)); });
                FolderMoves::Scope scope(moves);
                const bool failed = messageOf([&] { convert(second, installed(base)); }) != "no error";
                pastTheLastMove = moves.moves() < step;
                return failed ? 1 : 0;
              });
      }
      if (pastTheLastMove) break;
    }
  }
}

// A config that states fewer layers than the weights hold does not describe
// them: refused, naming the count, the installed model as it was.
TEST_F(ToolConversion, ACheckpointWhoseConfigStatesFewerLayersThanItHoldsIsRefusedAndTheInstalledModelStays) {
  facade::TemporaryFolder base;
  convert(first, installed(base.path));
  const auto installedFiles = contentsOf(installed(base.path));
  for (const char* key : {"decoder_layers", "encoder_layers"}) {
    SCOPED_TRACE(key);
    auto config = nlohmann::json::parse(readWhole(second / "config.json"));
    config[key] = config[key].get<int>() - 1;
    std::ofstream(second / "config.json", std::ios::trunc) << config.dump();
    const std::string message = messageOf([&] { convert(second, installed(base.path)); });
    EXPECT_NE(message.find(", but config.json states \"" + std::string(key) + "\": " + std::to_string(config[key].get<int>()) +
                           ", fewer layers than the weights hold"),
              std::string::npos)
        << message;
    EXPECT_TRUE(contentsOf(installed(base.path)) == installedFiles) << "the installed model changed";
    EXPECT_EQ(loadOffline(installed(base.path), base.path), "other: loaded");
    fs::copy_file(testmodels::checkpoint("test", 12, "f32", "multilingual") / "config.json", second / "config.json",
                  fs::copy_options::overwrite_existing);
  }
}

// A disk that fills while the packages are written (another program took
// the room the conversion counted on) is named where the model was to go,
// not at the folder it was made in, which is gone, with all the conversion
// still needed: the rest of the file and the packages after it.
TEST_F(ToolConversion, ADiskThatFillsDuringTheConversionIsNamedAtTheModelFolderWithAllItStillNeeds) {
  facade::TemporaryFolder made, base;
  convert(first, installed(made.path));
  std::uint64_t modelBytes = 0;
  for (const auto& [name, content] : contentsOf(installed(made.path))) modelBytes += content.size();
  const auto decoderBytes = fs::file_size(installed(made.path) / "TextDecoder.mlmodelc/weights.safetensors");
  const auto result = onSmallDisk(base.path, modelBytes + (1u << 20), [&] {
    bool filled = false;
    return messageOf([&] {
      convert(first, installed(base.path), [&](std::uint64_t, std::uint64_t) {
        if (filled) return;
        filled = true;
        // All but a little: the next package's description still fits.
        const auto free = platform::system::availableDiskBytes(base.path).value_or(0);
        std::ofstream(base.path / "filler", std::ios::binary) << std::string(free - std::min<std::uint64_t>(free, 64u << 10), 'x');
      });
    }) + "\n" + std::to_string(facade::filesUnder(installed(base.path).parent_path()).size());
  });
  if (!result) GTEST_SKIP() << "no process may mount a file system here";
  const std::string opening = "other: The disk holding " + installed(base.path).parent_path().string() +
                              " is full: the rest of AudioEncoder.mlmodelc/weights.safetensors and the files after it "
                              "needs ";
  ASSERT_TRUE(result->starts_with(opening)) << *result;
  // At least the decoder's weights, all of which were still to come.
  const std::string need = result->substr(opening.size(), result->find(" there, ") - opening.size());
  EXPECT_TRUE(need.ends_with(" MB") || need.ends_with(" kB")) << need;
  EXPECT_GE(std::stod(need) * (need.ends_with(" MB") ? 1e6 : 1e3), 0.95 * static_cast<double>(decoderBytes)) << need;
  EXPECT_TRUE(result->ends_with(" are free\n0")) << *result;
}

// A folder that holds no model is not replaced with everything in it.
TEST_F(ToolConversion, AnOutputFolderThatHoldsSomethingElseIsRefusedAndKept) {
  facade::TemporaryFolder documents;
  std::ofstream(documents.path / "notes.txt") << "mine";
  const std::string message = messageOf([&] { convert(first, documents.path); });
  EXPECT_NE(message.find(documents.path.string() + " is not a model folder"), std::string::npos) << message;
  EXPECT_EQ(readWhole(documents.path / "notes.txt"), "mine");
  EXPECT_EQ(facade::filesUnder(documents.path), std::vector<std::string>{"notes.txt"});
}

// A restore at load that fails says why, after the message of a missing file.
TEST_F(ToolConversion, ALoadThatCannotPutBackAFolderSetAsideSaysWhy) {
  facade::TemporaryFolder base;
  const fs::path model = installed(base.path);
  convert(first, model);
  fs::create_directories(setAsidePath(model).parent_path());
  fs::rename(model, setAsidePath(model));
  ScriptedMoves failing(1, ScriptedMoves::At::fail, false);
  FolderMoves::Scope scope(failing);
  const std::string message = loadOffline(model, base.path);
  EXPECT_TRUE(message.starts_with("Model file not found at " +
                                  (model / "MelSpectrogram.mlmodelc").string() + ". Cannot put back the model folder " +
                                  model.string() + ": "))
      << message;
  EXPECT_NE(message.find("Scripted failure"), std::string::npos) << message;
}

TEST_F(OwnFormatUpdate, AKillOrFailureAtAnyMoveOfTheSwapLeavesALoadableModelAndTheNextUpdateGoesThrough) {
  everyMoveOfAnUpdate(*this, [&] { serve(first); }, [&] { serve(second); });
}

TEST_F(CheckpointUpdate, AKillOrFailureAtAnyMoveOfTheSwapLeavesALoadableModelAndTheNextUpdateGoesThrough) {
  everyMoveOfAnUpdate(*this, [&] { serve(11); }, [&] { serve(12); });
}

// What an earlier version left when it was killed between its two renames:
// the installed folder moved aside, the new one not yet in its place.
TEST_F(OwnFormatUpdate, AFolderAKilledUpdateLeftAsideIsPutBackByTheNextLoadOrUpdate) {
  for (const bool loadFirst : {true, false}) {
    SCOPED_TRACE(loadFirst ? "load" : "update");
    facade::TemporaryFolder base;
    serve(first);
    const fs::path model = download(base.path);
    fs::create_directories(setAsidePath(model).parent_path());
    fs::rename(model, setAsidePath(model));
    fs::create_directories(model.parent_path() / ".incoming/models" / facade::repoId / facade::englishModel);
    if (loadFirst) {
      EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
    }
    serve(second);
    EXPECT_EQ(messageOf([&] { download(base.path); }), "no error");
    EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
    EXPECT_TRUE(contentsOf(model) == contentsOf(second)) << "the update did not arrive";
    EXPECT_FALSE(fs::exists(model.parent_path() / ".incoming"));
  }
}

TEST_F(CheckpointUpdate, AFolderAnEarlierVersionSetAsideWhenItWasKilledComesBack) {
  facade::TemporaryFolder base;
  const fs::path model = download(base.path);
  const auto installedFiles = contentsOf(model);
  // A process that no longer runs moved it aside and died.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const fs::path aside =
      base.path / "models" / (".converting-" + std::string(checkpointModel) + "-" + std::to_string(gone) + "-7.old");
  fs::rename(model, aside);
  repository.answerStatus(updatedRepo, 503);  // the update cannot go through
  EXPECT_NE(messageOf([&] { download(base.path); }), "no error");
  EXPECT_TRUE(contentsOf(model) == installedFiles) << "the installed model changed";
  EXPECT_FALSE(fs::exists(aside));
  EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
}

// The tokenizer an update brings is the one its model will load; one that
// gives a token the decoder is fed an id outside the model's vocabulary, or
// holds more tokens than it, would install a model that never transcribes.
TEST_F(OwnFormatUpdate, AnUpdateWhoseTokenizerDoesNotFitItsModelIsRefusedNamingTheFileAndTheId) {
  auto english = nlohmann::json::parse(readWhole(facade::tokenizerFile("en")));
  for (auto& token : english["added_tokens"]) {
    if (token["content"] == "<|startoftranscript|>") token["id"] = 99999;
  }
  struct Case {
    const char* name;
    std::string tokenizer;
    std::string fault;  // after the tokenizer's path
  };
  const std::vector<Case> cases = {
      {"a start-of-transcript token past the vocabulary", english.dump(),
       " gives <|startoftranscript|> the id 99999, outside the model's vocabulary of 51864 tokens"},
      {"the multilingual tokenizer beside an English-only model", readWhole(facade::tokenizerFile("multilingual")),
       " holds 51865 tokens, more than the model's vocabulary of 51864"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    facade::TemporaryFolder base;
    serve(first);
    repository.removeFile(facade::repoId, std::string(facade::englishModel) + "/tokenizer.json");
    repository.removeFile(facade::repoId, std::string(facade::englishModel) + "/tokenizer_config.json");
    const fs::path model = download(base.path);
    const auto installedFiles = contentsOf(base.path);

    repository.addFile(facade::repoId, std::string(facade::englishModel) + "/tokenizer.json", c.tokenizer);
    repository.addFile(facade::repoId, std::string(facade::englishModel) + "/tokenizer_config.json",
                       R"({"model_max_length": 448})");
    // The refused file, not the installed one of that name.
    EXPECT_EQ(messageOf([&] { download(base.path); }),
              "The model folder openai_whisper-base.en in feldane/kestrun-coreml has a tokenizer that does not fit its "
              "model: openai_whisper-base.en/tokenizer.json of feldane/kestrun-coreml" +
                  c.fault);
    EXPECT_TRUE(contentsOf(base.path) == installedFiles) << "the installed files changed";
    EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
  }
}

TEST_F(CheckpointUpdate, AnUpdateWhoseTokenizerDoesNotFitItsModelIsRefusedNamingTheFileAndTheId) {
  facade::TemporaryFolder base;
  const fs::path model = download(base.path);
  const auto installedFiles = contentsOf(base.path);
  auto multilingual = nlohmann::json::parse(readWhole(facade::tokenizerFile("multilingual")));
  for (auto& token : multilingual["added_tokens"]) {
    if (token["content"] == "<|startoftranscript|>") token["id"] = 99999;
  }
  repository.addFile(updatedRepo, "tokenizer.json", multilingual.dump());
  serve(12);
  EXPECT_EQ(messageOf([&] { download(base.path); }),
            "The checkpoint repository openai/whisper-base has a tokenizer that does not fit its model: tokenizer.json of "
            "openai/whisper-base gives <|startoftranscript|> the id 99999, outside the model's vocabulary of 51865 "
            "tokens");
  EXPECT_TRUE(contentsOf(base.path) == installedFiles) << "the installed files changed";
  EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
}

// An update onto a disk without room for it says so, where, and how much it
// needs; the installed model stays and loads.
TEST_F(OwnFormatUpdate, AnUpdateTooLargeForTheDiskSaysTheDiskIsFullWhereAndHowMuchItNeeds) {
  // Two services, so that the child fetches the first model and then the
  // second without a change the child could not make to this process.
  FakeModelRepository updated;
  facade::stockRepository(updated);
  updated.addFolder(facade::repoId, facade::englishModel, second);
  std::uint64_t installedBytes = 0, changedBytes = 0;
  for (const auto& [name, content] : contentsOf(first)) {
    installedBytes += content.size();
    if (readWhole(second / name) != content) changedBytes += readWhole(second / name).size();
  }
  installedBytes += readWhole(facade::tokenizerFile("en")).size() + facade::supportConfigText().size();
  facade::TemporaryFolder base;
  const auto result = onSmallDisk(base.path, installedBytes + (256u << 10), [&] {
    const fs::path model = Kestrun::download("base.en", base.path, false, facade::repoId, {}, repository.baseUrl());
    const auto installedFiles = contentsOf(model);
    const std::string refusal = messageOf(
        [&] { Kestrun::download("base.en", base.path, false, facade::repoId, {}, updated.baseUrl()); });
    return refusal + "\n" + loadOffline(model, base.path) + "\n" + (contentsOf(model) == installedFiles ? "same" : "changed");
  });
  if (!result) GTEST_SKIP() << "no process may mount a file system here";
  const std::string local = (base.path / "models" / facade::repoId).string();
  EXPECT_TRUE(result->starts_with("other: The disk holding " + local + " is full: the download needs " +
                                  platform::system::byteCountText(changedBytes) + " there, "))
      << *result;
  EXPECT_NE(result->find(" are free\nother: loaded\nsame"), std::string::npos) << *result;
}

TEST_F(CheckpointUpdate, AnUpdateTooLargeForTheDiskToConvertSaysTheDiskIsFullWhereAndHowMuchItNeeds) {
  const fs::path checkpoint = testmodels::checkpoint("test", 11, "f32", "multilingual");
  const auto weights = fs::file_size(checkpoint / "model.safetensors");
  facade::TemporaryFolder base;
  // Room for the weights once, and for the tokenizer: not for their conversion too.
  const auto result = onSmallDisk(base.path, weights + (3u << 20), [&] {
    return messageOf([&] { download(base.path); }) + "\n" + std::to_string(contentsOf(base.path).size());
  });
  if (!result) GTEST_SKIP() << "no process may mount a file system here";
  EXPECT_TRUE(result->starts_with("The disk holding " + (base.path / "models").string() +
                                  " is full: the download and conversion of openai/whisper-base needs "))
      << *result;
  EXPECT_TRUE(result->ends_with(" are free\n0")) << *result;
}
