// Conversion of a generated base-sized checkpoint (f32 and f16 weights) into
// a model folder, as a download does it after the transfer: throughput in MB
// of checkpoint weights per second, and the peak resident memory of a
// process that does nothing but the conversion, beside the checkpoint's size.
//
// Checkpoints are generated once into <build>/test-models with the reference
// tool; the figures leave the generation out.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Platform/System/System.h"
#include "common/TemporaryFolder.h"
#include "common/TestModels.h"
#include "support/BenchSupport.h"
#include "Kestrun/Models/Conversion/ModelConverter.h"

namespace {

namespace fs = std::filesystem;

const char* dtypeOf(const benchmark::State& state) { return state.range(0) == 16 ? "f16" : "f32"; }

fs::path baseCheckpoint(const std::string& dtype) { return testmodels::checkpoint("base", 3, dtype, "multilingual"); }

double mebibytes(std::uintmax_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// As the download converts: no loading back, f16 kept.
kestrun::conversion::ConversionOptions downloadOptions() {
  kestrun::conversion::ConversionOptions options;
  options.verify = false;
  return options;
}

void BM_ConvertBaseCheckpoint(benchmark::State& state) {
  const fs::path checkpoint = baseCheckpoint(dtypeOf(state));
  const auto weightBytes = fs::file_size(checkpoint / "model.safetensors");
  for (auto _ : state) {
    TemporaryFolder output;
    kestrun::conversion::convertCheckpoint(checkpoint, output.path / "model", downloadOptions());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(weightBytes) * state.iterations());
  state.counters["checkpoint_MiB"] = mebibytes(weightBytes);
}

void BM_ConvertBaseCheckpointPeakMemory(benchmark::State& state) {
  const fs::path checkpoint = baseCheckpoint(dtypeOf(state));
  benchsupport::measurePeakMemory(state, checkpoint);
  state.counters["checkpoint_MiB"] = mebibytes(fs::file_size(checkpoint / "model.safetensors"));
}

// The child: one conversion, then its peak resident bytes on stdout.
int convertInChild(const fs::path& checkpoint) {
  TemporaryFolder output;
  kestrun::conversion::convertCheckpoint(checkpoint, output.path / "model", downloadOptions());
  std::printf("%llu\n", static_cast<unsigned long long>(platform::system::peakResidentMemoryBytes()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::mainWithPeakMemoryChild(
      argc, argv,
      [] {
        benchmark::RegisterBenchmark("BM_ConvertBaseCheckpoint", BM_ConvertBaseCheckpoint)
            ->Arg(32)
            ->Arg(16)
            ->ArgName("bits")
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_ConvertBaseCheckpointPeakMemory", BM_ConvertBaseCheckpointPeakMemory)
            ->Arg(32)
            ->Arg(16)
            ->ArgName("bits")
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
      },
      convertInChild);
}
