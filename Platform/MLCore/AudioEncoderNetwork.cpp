// The Whisper audio encoder: two convolutions with GELU, sinusoidal
// positions, pre-norm self-attention blocks and a final layer norm.
//
// Every product runs on oneDNN's kernels (without AVX-512, on our own; see
// PanelProduct.h), one block of rows per pool task:
// the convolutions as products (conv1 over its input window, conv2 as three
// accumulating taps over conv1's even and odd output rows, so it needs no
// input window of its own), the projections with their bias, GELU and
// residual sum folded into the product, and attention as per-head products
// over a dense copy of a block of a head's queries and its own keys and
// values (oneDNN gives strided operands general kernels, slower, and made at
// their first run). A window needs two pool passes per layer: attention, then
// everything row-local up to the next layer's projections.
//
// Weights of a float16 package stay in float16, packed; where the products
// read only float32 (oneDNN's), each pool pass widens the weights of the
// next row-local pass into one layer's scratch alongside its attention work.
// With bfloat16 products (asked for, and native to the processor) the
// weights rest packed in bfloat16 and every product's inputs are bfloat16;
// sums, norms and softmax stay float32.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/Kernels.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Matmul.h"
#include "Platform/MLCore/Network.h"
#include "Platform/MLCore/SpareStore.h"
#include "Platform/MLCore/WeightSet.h"
#include "Platform/MLCore/WhisperModels.h"

namespace platform::mlcore {

namespace {

using namespace whisper;
// Rows of one pool task in the row-local passes, and queries of one
// attention task: small enough that a task's scratch stays in cache and the
// tasks spread evenly, large enough for the kernels' full speed.
constexpr int kRowBlock = 64;
constexpr int kPanelRowBlock = 128;
constexpr int kQueryBlock = 64;
// Elements widened by one task.
constexpr std::size_t kWidenBlock = 1 << 16;

struct EncoderLayer {
  Weight attnNormGain, attnNormShift, mlpNormGain, mlpNormShift;
  PackedLinear qkv;  // q, k, v stacked; k has no bias
  PackedLinear out, fc1, fc2;
};

// The packed weights one pass needs, and where each lies in the widened
// scratch when they rest in float16.
struct Stage {
  std::vector<std::pair<const PackedLinear*, std::size_t>> parts;
  std::size_t size = 0;
  void add(const PackedLinear& p) {
    parts.emplace_back(&p, size);
    size += (p.packedCount() + 15) / 16 * 16;
  }
};

// Scratch of one prediction; kept for reuse so that repeated windows do not
// allocate. q is [t][d], a head's queries being dh columns of it; v is
// head-major [head][t][dh], k transposed [head][dh][t]. Each attention task
// writes its output over the queries it has read, so that the attention
// output lies row-major for the row-local pass. conv1's output (even rows,
// one zero row for conv2's left padding, odd rows) lies in the widened
// weights' scratch beside the convolutions' weights when the weights rest in
// float16.
struct EncoderWorkspace {
  AlignedBuffer x, q, k, v, weights, ownConv1;
  std::byte* conv1 = nullptr;
};

class AudioEncoderNetwork final : public Network {
 public:
  AudioEncoderNetwork(const ModelDescription& description, const WeightSet& weights, int threads, bool bfloat16)
      : Network(threads) {
    weights.readOn(&pool());
    d_ = description.dimension("d_model");
    layers_ = description.dimension("layers");
    heads_ = description.dimension("heads");
    nMels_ = description.dimension("n_mels");
    checkDescription(description);
    half_ = weights.isHalf() && !bfloat16;
    element_ = bfloat16 ? Element::bf16 : Element::f32;
    elementSize_ = bfloat16 ? 2 : 4;
    rest_ = bfloat16 ? Rest::bf16 : half_ ? Rest::f16 : Rest::f32;
    if (element_ == Element::f32 && productsOnPanels()) {
      // Our kernel reads a layer's weights once per row block: the largest
      // blocks of at most kPanelRowBlock rows that spread evenly over the
      // threads (their products' output stays in L2).
      const int threads = pool().threadCount(), T = static_cast<int>(kAudioContext);
      const int rounds = (T + threads * kPanelRowBlock - 1) / (threads * kPanelRowBlock);
      rowBlock_ = (T + threads * rounds - 1) / (threads * rounds);
    }
    const int d = static_cast<int>(d_), nm = static_cast<int>(nMels_);
    const std::string e = "model.encoder.";
    // Weights to pack are read into the load's scratch: only the packed
    // copies are kept, in the load's model memory.
    ModelMemory& memory = weights.memory();
    {
      // conv1's weight [d][mel][tap] is already a [d, mel * 3] product weight.
      const float* w = weights.widened(e + "conv1.weight", {d_, nMels_, 3}, 0);
      const float* b = weights.widened(e + "conv1.bias", {d_}, 1);
      conv1_ = PackedLinear(w, d, 3 * nm, b, {.bias = true, .gelu = true}, rest_, element_, &memory);
    }
    {
      const float* w = weights.widened(e + "conv2.weight", {d_, d_, 3}, 0);
      const float* b = weights.widened(e + "conv2.bias", {d_}, 1);
      const std::size_t taps = static_cast<std::size_t>(d_ * d_);
      float* tap = memory.scratch(2, taps);
      const Epilogue epilogues[3] = {{}, {.accumulate = true}, {.bias = true, .accumulate = true, .gelu = true}};
      for (int k = 0; k < 3; ++k) {
        for (std::size_t i = 0; i < taps; ++i) tap[i] = w[i * 3 + k];
        conv2_[k] = PackedLinear(tap, d, d, b, epilogues[k], rest_, Element::f32, &memory);
      }
    }
    positions_ = weights.stored(e + "embed_positions.weight", {kAudioContext, d_});
    for (std::int64_t i = 0; i < layers_; ++i) {
      const std::string p = e + "layers." + std::to_string(i) + ".";
      EncoderLayer l;
      l.attnNormGain = weights.float32(p + "self_attn_layer_norm.weight", {d_});
      l.attnNormShift = weights.float32(p + "self_attn_layer_norm.bias", {d_});
      float* qkv = memory.scratch(0, static_cast<std::size_t>(3 * d_ * d_));
      std::vector<float> bias(static_cast<std::size_t>(3 * d_), 0.f);
      const char* names[] = {"q_proj", "k_proj", "v_proj"};
      for (int j = 0; j < 3; ++j) {
        weights.read(p + "self_attn." + names[j] + ".weight", {d_, d_}, false, qkv + j * d_ * d_);
        if (j != 1) weights.read(p + "self_attn." + names[j] + ".bias", {d_}, false, bias.data() + j * d_);
      }
      // The scores' scale rides on the query projection, with log2 e for a
      // softmax in base 2: q comes out ready.
      const float scale = 1.4426950408889634f / std::sqrt(static_cast<float>(d_ / heads_));
      for (std::int64_t i = 0; i < d_ * d_; ++i) qkv[i] *= scale;
      for (std::int64_t i = 0; i < d_; ++i) bias[static_cast<std::size_t>(i)] *= scale;
      l.qkv = PackedLinear(qkv, 3 * d, d, bias.data(), {.bias = true}, rest_, Element::f32, &memory);
      l.out = linear(weights, p + "self_attn.out_proj", d_, d_, {.bias = true, .accumulate = true});
      l.mlpNormGain = weights.float32(p + "final_layer_norm.weight", {d_});
      l.mlpNormShift = weights.float32(p + "final_layer_norm.bias", {d_});
      l.fc1 = linear(weights, p + "fc1", 4 * d_, d_, {.bias = true, .gelu = true}, element_);
      l.fc2 = linear(weights, p + "fc2", d_, 4 * d_, {.bias = true, .accumulate = true});
      blocks_.push_back(std::move(l));
    }
    finalGain_ = weights.float32(e + "layer_norm.weight", {d_});
    finalShift_ = weights.float32(e + "layer_norm.bias", {d_});
    // Products that read float16 weights as they rest need no widening.
    half_ = half_ && conv1_.widenedForUse();

    const int dh = d / static_cast<int>(heads_);
    scores_ = Matmul(dh, static_cast<int>(kAudioContext), element_, Element::f32);
    mix_ = Matmul(static_cast<int>(kAudioContext), dh, element_, element_);

    // What each pass widens: the convolutions and the first projections,
    // then per layer its row-local weights and the next layer's projections.
    stages_.resize(blocks_.size() + 1);
    stages_[0].add(conv1_);
    for (const auto& tap : conv2_) stages_[0].add(tap);
    stages_[0].add(blocks_[0].qkv);
    for (std::size_t li = 0; li < blocks_.size(); ++li) {
      Stage& s = stages_[li + 1];
      s.add(blocks_[li].out);
      s.add(blocks_[li].fc1);
      s.add(blocks_[li].fc2);
      if (li + 1 < blocks_.size()) s.add(blocks_[li + 1].qkv);
    }
    for (const auto& s : stages_) stageSize_ = std::max(stageSize_, s.size);

    // The kernels of every product for the row counts of a window (blocks
    // and the rest of the audio frames), and what each pool thread keeps for
    // them, made now: the first window would wait for them.
    std::vector<std::function<void()>> kernels, perThread;
    for (const int rows : {rowBlock_, static_cast<int>(kAudioContext) % rowBlock_}) {
      if (rows == 0) continue;
      const auto add = [&](const auto& product) {
        kernels.emplace_back([&product, rows] { product.prepare(rows); });
        perThread.emplace_back([&product, rows] { product.prepareThisThread(rows); });
      };
      add(conv1_);
      for (const auto& tap : conv2_) add(tap);
      for (const auto& l : blocks_) {
        for (const PackedLinear* p : {&l.qkv, &l.out, &l.fc1, &l.fc2}) add(*p);
      }
      add(scores_);
      add(mix_);
    }
    runOnPool(kernels, [&] {
      for (const auto& prepare : perThread) prepare();
      taskScratch();
    });
    // The first window's workspace, not touched: a loaded model holds no
    // memory before it is used, and the window faults it in by large pages.
    release(makeWorkspace());
    {
      // The first output's memory, touched now (an array's memory is kept for
      // the next array of its size): a window would fault it in by small
      // pages.
      const MultiArray output({1, d_, 1, kAudioContext}, DataType::float32);
    }
  }

  DictionaryFeatureProvider predict(const std::vector<MultiArray>& inputs, const PredictionOptions& options) const override {
    std::unique_ptr<EncoderWorkspace> ws = acquire();
    MultiArray out({1, d_, 1, kAudioContext}, DataType::float32);
    try {
      run(inputs[0].dataAs<float>(), *ws, out.mutableDataAs<float>(), options);
    } catch (...) {
      release(std::move(ws));
      throw;
    }
    release(std::move(ws));
    DictionaryFeatureProvider result;
    result.set("encoder_output_embeds", std::move(out));
    return result;
  }

 private:
  PackedLinear linear(const WeightSet& weights, const std::string& name, std::int64_t n, std::int64_t k, Epilogue epilogue,
                      Element out = Element::f32) const {
    const float* w = weights.widened(name + ".weight", {n, k}, 0);
    const float* b = weights.widened(name + ".bias", {n}, 1);
    return PackedLinear(w, static_cast<int>(n), static_cast<int>(k), b, epilogue, rest_, out, &weights.memory());
  }

  // Stores n product inputs from `values` at element `index` of `base`:
  // float32, or rounded to bfloat16.
  void store(std::byte* base, std::size_t index, const float* values, std::size_t n) const {
    if (element_ == Element::bf16) {
      toBfloat16(values, reinterpret_cast<std::uint16_t*>(base) + index, n);
    } else {
      std::memcpy(reinterpret_cast<float*>(base) + index, values, n * sizeof(float));
    }
  }
  // Turns n float32 values into product inputs in place.
  void asInputs(float* values, std::size_t n) const {
    if (element_ == Element::bf16) toBfloat16(values, reinterpret_cast<std::uint16_t*>(values), n);
  }

  std::unique_ptr<EncoderWorkspace> acquire() const {
    return spares_.take([this] { return makeWorkspace(); });
  }

  void release(std::unique_ptr<EncoderWorkspace> ws) const { spares_.give(std::move(ws)); }

  std::unique_ptr<EncoderWorkspace> makeWorkspace() const {
    const std::size_t T = kAudioContext, d = static_cast<std::size_t>(d_);
    auto ws = std::make_unique<EncoderWorkspace>();
    const std::size_t conv1 = (2 * T + 1) * d;
    const std::size_t last = half_ ? sizeof(float) * std::max(stageSize_, stages_[0].size + conv1) : elementSize_ * conv1;
    auto buffers = AlignedBuffer::inLargePages({sizeof(float) * T * d, elementSize_ * T * d, elementSize_ * T * d, elementSize_ * T * d, last});
    ws->x = std::move(buffers[0]);
    ws->q = std::move(buffers[1]);
    ws->k = std::move(buffers[2]);
    ws->v = std::move(buffers[3]);
    if (half_) {
      ws->weights = std::move(buffers[4]);
      ws->conv1 = reinterpret_cast<std::byte*>(ws->weights.as<float>() + stages_[0].size);
    } else {
      ws->ownConv1 = std::move(buffers[4]);
      ws->conv1 = ws->ownConv1.as<std::byte>();
    }
    return ws;
  }

  // Per-thread scratch of one task, in floats: a row block's products, or
  // one query block's scores and its queries and output for one head.
  float* taskScratch() const {
    const std::size_t d = static_cast<std::size_t>(d_), dh = d / static_cast<std::size_t>(heads_);
    const std::size_t rows = std::size_t(rowBlock_) * std::max<std::size_t>(3 * static_cast<std::size_t>(nMels_), 5 * d);
    const std::size_t need = std::max(rows, std::size_t(kQueryBlock) * (kAudioContext + dh));
    thread_local AlignedBuffer scratch;
    if (scratch.size() < need * sizeof(float)) scratch = AlignedBuffer(need * sizeof(float));
    return scratch.as<float>();
  }

  // Runs fn(begin, end) over [0, rows) in blocks of rowBlock_ rows.
  template <class F> void rowBlocks(int rows, F&& fn) const {
    const int blocks = (rows + rowBlock_ - 1) / rowBlock_;
    pool().parallelFor(blocks, [&](std::int64_t i) {
      const int b = static_cast<int>(i) * rowBlock_;
      fn(b, std::min(rows, b + rowBlock_));
    });
  }

  // The widening tasks of a stage: `count` of them; task i widens one block.
  std::int64_t widenTasks(const Stage& stage) const {
    if (!half_) return 0;
    std::int64_t n = 0;
    for (const auto& [p, offset] : stage.parts) n += static_cast<std::int64_t>((p->packedCount() + kWidenBlock - 1) / kWidenBlock);
    return n;
  }

  void widenTask(const Stage& stage, std::int64_t task, float* scratch) const {
    for (const auto& [p, offset] : stage.parts) {
      const auto blocks = static_cast<std::int64_t>((p->packedCount() + kWidenBlock - 1) / kWidenBlock);
      if (task < blocks) {
        const std::size_t b = static_cast<std::size_t>(task) * kWidenBlock;
        p->widen(scratch + offset, b, std::min(p->packedCount(), b + kWidenBlock));
        return;
      }
      task -= blocks;
    }
  }

  // The packed weights of `p` as a product reads them in this pass.
  const float* packed(const Stage& stage, const PackedLinear& p, const EncoderWorkspace& ws) const {
    if (!half_) return nullptr;
    for (const auto& [part, offset] : stage.parts) {
      if (part == &p) return ws.weights.as<float>() + offset;
    }
    return nullptr;
  }

  // Layer `l`'s pre-norm and projections for the rows [b, e) of x, spread
  // into q (scaled for the scores), k and v.
  void normAndProject(const EncoderLayer& l, const Stage& stage, const EncoderWorkspace& ws, int b, int e, float* scratch) const {
    const std::size_t d = static_cast<std::size_t>(d_), T = kAudioContext, rows = std::size_t(e - b);
    const std::size_t heads = static_cast<std::size_t>(heads_), dh = d / heads;
    float* h = scratch;
    float* qkv = scratch + rows * d;
    const float* x = ws.x.as<float>();
    for (std::size_t t = 0; t < rows; ++t) {
      kernels::layerNorm(x + (b + t) * d, l.attnNormGain.f32(), l.attnNormShift.f32(), h + t * d, d);
    }
    asInputs(h, rows * d);
    l.qkv.run(e - b, h, qkv, packed(stage, l.qkv, ws));
    std::byte* q = ws.q.as<std::byte>();
    std::byte* k = ws.k.as<std::byte>();
    std::byte* v = ws.v.as<std::byte>();
    for (std::size_t t = 0; t < rows; ++t) {
      const float* row = qkv + t * 3 * d;
      store(q, (b + t) * d, row, d);
      for (std::size_t hi = 0; hi < heads; ++hi) store(v, (hi * T + b + t) * dh, row + 2 * d + hi * dh, dh);
    }
    // k's [head][dh][t] is [c][t]: a transposition, straight into k or, for
    // bfloat16, through h (free again) as [c][rows].
    if (element_ == Element::bf16) {
      kernels::transpose(qkv + d, 3 * d, rows, d, h, rows);
      for (std::size_t c = 0; c < d; ++c) store(k, c * T + b, h + c * rows, rows);
    } else {
      kernels::transpose(qkv + d, 3 * d, rows, d, reinterpret_cast<float*>(k) + b, T);
    }
  }

  void run(const float* mel, EncoderWorkspace& ws, float* output, const PredictionOptions& options) const {
    const int T = static_cast<int>(kAudioContext), d = static_cast<int>(d_), nm = static_cast<int>(nMels_);
    const int F = static_cast<int>(kFrameCount);
    const std::size_t du = static_cast<std::size_t>(d);
    const std::size_t es = elementSize_;
    std::byte* c1 = ws.conv1;
    float* x = ws.x.as<float>();
    float* widened = ws.weights.as<float>();
    const Stage& convStage = stages_[0];

    if (half_) pool().parallelFor(widenTasks(convStage), [&](std::int64_t i) { widenTask(convStage, i, widened); });
    std::memset(c1 + std::size_t(T) * du * es, 0, du * es);  // conv2's left padding

    // conv1 (stride 1, padding 1), even output rows then odd ones, each
    // block from its own input window: row j holds mel[c][t + k - 1] at
    // c * 3 + k for t = 2j + parity.
    const int halfBlocks = (T + rowBlock_ - 1) / rowBlock_;
    pool().parallelFor(2 * halfBlocks, [&](std::int64_t i) {
      float* cols = taskScratch();
      const int parity = static_cast<int>(i) / halfBlocks;
      const int b = static_cast<int>(i) % halfBlocks * rowBlock_, e = std::min(T, b + rowBlock_);
      for (int j = b; j < e; ++j) {
        const int t = 2 * j + parity;
        float* row = cols + std::size_t(j - b) * 3 * nm;
        for (int c = 0; c < nm; ++c) {
          for (int k = 0; k < 3; ++k) {
            const int s = t + k - 1;
            row[c * 3 + k] = (s < 0 || s >= F) ? 0.f : mel[std::size_t(c) * F + s];
          }
        }
      }
      asInputs(cols, std::size_t(e - b) * 3 * nm);
      std::byte* target = c1 + (parity == 0 ? std::size_t(b) : std::size_t(T + 1 + b)) * du * es;
      conv1_.run(e - b, cols, target, packed(convStage, conv1_, ws));
    });
    // conv2 (stride 2, padding 1): output t reads conv1 rows 2t - 1 (odd
    // row t - 1, or the zero row), 2t (even row t) and 2t + 1 (odd row t).
    // Then the positions, and the first layer's projections.
    rowBlocks(T, [&](int b, int e) {
      float* xb = x + std::size_t(b) * du;
      conv2_[0].run(e - b, c1 + std::size_t(T + b) * du * es, xb, packed(convStage, conv2_[0], ws));
      conv2_[1].run(e - b, c1 + std::size_t(b) * du * es, xb, packed(convStage, conv2_[1], ws));
      conv2_[2].run(e - b, c1 + std::size_t(T + 1 + b) * du * es, xb, packed(convStage, conv2_[2], ws));
      for (int t = b; t < e; ++t) addPositions(t, x + std::size_t(t) * du);
      normAndProject(blocks_[0], convStage, ws, b, e, taskScratch());
    });

    const int dh = d / static_cast<int>(heads_);
    const int queryBlocks = (T + kQueryBlock - 1) / kQueryBlock;
    const int attentionTasks = queryBlocks * static_cast<int>(heads_);
    std::byte* q = ws.q.as<std::byte>();
    const std::byte* k = ws.k.as<std::byte>();
    const std::byte* v = ws.v.as<std::byte>();

    for (std::size_t li = 0; li < blocks_.size(); ++li) {
      cancelledBetweenLayers(options);
      const EncoderLayer& l = blocks_[li];
      const Stage& stage = stages_[li + 1];
      // Attention: (head, query block) tasks; beside them, the widening of
      // the weights that the row-local pass needs.
      pool().parallelFor(attentionTasks + widenTasks(stage), [&](std::int64_t task) {
        if (task >= attentionTasks) return widenTask(stage, task - attentionTasks, widened);
        const int head = static_cast<int>(task) / queryBlocks, block = static_cast<int>(task) % queryBlocks;
        const int q0 = block * kQueryBlock, rows = std::min(kQueryBlock, T - q0);
        const std::size_t at = std::size_t(head) * T * dh * es, rowsAt = (std::size_t(q0) * du + std::size_t(head) * dh) * es;
        float* s = taskScratch();
        // The head's queries of the block, then its output, dense beside the
        // scores.
        std::byte* dense = reinterpret_cast<std::byte*>(s + std::size_t(kQueryBlock) * T);
        const std::size_t rowBytes = std::size_t(dh) * es;
        for (int r = 0; r < rows; ++r) std::memcpy(dense + r * rowBytes, q + rowsAt + std::size_t(r) * du * es, rowBytes);
        float sums[kQueryBlock];
        scores_.run(rows, dense, k + at, s);
        for (int r = 0; r < rows; ++r) sums[r] = kernels::exp2Shifted(s + std::size_t(r) * T, T);
        if (element_ == Element::bf16) {
          // Normalised before rounding: the mix's output is bfloat16 too.
          for (int r = 0; r < rows; ++r) {
            float* row = s + std::size_t(r) * T;
            const float inv = 1.f / sums[r];
            for (int j = 0; j < T; ++j) row[j] *= inv;
          }
          asInputs(s, std::size_t(rows) * T);
          mix_.run(rows, s, v + at, dense);
          for (int r = 0; r < rows; ++r) std::memcpy(q + rowsAt + std::size_t(r) * du * es, dense + r * rowBytes, rowBytes);
        } else {
          // The softmax's division comes after the mix, on dh values a row
          // instead of T.
          const float* out = reinterpret_cast<const float*>(dense);
          float* target = reinterpret_cast<float*>(q + rowsAt);
          mix_.run(rows, s, v + at, dense);
          for (int r = 0; r < rows; ++r) {
            const float inv = 1.f / sums[r];
            for (int c = 0; c < dh; ++c) target[std::size_t(r) * du + c] = out[std::size_t(r) * dh + c] * inv;
          }
        }
      });
      // Row-local rest of the block: output projection, feed-forward, and the
      // next layer's projections (or the final norm).
      const EncoderLayer* next = li + 1 < blocks_.size() ? &blocks_[li + 1] : nullptr;
      rowBlocks(T, [&](int b, int e) {
        const std::size_t rows = std::size_t(e - b);
        float* scratch = taskScratch();
        float* h = scratch;
        float* f = h + rows * du;
        float* xb = x + std::size_t(b) * du;
        l.out.run(e - b, q + std::size_t(b) * du * es, xb, packed(stage, l.out, ws));
        for (std::size_t t = 0; t < rows; ++t) {
          kernels::layerNorm(xb + t * du, l.mlpNormGain.f32(), l.mlpNormShift.f32(), h + t * du, du);
        }
        asInputs(h, rows * du);
        l.fc1.run(e - b, h, f, packed(stage, l.fc1, ws));
        l.fc2.run(e - b, f, xb, packed(stage, l.fc2, ws));
        if (next) {
          normAndProject(*next, stage, ws, b, e, scratch);
        } else {
          // Final norm, written channel-major: output[c][t].
          for (std::size_t t = 0; t < rows; ++t) {
            kernels::layerNorm(xb + t * du, finalGain_.f32(), finalShift_.f32(), h + t * du, du);
          }
          kernels::transpose(h, du, rows, du, output + b, std::size_t(T));
        }
      });
    }
  }

  void addPositions(int t, float* row) const {
    const std::size_t d = static_cast<std::size_t>(d_);
    if (positions_.isHalf) {
      float pos[512];
      for (std::size_t c = 0; c < d; c += 512) {
        const std::size_t n = std::min<std::size_t>(512, d - c);
        halfToFloat(positions_.f16() + std::size_t(t) * d + c, pos, n);
        for (std::size_t i = 0; i < n; ++i) row[c + i] += pos[i];
      }
    } else {
      const float* pos = positions_.f32() + std::size_t(t) * d;
      for (std::size_t c = 0; c < d; ++c) row[c] += pos[c];
    }
  }

  std::int64_t d_ = 0, layers_ = 0, heads_ = 0, nMels_ = 0;
  int rowBlock_ = kRowBlock;  // rows of one row-local task
  bool half_ = false;  // weights widened from float16 for each pass
  Element element_ = Element::f32;  // of every product's inputs
  std::size_t elementSize_ = 4;
  Rest rest_ = Rest::f32;
  PackedLinear conv1_, conv2_[3];
  Weight positions_, finalGain_, finalShift_;
  std::vector<EncoderLayer> blocks_;
  Matmul scores_, mix_;
  std::vector<Stage> stages_;
  std::size_t stageSize_ = 0;
  mutable SpareStore<std::unique_ptr<EncoderWorkspace>> spares_{1};
};

}  // namespace

std::unique_ptr<Network> makeAudioEncoderNetwork(const ModelDescription& description, const WeightSet& weights, int threads,
                                                 bool bfloat16) {
  return std::make_unique<AudioEncoderNetwork>(description, weights, threads, bfloat16 && nativeBfloat16());
}

}  // namespace platform::mlcore
