#include "support/FacadeModels.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Kestrun/ProcessInfo.h"
#include "tools/convert/ModelConverter.h"

extern char** environ;

namespace facade {
namespace fs = std::filesystem;
namespace {

fs::path cacheDir() { return fs::path(SAYLINE_BINARY_DIR) / "test-models"; }

class CacheLock {
 public:
  CacheLock() {
    fs::create_directories(cacheDir());
    fd_ = ::open((cacheDir() / ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) throw std::runtime_error("cannot lock the test model cache");
  }
  ~CacheLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  CacheLock(const CacheLock&) = delete;
  CacheLock& operator=(const CacheLock&) = delete;

 private:
  int fd_ = -1;
};

int run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

fs::path sharedDir() { return SAYLINE_SHARED_DIR; }

fs::path modelFolder(const std::string& dims, const std::string& vocab) {
  const std::string name = dims + "-" + vocab + "-f32-11";
  const fs::path checkpoint = cacheDir() / ("facade-ckpt-" + name);
  const fs::path folder = cacheDir() / ("facade-model-" + name);
  CacheLock lock;
  if (!fs::exists(checkpoint / ".complete")) {
    if (run({"/usr/bin/python3", (sharedDir() / "tools" / "whisper_reference.py").string(), "make-checkpoint", "--dims", dims,
             "--seed", "11", "--dtype", "f32", "--vocab", vocab, "--out", checkpoint.string()}) != 0) {
      throw std::runtime_error("make-checkpoint failed for " + name);
    }
    std::ofstream(checkpoint / ".complete") << "ok\n";
  }
  if (!fs::exists(folder / ".complete")) {
    tools::convert::convertCheckpoint(checkpoint, folder);
    std::ofstream(folder / ".complete") << "ok\n";
  }
  return folder;
}

fs::path tokenizerFile(const std::string& vocab) {
  return sharedDir() / "data" / "whisper-assets" / ("tokenizer-" + vocab + ".json");
}

std::string supportConfigText() {
  const std::string device = kestrun::ProcessInfo::hwModel().empty() ? "Linux" : kestrun::ProcessInfo::hwModel();
  nlohmann::ordered_json config = {
      {"name", "kestrun-coreml"},
      {"version", "0.3"},
      {"device_support",
       {{{"identifiers", {device}},
         {"models", {{"default", multilingualModel}, {"supported", {multilingualModel, englishModel}}}}}}}};
  return config.dump(2);
}

void stockRepository(FakeModelRepository& repository) {
  repository.addFile(repoId, "config.json", supportConfigText());
  repository.addFolder(repoId, englishModel, modelFolder("test", "en"));
  repository.addFolder(repoId, multilingualModel, modelFolder("test", "multilingual"));
  repository.addFile(repoId, "kestrun_other-base/README.md", "not an openai model\n");
  const std::string tokenizerConfig = R"({"model_max_length": 448})";
  repository.addFile("openai/whisper-base", "tokenizer.json", readWhole(tokenizerFile("multilingual")));
  repository.addFile("openai/whisper-base", "tokenizer_config.json", tokenizerConfig);
  repository.addFile("openai/whisper-base.en", "tokenizer.json", readWhole(tokenizerFile("en")));
  repository.addFile("openai/whisper-base.en", "tokenizer_config.json", tokenizerConfig);
}

FakeModelRepository& sharedRepository() {
  static FakeModelRepository* repository = [] {
    auto* made = new FakeModelRepository();  // lives until the process ends
    stockRepository(*made);
    return made;
  }();
  return *repository;
}

TemporaryFolder::TemporaryFolder() {
  static std::atomic<int> counter{0};
  path = fs::temp_directory_path() /
         ("sayline-facade-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
  fs::create_directories(path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(path, error);
}

std::vector<float> readWav(const fs::path& file) {
  const std::string bytes = readWhole(file);
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0) throw std::runtime_error("not a WAV file");
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    std::uint32_t size;
    std::memcpy(&size, bytes.data() + pos + 4, 4);
    if (bytes.compare(pos, 4, "data") == 0) {
      const std::size_t n = std::min<std::size_t>(size, bytes.size() - pos - 8) / 2;
      std::vector<float> samples(n);
      for (std::size_t i = 0; i < n; ++i) {
        std::int16_t s;
        std::memcpy(&s, bytes.data() + pos + 8 + 2 * i, 2);
        samples[i] = static_cast<float>(s) / 32768.f;
      }
      return samples;
    }
    pos += 8 + size + (size & 1);
  }
  throw std::runtime_error("WAV file without data");
}

void writeWav(const fs::path& file, const std::vector<float>& samples) {
  std::ofstream out(file, std::ios::binary);
  const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  put32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(16000);
  put32(32000);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(dataBytes);
  for (const float sample : samples) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
  }
}

}  // namespace facade
