#pragma once
// Internal: the native implementation behind one Model.

#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/MLCore/FeatureProvider.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Model.h"
#include "Platform/MLCore/ModelDescription.h"
#include "Platform/MLCore/ThreadPool.h"
#include "Platform/MLCore/WeightSet.h"

namespace platform::mlcore {

class Network {
 public:
  explicit Network(int threadCount) : pool_(threadCount) {}
  virtual ~Network() = default;
  // `inputs` are in the order of the description's inputs, already checked
  // against it. Must be reentrant. Layered networks ask `options.cancelled`
  // before each layer (cancelledBetweenLayers).
  virtual DictionaryFeatureProvider predict(const std::vector<MultiArray>& inputs,
                                            const PredictionOptions& options) const = 0;
  int threadCount() const noexcept { return pool_.threadCount(); }

 protected:
  ThreadPool& pool() const noexcept { return pool_; }
  // Between two layers: ends a cancelled prediction.
  static void cancelledBetweenLayers(const PredictionOptions& options) {
    if (options.cancelled && options.cancelled()) throw PredictionCancelled();
  }
  // Runs `jobs` spread over the pool, then `onEachThread` on every thread of
  // it (what a thread keeps for itself, made at load); the first failure is
  // thrown once all are done (a pool task must not throw).
  void runOnPool(const std::vector<std::function<void()>>& jobs, const std::function<void()>& onEachThread = {}) const {
    std::exception_ptr failure;
    std::mutex failed;
    const auto guarded = [&](const std::function<void()>& fn) {
      try {
        fn();
      } catch (...) {
        std::lock_guard lock(failed);
        if (!failure) failure = std::current_exception();
      }
    };
    pool_.parallelFor(static_cast<std::int64_t>(jobs.size()), [&](std::int64_t i) { guarded(jobs[static_cast<std::size_t>(i)]); });
    if (onEachThread && !failure) pool_.onEveryThread([&] { guarded(onEachThread); });
    if (failure) std::rethrow_exception(failure);
  }
  // Splits [0, rows) into chunks of at least `minRows` and runs fn(begin, end) on the pool.
  template <class F> void parallelRows(std::size_t rows, std::size_t minRows, F&& fn) const {
    const std::size_t threads = static_cast<std::size_t>(pool_.threadCount());
    std::size_t chunk = (rows + threads * 2 - 1) / (threads * 2);
    if (chunk < minRows) chunk = minRows;
    chunk = (chunk + 3) / 4 * 4;
    const std::int64_t tasks = static_cast<std::int64_t>((rows + chunk - 1) / chunk);
    pool_.parallelFor(tasks, [&](std::int64_t t) {
      const std::size_t b = static_cast<std::size_t>(t) * chunk;
      fn(b, std::min(rows, b + chunk));
    });
  }

 private:
  mutable ThreadPool pool_;
};

std::unique_ptr<Network> makeMelSpectrogramNetwork(const ModelDescription& description, const WeightSet& weights, int threads);
// `bfloat16`: multiply in bfloat16 where the processor does so natively.
std::unique_ptr<Network> makeAudioEncoderNetwork(const ModelDescription& description, const WeightSet& weights, int threads,
                                                 bool bfloat16);
std::unique_ptr<Network> makeTextDecoderNetwork(const ModelDescription& description, const WeightSet& weights, int threads);

}  // namespace platform::mlcore
