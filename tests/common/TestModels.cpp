/*
 * Builds checkpoints, converted models and reference tensors on first use and hands out their
 * paths from a cache folder; it also reads and writes the audio and tensors that tests compare. A
 * model is made from a checkpoint, which the Python tool writes. Building happens under a file
 * lock, so test programs running side by side do not make the same item twice. Folders count as
 * finished once they hold a marker file, references once they have their final name.
 */
#include "common/TestModels.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "Kestrun/Models/Conversion/ModelConverter.h"
#include "Platform/MLCore/SafeTensors.h"
#include "common/TestPaths.h"

extern char** environ;

namespace testmodels {

namespace fs = std::filesystem;

namespace {

// Holds an exclusive lock on the cache folder for its lifetime.
class CacheLock {
 public:
  CacheLock() {
    fs::create_directories(cacheDir());
    // Each CacheLock opens the file anew, so flock also keeps out a second one in the same
    // process: never nest them. O_CLOEXEC keeps the descriptor from the tools started meanwhile,
    // which could otherwise hold the lock after it is closed here.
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

// Gives the exit code, or -1 when the program could not be started or was ended by a signal. argv
// must not be empty, and its first entry is a path, as PATH is not searched. An outFd of 0 or more
// becomes the program's standard output.
int run(const std::vector<std::string>& argv, int outFd) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so only other errors give up.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// The name is the cache key: dims "a", dtype "b" and seed 1 give "a-b-1", and with vocab "v"
// "a-v-b-1". An argument that changes the result has to be part of it, or a stale item is
// returned.
std::string checkpointName(const std::string& dims, int seed, const std::string& dtype, const std::string& vocab) {
  return dims + (vocab.empty() ? "" : "-" + vocab) + "-" + dtype + "-" + std::to_string(seed);
}

}  // namespace

fs::path checkpoint(const std::string& dims, int seed, const std::string& dtype, const std::string& vocab) {
  const fs::path dir = cacheDir() / ("ckpt-" + checkpointName(dims, seed, dtype, vocab));
  CacheLock lock;
  if (!fs::exists(dir / ".complete")) {
    std::vector<std::string> argv = {python(), tool(), "make-checkpoint", "--dims", dims, "--seed", std::to_string(seed),
                                     "--dtype", dtype};
    if (!vocab.empty()) argv.insert(argv.end(), {"--vocab", vocab});
    argv.insert(argv.end(), {"--out", dir.string()});
    if (run(argv) != 0) throw std::runtime_error("make-checkpoint failed for " + dims);
    // Written only after the tool succeeded, so a run that broke off is repeated next time.
    std::ofstream(dir / ".complete") << "ok\n";
  }
  return dir;
}

fs::path modelFolder(const std::string& dims, int seed, const std::string& dtype, const std::string& vocab,
                     Conversion conversion) {
  // Must come before the lock below, since checkpoint() takes and releases the same one.
  const fs::path source = checkpoint(dims, seed, dtype, vocab);
  const fs::path dir = cacheDir() / ("model-" + checkpointName(dims, seed, dtype, vocab));
  CacheLock lock;
  if (!fs::exists(dir / ".complete")) {
    // The way of converting is not in the folder's name: both ways share one result, and whichever
    // ran first made it.
    if (conversion == Conversion::inProcess) {
      kestrun::conversion::convertCheckpoint(source, dir);
    } else if (run({(fs::path(SAYLINE_BINARY_DIR) / "tools" / "convert" / "convert-model").string(), source.string(), dir.string(),
                    "--no-verify"}) != 0) {
      throw std::runtime_error("convert-model failed for " + dims + " (build the convert-model target)");
    }
    std::ofstream(dir / ".complete") << "ok\n";
  }
  return dir;
}

// Looks up by name alone and does not compare args, so different arguments need different names.
fs::path reference(const std::string& name, const std::vector<std::string>& args) {
  const fs::path file = cacheDir() / (name + ".safetensors");
  CacheLock lock;
  if (!fs::exists(file)) {
    // The tool writes beside the final file and the rename puts it in place whole, so a failed run
    // leaves nothing that looks finished.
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

// Returns the samples of the first "data" chunk as 16-bit values. The format chunk is skipped
// unread, so the caller must know the rate, channels and sample width.
std::vector<float> readWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) throw std::runtime_error("not a WAV file");
  // The first chunk follows the 12 bytes of "RIFF", size and form type.
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    std::uint32_t size;
    std::memcpy(&size, bytes.data() + pos + 4, 4);
    if (std::memcmp(bytes.data() + pos, "data", 4) == 0) {
      // The announced size is capped at what the file holds: with 100 bytes, a chunk at 36 and a
      // size of 200, 56 bytes remain, which make 28 samples.
      const std::size_t n = std::min<std::size_t>(size, bytes.size() - pos - 8) / 2;
      std::vector<float> samples(n);
      for (std::size_t i = 0; i < n; ++i) {
        std::int16_t s;
        std::memcpy(&s, bytes.data() + pos + 8 + 2 * i, 2);
        samples[i] = static_cast<float>(s) / 32768.f;
      }
      return samples;
    }
    // Chunks are padded to an even length, so one of 5 bytes moves on by 8 + 5 + 1 = 14.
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
  // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk and 8 for the data
  // chunk's header, plus the samples.
  put32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  // The 16-byte format chunk: PCM, one channel, 16000 samples and 32000 bytes a second, 2 bytes a
  // frame, 16 bits a sample.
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
    // Without the clamp, a sample of 1.5 would round to 49151 and wrap to a negative value. Since
    // 1.0 is stored as 32767 and readWav divides by 32768, it comes back slightly below 1.
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
  }
}

}  // namespace testmodels
