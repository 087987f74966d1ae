/*
 * Builds the models and reference tensors that tests need and keeps them in a cache folder, so
 * later runs reuse them. A Python tool makes a checkpoint, modelFolder converts that checkpoint,
 * and reference runs the same tool to get a tensor file. Each of them holds the cache lock while
 * it looks and builds, so parallel test processes do not make the same entry twice. readTensor and
 * readWav turn files into plain floats.
 */
#include "support/TestModels.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "Platform/MLCore/SafeTensors.h"
#include "tools/convert/ModelConverter.h"

extern char** environ;

namespace testmodels {

namespace fs = std::filesystem;

namespace {

// Holds an exclusive lock on the cache folder for its lifetime.
class CacheLock {
 public:
  CacheLock() {
    fs::create_directories(cacheDir());
    // The lock belongs to this open descriptor, so a second CacheLock waits even within the same
    // process. O_CLOEXEC keeps spawned tools from inheriting the descriptor and holding the lock
    // after it is closed here.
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

std::string python() { return "/usr/bin/python3"; }
std::string tool() { return (sharedDir() / "tools" / "whisper_reference.py").string(); }

}  // namespace

fs::path sharedDir() { return SAYLINE_SHARED_DIR; }
fs::path cacheDir() { return fs::path(SAYLINE_BINARY_DIR) / "test-models"; }

int run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so the first argument has to be a path to the program.
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait; only that case is tried again.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child killed by a signal has no exit code and gives -1, so callers need only compare with 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path checkpoint(const std::string& dims, int seed, const std::string& dtype) {
  const fs::path dir = cacheDir() / ("ckpt-" + dims + "-" + dtype + "-" + std::to_string(seed));
  CacheLock lock;
  if (!fs::exists(dir / ".complete")) {
    if (run({python(), tool(), "make-checkpoint", "--dims", dims, "--seed", std::to_string(seed), "--dtype", dtype, "--out",
             dir.string()}) != 0) {
      throw std::runtime_error("make-checkpoint failed");
    }
    // Written last: a run that breaks off earlier leaves no marker, and the next call builds the
    // folder again.
    std::ofstream(dir / ".complete") << "ok\n";
  }
  return dir;
}

fs::path modelFolder(const std::string& dims, int seed, const std::string& dtype) {
  // checkpoint takes and releases the lock itself, so it has to run before the lock below; under
  // it, the call would wait forever.
  const fs::path source = checkpoint(dims, seed, dtype);
  const fs::path dir = cacheDir() / ("model-" + dims + "-" + dtype + "-" + std::to_string(seed));
  CacheLock lock;
  if (!fs::exists(dir / ".complete")) {
    tools::convert::convertCheckpoint(source, dir);
    std::ofstream(dir / ".complete") << "ok\n";
  }
  return dir;
}

fs::path reference(const std::string& name, const std::vector<std::string>& args) {
  // A cached file is found by name alone and the arguments are not compared, so different
  // arguments need a different name.
  const fs::path file = cacheDir() / (name + ".safetensors");
  CacheLock lock;
  if (!fs::exists(file)) {
    // The tool writes under a temporary name and the rename follows only on success, so a file
    // with the final name is complete.
    const fs::path partial = cacheDir() / (name + ".partial.safetensors");
    std::vector<std::string> argv = {python(), tool()};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--out", partial.string()});
    if (run(argv) != 0) throw std::runtime_error("reference tool failed for " + name);
    fs::rename(partial, file);
  }
  return file;
}

std::vector<float> readTensor(const fs::path& file, const std::string& name) {
  const auto st = platform::mlcore::SafeTensorsFile::open(file.string());
  const auto* t = st.find(name);
  if (!t) throw std::runtime_error(file.string() + " has no tensor " + name);
  return st.toFloat(*t);
}

std::vector<float> readWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) throw std::runtime_error("not a WAV file");
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    std::uint32_t size;
    std::memcpy(&size, bytes.data() + pos + 4, 4);
    if (std::memcmp(bytes.data() + pos, "data", 4) == 0) {
      // Takes the smaller of the declared size and the bytes left, at two bytes a sample: 100
      // declared with 51 left gives 25 samples. The format chunk is not read, so the data has to
      // be 16-bit.
      const std::size_t n = std::min<std::size_t>(size, bytes.size() - pos - 8) / 2;
      std::vector<float> samples(n);
      for (std::size_t i = 0; i < n; ++i) {
        std::int16_t s;
        std::memcpy(&s, bytes.data() + pos + 8 + 2 * i, 2);
        // Scales to the range from -1 up to just below 1: -32768 becomes -1 and 16384 becomes 0.5.
        samples[i] = static_cast<float>(s) / 32768.f;
      }
      return samples;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    pos += 8 + size + (size & 1);
  }
  throw std::runtime_error("WAV file without data");
}

}  // namespace testmodels
