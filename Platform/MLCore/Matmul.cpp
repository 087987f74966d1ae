#include "Platform/MLCore/Matmul.h"

#include <cpuid.h>
#include <dlfcn.h>

#include <oneapi/dnnl/dnnl.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/PanelProduct.h"
#include "Platform/Vector/Simd.h"

namespace platform::mlcore {

namespace {

using dnnl::memory;
using Tag = memory::format_tag;
using Type = memory::data_type;

const dnnl::engine& cpu() {
  static const dnnl::engine engine(dnnl::engine::kind::cpu, 0);
  return engine;
}

dnnl::stream& threadStream() {
  thread_local dnnl::stream stream(cpu());
  return stream;
}

// oneDNN's scratch memory of the calling thread, grown to the largest need.
void* threadScratch(std::size_t bytes) {
  thread_local AlignedBuffer scratch;
  if (scratch.size() < bytes) scratch = AlignedBuffer(bytes);
  return scratch.get();
}

Type typeOf(Element e) { return e == Element::bf16 ? Type::bf16 : Type::f32; }

// Decided once per product, when it is made.
bool onPanels(Element in, Element out) { return in == Element::f32 && out == Element::f32 && productsOnPanels(); }

PLATFORM_SIMD_512 void toBfloat16_512(const float* in, std::uint16_t* out, std::size_t n) {
  const __m512i one = _mm512_set1_epi32(1), half = _mm512_set1_epi32(0x7fff);
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m512i bits = _mm512_castps_si512(_mm512_loadu_ps(in + i));
    const __m512i odd = _mm512_and_si512(_mm512_srli_epi32(bits, 16), one);
    const __m512i rounded = _mm512_srli_epi32(_mm512_add_epi32(bits, _mm512_add_epi32(half, odd)), 16);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm512_cvtepi32_epi16(rounded));
  }
  for (; i < n; ++i) out[i] = toBfloat16(in[i]);
}

[[noreturn]] void fail(const std::string& what, const dnnl::error& e) {
  throw MLCoreError("Matrix product " + what + ": " + e.what());
}

}  // namespace

void useSingleThreadedOneDnn() {
  // The OpenMP runtime is oneDNN's own (it comes with the library): found
  // at run time, so that nothing here builds against one of its own.
  using SetThreads = void (*)(int);
  static const auto setThreads = reinterpret_cast<SetThreads>(::dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
  thread_local const bool once = [] {
    if (setThreads) setThreads(1);
    return true;
  }();
  (void)once;
}

// Without AVX-512 (the processor's, or oneDNN's when DNNL_MAX_CPU_ISA holds
// it below) the installed oneDNN has no packed-weight kernels, and its
// general one packs the weights anew at every call.
bool productsOnPanels() noexcept {
  static const bool oneDnnPacks = [] {
    const auto core = static_cast<unsigned>(dnnl::cpu_isa::avx512_core);
    return (static_cast<unsigned>(dnnl::get_effective_cpu_isa()) & core) == core;
  }();
  const simd::Level level = simd::level();
  return level == simd::Level::avx2 || (level == simd::Level::avx512 && !oneDnnPacks);
}

bool nativeBfloat16() noexcept {
  static const bool native = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    const bool avx512 = __get_cpuid_count(7, 1, &a, &b, &c, &d) != 0 && (a & (1u << 5)) != 0;
    const bool amx = __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (d & (1u << 22)) != 0;
    return avx512 || amx;
  }();
  return native && simd::level() == simd::Level::avx512;
}

void toBfloat16(const float* in, std::uint16_t* out, std::size_t n) noexcept {
  if (simd::level() == simd::Level::avx512) return toBfloat16_512(in, out, n);
  for (std::size_t i = 0; i < n; ++i) out[i] = toBfloat16(in[i]);
}

class MatmulPlan {
 public:
  MatmulPlan(int k, int n, memory::desc weights, Epilogue epilogue, Type in, Type out, int inStride = 0, int outStride = 0)
      : k_(k), n_(n), inStride_(inStride > 0 ? inStride : k), outStride_(outStride > 0 ? outStride : n), in_(in), out_(out),
        weights_(std::move(weights)) {
    dnnl::post_ops ops;
    if (epilogue.accumulate) ops.append_sum(1.f);
    if (epilogue.gelu) ops.append_eltwise(1.f, dnnl::algorithm::eltwise_gelu_erf, 0.f, 0.f);
    attr_.set_post_ops(ops);
    attr_.set_scratchpad_mode(dnnl::scratchpad_mode::user);
    if (epilogue.bias) bias_ = memory::desc({1, n}, Type::f32, Tag::ab);
    weightsPadded_ = weights_.get_size() != std::size_t(k) * std::size_t(n) * (in == Type::bf16 ? 2 : 4);
  }

  // A float32 product on our AVX2 kernel: weights packed in panels when
  // `packed` (float16 ones when `half`), else row-major [K, N].
  MatmulPlan(int k, int n, Epilogue epilogue, bool packed, bool half, int inStride = 0, int outStride = 0)
      : k_(k), n_(n), inStride_(inStride > 0 ? inStride : k), outStride_(outStride > 0 ? outStride : n), in_(Type::f32),
        out_(Type::f32), panels_(true), packedPanels_(packed), halfPanels_(half), epilogue_(epilogue) {}

  bool onPanels() const noexcept { return panels_; }

  // The weights' layout the kernels prefer for products of `m` rows.
  static memory::desc preferredWeights(int m, int k, int n, Type in, Type out) {
    useSingleThreadedOneDnn();
    try {
      const dnnl::matmul::desc d(memory::desc({m, k}, in, Tag::ab), memory::desc({k, n}, in, Tag::any),
                                 memory::desc({m, n}, out, Tag::ab));
      return dnnl::matmul::primitive_desc(d, cpu()).weights_desc();
    } catch (const dnnl::error& e) {
      fail("layout", e);
    }
  }

  const memory::desc& weights() const noexcept { return weights_; }
  // Elements (float32 room) of the operands of a product of `m` rows.
  std::size_t inputElements(int m) const noexcept { return std::size_t(m - 1) * inStride_ + k_; }
  std::size_t weightElements() const noexcept { return (weights_.get_size() + 3) / 4; }
  std::size_t outputElements(int m) const noexcept { return std::size_t(m - 1) * outStride_ + n_; }

  void prepare(int m) const {
    if (panels_) return;  // nothing to make
    // Made on this thread as run() would make it: with OpenMP held to one
    // thread, or the kernels would be planned for a team.
    useSingleThreadedOneDnn();
    entry(m);
  }

  void prepareThisThread(int m, bool withBias) const {
    if (panels_) return;
    useSingleThreadedOneDnn();
    const Entry& e = entry(m);
    binding(e, withBias);
    if (const std::size_t bytes = e.scratch.get_size(); bytes > 0) std::memset(threadScratch(bytes), 0, bytes);
    threadStream();
  }

  void run(int m, const void* x, const void* w, const float* bias, void* out) const {
    if (panels_) {
      panelProduct({.m = m, .k = k_, .n = n_, .x = static_cast<const float*>(x), .xStride = std::size_t(inStride_),
                    .b = halfPanels_ ? nullptr : static_cast<const float*>(w), .packed = packedPanels_,
                    .half = halfPanels_ ? static_cast<const std::uint16_t*>(w) : nullptr, .bStride = std::size_t(n_),
                    .bias = epilogue_.bias ? bias : nullptr, .accumulate = epilogue_.accumulate, .gelu = epilogue_.gelu,
                    .out = static_cast<float*>(out), .outStride = std::size_t(outStride_)});
      return;
    }
    useSingleThreadedOneDnn();
    const Entry& e = entry(m);
    try {
      Binding& b = binding(e, bias != nullptr);
      b.src.set_data_handle(const_cast<void*>(x));
      if (weightsPadded_) {
        // A padded layout would have its padding zeroed on every rebinding.
        b.weights = memory(weights_, cpu(), const_cast<void*>(w));
        b.args[DNNL_ARG_WEIGHTS] = b.weights;
      } else {
        b.weights.set_data_handle(const_cast<void*>(w));
      }
      b.dst.set_data_handle(out);
      b.scratch.set_data_handle(threadScratch(e.scratch.get_size()));
      if (bias) b.bias.set_data_handle(const_cast<float*>(bias));
      e.primitive.execute(threadStream(), b.args);
    } catch (const dnnl::error& err) {
      fail("run", err);
    }
  }

 private:
  struct Entry {
    int m = 0;
    std::uint64_t serial = 0;  // never reused, unlike the address
    dnnl::matmul primitive;
    memory::desc src, dst, scratch;
  };

  // The operands of one entry on the calling thread, pointed at each call's
  // buffers: making them anew costs a dozen allocations a product.
  struct Binding {
    memory src, weights, dst, scratch, bias;
    std::unordered_map<int, memory> args;
  };

  Binding& binding(const Entry& e, bool withBias) const {
    // Every product of a model or two fits; past that (entries of plans gone
    // long ago, or a very deep model) all are made anew.
    constexpr std::size_t kKept = 1024;
    thread_local std::unordered_map<std::uint64_t, Binding> kept;
    const std::uint64_t key = e.serial * 2 + (withBias ? 1 : 0);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() >= kKept) kept.clear();
    Binding& b = kept[key];
    b.src = memory(e.src, cpu(), DNNL_MEMORY_NONE);
    b.weights = memory(weights_, cpu(), DNNL_MEMORY_NONE);
    b.dst = memory(e.dst, cpu(), DNNL_MEMORY_NONE);
    b.scratch = memory(e.scratch, cpu(), DNNL_MEMORY_NONE);
    b.args = {{DNNL_ARG_SRC, b.src}, {DNNL_ARG_WEIGHTS, b.weights}, {DNNL_ARG_DST, b.dst}, {DNNL_ARG_SCRATCHPAD, b.scratch}};
    if (withBias) {
      b.bias = memory(bias_, cpu(), DNNL_MEMORY_NONE);
      b.args.emplace(DNNL_ARG_BIAS, b.bias);
    }
    return b;
  }

  const Entry& entry(int m) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
      if (e->m == m) return *e;
    }
    static std::atomic<std::uint64_t> serials{1};
    auto e = std::make_unique<Entry>();
    e->m = m;
    e->serial = serials.fetch_add(1, std::memory_order_relaxed);
    e->src = memory::desc({m, k_}, in_, memory::dims{inStride_, 1});
    e->dst = memory::desc({m, n_}, out_, memory::dims{outStride_, 1});
    try {
      const auto d = bias_.is_zero() ? dnnl::matmul::desc(e->src, weights_, e->dst)
                                     : dnnl::matmul::desc(e->src, weights_, bias_, e->dst);
      const dnnl::matmul::primitive_desc pd(d, attr_, cpu());
      e->scratch = pd.scratchpad_desc();
      e->primitive = dnnl::matmul(pd);
    } catch (const dnnl::error& err) {
      fail("of " + std::to_string(m) + "x" + std::to_string(k_) + " by " + std::to_string(k_) + "x" + std::to_string(n_), err);
    }
    entries_.push_back(std::move(e));
    return *entries_.back();
  }

  int k_, n_, inStride_, outStride_;
  Type in_, out_;
  memory::desc weights_, bias_;
  bool weightsPadded_ = false;
  bool panels_ = false, packedPanels_ = false, halfPanels_ = false;
  Epilogue epilogue_;
  dnnl::primitive_attr attr_;
  mutable std::mutex mutex_;
  mutable std::vector<std::unique_ptr<Entry>> entries_;
};

Matmul::Matmul() = default;
Matmul::Matmul(int k, int n, Element in, Element out, int inStride, int outStride)
    : plan_(onPanels(in, out) ? std::make_unique<MatmulPlan>(k, n, Epilogue{}, false, false, inStride, outStride)
                              : std::make_unique<MatmulPlan>(k, n, memory::desc({k, n}, typeOf(in), Tag::ab), Epilogue{},
                                                             typeOf(in), typeOf(out), inStride, outStride)) {}
Matmul::Matmul(Matmul&&) noexcept = default;
Matmul& Matmul::operator=(Matmul&&) noexcept = default;
Matmul::~Matmul() = default;

void Matmul::run(int m, const void* x, const void* w, void* out) const { plan_->run(m, x, w, nullptr, out); }

void Matmul::prepareThisThread(int m) const { plan_->prepareThisThread(m, false); }

void Matmul::prepare(int m) const {
  if (plan_->onPanels()) return;
  plan_->prepare(m);
  // Some kernels (the general products that attention's shapes take) are
  // made at their first run: one on zeros makes them.
  std::vector<float> x(plan_->inputElements(m)), w(plan_->weightElements()), out(plan_->outputElements(m));
  run(m, x.data(), w.data(), out.data());
}

// The row count whose preferred layout the packed weights take: a row block
// of the networks; other counts read the same layout.
constexpr int kTypicalRows = 64;

PackedLinear::PackedLinear() = default;
PackedLinear::PackedLinear(PackedLinear&&) noexcept = default;
PackedLinear& PackedLinear::operator=(PackedLinear&&) noexcept = default;
PackedLinear::~PackedLinear() = default;

PackedLinear::PackedLinear(const float* w, int n, int k, const float* bias, Epilogue epilogue, Rest rest, Element out,
                           ModelMemory* modelMemory)
    : rest_(rest) {
  const Type in = rest == Rest::bf16 ? Type::bf16 : Type::f32;
  const bool panels = onPanels(rest == Rest::bf16 ? Element::bf16 : Element::f32, out);
  memory::desc packed;
  std::size_t bytes = 0;
  if (panels) {
    // Float16 weights are read as they rest, with no widening.
    plan_ = std::make_unique<MatmulPlan>(k, n, epilogue, true, rest == Rest::f16);
    bytes = sizeof(float) * panelCount(k, n);
  } else {
    packed = MatmulPlan::preferredWeights(kTypicalRows, k, n, in, typeOf(out));
    plan_ = std::make_unique<MatmulPlan>(k, n, packed, epilogue, in, typeOf(out));
    bytes = packed.get_size();
  }
  count_ = bytes / (rest == Rest::bf16 ? 2 : 4);
  const auto kept = [modelMemory](std::size_t size) {
    return modelMemory ? modelMemory->keep(size) : AlignedBuffer::forOverwrite(size);
  };
  // The packing writes every element, a padded layout's padding included.
  const bool keptAsPacked = rest != Rest::f16;
  AlignedBuffer own;
  void* target = nullptr;
  if (keptAsPacked) {
    weights_ = kept(bytes);
    target = weights_.get();
  } else if (modelMemory) {
    target = modelMemory->scratch(ModelMemory::kPackingSlot, count_);
  } else {
    own = AlignedBuffer::forOverwrite(bytes);
    target = own.get();
  }
  if (panels) {
    packPanels(w, n, k, static_cast<float*>(target));
  } else {
    try {
      // W^T as [K, N] is W read with strides (1, K); the reorder converts to
      // bfloat16 too.
      memory source(memory::desc({k, n}, Type::f32, memory::dims{1, k}), cpu(), const_cast<float*>(w));
      memory packedMemory(packed, cpu(), target);
      dnnl::stream stream(cpu());
      dnnl::reorder(source, packedMemory).execute(stream, source, packedMemory);
      stream.wait();
    } catch (const dnnl::error& e) {
      fail("packing", e);
    }
  }
  if (!keptAsPacked) {
    weights_ = kept(count_ * sizeof(std::uint16_t));
    floatToHalf(static_cast<const float*>(target), weights_.as<std::uint16_t>(), count_);
  }
  if (epilogue.bias) {
    bias_ = kept(sizeof(float) * static_cast<std::size_t>(n));
    std::copy_n(bias, n, bias_.as<float>());
  }
}

void PackedLinear::prepare(int m) const { plan_->prepare(m); }

void PackedLinear::prepareThisThread(int m) const { plan_->prepareThisThread(m, bias_.get() != nullptr); }

void PackedLinear::widen(float* into, std::size_t begin, std::size_t end) const noexcept {
  halfToFloat(weights_.as<const std::uint16_t>() + begin, into + begin, end - begin);
}

bool PackedLinear::widenedForUse() const noexcept { return rest_ == Rest::f16 && !plan_->onPanels(); }

void PackedLinear::run(int m, const void* x, void* out, const float* packed) const {
  plan_->run(m, x, widenedForUse() ? static_cast<const void*>(packed) : weights_.get(), bias_.as<const float>(), out);
}

}  // namespace platform::mlcore
