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
  AlignedBuffer im2col1, conv1, im2col2, x, h, qkv, attn, ffn;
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
    return ws;
  }

  void release(std::unique_ptr<EncoderWorkspace> ws) const {
    std::lock_guard lock(mutex_);
    if (spare_.size() < 2) spare_.push_back(std::move(ws));
  }

  // Runs fn(begin, end) over [0, rows) in one block per thread: a block is
  // large enough that re-packing the weights for it costs little.
  template <class F> void rowBlocks(int rows, F&& fn) const {
    const int threads = pool().threadCount();
    const int block = ((rows + threads - 1) / threads + 7) / 8 * 8;
    const int blocks = (rows + block - 1) / block;
    pool().parallelFor(blocks, [&](std::int64_t i) {
      const int b = static_cast<int>(i) * block;
      fn(b, std::min(rows, b + block));
    });
  }

  // Everything before the first attention of layer `first`: the rows of x in
  // [b, e) get the layer's pre-norm and Q, K, V.
  void normAndProject(const EncoderLayer& l, const float* x, float* h, float* qkv, int b, int e) const {
    const int d = static_cast<int>(d_);
    for (int t = b; t < e; ++t) kernels::layerNorm(x + std::size_t(t) * d, l.attnNormGain.f32(), l.attnNormShift.f32(), h + std::size_t(t) * d, d);
    gemm(e - b, 3 * d, d, h + std::size_t(b) * d, d, l.qkv.f32(), 0.f, qkv + std::size_t(b) * 3 * d, 3 * d);
    for (int t = b; t < e; ++t) {
      float* row = qkv + std::size_t(t) * 3 * d;
      const float* bias = l.qkvBias.as<float>();
      for (int o = 0; o < 3 * d; ++o) row[o] += bias[o];
    }
  }

  void run(const float* mel, EncoderWorkspace& ws, float* output) const {
    const int T = static_cast<int>(kAudioContext), F = static_cast<int>(kFrameCount), d = static_cast<int>(d_);
    const int nm = static_cast<int>(nMels_);
    float* cols1 = ws.im2col1.as<float>();
    float* c1 = ws.conv1.as<float>();
    float* cols2 = ws.im2col2.as<float>();
    float* x = ws.x.as<float>();
    float* h = ws.h.as<float>();
    float* qkv = ws.qkv.as<float>();
    float* attn = ws.attn.as<float>();
    float* ffn = ws.ffn.as<float>();

    // conv1 (stride 1, padding 1) as a product: row t holds mel[c][t + k - 1].
    rowBlocks(F, [&](int b, int e) {
      for (int t = b; t < e; ++t) {
        float* row = cols1 + std::size_t(t) * 3 * nm;
        for (int c = 0; c < nm; ++c) {
          for (int k = 0; k < 3; ++k) {
            const int s = t + k - 1;
            row[c * 3 + k] = (s < 0 || s >= F) ? 0.f : mel[std::size_t(c) * F + s];
          }
        }
      }
      gemm(e - b, d, 3 * nm, cols1 + std::size_t(b) * 3 * nm, 3 * nm, conv1_.f32(), 0.f, c1 + std::size_t(b) * d, d);
      for (int t = b; t < e; ++t) {
        float* row = c1 + std::size_t(t) * d;
        for (int o = 0; o < d; ++o) row[o] += conv1Bias_.f32()[o];
        kernels::gelu(row, d);
      }
    });
    // conv2 (stride 2, padding 1): row t holds conv1[2t + k - 1][c]; then the
    // positions, and the first layer's projections.
    rowBlocks(T, [&](int b, int e) {
      for (int t = b; t < e; ++t) {
        float* row = cols2 + std::size_t(t) * 3 * d;
        for (int k = 0; k < 3; ++k) {
          const int s = 2 * t + k - 1;
          for (int c = 0; c < d; ++c) row[c * 3 + k] = (s < 0 || s >= F) ? 0.f : c1[std::size_t(s) * d + c];
        }
      }
      gemm(e - b, d, 3 * d, cols2 + std::size_t(b) * 3 * d, 3 * d, conv2_.f32(), 0.f, x + std::size_t(b) * d, d);
      for (int t = b; t < e; ++t) {
        float* row = x + std::size_t(t) * d;
        for (int o = 0; o < d; ++o) row[o] += conv2Bias_.f32()[o];
        kernels::gelu(row, d);
        const float* pos = positions_.f32() + std::size_t(t) * d;
        for (int o = 0; o < d; ++o) row[o] += pos[o];
      }
      normAndProject(blocks_[0], x, h, qkv, b, e);
    });

    const int dh = d / static_cast<int>(heads_);
    const float scale = 1.f / std::sqrt(static_cast<float>(dh));
    const int queryBlocks = (T + kQueryBlock - 1) / kQueryBlock;
    const int items = queryBlocks * static_cast<int>(heads_);

    for (std::size_t li = 0; li < blocks_.size(); ++li) {
      const EncoderLayer& l = blocks_[li];
      // Attention: (head, query block) items, each on its thread's scratch.
      pool().parallelFor(items, [&](std::int64_t item) {
        thread_local std::vector<float> scratch;
        scratch.resize(std::size_t(kQueryBlock) * T);
        float* s = scratch.data();
        const int head = static_cast<int>(item) / queryBlocks, block = static_cast<int>(item) % queryBlocks;
        const int q0 = block * kQueryBlock, rows = std::min(kQueryBlock, T - q0);
        const float* q = qkv + std::size_t(q0) * 3 * d + head * dh;
        const float* k = qkv + d + head * dh;
        const float* v = qkv + 2 * d + head * dh;
        cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, rows, T, dh, scale, q, 3 * d, k, 3 * d, 0.f, s, T);
        for (int r = 0; r < rows; ++r) kernels::softmax(s + std::size_t(r) * T, T);
        cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, rows, dh, T, 1.f, s, T, v, 3 * d, 0.f,
                    attn + std::size_t(q0) * d + head * dh, d);
      });
      // Row-local rest of the block: output projection, feed-forward, and the
      // next layer's projections (or the final norm).
      const EncoderLayer* next = li + 1 < blocks_.size() ? &blocks_[li + 1] : nullptr;
      rowBlocks(T, [&](int b, int e) {
        const std::size_t rows = std::size_t(e - b);
        float* xb = x + std::size_t(b) * d;
        float* hb = h + std::size_t(b) * d;
        float* fb = ffn + std::size_t(b) * 4 * d;
        gemm(e - b, d, d, attn + std::size_t(b) * d, d, l.out.f32(), 1.f, xb, d);
        for (std::size_t t = 0; t < rows; ++t) {
          float* row = xb + t * d;
          for (int o = 0; o < d; ++o) row[o] += l.outBias.f32()[o];
          kernels::layerNorm(row, l.mlpNormGain.f32(), l.mlpNormShift.f32(), hb + t * d, d);
        }
        gemm(e - b, 4 * d, d, hb, d, l.fc1.f32(), 0.f, fb, 4 * d);
        for (std::size_t t = 0; t < rows; ++t) {
          float* row = fb + t * 4 * d;
          for (int o = 0; o < 4 * d; ++o) row[o] += l.fc1Bias.f32()[o];
          kernels::gelu(row, 4 * d);
        }
        gemm(e - b, d, 4 * d, fb, 4 * d, l.fc2.f32(), 1.f, xb, d);
        for (std::size_t t = 0; t < rows; ++t) {
          float* row = xb + t * d;
          for (int o = 0; o < d; ++o) row[o] += l.fc2Bias.f32()[o];
        }
        if (next) {
          normAndProject(*next, x, h, qkv, b, e);
        } else {
          // Final norm, written channel-major: output[c][t].
          for (int t = b; t < e; ++t) {
            float* row = hb + std::size_t(t - b) * d;
            kernels::layerNorm(x + std::size_t(t) * d, finalGain_.f32(), finalShift_.f32(), row, d);
            for (int c = 0; c < d; ++c) output[std::size_t(c) * T + t] = row[c];
          }
        }
      });
    }
  }

  // C[m, n] = A[m, k] W[n, k]^T + beta C, single-threaded (inside a block).
  static void gemm(int m, int n, int k, const float* a, int lda, const float* w, float beta, float* c, int ldc) {
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, m, n, k, 1.f, a, lda, w, k, beta, c, ldc);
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
