// The Whisper audio encoder: two convolutions with GELU, sinusoidal
// positions, pre-norm self-attention blocks and a final layer norm. Products
// run through single-precision GEMM on the model's thread pool; bias, GELU,
// residual and layer-norm passes are fused per row block.

#include <cblas.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "Platform/MLCore/Kernels.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Network.h"
#include "Platform/MLCore/WeightSet.h"
#include "Platform/MLCore/WhisperModels.h"

namespace platform::mlcore {

namespace {

using namespace whisper;
constexpr int kQueryBlock = 64;

struct EncoderLayer {
  Weight attnNormGain, attnNormShift;
  Weight qkv;      // [3d, d]: q, k, v projections stacked
  AlignedBuffer qkvBias;  // [3d]; k has no bias
  Weight out, outBias;
  Weight mlpNormGain, mlpNormShift;
  Weight fc1, fc1Bias, fc2, fc2Bias;
};

// Scratch of one prediction; kept for reuse so that repeated windows do not
// allocate.
struct EncoderWorkspace {
  AlignedBuffer im2col1, conv1, im2col2, x, h, qkv, attn, ffn, scores;
};

class AudioEncoderNetwork final : public Network {
 public:
  AudioEncoderNetwork(const ModelDescription& description, const WeightSet& weights, int threads) : Network(threads) {
    d_ = description.dimension("d_model");
    layers_ = description.dimension("layers");
    heads_ = description.dimension("heads");
    nMels_ = description.dimension("n_mels");
    if (d_ <= 0 || d_ > 8192 || layers_ <= 0 || layers_ > 128 || heads_ <= 0 || d_ % heads_ != 0 || nMels_ <= 0 || nMels_ > 512) {
      throw MLCoreError("AudioEncoder: dimensions in model.json are out of range");
    }
    Dimensions dims;
    dims.nMels = nMels_;
    dims.dModel = d_;
    dims.encoderLayers = layers_;
    dims.encoderHeads = heads_;
    const auto expected = audioEncoderDescription(dims);
    if (expected.inputs != description.inputs || expected.outputs != description.outputs) {
      throw MLCoreError("AudioEncoder: model.json declares inputs or outputs other than the network's");
    }
    const std::string e = "model.encoder.";
    conv1_ = weights.float32(e + "conv1.weight", {d_, nMels_, 3});
    conv1Bias_ = weights.float32(e + "conv1.bias", {d_});
    conv2_ = weights.float32(e + "conv2.weight", {d_, d_, 3});
    conv2Bias_ = weights.float32(e + "conv2.bias", {d_});
    positions_ = weights.float32(e + "embed_positions.weight", {kAudioContext, d_});
    for (std::int64_t i = 0; i < layers_; ++i) {
      const std::string p = e + "layers." + std::to_string(i) + ".";
      EncoderLayer l;
      l.attnNormGain = weights.float32(p + "self_attn_layer_norm.weight", {d_});
      l.attnNormShift = weights.float32(p + "self_attn_layer_norm.bias", {d_});
      l.qkv.shape = {3 * d_, d_};
      l.qkv.data = AlignedBuffer(sizeof(float) * 3 * d_ * d_);
      l.qkvBias = AlignedBuffer(sizeof(float) * 3 * d_);
      const char* names[] = {"q_proj", "k_proj", "v_proj"};
      for (int j = 0; j < 3; ++j) {
        Weight w = weights.float32(p + "self_attn." + names[j] + ".weight", {d_, d_});
        std::copy_n(w.f32(), d_ * d_, l.qkv.data.as<float>() + j * d_ * d_);
        if (j != 1) {
          Weight b = weights.float32(p + "self_attn." + names[j] + ".bias", {d_});
          std::copy_n(b.f32(), d_, l.qkvBias.as<float>() + j * d_);
        }
      }
      l.out = weights.float32(p + "self_attn.out_proj.weight", {d_, d_});
      l.outBias = weights.float32(p + "self_attn.out_proj.bias", {d_});
      l.mlpNormGain = weights.float32(p + "final_layer_norm.weight", {d_});
      l.mlpNormShift = weights.float32(p + "final_layer_norm.bias", {d_});
      l.fc1 = weights.float32(p + "fc1.weight", {4 * d_, d_});
      l.fc1Bias = weights.float32(p + "fc1.bias", {4 * d_});
      l.fc2 = weights.float32(p + "fc2.weight", {d_, 4 * d_});
      l.fc2Bias = weights.float32(p + "fc2.bias", {d_});
      blocks_.push_back(std::move(l));
    }
    finalGain_ = weights.float32(e + "layer_norm.weight", {d_});
    finalShift_ = weights.float32(e + "layer_norm.bias", {d_});
  }

  DictionaryFeatureProvider predict(const std::vector<MultiArray>& inputs) const override {
    std::unique_ptr<EncoderWorkspace> ws = acquire();
    MultiArray out({1, d_, 1, kAudioContext}, DataType::float32);
    run(inputs[0].dataAs<float>(), *ws, out.mutableDataAs<float>());
    release(std::move(ws));
    DictionaryFeatureProvider result;
    result.set("encoder_output_embeds", std::move(out));
    return result;
  }

 private:
  std::unique_ptr<EncoderWorkspace> acquire() const {
    {
      std::lock_guard lock(mutex_);
      if (!spare_.empty()) {
        auto ws = std::move(spare_.back());
        spare_.pop_back();
        return ws;
      }
    }
    const std::size_t T = kAudioContext, F = kFrameCount, d = static_cast<std::size_t>(d_);
    auto ws = std::make_unique<EncoderWorkspace>();
    ws->im2col1 = AlignedBuffer(sizeof(float) * F * 3 * nMels_);
    ws->conv1 = AlignedBuffer(sizeof(float) * F * d);
    ws->im2col2 = AlignedBuffer(sizeof(float) * T * 3 * d);
    ws->x = AlignedBuffer(sizeof(float) * T * d);
    ws->h = AlignedBuffer(sizeof(float) * T * d);
    ws->qkv = AlignedBuffer(sizeof(float) * T * 3 * d);
    ws->attn = AlignedBuffer(sizeof(float) * T * d);
    ws->ffn = AlignedBuffer(sizeof(float) * T * 4 * d);
    ws->scores = AlignedBuffer(sizeof(float) * pool().threadCount() * kQueryBlock * T);
    return ws;
  }

  void release(std::unique_ptr<EncoderWorkspace> ws) const {
    std::lock_guard lock(mutex_);
    if (spare_.size() < 2) spare_.push_back(std::move(ws));
  }

  void run(const float* mel, EncoderWorkspace& ws, float* output) const {
    const int T = static_cast<int>(kAudioContext), F = static_cast<int>(kFrameCount), d = static_cast<int>(d_);
    const int nm = static_cast<int>(nMels_);
    // conv1 (stride 1, padding 1) as a product: row t holds mel[c][t + k - 1].
    float* cols1 = ws.im2col1.as<float>();
    parallelRows(F, 64, [&](std::size_t b, std::size_t e) {
      for (std::size_t t = b; t < e; ++t) {
        float* row = cols1 + t * 3 * nm;
        for (int c = 0; c < nm; ++c) {
          for (int k = 0; k < 3; ++k) {
            const long s = static_cast<long>(t) + k - 1;
            row[c * 3 + k] = (s < 0 || s >= F) ? 0.f : mel[static_cast<std::size_t>(c) * F + s];
          }
        }
      }
    });
    float* c1 = ws.conv1.as<float>();
    parallelSgemm(pool(), false, true, F, d, 3 * nm, 1.f, cols1, 3 * nm, conv1_.f32(), 3 * nm, 0.f, c1, d);
    parallelRows(F, 64, [&](std::size_t b, std::size_t e) {
      for (std::size_t t = b; t < e; ++t) {
        float* row = c1 + t * d;
        for (int o = 0; o < d; ++o) row[o] += conv1Bias_.f32()[o];
        kernels::gelu(row, d);
      }
    });
    // conv2 (stride 2, padding 1): row t holds conv1[2t + k - 1][c].
    float* cols2 = ws.im2col2.as<float>();
    parallelRows(T, 32, [&](std::size_t b, std::size_t e) {
      for (std::size_t t = b; t < e; ++t) {
        float* row = cols2 + t * 3 * d;
        for (int k = 0; k < 3; ++k) {
          const long s = 2 * static_cast<long>(t) + k - 1;
          for (int c = 0; c < d; ++c) row[c * 3 + k] = (s < 0 || s >= F) ? 0.f : c1[static_cast<std::size_t>(s) * d + c];
        }
      }
    });
    float* x = ws.x.as<float>();
    parallelSgemm(pool(), false, true, T, d, 3 * d, 1.f, cols2, 3 * d, conv2_.f32(), 3 * d, 0.f, x, d);
    parallelRows(T, 32, [&](std::size_t b, std::size_t e) {
      for (std::size_t t = b; t < e; ++t) {
        float* row = x + t * d;
        for (int o = 0; o < d; ++o) row[o] += conv2Bias_.f32()[o];
        kernels::gelu(row, d);
        const float* pos = positions_.f32() + t * d;
        for (int o = 0; o < d; ++o) row[o] += pos[o];
      }
    });

    float* h = ws.h.as<float>();
    float* qkv = ws.qkv.as<float>();
    float* attn = ws.attn.as<float>();
    float* ffn = ws.ffn.as<float>();
    const int dh = d / static_cast<int>(heads_);
    const float scale = 1.f / std::sqrt(static_cast<float>(dh));
    const int blocks = (T + kQueryBlock - 1) / kQueryBlock;
    const int items = blocks * static_cast<int>(heads_);
    const int threads = pool().threadCount();

    for (const auto& l : blocks_) {
      parallelRows(T, 16, [&](std::size_t b, std::size_t e) {
        for (std::size_t t = b; t < e; ++t) kernels::layerNorm(x + t * d, l.attnNormGain.f32(), l.attnNormShift.f32(), h + t * d, d);
      });
      parallelSgemm(pool(), false, true, T, 3 * d, d, 1.f, h, d, l.qkv.f32(), d, 0.f, qkv, 3 * d);
      parallelRows(T, 16, [&](std::size_t b, std::size_t e) {
        for (std::size_t t = b; t < e; ++t) {
          float* row = qkv + t * 3 * d;
          for (int o = 0; o < 3 * d; ++o) row[o] += l.qkvBias.as<float>()[o];
        }
      });
      // Attention: every (head, query block) item on its own thread's scratch.
      pool().parallelFor(threads, [&](std::int64_t worker) {
        float* s = ws.scores.as<float>() + static_cast<std::size_t>(worker) * kQueryBlock * T;
        for (int item = static_cast<int>(worker); item < items; item += threads) {
          const int head = item / blocks, block = item % blocks;
          const int q0 = block * kQueryBlock, rows = std::min(kQueryBlock, T - q0);
          const float* q = qkv + static_cast<std::size_t>(q0) * 3 * d + head * dh;
          const float* k = qkv + d + head * dh;
          const float* v = qkv + 2 * d + head * dh;
          cblas_sgemm_rows(rows, T, dh, scale, q, 3 * d, k, 3 * d, s, T, true);
          for (int r = 0; r < rows; ++r) kernels::softmax(s + static_cast<std::size_t>(r) * T, T);
          cblas_sgemm_rows(rows, dh, T, 1.f, s, T, v, 3 * d, attn + static_cast<std::size_t>(q0) * d + head * dh, d, false);
        }
      });
      // x += attn Wo^T + bo
      parallelSgemm(pool(), false, true, T, d, d, 1.f, attn, d, l.out.f32(), d, 1.f, x, d);
      parallelRows(T, 16, [&](std::size_t b, std::size_t e) {
        for (std::size_t t = b; t < e; ++t) {
          float* row = x + t * d;
          for (int o = 0; o < d; ++o) row[o] += l.outBias.f32()[o];
          kernels::layerNorm(row, l.mlpNormGain.f32(), l.mlpNormShift.f32(), h + t * d, d);
        }
      });
      parallelSgemm(pool(), false, true, T, 4 * d, d, 1.f, h, d, l.fc1.f32(), d, 0.f, ffn, 4 * d);
      parallelRows(T, 16, [&](std::size_t b, std::size_t e) {
        for (std::size_t t = b; t < e; ++t) {
          float* row = ffn + t * 4 * d;
          for (int o = 0; o < 4 * d; ++o) row[o] += l.fc1Bias.f32()[o];
          kernels::gelu(row, 4 * d);
        }
      });
      parallelSgemm(pool(), false, true, T, d, 4 * d, 1.f, ffn, 4 * d, l.fc2.f32(), 4 * d, 1.f, x, d);
      parallelRows(T, 16, [&](std::size_t b, std::size_t e) {
        for (std::size_t t = b; t < e; ++t) {
          float* row = x + t * d;
          for (int o = 0; o < d; ++o) row[o] += l.fc2Bias.f32()[o];
        }
      });
    }
    // Final norm, written channel-major: output[c][t].
    parallelRows(T, 16, [&](std::size_t b, std::size_t e) {
      std::vector<float> row(d);
      for (std::size_t t = b; t < e; ++t) {
        kernels::layerNorm(x + t * d, finalGain_.f32(), finalShift_.f32(), row.data(), d);
        for (int c = 0; c < d; ++c) output[static_cast<std::size_t>(c) * T + t] = row[c];
      }
    });
  }

  // One single-threaded product C = alpha A B^T (transB) or alpha A B.
  static void cblas_sgemm_rows(int m, int n, int k, float alpha, const float* a, int lda, const float* b, int ldb,
                               float* c, int ldc, bool transB) {
    cblas_sgemm(CblasRowMajor, CblasNoTrans, transB ? CblasTrans : CblasNoTrans, m, n, k, alpha, a, lda, b, ldb, 0.f, c, ldc);
  }

  std::int64_t d_ = 0, layers_ = 0, heads_ = 0, nMels_ = 0;
  Weight conv1_, conv1Bias_, conv2_, conv2Bias_, positions_, finalGain_, finalShift_;
  std::vector<EncoderLayer> blocks_;
  mutable std::mutex mutex_;
  mutable std::vector<std::unique_ptr<EncoderWorkspace>> spare_;
};

}  // namespace

std::unique_ptr<Network> makeAudioEncoderNetwork(const ModelDescription& description, const WeightSet& weights, int threads) {
  return std::make_unique<AudioEncoderNetwork>(description, weights, threads);
}

}  // namespace platform::mlcore
