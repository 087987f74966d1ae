#pragma once
// What the benchmarks share: generated models, thread arguments, the shared
// tokenizer, random inputs, and peak-memory figures taken in a child process.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Kestrun/Text/WhisperTokenizer.h"
#include "Platform/MLCore/MultiArray.h"

namespace benchsupport {

// The model folder of generated `dims` weights in f16, made on first use and
// cached in the build folder (see common/TestModels.h). Converted in a
// process of its own, so this process's memory figures leave it out.
std::filesystem::path modelFolder(const std::string& dims);

// The multilingual tokenizer of the shared assets, loaded once.
std::shared_ptr<const kestrun::WhisperTokenizer> tokenizer();

// The thread counts the model benchmarks run at: 1, 2 and 0 (every processor).
const std::vector<std::int64_t>& threadCounts();

// range(0) as a thread count; 0 means every processor.
int threadsOf(const benchmark::State& state);

// An array of `shape` filled with standard normal values drawn from `seed`.
platform::mlcore::MultiArray randomArray(std::vector<std::int64_t> shape, platform::mlcore::DataType type, unsigned seed);

// With --benchmark_repetitions, "min" shows the run least disturbed by other
// work on the machine.
double minimum(const std::vector<double>& values);

// Runs this program again with `arguments` and returns what it printed on
// standard output (its first 4 kB); none when it failed or printed nothing.
std::optional<std::string> runThisProgram(const std::vector<std::string>& arguments);

// Runs this program again with "--peak-memory-child FOLDER [OPTIONS...]" and
// reports the peak resident bytes it prints as the "peak_MiB" counter.
void measurePeakMemory(benchmark::State& state, const std::filesystem::path& folder, const std::vector<std::string>& options = {});

// In a peak-memory child: the OPTIONS after its folder.
const std::vector<std::string>& peakMemoryChildOptions();

// With DNNL_MAX_CPU_ISA=AVX2 (oneDNN's kernels capped to AVX2), caps the
// engine's own kernels to AVX2 too, so that one setting measures a processor
// without AVX-512, as the tests' AVX2 entry does. The model benchmarks' main()
// calls it first.
void followOneDnnIsaLimit();

// main() of a benchmark with a peak-memory child: runs `child` when asked to
// (it prints the peak resident bytes and returns the exit status), else
// `registerAll` and the benchmarks.
int mainWithPeakMemoryChild(int argc, char** argv, const std::function<void()>& registerAll,
                            const std::function<int(const std::filesystem::path&)>& child);

}  // namespace benchsupport
