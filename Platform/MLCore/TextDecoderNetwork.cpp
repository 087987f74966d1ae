// One step of the Whisper text decoder with an external key/value cache.
//
// Cache layout: key_cache and value_cache are [1, layers * d, 1, S] float16,
// channel-major, so row (layer * d + c) holds channel c of every position.
// kv_cache_update_mask marks the position that this step writes: there the
// step's own key and value stand in for the cache's. decoder_key_padding_mask
// is added to the self-attention scores (0 for valid positions, -10000 for
// padding). Cross-attention keys and values are derived from
// encoder_output_embeds once per encoder output and kept while that output is
// unchanged.
//
// The step is memory-bound: weights stay in the package's precision (float16
// or float32) and are widened on the fly; every product is split across the
// model's threads; a step allocates nothing once its workspace exists.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <list>
#include <mutex>
#include <vector>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/Kernels.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Matmul.h"
#include "Platform/MLCore/Network.h"
#include "Platform/MLCore/PanelProduct.h"
#include "Platform/MLCore/SpareStore.h"
#include "Platform/MLCore/WeightSet.h"
#include "Platform/MLCore/WhisperModels.h"

namespace platform::mlcore {

namespace {

using namespace whisper;

// Keys at or below this padding value cannot carry weight: exp(-5000) is 0.
constexpr float kMaskedOut = -5000.f;
constexpr std::size_t kCrossCacheEntries = 2;
// Channels of one task of the cross-attention projection.
constexpr int kChannelBlock = 64;

void matVec(const Weight& w, const float* x, const float* bias, float* y, std::size_t cols, std::size_t r0, std::size_t r1) {
  if (w.isHalf) {
    kernels::matVecF16(w.f16(), x, bias, y, cols, r0, r1);
  } else {
    kernels::matVecF32(w.f32(), x, bias, y, cols, r0, r1);
  }
}

struct DecoderLayer {
  Weight selfNormGain, selfNormShift, qkv, qkvBias, selfOut, selfOutBias;
  Weight crossNormGain, crossNormShift, crossQuery, crossQueryBias, crossKey, crossValue, crossValueBias, crossOut,
      crossOutBias;
  Weight mlpNormGain, mlpNormShift, fc1, fc1Bias, fc2, fc2Bias;
  std::vector<int> alignmentHeads;
};

// Cross-attention keys and values of one encoder output: per layer K^T and
// V^T, [d][audio frames], in the weights' precision, all in one buffer (in
// large pages: a few faults rather than one per small page).
struct CrossCache {
  std::uint64_t storageId = 0;
  std::uint64_t version = 0;
  AlignedBuffer data;
  std::size_t matrix = 0;  // bytes of one K^T or V^T
  // K^T (kv 0) or V^T (kv 1) of a layer.
  template <class T> T* of(std::size_t layer, std::size_t kv) const {
    return reinterpret_cast<T*>(data.as<std::byte>() + (2 * layer + kv) * matrix);
  }
};

struct StepWorkspace {
  AlignedBuffer x, h, qkv, attn, q, ffn, scores, pad, align;
  MultiArray logits, keyUpdates, valueUpdates, alignment;
};

class TextDecoderNetwork final : public Network {
 public:
  TextDecoderNetwork(const ModelDescription& description, const WeightSet& weights, int threads) : Network(threads) {
    weights.readOn(&pool());
    d_ = description.dimension("d_model");
    layers_ = description.dimension("layers");
    heads_ = description.dimension("heads");
    vocab_ = description.dimension("vocab_size");
    checkDescription(description);
    alignmentCount_ = static_cast<int>(description.alignmentHeads.size());

    const std::string p0 = "model.decoder.";
    tokens_ = weights.stored(p0 + "embed_tokens.weight", {vocab_, d_});
    half_ = tokens_.isHalf;
    if (weights.contains("proj_out.weight")) {
      projection_ = weights.as("proj_out.weight", {vocab_, d_}, half_);
      hasProjection_ = true;
    }
    positions_ = weights.float32(p0 + "embed_positions.weight", {kTextContext, d_});
    for (std::int64_t i = 0; i < layers_; ++i) {
      const std::string p = p0 + "layers." + std::to_string(i) + ".";
      DecoderLayer l;
      l.selfNormGain = weights.float32(p + "self_attn_layer_norm.weight", {d_});
      l.selfNormShift = weights.float32(p + "self_attn_layer_norm.bias", {d_});
      l.qkv = stack(weights, {p + "self_attn.q_proj.weight", p + "self_attn.k_proj.weight", p + "self_attn.v_proj.weight"});
      l.qkvBias.shape = {3 * d_};
      l.qkvBias.data = weights.memory().keep(sizeof(float) * 3 * d_);  // zeroed: k has no bias
      weights.read(p + "self_attn.q_proj.bias", {d_}, false, l.qkvBias.data.as<float>());
      weights.read(p + "self_attn.v_proj.bias", {d_}, false, l.qkvBias.data.as<float>() + 2 * d_);
      l.selfOut = weights.as(p + "self_attn.out_proj.weight", {d_, d_}, half_);
      l.selfOutBias = weights.float32(p + "self_attn.out_proj.bias", {d_});
      l.crossNormGain = weights.float32(p + "encoder_attn_layer_norm.weight", {d_});
      l.crossNormShift = weights.float32(p + "encoder_attn_layer_norm.bias", {d_});
      l.crossQuery = weights.as(p + "encoder_attn.q_proj.weight", {d_, d_}, half_);
      l.crossQueryBias = weights.float32(p + "encoder_attn.q_proj.bias", {d_});
      l.crossKey = weights.as(p + "encoder_attn.k_proj.weight", {d_, d_}, half_);
      l.crossValue = weights.as(p + "encoder_attn.v_proj.weight", {d_, d_}, half_);
      l.crossValueBias = weights.float32(p + "encoder_attn.v_proj.bias", {d_});
      l.crossOut = weights.as(p + "encoder_attn.out_proj.weight", {d_, d_}, half_);
      l.crossOutBias = weights.float32(p + "encoder_attn.out_proj.bias", {d_});
      l.mlpNormGain = weights.float32(p + "final_layer_norm.weight", {d_});
      l.mlpNormShift = weights.float32(p + "final_layer_norm.bias", {d_});
      l.fc1 = weights.as(p + "fc1.weight", {4 * d_, d_}, half_);
      l.fc1Bias = weights.float32(p + "fc1.bias", {4 * d_});
      l.fc2 = weights.as(p + "fc2.weight", {d_, 4 * d_}, half_);
      l.fc2Bias = weights.float32(p + "fc2.bias", {d_});
      for (const auto& pair : description.alignmentHeads) {
        if (pair[0] == i) l.alignmentHeads.push_back(static_cast<int>(pair[1]));
      }
      blocks_.push_back(std::move(l));
    }
    finalGain_ = weights.float32(p0 + "layer_norm.weight", {d_});
    finalShift_ = weights.float32(p0 + "layer_norm.bias", {d_});
    crossProjection_ = Matmul(static_cast<int>(d_), static_cast<int>(kAudioContext));
    // The kernels of the cross-attention projection's row counts, what each
    // pool thread keeps for it, and the first step's buffers exist from load
    // on.
    std::vector<int> rowCounts{kChannelBlock};
    if (d_ % kChannelBlock != 0) rowCounts.push_back(static_cast<int>(d_ % kChannelBlock));
    std::vector<std::function<void()>> jobs;
    for (const int rows : rowCounts) jobs.emplace_back([this, rows] { crossProjection_.prepare(rows); });
    runOnPool(jobs, [&] {
      for (const int rows : rowCounts) crossProjection_.prepareThisThread(rows);
      crossScratch();
    });
    release(acquire());
    // Room for the first encoder output's keys and values, not touched: a
    // loaded model holds no memory before it is used, and the first window
    // faults it in by large pages. The other kept entry's is made when a
    // second output comes (a file of one window never needs it), and from
    // then on a window reuses the memory of the one it pushes out.
    spareCross_ = makeCrossCache();
  }

  DictionaryFeatureProvider predict(const std::vector<MultiArray>& in, const PredictionOptions& options) const override {
    const std::int32_t token = in[0].dataAs<std::int32_t>()[0];
    const std::int32_t position = in[1].dataAs<std::int32_t>()[0];
    if (token < 0 || token >= vocab_) {
      throw MLCoreError("TextDecoder: input_ids " + std::to_string(token) + " is outside the vocabulary of " +
                        std::to_string(vocab_));
    }
    if (position < 0 || position >= kTextContext) {
      throw MLCoreError("TextDecoder: cache_length " + std::to_string(position) + " is outside [0, " +
                        std::to_string(kTextContext) + ")");
    }
    std::shared_ptr<const CrossCache> cross = crossCacheFor(in[5], options);
    std::unique_ptr<StepWorkspace> ws = acquire();
    try {
      step(token, position, in, *cross, *ws, options);
    } catch (...) {
      release(std::move(ws));
      throw;
    }
    DictionaryFeatureProvider result;
    result.set("logits", ws->logits);
    result.set("key_cache_updates", ws->keyUpdates);
    result.set("value_cache_updates", ws->valueUpdates);
    if (alignmentCount_ > 0) result.set("alignment_heads_weights", ws->alignment);
    release(std::move(ws));
    return result;
  }

 private:
  Weight stack(const WeightSet& weights, const std::vector<std::string>& names) const {
    Weight w;
    w.isHalf = half_;
    w.shape = {static_cast<std::int64_t>(names.size()) * d_, d_};
    const std::size_t block = static_cast<std::size_t>(d_ * d_) * (half_ ? 2 : 4);
    w.data = weights.memory().keep(block * names.size());
    for (std::size_t j = 0; j < names.size(); ++j) weights.read(names[j], {d_, d_}, half_, w.data.as<std::byte>() + j * block);
    return w;
  }

  // Per-thread scratch of one task of the cross-attention projection: its
  // output, then its rows of the weights widened.
  float* crossScratch() const {
    thread_local AlignedBuffer scratch;
    const std::size_t need = sizeof(float) * kChannelBlock * (static_cast<std::size_t>(d_) + kAudioContext);
    if (scratch.size() < need) scratch = AlignedBuffer(need);
    return scratch.as<float>();
  }

  std::shared_ptr<CrossCache> makeCrossCache() const {
    auto cache = std::make_shared<CrossCache>();
    cache->matrix = static_cast<std::size_t>(d_) * kAudioContext * (half_ ? 2 : 4);
    cache->data = std::move(AlignedBuffer::inLargePages({2 * blocks_.size() * cache->matrix})[0]);
    return cache;
  }

  // Per head: the scores over the audio frames, then the scaled query and the
  // partial sums of one head.
  std::size_t scoreStride() const noexcept {
    return static_cast<std::size_t>(kAudioContext + 2 * (d_ / heads_) + 16);
  }

  std::unique_ptr<StepWorkspace> acquire() const {
    return spares_.take([this] { return makeWorkspace(); });
  }

  void release(std::unique_ptr<StepWorkspace> ws) const { spares_.give(std::move(ws)); }

  std::unique_ptr<StepWorkspace> makeWorkspace() const {
    const std::size_t d = static_cast<std::size_t>(d_);
    auto ws = std::make_unique<StepWorkspace>();
    ws->x = AlignedBuffer(sizeof(float) * d);
    ws->h = AlignedBuffer(sizeof(float) * d);
    ws->qkv = AlignedBuffer(sizeof(float) * 3 * d);
    ws->attn = AlignedBuffer(sizeof(float) * d);
    ws->q = AlignedBuffer(sizeof(float) * d);
    ws->ffn = AlignedBuffer(sizeof(float) * 4 * d);
    ws->scores = AlignedBuffer(sizeof(float) * heads_ * scoreStride());
    ws->pad = AlignedBuffer(sizeof(float) * kCacheLength);
    ws->align = AlignedBuffer(sizeof(float) * kAudioContext);
    return ws;
  }

  // An output array of the workspace, reused when the caller let go of the
  // previous step's.
  static MultiArray& output(MultiArray& slot, std::vector<std::int64_t> shape, DataType type) {
    if (slot.isEmpty() || !slot.isUniquelyReferenced()) slot = MultiArray(std::move(shape), type);
    return slot;
  }

  std::shared_ptr<const CrossCache> crossCacheFor(const MultiArray& encoder, const PredictionOptions& options) const {
    {
      std::lock_guard lock(mutex_);
      for (auto it = crossCaches_.begin(); it != crossCaches_.end(); ++it) {
        if ((*it)->storageId == encoder.storageId() && (*it)->version == encoder.version()) {
          auto hit = *it;
          crossCaches_.splice(crossCaches_.begin(), crossCaches_, it);
          return hit;
        }
      }
    }
    // The memory made at load, or the entry that this one will push out when
    // nobody holds it: a live stream brings a new encoder output every pass,
    // and fresh memory costs page faults each time.
    std::shared_ptr<CrossCache> cache;
    {
      std::lock_guard lock(mutex_);
      if (spareCross_) {
        cache = std::move(spareCross_);
      } else if (crossCaches_.size() >= kCrossCacheEntries && crossCaches_.back().use_count() == 1) {
        cache = std::move(crossCaches_.back());
        crossCaches_.pop_back();
      }
    }
    const std::size_t d = static_cast<std::size_t>(d_), T = kAudioContext;
    if (!cache) cache = makeCrossCache();
    cache->storageId = encoder.storageId();
    cache->version = encoder.version();
    // Per layer K^T and V^T [d][T] = W [d][d] x encoder output [d][T], in
    // tasks of kChannelBlock channels, all layers in one pass. The pool hands
    // out tasks in layer order and each asks for cancellation first, so a
    // cancelled pass ends within the layer under way.
    const std::size_t channelBlocks = (d + kChannelBlock - 1) / kChannelBlock;
    // On our own kernel every task reads the whole output: packed in panels
    // once here, rather than read by each task across its rows.
    AlignedBuffer packed;
    if (productsOnPanels()) {
      const std::size_t bytes = sizeof(float) * panelCount(static_cast<int>(d), static_cast<int>(T));
      packed = packedOutputs_.take([&] { return std::move(AlignedBuffer::inLargePages({bytes})[0]); });
      const int panels = static_cast<int>((T + kPanelWidth - 1) / kPanelWidth), perTask = 4;
      pool().parallelFor((panels + perTask - 1) / perTask, [&](std::int64_t task) {
        const int first = static_cast<int>(task) * perTask;
        packRowsInPanels(encoder.dataAs<float>(), static_cast<int>(d), static_cast<int>(T), T, packed.as<float>(), first,
                         std::min(panels, first + perTask));
      });
    }
    std::atomic<bool> cancelled{false};
    pool().parallelFor(static_cast<std::int64_t>(blocks_.size() * 2 * channelBlocks), [&](std::int64_t task) {
      if (cancelled.load(std::memory_order_relaxed)) return;
      if (options.cancelled && options.cancelled()) {
        cancelled.store(true, std::memory_order_relaxed);
        return;
      }
      const std::size_t li = std::size_t(task) / (2 * channelBlocks), kv = std::size_t(task) / channelBlocks % 2;
      const std::size_t c0 = std::size_t(task) % channelBlocks * kChannelBlock, rows = std::min(d - c0, std::size_t(kChannelBlock));
      const DecoderLayer& l = blocks_[li];
      const Weight& w = kv == 0 ? l.crossKey : l.crossValue;
      float* out = crossScratch();
      float* wide = out + kChannelBlock * T;
      const float* rowsOfW = w.f32() + c0 * d;
      if (half_) {
        halfToFloat(w.f16() + c0 * d, wide, rows * d);
        rowsOfW = wide;
      }
      if (packed.size() > 0) {
        panelProduct({.m = static_cast<int>(rows), .k = static_cast<int>(d), .n = static_cast<int>(T), .x = rowsOfW,
                      .xStride = d, .b = packed.as<float>(), .packed = true, .out = out, .outStride = T});
      } else {
        crossProjection_.run(static_cast<int>(rows), rowsOfW, encoder.dataAs<float>(), out);
      }
      for (std::size_t r = 0; r < rows; ++r) {
        float* row = out + r * T;
        if (kv == 1) {
          const float bias = l.crossValueBias.f32()[c0 + r];
          for (std::size_t j = 0; j < T; ++j) row[j] += bias;
        }
        if (half_) {
          floatToHalf(row, cache->of<std::uint16_t>(li, kv) + (c0 + r) * T, T);
        } else {
          std::copy_n(row, T, cache->of<float>(li, kv) + (c0 + r) * T);
        }
      }
    });
    if (packed.size() > 0) packedOutputs_.give(std::move(packed));
    // A cut-short entry is never kept: the next call makes it again.
    if (cancelled.load()) throw PredictionCancelled();
    std::lock_guard lock(mutex_);
    for (const auto& entry : crossCaches_) {
      if (entry->storageId == cache->storageId && entry->version == cache->version) return entry;  // another caller won
    }
    crossCaches_.push_front(cache);
    while (crossCaches_.size() > kCrossCacheEntries) crossCaches_.pop_back();
    return cache;
  }

  void step(int token, int position, const std::vector<MultiArray>& in, const CrossCache& cross, StepWorkspace& ws,
            const PredictionOptions& options) const {
    const std::size_t d = static_cast<std::size_t>(d_), S = static_cast<std::size_t>(kCacheLength);
    const std::size_t T = static_cast<std::size_t>(kAudioContext);
    const std::size_t heads = static_cast<std::size_t>(heads_), dh = d / heads;
    const float scale = 1.f / std::sqrt(static_cast<float>(dh));
    const std::uint16_t* keyCache = in[2].dataAs<std::uint16_t>();
    const std::uint16_t* valueCache = in[3].dataAs<std::uint16_t>();
    const std::int32_t* update = in[4].dataAs<std::int32_t>();
    const std::uint16_t* padding = in[6].dataAs<std::uint16_t>();

    MultiArray& logits = output(ws.logits, {1, 1, vocab_}, DataType::float32);
    MultiArray& keyUpdates = output(ws.keyUpdates, {1, layers_ * d_, 1, 1}, DataType::float16);
    MultiArray& valueUpdates = output(ws.valueUpdates, {1, layers_ * d_, 1, 1}, DataType::float16);
    std::uint16_t* keyOut = keyUpdates.mutableDataAs<std::uint16_t>();
    std::uint16_t* valueOut = valueUpdates.mutableDataAs<std::uint16_t>();

    // Positions that count: up to the last one that is valid or written now.
    float* pad = ws.pad.as<float>();
    std::size_t count = 0;
    for (std::size_t s = 0; s < S; ++s) {
      pad[s] = halfToFloat(padding[s]);
      if (pad[s] > kMaskedOut || update[s] != 0) count = s + 1;
    }
    // Runs of cache positions read from the cache (not written this step).
    std::size_t runs[kCacheLength + 1][2];
    std::size_t runCount = 0;
    for (std::size_t s = 0; s < count;) {
      if (update[s] != 0) {
        ++s;
        continue;
      }
      std::size_t e = s;
      while (e < count && update[e] == 0) ++e;
      runs[runCount][0] = s;
      runs[runCount][1] = e;
      ++runCount;
      s = e;
    }

    float* x = ws.x.as<float>();
    float* h = ws.h.as<float>();
    float* qkv = ws.qkv.as<float>();
    float* attn = ws.attn.as<float>();
    float* q = ws.q.as<float>();
    float* ffn = ws.ffn.as<float>();
    float* scores = ws.scores.as<float>();
    if (half_) {
      halfToFloat(tokens_.f16() + static_cast<std::size_t>(token) * d, x, d);
    } else {
      std::copy_n(tokens_.f32() + static_cast<std::size_t>(token) * d, d, x);
    }
    const float* pos = positions_.f32() + static_cast<std::size_t>(position) * d;
    for (std::size_t c = 0; c < d; ++c) x[c] += pos[c];

    float* align = ws.align.as<float>();
    std::fill_n(align, T, 0.f);

    for (std::size_t li = 0; li < blocks_.size(); ++li) {
      cancelledBetweenLayers(options);
      const DecoderLayer& l = blocks_[li];
      // Self-attention over the cache plus this step's key and value.
      kernels::layerNorm(x, l.selfNormGain.f32(), l.selfNormShift.f32(), h, d);
      parallelRows(3 * d, 16, [&](std::size_t b, std::size_t e) { matVec(l.qkv, h, l.qkvBias.f32(), qkv, d, b, e); });
      const float* kNew = qkv + d;
      const float* vNew = qkv + 2 * d;
      floatToHalf(kNew, keyOut + li * d, d);
      floatToHalf(vNew, valueOut + li * d, d);
      const std::uint16_t* kc = keyCache + li * d * S;
      const std::uint16_t* vc = valueCache + li * d * S;
      pool().parallelFor(static_cast<std::int64_t>(heads), [&](std::int64_t hi) {
        const std::size_t c0 = static_cast<std::size_t>(hi) * dh;
        float* sc = scores + static_cast<std::size_t>(hi) * scoreStride();
        std::fill_n(sc, count, 0.f);
        const float newScore = kernels::dot(qkv + c0, kNew + c0, dh) * scale;
        float* coeffs = sc + T;  // the head's query, scaled, beside its scores
        for (std::size_t c = 0; c < dh; ++c) coeffs[c] = qkv[c0 + c] * scale;
        for (std::size_t r = 0; r < runCount; ++r) {
          kernels::weightedRowSumF16(coeffs, kc + c0 * S + runs[r][0], S, dh, sc + runs[r][0], runs[r][1] - runs[r][0]);
        }
        for (std::size_t s = 0; s < count; ++s) sc[s] = (update[s] != 0 ? newScore : sc[s]) + pad[s];
        kernels::softmax(sc, count);
        float updateWeight = 0;
        for (std::size_t s = 0; s < count; ++s) {
          if (update[s] != 0) updateWeight += sc[s];
        }
        float* partial = sc + T + dh;
        for (std::size_t c = c0; c < c0 + dh; ++c) attn[c] = updateWeight * vNew[c];
        for (std::size_t r = 0; r < runCount; ++r) {
          kernels::rowDotsF16(vc + c0 * S + runs[r][0], S, dh, sc + runs[r][0], runs[r][1] - runs[r][0], partial);
          for (std::size_t c = 0; c < dh; ++c) attn[c0 + c] += partial[c];
        }
      });
      parallelRows(d, 16, [&](std::size_t b, std::size_t e) {
        matVec(l.selfOut, attn, l.selfOutBias.f32(), h, d, b, e);
        for (std::size_t r = b; r < e; ++r) x[r] += h[r];
      });

      // Cross-attention over the encoder output.
      kernels::layerNorm(x, l.crossNormGain.f32(), l.crossNormShift.f32(), h, d);
      parallelRows(d, 16, [&](std::size_t b, std::size_t e) { matVec(l.crossQuery, h, l.crossQueryBias.f32(), q, d, b, e); });
      pool().parallelFor(static_cast<std::int64_t>(heads), [&](std::int64_t hi) {
        const std::size_t c0 = static_cast<std::size_t>(hi) * dh;
        float* sc = scores + static_cast<std::size_t>(hi) * scoreStride();
        std::fill_n(sc, T, 0.f);
        float* coeffs = sc + T;
        for (std::size_t c = 0; c < dh; ++c) coeffs[c] = q[c0 + c] * scale;
        if (half_) {
          kernels::weightedRowSumF16(coeffs, cross.of<std::uint16_t>(li, 0) + c0 * T, T, dh, sc, T);
        } else {
          kernels::weightedRowSum(coeffs, cross.of<float>(li, 0) + c0 * T, T, dh, sc, T);
        }
        kernels::softmax(sc, T);
        if (half_) {
          kernels::rowDotsF16(cross.of<std::uint16_t>(li, 1) + c0 * T, T, dh, sc, T, attn + c0);
        } else {
          kernels::rowDots(cross.of<float>(li, 1) + c0 * T, T, dh, sc, T, attn + c0);
        }
      });
      for (int head : l.alignmentHeads) {
        const float* sc = scores + static_cast<std::size_t>(head) * scoreStride();
        for (std::size_t j = 0; j < T; ++j) align[j] += sc[j];
      }
      parallelRows(d, 16, [&](std::size_t b, std::size_t e) {
        matVec(l.crossOut, attn, l.crossOutBias.f32(), h, d, b, e);
        for (std::size_t r = b; r < e; ++r) x[r] += h[r];
      });

      // Feed-forward.
      kernels::layerNorm(x, l.mlpNormGain.f32(), l.mlpNormShift.f32(), h, d);
      parallelRows(4 * d, 32, [&](std::size_t b, std::size_t e) {
        matVec(l.fc1, h, l.fc1Bias.f32(), ffn, d, b, e);
        kernels::gelu(ffn + b, e - b);
      });
      parallelRows(d, 16, [&](std::size_t b, std::size_t e) {
        matVec(l.fc2, ffn, l.fc2Bias.f32(), h, 4 * d, b, e);
        for (std::size_t r = b; r < e; ++r) x[r] += h[r];
      });
    }

    kernels::layerNorm(x, finalGain_.f32(), finalShift_.f32(), h, d);
    float* out = logits.mutableDataAs<float>();
    const Weight& projection = hasProjection_ ? projection_ : tokens_;
    parallelRows(static_cast<std::size_t>(vocab_), 256, [&](std::size_t b, std::size_t e) { matVec(projection, h, nullptr, out, d, b, e); });

    if (alignmentCount_ > 0) {
      MultiArray& alignment = output(ws.alignment, {1, kAudioContext}, DataType::float16);
      const float inv = 1.f / static_cast<float>(alignmentCount_);
      for (std::size_t j = 0; j < T; ++j) align[j] *= inv;
      floatToHalf(align, alignment.mutableDataAs<std::uint16_t>(), T);
    }
  }

  std::int64_t d_ = 0, layers_ = 0, heads_ = 0, vocab_ = 0;
  bool half_ = false;
  bool hasProjection_ = false;
  int alignmentCount_ = 0;
  Weight tokens_, projection_, positions_, finalGain_, finalShift_;
  Matmul crossProjection_;
  std::vector<DecoderLayer> blocks_;
  mutable std::mutex mutex_;
  mutable SpareStore<std::unique_ptr<StepWorkspace>> spares_{4};
  mutable std::list<std::shared_ptr<CrossCache>> crossCaches_;
  mutable std::shared_ptr<CrossCache> spareCross_;  // under mutex_
  // An encoder output packed in panels, kept between outputs (our own kernel only).
  mutable SpareStore<AlignedBuffer> packedOutputs_{1};
};

}  // namespace

std::unique_ptr<Network> makeTextDecoderNetwork(const ModelDescription& description, const WeightSet& weights, int threads) {
  return std::make_unique<TextDecoderNetwork>(description, weights, threads);
}

}  // namespace platform::mlcore
