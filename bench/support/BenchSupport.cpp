/*
 * Gives benchmarks repeatable inputs and measures a model's peak memory by starting the same
 * program a second time. In the parent, control goes from measurePeakMemory to runThisProgram; the
 * second process enters through mainWithPeakMemoryChild, finds the flag and prints its figure into
 * the parent's pipe. Both sides must agree on the argument order: flag, folder, then options.
 */
#include "support/BenchSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"
#include "Platform/System/System.h"
#include "Platform/Vector/Simd.h"
#include "common/TestModels.h"

namespace benchsupport {

namespace fs = std::filesystem;

fs::path modelFolder(const std::string& dims) {
  return testmodels::modelFolder(dims, 1, "f16", "", testmodels::Conversion::tool);
}

std::shared_ptr<const kestrun::WhisperTokenizer> tokenizer() {
  static const auto shared = std::make_shared<const kestrun::WhisperTokenizerWrapper>(std::make_shared<const kestrun::BPETokenizer>(
      kestrun::BPETokenizer::fromFile((testmodels::sharedDir() / "data/whisper-assets/tokenizer-multilingual.json").string())));
  return shared;
}

const std::vector<std::int64_t>& threadCounts() {
  static const std::vector<std::int64_t> counts = {1, 2, 0};
  return counts;
}

int threadsOf(const benchmark::State& state) {
  return state.range(0) == 0 ? platform::system::availableProcessorCount() : static_cast<int>(state.range(0));
}

platform::mlcore::MultiArray randomArray(std::vector<std::int64_t> shape, platform::mlcore::DataType type, unsigned seed) {
  platform::mlcore::MultiArray a(std::move(shape), type);
  std::mt19937 rng(seed);
  std::normal_distribution<float> dist(0.f, 1.f);
  for (std::int64_t i = 0; i < a.count(); ++i) a.setFloat(i, dist(rng));
  return a;
}

// Dereferencing the end iterator of an empty range is undefined, hence the 0.
double minimum(const std::vector<double>& values) { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }

namespace {
std::vector<std::string> childOptions;
}  // namespace

const std::vector<std::string>& peakMemoryChildOptions() { return childOptions; }

std::optional<std::string> runThisProgram(const std::vector<std::string>& arguments) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  // Resolving the link makes the second run use this same binary, whatever argv[0] or the working
  // directory is.
  std::vector<std::string> command{fs::read_symlink("/proc/self/exe").string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const int rc = testmodels::run(command, fds[1]);
  // The parent's write end must go before the read: while it is open, a child that printed nothing
  // would leave read() waiting instead of returning 0.
  close(fds[1]);
  char buffer[4096] = {};
  const auto n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  if (rc != 0 || n <= 0) return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(n));
}

void measurePeakMemory(benchmark::State& state, const fs::path& folder, const std::vector<std::string>& options) {
  double mib = 0;
  for (auto _ : state) {
    std::vector<std::string> arguments{"--peak-memory-child", folder.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const auto printed = runThisProgram(arguments);
    if (!printed) {
      state.SkipWithError("child failed");
      return;
    }
    // stod ignores a newline after the number; 536870912 bytes become 512 MiB. Each iteration
    // overwrites the figure, so the counter shows the last one.
    mib = std::stod(*printed) / (1024.0 * 1024.0);
  }
  state.counters["peak_MiB"] = mib;
}

void followOneDnnIsaLimit() {
  if (const char* isa = std::getenv("DNNL_MAX_CPU_ISA"); isa && std::string(isa) == "AVX2") {
    platform::simd::limitLevel(platform::simd::Level::avx2);
  }
}

int mainWithPeakMemoryChild(int argc, char** argv, const std::function<void()>& registerAll,
                            const std::function<int(const fs::path&)>& child) {
  followOneDnnIsaLimit();
  if (argc >= 3 && std::string(argv[1]) == "--peak-memory-child") {
    // Filled before child() runs, so that it can read them through peakMemoryChildOptions(). With
    // argc 3 there is only a folder and the range is empty.
    childOptions.assign(argv + 3, argv + argc);
    try {
      return child(argv[2]);
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      // The nonzero status makes runThisProgram return none in the parent, which then reports the
      // benchmark as failed.
      return 1;
    }
  }
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchsupport
