// Whisper log-mel features of one 30-s window: periodic Hann STFT (400/160,
// reflect padding, last frame dropped), power, mel filter bank shipped in the
// package, log10 clamped at max - 8, then (x + 4) / 4. Frames go through in
// blocks of kFrameBlock per pool task, the DFT and the filter bank as
// products on oneDNN.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Matmul.h"
#include "Platform/MLCore/Network.h"
#include "Platform/MLCore/SpareStore.h"
#include "Platform/MLCore/WeightSet.h"
#include "Platform/MLCore/WhisperModels.h"

namespace platform::mlcore {

namespace {

using namespace whisper;
constexpr int kBins = kFrequencyBins;  // 201
constexpr int kPad = kFftSize / 2;
constexpr int kFrameBlock = 64;

class MelSpectrogramNetwork final : public Network {
 public:
  MelSpectrogramNetwork(const ModelDescription& description, const WeightSet& weights, int threads)
      : Network(threads), nMels_(description.dimension("n_mels")) {
    checkDescription(description);
    const float* filters = weights.widened("mel_filters", {nMels_, kBins}, 0);
    filterBank_ = PackedLinear(filters, static_cast<int>(nMels_), kBins, nullptr, {}, Rest::f32, Element::f32, &weights.memory());
    // The DFT as a matrix with the window folded in: columns [0, 201) give the
    // real parts, [201, 402) the imaginary parts.
    dft_ = weights.memory().keep(sizeof(float) * kFftSize * 2 * kBins);
    float* d = dft_.as<float>();
    for (int n = 0; n < kFftSize; ++n) {
      const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * n / kFftSize);
      for (int f = 0; f < kBins; ++f) {
        const double angle = 2.0 * M_PI * static_cast<double>((static_cast<long>(n) * f) % kFftSize) / kFftSize;
        d[n * 2 * kBins + f] = static_cast<float>(window * std::cos(angle));
        d[n * 2 * kBins + kBins + f] = static_cast<float>(-window * std::sin(angle));
      }
    }
    transform_ = Matmul(kFftSize, 2 * kBins);
    // The kernels for the row counts of a window, and what each pool thread
    // keeps for them, made now.
    std::vector<int> rowCounts{kFrameBlock};
    if (kFrameCount % kFrameBlock != 0) rowCounts.push_back(static_cast<int>(kFrameCount % kFrameBlock));
    std::vector<std::function<void()>> jobs;
    for (const int rows : rowCounts) {
      jobs.emplace_back([this, rows] { transform_.prepare(rows); });
      jobs.emplace_back([this, rows] { filterBank_.prepare(rows); });
    }
    runOnPool(jobs, [&] {
      for (const int rows : rowCounts) {
        transform_.prepareThisThread(rows);
        filterBank_.prepareThisThread(rows);
      }
      frameScratch();
    });
  }

  // Per-thread scratch of one block of frames: the frames, their spectra and
  // their powers.
  static float* frameScratch() {
    thread_local AlignedBuffer scratch;
    const std::size_t need = sizeof(float) * kFrameBlock * (kFftSize + 3 * kBins);
    if (scratch.size() < need) scratch = AlignedBuffer(need);
    return scratch.as<float>();
  }

  DictionaryFeatureProvider predict(const std::vector<MultiArray>& inputs, const PredictionOptions&) const override {
    const float* audio = inputs[0].dataAs<float>();
    const std::size_t nMels = static_cast<std::size_t>(nMels_);
    // Frame-major features, kept for the next call.
    AlignedBuffer mel =
        scratch_.take([this] { return AlignedBuffer(sizeof(float) * kFrameCount * static_cast<std::size_t>(nMels_)); });
    float* m = mel.as<float>();
    const int blocks = (static_cast<int>(kFrameCount) + kFrameBlock - 1) / kFrameBlock;
    std::vector<float> maxima(static_cast<std::size_t>(blocks), -INFINITY);
    pool().parallelFor(blocks, [&](std::int64_t block) {
      const std::size_t b = static_cast<std::size_t>(block) * kFrameBlock;
      const std::size_t e = std::min<std::size_t>(kFrameCount, b + kFrameBlock), rows = e - b;
      float* frames = frameScratch();
      float* spectrum = frames + kFrameBlock * kFftSize;
      float* power = spectrum + kFrameBlock * 2 * kBins;
      // Frame t covers padded samples [160 t, 160 t + 400); padded index i
      // maps to audio index i - 200 reflected at both ends.
      for (std::size_t t = b; t < e; ++t) {
        for (int n = 0; n < kFftSize; ++n) {
          long i = static_cast<long>(t) * kHopLength + n - kPad;
          if (i < 0) i = -i;
          if (i >= kSampleCount) i = 2 * (kSampleCount - 1) - i;
          frames[(t - b) * kFftSize + n] = audio[i];
        }
      }
      transform_.run(static_cast<int>(rows), frames, dft_.as<float>(), spectrum);
      for (std::size_t r = 0; r < rows; ++r) {
        const float* row = spectrum + r * 2 * kBins;
        for (int f = 0; f < kBins; ++f) power[r * kBins + f] = row[f] * row[f] + row[kBins + f] * row[kBins + f];
      }
      float* out = m + b * nMels;
      filterBank_.run(static_cast<int>(rows), power, out);
      float top = -INFINITY;
      for (std::size_t i = 0; i < rows * nMels; ++i) {
        out[i] = std::log10(std::max(out[i], 1e-10f));
        top = std::max(top, out[i]);
      }
      maxima[static_cast<std::size_t>(block)] = top;
    });
    const float maximum = *std::max_element(maxima.begin(), maxima.end());
    const float floor = maximum - 8.f;
    MultiArray out({1, nMels_, 1, kFrameCount}, DataType::float32);
    float* o = out.mutableDataAs<float>();
    parallelRows(nMels, 8, [&](std::size_t b, std::size_t e) {
      for (std::size_t c = b; c < e; ++c) {
        for (std::size_t t = 0; t < kFrameCount; ++t) o[c * kFrameCount + t] = (std::max(m[t * nMels + c], floor) + 4.f) / 4.f;
      }
    });
    scratch_.give(std::move(mel));
    DictionaryFeatureProvider result;
    result.set("melspectrogram_features", std::move(out));
    return result;
  }

 private:
  std::int64_t nMels_;
  PackedLinear filterBank_;
  AlignedBuffer dft_;
  Matmul transform_;
  mutable SpareStore<AlignedBuffer> scratch_{1};
};

}  // namespace

std::unique_ptr<Network> makeMelSpectrogramNetwork(const ModelDescription& description, const WeightSet& weights, int threads) {
  return std::make_unique<MelSpectrogramNetwork>(description, weights, threads);
}

}  // namespace platform::mlcore
