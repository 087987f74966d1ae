// Updates of an installed model, in this system's format and from a public
// checkpoint: an update whose tokenizer does not fit its model is refused,
// and whatever ends an update (a kill or a failure at any move of the swap,
// a full disk) leaves the installed model loading, and the next update
// going through.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "Kestrun/Kestrun.h"
#include "Kestrun/Models/Conversion/ModelConverter.h"
#include "Kestrun/Models/FolderMoves.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Platform/MLCore/ModelDescription.h"
#include "Platform/MLCore/WhisperModels.h"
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
  void copy(const fs::path& from, const fs::path& to) override {
    act([&] { FolderMoves::copy(from, to); });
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

// The file system's moves and flushes, each written down as it is made.
class RecordingMoves : public FolderMoves {
 public:
  struct Step {
    std::string what;  // "rename", "exchange", "removeAll" or "flush"
    fs::path path;
    fs::path to;  // of a rename or exchange
  };

  explicit RecordingMoves(bool canExchange) : canExchange_(canExchange) {}

  void rename(const fs::path& from, const fs::path& to) override {
    steps.push_back({"rename", from, to});
    FolderMoves::rename(from, to);
  }
  bool exchange(const fs::path& first, const fs::path& second) override {
    if (!canExchange_) return false;
    steps.push_back({"exchange", first, second});
    return FolderMoves::exchange(first, second);
  }
  void removeAll(const fs::path& path) override {
    steps.push_back({"removeAll", path, {}});
    FolderMoves::removeAll(path);
  }
  void flush(const fs::path& path) override {
    steps.push_back({"flush", path, {}});
    FolderMoves::flush(path);
  }

  std::vector<Step> steps;

 private:
  bool canExchange_;
};

// What a power cut needs of an update that put a new folder at `installed`,
// as databases replace a file: every file of it, and every folder of it
// after what the folder holds, flushed to the disk before the move that put
// it in place; the folder holding `installed` after that move.
void expectOnTheDiskAroundTheMoveIntoPlace(const RecordingMoves& moves, const fs::path& installed) {
  const auto& steps = moves.steps;
  std::size_t into = steps.size();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if ((steps[i].what == "exchange" || steps[i].what == "rename") && steps[i].to == installed) into = i;
  }
  ASSERT_LT(into, steps.size()) << "no move put a folder at " << installed;
  const fs::path fetched = steps[into].path;
  // Where each path was flushed before the move, first.
  std::map<fs::path, std::size_t> flushed;
  for (std::size_t i = 0; i < into; ++i) {
    if (steps[i].what == "flush") flushed.emplace(steps[i].path, i);
  }
  std::vector<fs::path> folders = {fetched};
  for (const auto& entry : fs::recursive_directory_iterator(installed)) {
    const fs::path before = fetched / fs::relative(entry.path(), installed);
    EXPECT_TRUE(flushed.contains(before)) << before << " was not on the disk before it moved in";
    if (entry.is_directory()) folders.push_back(before);
  }
  for (const auto& folder : folders) {
    if (!flushed.contains(folder)) continue;  // told above
    for (const auto& [path, at] : flushed) {
      if (path.parent_path() == folder) {
        EXPECT_LT(at, flushed[folder]) << folder << " was flushed before " << path;
      }
    }
  }
  bool after = false;
  for (std::size_t i = into + 1; i < steps.size(); ++i) {
    after = after || (steps[i].what == "flush" && steps[i].path == installed.parent_path());
  }
  EXPECT_TRUE(after) << "the folder holding " << installed << " was not flushed once it moved in";
}

const char* nameOf(ScriptedMoves::At at) {
  switch (at) {
    case ScriptedMoves::At::killBefore: return "killed before";
    case ScriptedMoves::At::killAfter: return "killed after";
    case ScriptedMoves::At::fail: return "failing";
  }
  return "?";
}

// The model folder loaded with nothing answering: a tokenizer neither
// beside it nor under `base` cannot be fetched.
std::unique_ptr<Kestrun> offlineEngine(const fs::path& model, const fs::path& base) {
  return Kestrun::create(KestrunConfig({.modelFolder = model.string(),
                                        .tokenizerFolder = base,
                                        .verbose = false,
                                        .logLevel = Logging::LogLevel::none,
                                        .prewarm = false,
                                        .load = true,
                                        .download = false,
                                        .modelEndpoint = "http://127.0.0.1:" +
                                                         std::to_string(LoopbackHttpServer::closedPort())}));
}

// "loaded", or why the model folder does not load with nothing answering.
std::string loadOffline(const fs::path& model, const fs::path& base) {
  return messageOf([&] {
    const auto engine = offlineEngine(model, base);
    if (engine->modelState() != ModelState::loaded) throw std::runtime_error("not loaded");
    throw std::runtime_error("loaded");
  });
}

// "transcribed", or why the model folder does not load or transcribe with
// nothing answering.
std::string transcribeOffline(const fs::path& model, const fs::path& base) {
  return messageOf([&] {
    const auto engine = offlineEngine(model, base);
    // Greedy only: a fallback would sample at a higher temperature.
    const auto results = engine->transcribeFile((facade::sharedDir() / "data" / "jfk.wav").string(),
                                                DecodingOptions({.temperatureFallbackCount = 0}));
    if (results.empty()) throw std::runtime_error("no result");
    throw std::runtime_error("transcribed");
  });
}

// The bytes of a figure of a full disk's message ("31.5 MB", "950 bytes").
std::uint64_t bytesOf(const std::string& figure) {
  const auto space = figure.find(' ');
  const std::string unit = figure.substr(space + 1);
  double scale = 1;
  for (const auto& [name, factor] : {std::pair{"kB", 1e3}, std::pair{"MB", 1e6}, std::pair{"GB", 1e9}}) {
    if (unit == name) scale = factor;
  }
  return static_cast<std::uint64_t>(std::llround(std::stod(figure.substr(0, space)) * scale));
}

// What the convert-model tool of this build wrote (standard output and error
// together) and how it exited.
struct ToolRun {
  int exit = -1;
  std::string output;
};
ToolRun runTool(const fs::path& checkpoint, const fs::path& output) {
  facade::TemporaryFolder folder;
  const fs::path written = folder.path / "written";
  const int fd = ::open(written.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
  const fs::path tool = fs::path(SAYLINE_BINARY_DIR) / "tools" / "convert" / "convert-model";
  ToolRun run;
  run.exit = testmodels::run(
      {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", tool.string(), checkpoint.string(), output.string()}, fd);
  ::close(fd);
  run.output = readWhole(written);
  return run;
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
// without a network and keeps the user's files, and a new update then
// installs the served model, keeps them, and leaves nothing of the
// interrupted one. The moves count the copies of the user's files. (A kill before a move leaves what a
// kill after the one before it leaves: only the first is asked for.)
template <typename Fixture>
void everyMoveOfAnUpdate(Fixture& fixture, const std::function<void()>& serveFirst, const std::function<void()>& serveSecond) {
  // The store with the first model installed, copied for each case.
  facade::TemporaryFolder installedStore;
  serveFirst();
  ASSERT_EQ(messageOf([&] { fixture.download(installedStore.path); }), "no error");
  const std::vector<std::string> usersFiles = {"notes.txt", "TextDecoder.mlmodelc/.DS_Store"};
  for (const auto& file : usersFiles) std::ofstream(Fixture::installed(installedStore.path) / file) << "mine";
  const auto usersFilesKept = [&](const fs::path& base) {
    for (const auto& file : usersFiles) {
      std::error_code error;
      if (fs::is_regular_file(Fixture::installed(base) / file, error) && readWhole(Fixture::installed(base) / file) == "mine") continue;
      return file + " is gone";
    }
    return std::string("kept");
  };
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
        EXPECT_EQ(usersFilesKept(base.path), "kept");
        if (exit == 1) {
          EXPECT_TRUE(contentsOf(Fixture::installed(base.path)) == firstFiles) << "the installed model changed";
        }

        EXPECT_EQ(messageOf([&] { fixture.download(base.path); }), "no error");
        EXPECT_EQ(usersFilesKept(base.path), "kept");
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
// not at the folder it was made in, which is gone. What it needs is what a
// new run needs, the whole model, against the room left once this run's
// files are gone: not the rest of the file it was writing against the room
// left while its files were still there.
TEST_F(ToolConversion, ADiskThatFillsDuringTheConversionSaysWhatANewRunNeedsAndWhatIsFreeOnceItsFilesAreGone) {
  facade::TemporaryFolder made, base;
  convert(first, installed(made.path));
  std::uint64_t modelBytes = 0;
  for (const auto& [name, content] : contentsOf(installed(made.path))) modelBytes += content.size();
  const auto result = onSmallDisk(base.path, modelBytes + (1u << 20), [&] {
    bool filled = false;
    const std::string message = messageOf([&] {
      convert(first, installed(base.path), [&](std::uint64_t, std::uint64_t) {
        if (filled) return;
        filled = true;
        // All but a little: the next package's description still fits.
        const auto free = platform::system::availableDiskBytes(base.path).value_or(0);
        std::ofstream(base.path / "filler", std::ios::binary) << std::string(free - std::min<std::uint64_t>(free, 64u << 10), 'x');
      });
    });
    return message + "\n" + std::to_string(platform::system::availableDiskBytes(base.path).value_or(0)) + "\n" +
           std::to_string(facade::filesUnder(installed(base.path).parent_path()).size());
  });
  if (!result) GTEST_SKIP() << "no process may mount a file system here";
  const std::string opening = "other: The disk holding " + installed(base.path).parent_path().string() +
                              " is full: the converted model needs ";
  ASSERT_TRUE(result->starts_with(opening)) << *result;
  // The whole model (less its descriptions and headers), all of which a new
  // run writes.
  const std::string need = result->substr(opening.size(), result->find(" there, ") - opening.size());
  EXPECT_TRUE(need.ends_with(" MB")) << need;
  EXPECT_GE(std::stod(need) * 1e6, 0.95 * static_cast<double>(modelBytes)) << need;
  // The room once the run's files are gone.
  const auto lines = result->find('\n');
  const std::uint64_t freeAfter = std::stoull(result->substr(lines + 1));
  EXPECT_EQ(result->substr(result->find(" there, ") + 8, lines - result->find(" there, ") - 8),
            platform::system::byteCountText(freeAfter, 1, platform::system::Rounding::down) + " are free")
      << *result;
  EXPECT_TRUE(result->ends_with("\n0")) << *result;
}

// The count before the first byte takes in the tokenizer files the model
// brings: a disk with room for the packages but not for them refuses the
// run before anything is written, saying how much it needs.
TEST_F(ToolConversion, ADiskWithRoomForTheWeightsButNotTheTokenizerIsRefusedBeforeAnythingIsWritten) {
  facade::TemporaryFolder made, base;
  convert(first, installed(made.path));
  std::uint64_t packageBytes = 0, tokenizerBytes = 0;
  for (const auto& [name, content] : contentsOf(installed(made.path))) {
    (name.starts_with("tokenizer") ? tokenizerBytes : packageBytes) += content.size();
  }
  ASSERT_GT(tokenizerBytes, 1u << 20);
  const auto result = onSmallDisk(base.path, packageBytes + (512u << 10), [&] {
    const ToolRun run = runTool(first, installed(base.path));
    return std::to_string(run.exit) + "\n" + run.output + std::to_string(facade::filesUnder(base.path).size()) + "\n" +
           std::to_string(platform::system::availableDiskBytes(base.path).value_or(0));
  });
  if (!result) GTEST_SKIP() << "no process may mount a file system here";
  const std::string opening = "1\nconvert-model: The disk holding " + installed(base.path).parent_path().string() +
                              " is full: the converted model needs ";
  ASSERT_TRUE(result->starts_with(opening)) << *result;
  const std::string need = result->substr(opening.size(), result->find(" there, ") - opening.size());
  EXPECT_TRUE(need.ends_with(" MB")) << need;
  EXPECT_GE(std::stod(need) * 1e6, 0.95 * static_cast<double>(packageBytes + tokenizerBytes)) << need;
  // The room it found is all there still: no file was written.
  const std::uint64_t free = std::stoull(result->substr(result->rfind('\n') + 1));
  EXPECT_NE(result->find(", " + platform::system::byteCountText(free, 1, platform::system::Rounding::down) +
                         " are free\n0\n"),
            std::string::npos)
      << *result;
}

// What convert-model must refuse, before anything is written: a tokenizer
// that does not fit the model (it would install a model whose every
// transcription fails), a config.json that does not describe the weights
// (named as such, not as a tokenizer that misfits it), and a model folder
// that holds the checkpoint being converted. The tool says why and exits 1; the installed model still transcribes,
// and every file of the folder is as it was.
TEST_F(ToolConversion, WhatTheToolRefusesLeavesTheInstalledModelTranscribingAndEveryFileAsItWas) {
  const auto multilingual = nlohmann::json::parse(readWhole(facade::tokenizerFile("multilingual")));
  const auto withIds = [&](std::map<std::string, int> ids) {
    auto changed = multilingual;
    for (auto& added : changed["added_tokens"]) {
      if (ids.contains(added["content"])) added["id"] = ids[added["content"]];
    }
    return changed.dump();
  };
  const auto withId = [&](const std::string& token, int id) { return withIds({{token, id}}); };
  // Special tokens past the model's 51865, up to `count` tokens in all.
  const auto withTokens = [&](int count) {
    auto changed = multilingual;
    for (int id = 51865; id < count; ++id) {
      changed["added_tokens"].push_back({{"id", id},
                                         {"content", "<|extra" + std::to_string(id) + "|>"},
                                         {"single_word", false},
                                         {"lstrip", false},
                                         {"rstrip", false},
                                         {"normalized", false},
                                         {"special", true}});
    }
    return changed.dump();
  };
  enum class Folder { model, modelHoldingTheCheckpoint };
  // The file of the user's in the model folder.
  const std::map<Folder, std::string> usersFile = {{Folder::modelHoldingTheCheckpoint, "notes.txt"}};
  struct Case {
    const char* name;
    std::string tokenizer;  // the checkpoint's, when not the one that fits
    Folder folder;
    // After the folder's or the checkpoint's path ("{checkpoint}" stands
    // for that).
    std::string fault;
    int vocabulary = 0;  // the vocab_size config.json states, when not the weights'
  };
  const std::string doesNotFit = " has a tokenizer that does not fit its model: ";
  const std::vector<Case> cases = {
      {"a start of transcript past the vocabulary", withId("<|startoftranscript|>", 99999), Folder::model,
       "gives <|startoftranscript|> the id 99999, outside the model's vocabulary of 51865 tokens"},
      {"an end of text past the vocabulary", withId("<|endoftext|>", 60000), Folder::model,
       "gives <|endoftext|> the id 60000, outside the model's vocabulary of 51865 tokens"},
      {"more tokens than the vocabulary", withTokens(51901), Folder::model,
       "holds 51901 tokens, more than the model's vocabulary of 51865"},
      {"the English tokenizer beside a multilingual model", readWhole(facade::tokenizerFile("en")), Folder::model,
       "holds 51864 tokens, fewer than the model's vocabulary of 51865"},
      {"start and end of text swapped",
       withIds({{"<|startoftranscript|>", 50257}, {"<|endoftext|>", 50258}}), Folder::model,
       "gives <|startoftranscript|> the id 50257, but {checkpoint}/config.json states \"decoder_start_token_id\": "
       "50258"},
      // The description, not the tokenizer, is at fault.
      {"a config.json of another vocabulary than the weights", "", Folder::model,
       "/model.safetensors: tensor \"model.decoder.embed_tokens.weight\" has a dimension of 51865, above the largest "
       "dimension config.json states (51864)",
       51864},
      {"a model folder that holds the checkpoint and notes", "", Folder::modelHoldingTheCheckpoint,
       " holds the checkpoint being converted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    facade::TemporaryFolder base, elsewhere;
    const fs::path model = installed(base.path);
    convert(first, model);
    fs::path checkpoint = elsewhere.path / "checkpoint";
    if (c.folder == Folder::modelHoldingTheCheckpoint) checkpoint = model / "checkpoint";
    fs::copy(second, checkpoint, fs::copy_options::recursive);
    if (!c.tokenizer.empty()) std::ofstream(checkpoint / "tokenizer.json", std::ios::trunc) << c.tokenizer;
    if (const auto file = usersFile.find(c.folder); file != usersFile.end()) {
      fs::create_directories((model / file->second).parent_path());
      std::ofstream(model / file->second) << "mine";
    }
    if (c.vocabulary) {
      auto config = nlohmann::json::parse(readWhole(checkpoint / "config.json"));
      config["vocab_size"] = c.vocabulary;
      std::ofstream(checkpoint / "config.json", std::ios::trunc) << config.dump();
    }
    const auto before = contentsOf(model);
    const auto checkpointFiles = contentsOf(checkpoint);

    const ToolRun run = runTool(checkpoint, model);
    EXPECT_EQ(run.exit, 1) << run.output;
    std::string fault = c.fault;
    if (const auto at = fault.find("{checkpoint}"); at != std::string::npos) fault.replace(at, 12, checkpoint.string());
    const std::string opening =
        "convert-model: " + (c.vocabulary           ? checkpoint.string() + fault
                             : c.tokenizer.empty() ? model.string() + fault
                                                   : "The checkpoint " + checkpoint.string() + doesNotFit +
                                                         (checkpoint / "tokenizer.json").string() + " " + fault);
    EXPECT_TRUE(run.output.starts_with(opening)) << run.output;
    EXPECT_TRUE(contentsOf(model) == before) << "the model folder changed";
    EXPECT_TRUE(contentsOf(checkpoint) == checkpointFiles) << "the checkpoint changed";
    EXPECT_FALSE(fs::exists(model.parent_path() / ".incoming"));
    EXPECT_EQ(transcribeOffline(model, base.path), "other: transcribed");
  }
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
// holds more tokens than it, or gives its start token another id than the
// decoder's description states, would install a model that never
// transcribes.
// A description that states fewer layers than its weights hold would run the
// model without the rest. Each refusal names the repository's file refused,
// not the installed one of that name.
TEST_F(OwnFormatUpdate, AnUpdateThatWouldNotTranscribeIsRefusedNamingTheRepositorysFile) {
  auto english = nlohmann::json::parse(readWhole(facade::tokenizerFile("en")));
  for (auto& token : english["added_tokens"]) {
    if (token["content"] == "<|startoftranscript|>") token["id"] = 99999;
  }
  const std::string folder = facade::englishModel;
  const std::string served = folder + "/TextDecoder.mlmodelc/model.json of feldane/kestrun-coreml";
  // Serves the tokenizer files beside the model.
  const auto tokenizer = [&](std::string text) {
    return [&, text] {
      repository.addFile(facade::repoId, folder + "/tokenizer.json", text);
      repository.addFile(facade::repoId, folder + "/tokenizer_config.json", R"({"model_max_length": 448})");
    };
  };
  // Serves the package's description as `change` leaves its dimensions,
  // caches and alignment heads made to match them.
  const auto description = [&](const char* package, std::function<void(platform::mlcore::whisper::Dimensions&)> change) {
    return [&, package, change] {
      namespace whisper = platform::mlcore::whisper;
      const fs::path file = first / (std::string(package) + ".mlmodelc") / "model.json";
      const auto stated = platform::mlcore::ModelDescription::parse(readWhole(file), file.string());
      whisper::Dimensions dims;
      dims.dModel = stated.dimension("d_model");
      std::string text;
      if (stated.kind == "AudioEncoder") {
        dims.nMels = stated.dimension("n_mels");
        dims.encoderLayers = stated.dimension("layers");
        dims.encoderHeads = stated.dimension("heads");
        change(dims);
        text = whisper::audioEncoderDescription(dims).toJson();
      } else {
        dims.decoderLayers = stated.dimension("layers");
        dims.decoderHeads = stated.dimension("heads");
        dims.vocabSize = stated.dimension("vocab_size");
        change(dims);
        std::vector<std::vector<std::int64_t>> heads;
        for (const auto& head : stated.alignmentHeads) {
          if (head[0] < dims.decoderLayers) heads.push_back(head);
        }
        text = whisper::textDecoderDescription(dims, heads).toJson();
      }
      repository.addFile(facade::repoId, folder + "/" + package + ".mlmodelc/model.json", text);
    };
  };
  const std::string doesNotFit =
      "The model folder openai_whisper-base.en in feldane/kestrun-coreml has a tokenizer that does not fit its model: "
      "openai_whisper-base.en/tokenizer.json of feldane/kestrun-coreml";
  const std::string doesNotLoad = "The model folder openai_whisper-base.en in feldane/kestrun-coreml does not load: ";
  const auto weightsOf = [&](const char* package) {
    return folder + "/" + package + ".mlmodelc/weights.safetensors of feldane/kestrun-coreml: tensor \"";
  };
  struct Case {
    const char* name;
    std::function<void()> change;  // to what the repository serves
    std::vector<std::string> message;  // its pieces, in order
  };
  const std::vector<Case> cases = {
      {"a start-of-transcript token past the vocabulary", tokenizer(english.dump()),
       {doesNotFit + " gives <|startoftranscript|> the id 99999, outside the model's vocabulary of 51864 tokens"}},
      {"the multilingual tokenizer beside an English-only model",
       tokenizer(readWhole(facade::tokenizerFile("multilingual"))),
       {doesNotFit + " holds 51865 tokens, more than the model's vocabulary of 51864"}},
      {"a decoder starting from the tokenizer's end of text",
       [&] {
         tokenizer(readWhole(facade::tokenizerFile("en")))();
         description("TextDecoder", [](auto& dims) {
           dims.startOfTranscriptToken = 50256;
           dims.endToken = 50257;
         })();
       },
       {doesNotFit + " gives <|startoftranscript|> the id 50257, but " + folder +
        "/TextDecoder.mlmodelc/model.json of feldane/kestrun-coreml states \"decoder_start_token_id\": 50256"}},
      {"a decoder stating fewer layers than its weights hold",
       description("TextDecoder", [](auto& dims) { dims.decoderLayers -= 1; }),
       {doesNotLoad + weightsOf("TextDecoder") + "model.decoder.layers.1.",
        "\" is of decoder layer 1, but " + served + " states \"layers\": 1, fewer layers than the weights hold"}},
      {"an encoder stating fewer layers than its weights hold",
       description("AudioEncoder", [](auto& dims) { dims.encoderLayers -= 1; }),
       {doesNotLoad + weightsOf("AudioEncoder") + "model.encoder.layers.1.",
        "\" is of encoder layer 1, but " + folder + "/AudioEncoder.mlmodelc/model.json of feldane/kestrun-coreml states "
        "\"layers\": 1, fewer layers than the weights hold"}},
      {"a decoder of another vocabulary than its weights",
       description("TextDecoder", [](auto& dims) { dims.vocabSize = 51000; }),
       {doesNotLoad + weightsOf("TextDecoder") +
        "model.decoder.embed_tokens.weight\" has shape [51864, 64], expected [51000, 64]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    facade::TemporaryFolder base;
    serve(first);
    repository.removeFile(facade::repoId, std::string(facade::englishModel) + "/tokenizer.json");
    repository.removeFile(facade::repoId, std::string(facade::englishModel) + "/tokenizer_config.json");
    const fs::path model = download(base.path);
    const auto installedFiles = contentsOf(base.path);

    c.change();
    const std::string message = messageOf([&] { download(base.path); });
    if (c.message.size() == 1) {
      EXPECT_EQ(message, c.message.front());
    } else {
      EXPECT_TRUE(message.starts_with(c.message.front())) << message;
      EXPECT_TRUE(message.ends_with(c.message.back())) << message;
    }
    EXPECT_TRUE(contentsOf(base.path) == installedFiles) << "the installed files changed";
    EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
  }
}

// A tokenizer whose start or end token the model's description gives
// another id, or one past the vocabulary, is refused naming the file and
// the id; a config.json whose vocabulary the weights do not have is named as
// the fault, not the tokenizer that fits the weights.
TEST_F(CheckpointUpdate, AnUpdateWhoseTokenizerDoesNotFitItsModelIsRefusedNamingTheFileAndTheId) {
  const auto multilingual = nlohmann::json::parse(readWhole(facade::tokenizerFile("multilingual")));
  const auto withIds = [&](std::map<std::string, int> ids) {
    auto changed = multilingual;
    for (auto& token : changed["added_tokens"]) {
      if (ids.contains(token["content"])) token["id"] = ids[token["content"]];
    }
    return changed.dump();
  };
  const std::string doesNotFit =
      "The checkpoint repository openai/whisper-base has a tokenizer that does not fit its model: tokenizer.json of "
      "openai/whisper-base gives <|startoftranscript|> the id ";
  struct Case {
    const char* name;
    std::string tokenizer;
    int vocabulary;  // the vocab_size config.json states
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a start of transcript past the vocabulary", withIds({{"<|startoftranscript|>", 99999}}), 51865,
       doesNotFit + "99999, outside the model's vocabulary of 51865 tokens"},
      {"start and end of text swapped", withIds({{"<|startoftranscript|>", 50257}, {"<|endoftext|>", 50258}}), 51865,
       doesNotFit + "50257, but config.json of openai/whisper-base states \"decoder_start_token_id\": 50258"},
      {"a config.json of another vocabulary than the weights", multilingual.dump(), 51864,
       "The checkpoint repository openai/whisper-base cannot be converted: model.safetensors of openai/whisper-base: "
       "tensor \"model.decoder.embed_tokens.weight\" has a dimension of 51865, above the largest dimension config.json "
       "states (51864)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    facade::TemporaryFolder base;
    serve(11);
    repository.addFile(updatedRepo, "tokenizer.json", readWhole(facade::tokenizerFile("multilingual")));
    const fs::path model = download(base.path);
    const auto installedFiles = contentsOf(base.path);
    repository.addFile(updatedRepo, "tokenizer.json", c.tokenizer);
    serve(12);
    auto config = nlohmann::json::parse(readWhole(testmodels::checkpoint("test", 12, "f32", "multilingual") / "config.json"));
    config["vocab_size"] = c.vocabulary;
    repository.addFile(updatedRepo, "config.json", config.dump());
    EXPECT_EQ(messageOf([&] { download(base.path); }), c.message);
    EXPECT_TRUE(contentsOf(base.path) == installedFiles) << "the installed files changed";
    EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
  }
}

// An update onto a disk without room for it says so, where, how much a new
// try needs and how much is free once what it fetched is gone (its incoming
// copy is removed); the installed model stays and loads. The listed sizes
// tell before the first byte; a disk that fills on the way (another program
// took the room), or files listed without sizes, tell when a write fails,
// and where sizes are not known the need is a least.
TEST_F(OwnFormatUpdate, AnUpdateTooLargeForTheDiskSaysWhereWhatANewTryNeedsAndWhatIsFree) {
  std::uint64_t installedBytes = 0, changedBytes = 0;
  for (const auto& [name, content] : contentsOf(first)) {
    installedBytes += content.size();
    if (readWhole(second / name) != content) changedBytes += readWhole(second / name).size();
  }
  installedBytes += readWhole(facade::tokenizerFile("en")).size() + facade::supportConfigText().size();
  struct Case {
    const char* name;
    std::uint64_t disk;
    bool fillsOnTheWay;
    bool sizesListed;
    std::string need;  // after "the download needs "
  };
  const std::vector<Case> cases = {
      {"the listed sizes do not fit", installedBytes + (256u << 10), false, true,
       platform::system::byteCountText(changedBytes, 1, platform::system::Rounding::up)},
      {"the disk fills on the way", installedBytes + changedBytes + (1u << 20), true, true,
       platform::system::byteCountText(changedBytes, 1, platform::system::Rounding::up)},
      {"sizes not listed", installedBytes + (256u << 10), false, false, "at least "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two services, so that the child fetches the first model and then the
    // second without a change the child could not make to this process.
    FakeModelRepository updated;
    facade::stockRepository(updated);
    updated.addFolder(facade::repoId, facade::englishModel, second);
    updated.listWithoutSizes(!c.sizesListed);
    facade::TemporaryFolder base;
    const auto result = onSmallDisk(base.path, c.disk, [&] {
      const fs::path model = Kestrun::download("base.en", base.path, false, facade::repoId, {}, repository.baseUrl());
      const auto installedFiles = contentsOf(model);
      bool filled = false;
      const std::string refusal = messageOf([&] {
        Kestrun::download(
            "base.en", base.path, false, facade::repoId,
            [&](const DownloadProgress&) {
              if (!c.fillsOnTheWay || filled) return;
              filled = true;
              const auto free = platform::system::availableDiskBytes(base.path).value_or(0);
              std::ofstream(base.path / "filler", std::ios::binary)
                  << std::string(free - std::min<std::uint64_t>(free, 64u << 10), 'x');
            },
            updated.baseUrl());
      });
      return refusal + "\n" + std::to_string(platform::system::availableDiskBytes(base.path).value_or(0)) + "\n" +
             loadOffline(model, base.path) + "\n" + (contentsOf(model) == installedFiles ? "same" : "changed");
    });
    if (!result) GTEST_SKIP() << "no process may mount a file system here";
    const std::string local = (base.path / "models" / facade::repoId).string();
    EXPECT_TRUE(result->starts_with("other: The disk holding " + local + " is full: the download needs " + c.need)) << *result;
    const auto lines = result->find('\n');
    const std::uint64_t freeAfter = std::stoull(result->substr(lines + 1));
    EXPECT_NE(result->find(" there, " + platform::system::byteCountText(freeAfter, 1, platform::system::Rounding::down) +
                           " are free\n"),
              std::string::npos)
        << *result;
    EXPECT_TRUE(result->ends_with("\nother: loaded\nsame")) << *result;
  }
}

// A checkpoint the disk cannot take with its conversion: refused before the
// weights come when the room is short, and when the disk fills on the way
// (another program took the room) once the write fails. Either way the
// message says what a new try needs (the descriptions, and the weights twice:
// fetched and converted, with what else the conversion writes; that it is
// enough, FreeingTheRoomAFullDiskStatesLetsTheRetryGoThrough shows) and what
// is free once what this one fetched is gone, and nothing of it stays.
TEST_F(CheckpointUpdate, AnUpdateTooLargeForTheDiskToConvertSaysWhatANewTryNeedsAndWhatIsFree) {
  const fs::path checkpoint = testmodels::checkpoint("test", 11, "f32", "multilingual");
  const auto weights = fs::file_size(checkpoint / "model.safetensors");
  const auto descriptions = fs::file_size(checkpoint / "config.json") +
                            readWhole(facade::tokenizerFile("multilingual")).size() +
                            std::string(R"({"model_max_length": 448})").size();
  struct Case {
    const char* name;
    std::uint64_t disk;
    // When another program takes the room; never when none.
    std::function<bool(const DownloadProgress&)> fillsAt;
  };
  const std::vector<Case> cases = {
      // Room for the weights once, and for the tokenizer: not for their conversion too.
      {"the room is short", weights + (3u << 20), nullptr},
      {"the disk fills before the weights come", 2 * weights + (4u << 20), [](const DownloadProgress&) { return true; }},
      // Progress runs over the descriptions, the weights' transfer and then
      // their conversion.
      {"the disk fills during the conversion", 2 * weights + (4u << 20),
       [&](const DownloadProgress& progress) {
         return progress.completedUnitCount >= static_cast<std::int64_t>(descriptions + weights);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    facade::TemporaryFolder base;
    const auto result = onSmallDisk(base.path, c.disk, [&] {
      bool filled = false;
      const std::string message = messageOf([&] {
        Kestrun::download(
            checkpointModel, base.path, false, facade::repoId,
            [&](const DownloadProgress& progress) {
              if (!c.fillsAt || filled || !c.fillsAt(progress)) return;
              filled = true;
              const auto free = platform::system::availableDiskBytes(base.path).value_or(0);
              std::ofstream(base.path / "filler", std::ios::binary)
                  << std::string(free - std::min<std::uint64_t>(free, 64u << 10), 'x');
            },
            repository.baseUrl());
      });
      const auto free = platform::system::availableDiskBytes(base.path).value_or(0);
      std::filesystem::remove(base.path / "filler");
      return message + "\n" + std::to_string(free) + "\n" + std::to_string(contentsOf(base.path).size());
    });
    if (!result) GTEST_SKIP() << "no process may mount a file system here";
    const auto lines = result->find('\n');
    const std::uint64_t freeAfter = std::stoull(result->substr(lines + 1));
    const std::string opening = "other: The disk holding " + (base.path / "models").string() +
                                " is full: the download and conversion of openai/whisper-base needs ";
    ASSERT_TRUE(result->starts_with(opening)) << *result;
    const auto there = result->find(" there, ");
    EXPECT_GE(bytesOf(result->substr(opening.size(), there - opening.size())), 2 * weights + descriptions) << *result;
    EXPECT_EQ(result->substr(there, lines - there),
              " there, " + platform::system::byteCountText(freeAfter, 1, platform::system::Rounding::down) + " are free");
    EXPECT_TRUE(result->ends_with("\n0")) << *result;
  }
}

// A power cut just after an update must find the older model or the new one
// whole: the new one is on the disk before it moves in, and its place after.
TEST_F(OwnFormatUpdate, ANewModelIsOnTheDiskBeforeItTakesTheInstalledOnesPlaceAndItsPlaceAfter) {
  for (const bool canExchange : {true, false}) {
    SCOPED_TRACE(canExchange ? "exchanging" : "not exchanging");
    facade::TemporaryFolder base;
    serve(first);
    download(base.path);
    serve(second);
    RecordingMoves moves(canExchange);
    {
      FolderMoves::Scope scope(moves);
      download(base.path);
    }
    expectOnTheDiskAroundTheMoveIntoPlace(moves, installed(base.path));
  }
}

TEST_F(CheckpointUpdate, ANewModelAndItsTokenizerAreOnTheDiskBeforeTheyTakeTheInstalledOnesPlace) {
  for (const bool canExchange : {true, false}) {
    SCOPED_TRACE(canExchange ? "exchanging" : "not exchanging");
    facade::TemporaryFolder base;
    serve(11);
    download(base.path);
    serve(12);
    repository.addFile(updatedRepo, "tokenizer_config.json", R"({"model_max_length": 448, "updated": true})");
    RecordingMoves moves(canExchange);
    {
      FolderMoves::Scope scope(moves);
      download(base.path);
    }
    expectOnTheDiskAroundTheMoveIntoPlace(moves, installed(base.path));
    // The tokenizer files the model loads, each replaced in one rename.
    const fs::path localCopy = base.path / "models" / updatedRepo;
    for (const char* name : {"tokenizer.json", "tokenizer_config.json"}) {
      SCOPED_TRACE(name);
      const auto& steps = moves.steps;
      const auto into = std::find_if(steps.begin(), steps.end(),
                                     [&](const auto& step) { return step.what == "rename" && step.to == localCopy / name; });
      ASSERT_NE(into, steps.end());
      EXPECT_NE(std::find_if(steps.begin(), into,
                             [&](const auto& step) { return step.what == "flush" && step.path == into->path; }),
                into);
      EXPECT_NE(std::find_if(into, steps.end(),
                             [&](const auto& step) { return step.what == "flush" && step.path == localCopy; }),
                steps.end());
    }
  }
}

TEST_F(ToolConversion, AConvertedModelIsOnTheDiskBeforeItTakesTheInstalledOnesPlaceAndItsPlaceAfter) {
  for (const bool canExchange : {true, false}) {
    SCOPED_TRACE(canExchange ? "exchanging" : "not exchanging");
    facade::TemporaryFolder base;
    convert(first, installed(base.path));
    RecordingMoves moves(canExchange);
    {
      FolderMoves::Scope scope(moves);
      convert(second, installed(base.path));
    }
    expectOnTheDiskAroundTheMoveIntoPlace(moves, installed(base.path));
  }
}

namespace {

// The three ways a model folder of the store is updated: the convert-model
// tool's work, and a download in this system's format or from a public
// checkpoint. Each installs the first model, and updates it to the second
// from a repository of its own (a child process cannot change what a
// repository of its parent serves).
struct UpdateWay {
  const char* name;
  fs::path (*installed)(const fs::path& base);
  std::function<void(const fs::path& base)> install;
  std::function<void(const fs::path& base)> update;

  // What the model folder holds once installed and updated, and nothing else.
  std::map<std::string, std::string> updatedFiles() const {
    facade::TemporaryFolder reference;
    install(reference.path);
    update(reference.path);
    return contentsOf(installed(reference.path));
  }
};

// A fixture's parts, outside a test of its own.
template <typename Fixture>
struct PartsOf : Fixture {
  void TestBody() override {}
};

struct EveryUpdateWay {
  PartsOf<OwnFormatUpdate> ownFirst, ownSecond;
  PartsOf<CheckpointUpdate> checkpointFirst, checkpointSecond;
  PartsOf<ToolConversion> tool;
  std::vector<UpdateWay> ways;

  EveryUpdateWay() {
    ownFirst.serve(ownFirst.first);
    ownSecond.serve(ownSecond.second);
    checkpointSecond.serve(12);
    ways = {
        {"convert-model", ToolConversion::installed, [&](const fs::path& base) { tool.convert(tool.first, tool.installed(base)); },
         [&](const fs::path& base) { tool.convert(tool.second, tool.installed(base)); }},
        {"a download in this system's format", OwnFormatUpdate::installed,
         [&](const fs::path& base) { ownFirst.download(base); }, [&](const fs::path& base) { ownSecond.download(base); }},
        {"a download from a checkpoint", CheckpointUpdate::installed,
         [&](const fs::path& base) { checkpointFirst.download(base); },
         [&](const fs::path& base) { checkpointSecond.download(base); }},
    };
  }
};

}  // namespace

// A user keeps a large model on another disk and links its folder into the
// store: every update replaces the folder where the link points, in one
// step there (the new folder on the disk before, the folder holding it
// after), and the link stays, on the same disk and on another one.
TEST(LinkedModelFolder, EveryUpdateReplacesTheFolderTheLinkPointsToAndKeepsTheLink) {
  EveryUpdateWay every;
  for (const auto& way : every.ways) {
    const auto updated = way.updatedFiles();
    enum class Place { exchanging, notExchanging, anotherDisk };
    for (const auto place : {Place::exchanging, Place::notExchanging, Place::anotherDisk}) {
      SCOPED_TRACE(std::string(way.name) + (place == Place::exchanging      ? ", exchanging"
                                            : place == Place::notExchanging ? ", not exchanging"
                                                                            : ", on another disk"));
      facade::TemporaryFolder base, elsewhere;
      const fs::path link = way.installed(base.path);
      const fs::path target = elsewhere.path / "large models" / "whisper";
      RecordingMoves moves(place != Place::notExchanging);
      const auto body = [&] {
        way.install(base.path);
        fs::create_directories(target.parent_path());
        fs::copy(link, target, fs::copy_options::recursive);
        fs::remove_all(link);
        fs::create_directory_symlink(target, link);
        std::string message;
        {
          FolderMoves::Scope scope(moves);
          message = messageOf([&] { way.update(base.path); });
        }
        return message + "\n" + (fs::is_symlink(link) && fs::read_symlink(link) == target ? "linked" : "not linked") +
               "\n" + (contentsOf(target) == updated ? "updated" : "not updated") + "\n" +
               loadOffline(link, base.path) + "\n" +
               (fs::exists(target.parent_path() / ".incoming") || fs::exists(link.parent_path() / ".incoming")
                    ? "swap left"
                    : "nothing left");
      };
      if (place == Place::anotherDisk) {
        const auto result = onSmallDisk(elsewhere.path, 256u << 20, body);
        if (!result) GTEST_SKIP() << "no process may mount a file system here";
        EXPECT_EQ(*result, "no error\nlinked\nupdated\nother: loaded\nnothing left");
        continue;
      }
      EXPECT_EQ(body(), "no error\nlinked\nupdated\nother: loaded\nnothing left");
      expectOnTheDiskAroundTheMoveIntoPlace(moves, target);
    }
  }
}

// The files of a folder with their contents, but those of the user's.
std::map<std::string, std::string> modelsOwn(const fs::path& folder, const std::vector<std::string>& users) {
  auto files = contentsOf(folder);
  for (const auto& file : users) {
    for (auto entry = files.begin(); entry != files.end();) {
      entry = entry->first == file || entry->first.starts_with(file + "/") ? files.erase(entry) : std::next(entry);
    }
  }
  return files;
}

// An update replaces the model's own files and keeps the user's where they
// are, whatever they are: notes, a desktop's hidden files, files and
// folders inside a package, the checkpoint an offline user converted from,
// a link, and a checkpoint.json no install wrote; also in a folder installed
// before the record of the model's files was kept. The model is the new one
// and loads.
TEST(UsersFilesInAModelFolder, EveryUpdateKeepsThemAndReplacesTheModelsOwnFiles) {
  EveryUpdateWay every;
  const fs::path checkpoint = testmodels::checkpoint("test", 11, "f32", "multilingual");
  struct Case {
    const char* name;
    std::vector<std::string> files;  // of the user's, in the model folder
    bool installedBeforeRecords = false;  // the folder has no record of the model's files
  };
  const std::vector<Case> cases = {
      {"notes", {"notes.txt"}},
      {"notes in a folder installed before records were kept", {"notes.txt"}, true},
      {"a desktop's hidden files", {".directory", ".DS_Store", "Thumbs.db"}},
      {"files inside a package",
       {"TextDecoder.mlmodelc/notes.txt", "AudioEncoder.mlmodelc/.DS_Store", "AudioEncoder.mlmodelc/.directory",
        "TextDecoder.mlpackage/Data/mine/notes.txt"}},
      {"a checkpoint", {"checkpoint/config.json", "checkpoint/model.safetensors"}},
      {"a link", {"elsewhere"}},
      {"a checkpoint.json no install wrote", {"checkpoint.json"}},
  };
  for (const auto& way : every.ways) {
    const auto updated = way.updatedFiles();
    for (const auto& c : cases) {
      // The checkpoint download writes a checkpoint.json of its own.
      if (std::string(way.name) == "a download from a checkpoint" && c.files.front() == "checkpoint.json") continue;
      SCOPED_TRACE(std::string(way.name) + ", " + c.name);
      facade::TemporaryFolder base, elsewhere;
      way.install(base.path);
      const fs::path model = way.installed(base.path);
      std::ofstream(elsewhere.path / "notes.txt") << "kept elsewhere";
      if (c.installedBeforeRecords) {
        ASSERT_TRUE(fs::remove(model / modelFilesRecord));
      }
      for (const auto& file : c.files) {
        fs::create_directories((model / file).parent_path());
        if (file.starts_with("checkpoint/")) {
          fs::copy_file(checkpoint / fs::path(file).filename(), model / file);
        } else if (file == "elsewhere") {
          fs::create_symlink(elsewhere.path / "notes.txt", model / file);
        } else {
          std::ofstream(model / file) << "mine " << file;
        }
      }
      const auto users = contentsOf(model);

      EXPECT_EQ(messageOf([&] { way.update(base.path); }), "no error");
      EXPECT_TRUE(modelsOwn(model, c.files) == updated) << "the model was not updated";
      const auto after = contentsOf(model);
      for (const auto& file : c.files) {
        if (file == "elsewhere") {
          EXPECT_TRUE(fs::is_symlink(model / file) && fs::read_symlink(model / file) == elsewhere.path / "notes.txt");
        } else if (file.starts_with(".")) {
          EXPECT_EQ(readWhole(model / file), "mine " + file);
        } else {
          EXPECT_TRUE(after.contains(file) && after.at(file) == users.at(file)) << file << " was not kept";
        }
      }
      EXPECT_EQ(readWhole(elsewhere.path / "notes.txt"), "kept elsewhere");
      EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
      EXPECT_FALSE(fs::exists(model.parent_path() / ".incoming"));
    }
  }
}

// Only a file of the user's whose name the new model needs is refused,
// before anything is fetched or written, naming it (for the screens too):
// a README.md where the repository's model now brings one, a checkpoint.json
// where the checkpoint download keeps its record, a tokenizer.json where
// convert-model puts the checkpoint's. The folder stays as it was and loads.
TEST(UsersFilesInAModelFolder, OneWhoseNameTheNewModelNeedsIsRefusedBeforeAnythingIsFetchedNamingIt) {
  EveryUpdateWay every;
  every.ownSecond.repository.addFile(facade::repoId, std::string(facade::englishModel) + "/README.md", "the model's");
  struct Case {
    const UpdateWay* installing;
    const UpdateWay* updating;
    std::string file;  // of the user's, in the model folder
    std::string refusal;
  };
  const std::string downloaded = "where the downloaded model puts a file of its own. Move ";
  const std::vector<Case> cases = {
      {&every.ways[1], &every.ways[1], "README.md", downloaded + "README.md out of it, and download again"},
      {&every.ways[0], &every.ways[2], "checkpoint.json", downloaded + "checkpoint.json out of it, and download again"},
      {&every.ways[2], &every.ways[0], "tokenizer.json",
       "where the converted model puts a file of its own. Move tokenizer.json out of it, and run again"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.updating->name) + ", " + c.file);
    facade::TemporaryFolder base;
    c.installing->install(base.path);
    const fs::path model = c.updating->installed(base.path);
    std::ofstream(model / c.file) << "mine";
    const auto before = contentsOf(base.path);

    std::string usersFile, message;
    try {
      c.updating->update(base.path);
    } catch (const WhisperError& error) {
      usersFile = error.usersFile();
      message = error.message();
    }
    EXPECT_EQ(usersFile, (model / c.file).string());
    EXPECT_TRUE(message.ends_with(" holds " + c.file + ", which is not the model's, " + c.refusal)) << message;
    EXPECT_TRUE(contentsOf(base.path) == before) << "a file changed";
    EXPECT_EQ(readWhole(model / c.file), "mine");
    EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
    for (const char* file : {"config.json", "tokenizer.json", "model.safetensors"}) {
      EXPECT_TRUE(every.checkpointSecond.repository.downloadsOf(file).empty()) << file << " was fetched";
    }
  }
}

// A link inside a model folder (a weights file or a package the user keeps
// on another disk) is the model's own as the link it is: the update
// replaces the link, and what it points to stays as it was.
TEST(UsersFilesInAModelFolder, ALinkInsideTheModelFolderIsReplacedAndWhereItPointsIsLeftAlone) {
  EveryUpdateWay every;
  for (const auto& way : every.ways) {
    const auto updated = way.updatedFiles();
    for (const std::string linked : {"AudioEncoder.mlmodelc/weights.safetensors", "TextDecoder.mlmodelc"}) {
      SCOPED_TRACE(std::string(way.name) + ", " + linked + " on another disk");
      facade::TemporaryFolder base, elsewhere;
      const auto result = onSmallDisk(elsewhere.path, 64u << 20, [&] {
        way.install(base.path);
        const fs::path model = way.installed(base.path);
        const fs::path kept = elsewhere.path / "kept";
        fs::copy(model / linked, kept, fs::copy_options::recursive);
        fs::remove_all(model / linked);
        fs::create_symlink(kept, model / linked);
        const auto before = contentsOf(elsewhere.path);
        const std::string message = messageOf([&] { way.update(base.path); });
        return message + "\n" + (contentsOf(model) == updated ? "updated" : "not updated") + "\n" +
               (fs::is_symlink(model / linked) ? "still linked" : "replaced") + "\n" +
               (contentsOf(elsewhere.path) == before ? "left alone" : "changed") + "\n" + loadOffline(model, base.path);
      });
      if (!result) GTEST_SKIP() << "no process may mount a file system here";
      EXPECT_EQ(*result, "no error\nupdated\nreplaced\nleft alone\nother: loaded");
    }
  }
}

// The store is a link, and the model folder in it a relative link whose
// ".." leaves it: every update replaces the folder the kernel reads, the
// one the load reads, not one the link's text names.
TEST(LinkedModelFolder, ARelativeLinkThatClimbsOutOfALinkedStoreUpdatesTheFolderTheLoadReads) {
  EveryUpdateWay every;
  for (const auto& way : every.ways) {
    SCOPED_TRACE(way.name);
    facade::TemporaryFolder base, elsewhere;
    const auto updated = way.updatedFiles();
    way.install(base.path);
    const fs::path model = way.installed(base.path);
    // The store moves to elsewhere/disk/store and is linked back; its model
    // moves to elsewhere/models/NAME, linked as "../../models/NAME".
    const fs::path store = model.parent_path(), realStore = elsewhere.path / "disk" / "store";
    const fs::path kept = elsewhere.path / "models" / model.filename();
    fs::create_directories(realStore.parent_path());
    fs::create_directories(kept.parent_path());
    fs::rename(model, kept);
    fs::rename(store, realStore);
    fs::create_directory_symlink(realStore, store);
    fs::create_directory_symlink(fs::path("../..") / "models" / model.filename(), realStore / model.filename());
    ASSERT_TRUE(fs::equivalent(model, kept));
    const auto before = contentsOf(base.path);

    EXPECT_EQ(messageOf([&] { way.update(base.path); }), "no error");
    EXPECT_TRUE(contentsOf(kept) == updated) << "the folder the load reads was not updated";
    EXPECT_TRUE(fs::equivalent(model, kept));
    EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
    for (const auto& entry : fs::recursive_directory_iterator(base.path)) {
      EXPECT_FALSE(entry.path().filename() == model.filename() && entry.path() != model) << entry.path() << " appeared";
    }
  }
}

// A folder a download filled from a listing with more than the packages
// (README.md, .gitattributes, config.json) is the model's own: a later
// listing without README.md, the plain listing, convert-model and the
// checkpoint the repository falls back to each update it, and none of the
// older listing's files stays.
TEST(SelfFilledModelFolder, EveryLaterUpdateReplacesItAndNoneOfTheOlderListingsFilesStays) {
  const std::string folder = facade::englishModel;
  const std::map<std::string, std::string> extras = {
      {"README.md", "# base.en\n"}, {".gitattributes", "*.safetensors filter=lfs\n"}, {"config.json", "{\"n_mels\": 80}"}};
  const auto withExtras = [&](FakeModelRepository& repository, bool readme) {
    for (const auto& [file, text] : extras) {
      if (readme || file != "README.md") repository.addFile(facade::repoId, folder + "/" + file, text + "2");
    }
  };
  const fs::path second = testmodels::modelFolder("test", 12, "f32", "en");
  FakeModelRepository first, later, plain, fallback;
  facade::stockRepository(first);
  for (const auto& [file, text] : extras) first.addFile(facade::repoId, folder + "/" + file, text);
  facade::stockRepository(later);
  later.addFolder(facade::repoId, folder, second);
  withExtras(later, false);
  facade::stockRepository(plain);
  plain.addFolder(facade::repoId, folder, second);
  // No model in this system's format: its public checkpoint stands in.
  fallback.addFile(facade::repoId, "config.json", facade::supportConfigText());
  const fs::path englishCheckpoint = testmodels::checkpoint("test", 12, "f32", "en");
  for (const char* file : {"config.json", "model.safetensors"}) {
    fallback.addFile("openai/whisper-base.en", file, readWhole(englishCheckpoint / file));
  }
  fallback.addFile("openai/whisper-base.en", "tokenizer.json", readWhole(facade::tokenizerFile("en")));
  fallback.addFile("openai/whisper-base.en", "tokenizer_config.json", R"({"model_max_length": 448})");
  const auto download = [&](const FakeModelRepository& repository, const fs::path& base) {
    Kestrun::download("base.en", base, false, facade::repoId, {}, repository.baseUrl());
  };
  facade::TemporaryFolder checkpoints;
  const fs::path converted = checkpointWithTokenizer(checkpoints.path / "second", 12);
  struct Way {
    const char* name;
    std::function<void(const fs::path& base)> update;
    std::set<std::string> listed;  // of the older listing's files, those the update brings again
  };
  const std::vector<Way> ways = {
      {"a later listing without README.md", [&](const fs::path& base) { download(later, base); },
       {".gitattributes", "config.json"}},
      {"the plain listing", [&](const fs::path& base) { download(plain, base); }, {}},
      {"convert-model",
       [&](const fs::path& base) { ToolConversion::convert(converted, OwnFormatUpdate::installed(base)); }, {}},
      {"the checkpoint the repository falls back to", [&](const fs::path& base) { download(fallback, base); }, {}},
  };
  facade::TemporaryFolder installedStore;
  download(first, installedStore.path);
  const auto firstFiles = contentsOf(OwnFormatUpdate::installed(installedStore.path));
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    facade::TemporaryFolder base;
    fs::copy(installedStore.path, base.path, fs::copy_options::recursive);
    const fs::path model = OwnFormatUpdate::installed(base.path);

    EXPECT_EQ(messageOf([&] { way.update(base.path); }), "no error");
    EXPECT_NE(readWhole(model / "TextDecoder.mlmodelc" / "weights.safetensors"),
              firstFiles.at("TextDecoder.mlmodelc/weights.safetensors"));
    for (const auto& [file, text] : extras) {
      if (way.listed.contains(file)) {
        EXPECT_EQ(readWhole(model / file), text + "2");
      } else {
        EXPECT_FALSE(fs::exists(model / file)) << file << " of the older listing stayed";
      }
    }
    EXPECT_EQ(loadOffline(model, base.path), "other: loaded");
  }
}

// Runs `run` on a small disk at `base` whose free room another file has
// taken but for about half of `weights` (less `offset`), frees the
// difference between what its refusal says a new try needs and what it says
// is free, in the whole pages the disk hands out, and runs it again: what
// the second run says ("no error" when it went through). None when no
// process may mount a file system here.
// Shrinks the file `fill` by the difference between what `refusal` says a
// new try needs and what it says is free, in the whole pages the disk hands
// out: false when the refusal states no such figures.
bool freeTheStatedRoom(const std::string& refusal, const fs::path& fill) {
  const auto needs = refusal.find(" needs "), there = refusal.find(" there, "), are = refusal.find(" are free");
  if (needs == std::string::npos || there == std::string::npos || are == std::string::npos) return false;
  const std::uint64_t need = bytesOf(refusal.substr(needs + 7, there - needs - 7));
  const std::uint64_t stated = bytesOf(refusal.substr(there + 8, are - there - 8));
  const std::uint64_t page = 4096, filler = fs::file_size(fill);
  fs::resize_file(fill, filler - std::min(filler, (need - std::min(need, stated) + page - 1) / page * page));
  return true;
}

std::optional<std::string> retryAfterFreeingTheStatedRoom(const fs::path& base, std::uint64_t weights, std::uint64_t offset,
                                                          const std::function<std::string(const fs::path&)>& run) {
  return onSmallDisk(base, 4 * weights + (16u << 20), [&] {
    const auto free = platform::system::availableDiskBytes(base).value_or(0);
    const std::uint64_t page = 4096;
    const fs::path fill = base / "filler";
    std::ofstream(fill, std::ios::binary) << std::string((free - weights / 2 + offset) / page * page, 'x');
    const std::string refusal = run(base);
    return freeTheStatedRoom(refusal, fill) ? run(base) : "refused: " + refusal;
  });
}

// Free room short of a figure's last decimal by none, 9 pages and 18.
constexpr std::uint64_t kShortfalls[] = {0, 36'864, 73'728};

// A full disk's message states what a new try needs there and what is free:
// freeing the difference, in the whole pages the disk hands out, lets the
// same run go through, on each path that installs a model, however far the
// free room falls short of a figure's last decimal.
TEST_F(CheckpointUpdate, FreeingTheRoomAFullDiskStatesLetsTheRetryGoThrough) {
  facade::TemporaryFolder checkpoints;
  const fs::path checkpoint = checkpointWithTokenizer(checkpoints.path / "checkpoint", 11);
  struct Case {
    const char* name;
    std::function<std::string(const fs::path& base)> run;  // "no error" or the failure
  };
  const std::vector<Case> cases = {
      {"convert-model",
       [&](const fs::path& base) {
         const ToolRun run = runTool(checkpoint, ToolConversion::installed(base));
         return run.exit == 0 ? std::string("no error") : run.output;
       }},
      {"a checkpoint download", [&](const fs::path& base) { return messageOf([&] { download(base); }); }},
  };
  const std::uint64_t weights = fs::file_size(checkpoint / "model.safetensors");
  for (const auto& c : cases) {
    for (const std::uint64_t offset : kShortfalls) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(offset));
      facade::TemporaryFolder base;
      const auto result = retryAfterFreeingTheStatedRoom(base.path, weights, offset, c.run);
      if (!result) GTEST_SKIP() << "no process may mount a file system here";
      EXPECT_EQ(*result, "no error");
    }
  }
}

// The same for a model in this system's own format, fetched file by file,
// whose tokenizer the install fetches too, or that brings its own (fetched
// first with the descriptions, and gone with the rest when the room is
// short; without checksums, fetched once all the same): refused before the
// first byte, and when the disk fills (another program took the room) once
// the files are in and before the tokenizer comes.
TEST_F(OwnFormatUpdate, FreeingTheRoomAFullDiskStatesLetsTheRetryGoThrough) {
  std::uint64_t weights = 0;
  for (const auto& entry : fs::recursive_directory_iterator(first)) {
    if (entry.is_regular_file()) weights += entry.file_size();
  }
  const std::string ownTokenizer = std::string(facade::englishModel) + "/tokenizer.json";
  const std::string ownTokenizerConfig = std::string(facade::englishModel) + "/tokenizer_config.json";
  struct Layout {
    const char* name;
    bool ownTokenizer;
    bool checksums;
  };
  for (const auto& layout : {Layout{"the tokenizer fetched from its own repository", false, true},
                             Layout{"the tokenizer in the model's folder", true, true},
                             Layout{"the tokenizer in the model's folder, small files listed without checksums", true,
                                    false}}) {
    repository.removeFile(facade::repoId, ownTokenizer);
    repository.removeFile(facade::repoId, ownTokenizerConfig);
    if (layout.ownTokenizer) {
      repository.addFile(facade::repoId, ownTokenizer, readWhole(facade::tokenizerFile("en")));
      repository.addFile(facade::repoId, ownTokenizerConfig, R"({"model_max_length": 448})");
    }
    repository.listSmallFilesWithoutChecksums(!layout.checksums);
    for (const std::uint64_t offset : kShortfalls) {
      SCOPED_TRACE(std::string(layout.name) + ", " + std::to_string(offset));
      facade::TemporaryFolder base;
      // Room for about half the model: its tokenizer and descriptions come, the rest is refused.
      const std::uint64_t model = weights + (layout.ownTokenizer ? fs::file_size(facade::tokenizerFile("en")) : 0);
      const auto result = retryAfterFreeingTheStatedRoom(base.path, model, offset, [&](const fs::path& at) {
        return messageOf([&] { download(at); });
      });
      if (!result) GTEST_SKIP() << "no process may mount a file system here";
      EXPECT_EQ(*result, "no error");
    }
  }
  repository.removeFile(facade::repoId, ownTokenizer);
  repository.removeFile(facade::repoId, ownTokenizerConfig);
  repository.listSmallFilesWithoutChecksums(false);
  // The refusal states what is free once the files it fetched are gone, as
  // the refusals before the first byte do.
  facade::TemporaryFolder base;
  const auto result = onSmallDisk(base.path, 4 * weights + (16u << 20), [&] {
    const fs::path fill = base.path / "filler";
    std::ofstream(fill, std::ios::binary).flush();
    bool filled = false;
    const std::string refusal = messageOf([&] {
      Kestrun::download(
          "base.en", base.path, false, facade::repoId,
          [&](const DownloadProgress& progress) {
            if (filled || progress.totalUnitCount <= 0 || progress.completedUnitCount < progress.totalUnitCount) return;
            filled = true;
            const auto free = platform::system::availableDiskBytes(base.path).value_or(0);
            std::ofstream(fill, std::ios::binary) << std::string(free - std::min<std::uint64_t>(free, 64u << 10), 'x');
          },
          repository.baseUrl());
    });
    const auto freeAfter = platform::system::availableDiskBytes(base.path).value_or(0);
    if (!filled || !freeTheStatedRoom(refusal, fill)) return "refused: " + refusal;
    return refusal + "\n" + std::to_string(freeAfter) + "\n" + messageOf([&] { download(base.path); });
  });
  if (!result) GTEST_SKIP() << "no process may mount a file system here";
  SCOPED_TRACE("the disk filling before the tokenizer came");
  const auto lines = result->find('\n');
  ASSERT_NE(lines, std::string::npos) << *result;
  EXPECT_TRUE(result->starts_with("other: The disk holding " + installed(base.path).parent_path().string() +
                                  " is full: the download needs "))
      << *result;
  const std::uint64_t freeAfter = std::stoull(result->substr(lines + 1));
  EXPECT_NE(result->find(" there, " + platform::system::byteCountText(freeAfter, 1, platform::system::Rounding::down) +
                         " are free\n"),
            std::string::npos)
      << *result;
  EXPECT_TRUE(result->ends_with("\nno error")) << *result;
}

// A kill before or after any move of an update of a linked model folder, or
// a failure of it, on a file system that exchanges folders in one step and
// on one that cannot: the link stays, the folder it points to holds the
// older model or the new one and loads (a folder set aside comes back), and
// the next run goes through and leaves nothing beside either.
TEST_F(ToolConversion, AKillOrFailureAtAnyMoveOfALinkedFolderLeavesTheLinkAndAModelThatLoads) {
  facade::TemporaryFolder made;
  convert(first, made.path / "first");
  convert(second, made.path / "second");
  const auto firstFiles = contentsOf(made.path / "first");
  const auto secondFiles = contentsOf(made.path / "second");
  for (const bool canExchange : {true, false}) {
    for (int step = 1;; ++step) {
      ASSERT_LT(step, 40) << "more moves than expected";
      bool pastTheLastMove = false;
      for (const auto at : {ScriptedMoves::At::killBefore, ScriptedMoves::At::killAfter, ScriptedMoves::At::fail}) {
        if (at == ScriptedMoves::At::killBefore && step > 1) continue;
        SCOPED_TRACE(std::string(canExchange ? "exchanging" : "not exchanging") + ", move " + std::to_string(step) +
                     ", " + nameOf(at));
        facade::TemporaryFolder base, elsewhere;
        const fs::path link = installed(base.path);
        const fs::path target = elsewhere.path / "whisper";
        fs::copy(made.path / "first", target, fs::copy_options::recursive);
        fs::create_directories(link.parent_path());
        fs::create_directory_symlink(target, link);

        ScriptedMoves moves(step, at, canExchange);
        int exit = 0;
        if (at == ScriptedMoves::At::fail) {
          FolderMoves::Scope scope(moves);
          exit = messageOf([&] { convert(second, link); }) == "no error" ? 0 : 1;
          pastTheLastMove = moves.moves() < step;
        } else {
          exit = updateInAChild(moves, [&] { convert(second, link); });
          pastTheLastMove = exit == 0;
          EXPECT_TRUE(exit == 0 || exit == kKilled) << exit;
        }
        EXPECT_EQ(loadOffline(link, base.path), "other: loaded");
        EXPECT_TRUE(fs::is_symlink(link));
        const auto files = contentsOf(target);
        EXPECT_TRUE(files == firstFiles || files == secondFiles) << "neither model whole";
        if (exit == 1) {
          EXPECT_TRUE(files == firstFiles) << "a failed run changed the installed model";
        }

        EXPECT_EQ(messageOf([&] { convert(second, link); }), "no error");
        EXPECT_TRUE(fs::is_symlink(link) && fs::read_symlink(link) == target);
        EXPECT_TRUE(contentsOf(target) == secondFiles) << "the next run did not install the new model";
        EXPECT_FALSE(fs::exists(elsewhere.path / ".incoming"));
        EXPECT_FALSE(fs::exists(link.parent_path() / ".incoming"));
      }
      if (pastTheLastMove) break;
    }
  }
}

// A checkpoint with tokenizer.json but no tokenizer_config.json brings no
// tokenizer that loads offline (the load reads both): an installed model
// that loaded offline keeps its tokenizer files, which serve the new model,
// so it still does, and convert-model says which file was missing and what
// the model kept.
TEST_F(CheckpointUpdate, ACheckpointWithoutTokenizerConfigKeepsTheInstalledTokenizerSoTheModelLoadsOffline) {
  facade::TemporaryFolder checkpoints;
  const fs::path first = checkpointWithTokenizer(checkpoints.path / "first", 11);
  const fs::path second = checkpointWithTokenizer(checkpoints.path / "second", 12);
  fs::remove(second / "tokenizer_config.json");
  repository.removeFile(updatedRepo, "tokenizer_config.json");
  serve(12);
  struct Case {
    const char* name;
    std::function<std::string(const fs::path& model)> update;  // what it said
    std::string said;  // "{model}" stands for the model folder
  };
  const std::vector<Case> cases = {
      {"convert-model",
       [&](const fs::path& model) {
         const ToolRun run = runTool(second, model);
         return std::to_string(run.exit) + "\n" + run.output;
       },
       "0\nconvert-model: " + second.string() +
           " has no tokenizer_config.json; the model keeps the tokenizer files that were in {model}\nWrote {model}\n"},
      {"a checkpoint download",
       [&](const fs::path& model) {
         const fs::path base = model.parent_path().parent_path().parent_path().parent_path();
         return messageOf([&] { download(base); });
       },
       "no error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    facade::TemporaryFolder base;
    // Installed as the offline way of getting a model has it.
    const fs::path model = installed(base.path);
    ToolConversion::convert(first, model);
    ASSERT_EQ(transcribeOffline(model, base.path), "other: transcribed");
    const auto modelFiles = contentsOf(model);
    std::string said = c.said;
    for (auto at = said.find("{model}"); at != std::string::npos; at = said.find("{model}"))
      said.replace(at, 7, model.string());
    EXPECT_EQ(c.update(model), said);
    EXPECT_TRUE(contentsOf(model) != modelFiles) << "the update did not arrive";
    EXPECT_EQ(transcribeOffline(model, base.path), "other: transcribed");
  }
}
