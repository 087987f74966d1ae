// Whisper log-mel features of one 30-s window: periodic Hann STFT (400/160,
// reflect padding, last frame dropped), power, mel filter bank shipped in the
// package, log10 clamped at max - 8, then (x + 4) / 4.

#include <algorithm>
#include <cmath>
#include <mutex>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Network.h"
#include "Platform/MLCore/WeightSet.h"
#include "Platform/MLCore/WhisperModels.h"

namespace platform::mlcore {

namespace {

using namespace whisper;
constexpr int kBins = kFftSize / 2 + 1;  // 201
constexpr int kPad = kFftSize / 2;

class MelSpectrogramNetwork final : public Network {
 public:
  MelSpectrogramNetwork(const ModelDescription& description, const WeightSet& weights, int threads)
      : Network(threads), nMels_(description.dimension("n_mels")) {
    if (nMels_ <= 0 || nMels_ > 512) throw MLCoreError("MelSpectrogram: n_mels " + std::to_string(nMels_) + " is out of range");
    const auto expected = melSpectrogramDescription(nMels_);
    if (expected.inputs != description.inputs || expected.outputs != description.outputs) {
      throw MLCoreError("MelSpectrogram: model.json declares inputs or outputs other than the network's");
    }
    filters_ = weights.float32("mel_filters", {nMels_, kBins});
    // The DFT as a matrix with the window folded in: columns [0, 201) give the
    // real parts, [201, 402) the imaginary parts.
    dft_ = AlignedBuffer(sizeof(float) * kFftSize * 2 * kBins);
    float* d = dft_.as<float>();
    for (int n = 0; n < kFftSize; ++n) {
      const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * n / kFftSize);
      for (int f = 0; f < kBins; ++f) {
        const double angle = 2.0 * M_PI * static_cast<double>((static_cast<long>(n) * f) % kFftSize) / kFftSize;
        d[n * 2 * kBins + f] = static_cast<float>(window * std::cos(angle));
        d[n * 2 * kBins + kBins + f] = static_cast<float>(-window * std::sin(angle));
      }
    }
  }

  DictionaryFeatureProvider predict(const std::vector<MultiArray>& inputs) const override {
    const float* audio = inputs[0].dataAs<float>();
    AlignedBuffer frames(sizeof(float) * kFrameCount * kFftSize);
    AlignedBuffer spectrum(sizeof(float) * kFrameCount * 2 * kBins);
    AlignedBuffer mel(sizeof(float) * kFrameCount * nMels_);
    float* fr = frames.as<float>();
    // Frame t covers padded samples [160 t, 160 t + 400); padded index i maps
    // to audio index i - 200 reflected at both ends.
    parallelRows(kFrameCount, 64, [&](std::size_t b, std::size_t e) {
      for (std::size_t t = b; t < e; ++t) {
        for (int n = 0; n < kFftSize; ++n) {
          long i = static_cast<long>(t) * kHopLength + n - kPad;
          if (i < 0) i = -i;
          if (i >= kSampleCount) i = 2 * (kSampleCount - 1) - i;
          fr[t * kFftSize + n] = audio[i];
        }
      }
    });
    parallelSgemm(pool(), false, false, kFrameCount, 2 * kBins, kFftSize, 1.f, fr, kFftSize, dft_.as<float>(), 2 * kBins,
                  0.f, spectrum.as<float>(), 2 * kBins);
    float* sp = spectrum.as<float>();
    parallelRows(kFrameCount, 64, [&](std::size_t b, std::size_t e) {
      for (std::size_t t = b; t < e; ++t) {
        float* row = sp + t * 2 * kBins;
        for (int f = 0; f < kBins; ++f) row[f] = row[f] * row[f] + row[kBins + f] * row[kBins + f];
      }
    });
    parallelSgemm(pool(), false, true, kFrameCount, static_cast<int>(nMels_), kBins, 1.f, sp, 2 * kBins, filters_.f32(),
                  kBins, 0.f, mel.as<float>(), static_cast<int>(nMels_));

    float* m = mel.as<float>();
    const std::size_t total = static_cast<std::size_t>(kFrameCount * nMels_);
    float maximum = -INFINITY;
    for (std::size_t i = 0; i < total; ++i) {
      m[i] = std::log10(std::max(m[i], 1e-10f));
      maximum = std::max(maximum, m[i]);
    }
    const float floor = maximum - 8.f;
    MultiArray out({1, nMels_, 1, kFrameCount}, DataType::float32);
    float* o = out.mutableDataAs<float>();
    for (std::int64_t c = 0; c < nMels_; ++c) {
      for (std::int64_t t = 0; t < kFrameCount; ++t) o[c * kFrameCount + t] = (std::max(m[t * nMels_ + c], floor) + 4.f) / 4.f;
    }
    DictionaryFeatureProvider result;
    result.set("melspectrogram_features", std::move(out));
    return result;
  }

 private:
  std::int64_t nMels_;
  Weight filters_;
  AlignedBuffer dft_;
};

}  // namespace

std::unique_ptr<Network> makeMelSpectrogramNetwork(const ModelDescription& description, const WeightSet& weights, int threads) {
  return std::make_unique<MelSpectrogramNetwork>(description, weights, threads);
}

}  // namespace platform::mlcore
