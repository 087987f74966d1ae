#include "Platform/MLCore/Matmul.h"

#include <dlfcn.h>

#include <oneapi/dnnl/dnnl.hpp>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"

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

class MatmulPlan {
 public:
  MatmulPlan(int k, int n, memory::desc weights, Epilogue epilogue) : k_(k), n_(n), weights_(std::move(weights)) {
    dnnl::post_ops ops;
    if (epilogue.accumulate) ops.append_sum(1.f);
    if (epilogue.gelu) ops.append_eltwise(1.f, dnnl::algorithm::eltwise_gelu_erf, 0.f, 0.f);
    attr_.set_post_ops(ops);
    attr_.set_scratchpad_mode(dnnl::scratchpad_mode::user);
    if (epilogue.bias) bias_ = memory::desc({1, n}, Type::f32, Tag::ab);
  }

  // The weights' layout the kernels prefer for products of `m` rows.
  static memory::desc preferredWeights(int m, int k, int n) {
    useSingleThreadedOneDnn();
    try {
      const dnnl::matmul::desc d(memory::desc({m, k}, Type::f32, Tag::ab), memory::desc({k, n}, Type::f32, Tag::any),
                                 memory::desc({m, n}, Type::f32, Tag::ab));
      return dnnl::matmul::primitive_desc(d, cpu()).weights_desc();
    } catch (const dnnl::error& e) {
      fail("layout", e);
    }
  }

  const memory::desc& weights() const noexcept { return weights_; }

  void run(int m, const float* x, const float* w, const float* bias, float* out) const {
    useSingleThreadedOneDnn();
    const Entry& e = entry(m);
    try {
      std::unordered_map<int, memory> args{
          {DNNL_ARG_SRC, memory(e.src, cpu(), const_cast<float*>(x))},
          {DNNL_ARG_WEIGHTS, memory(weights_, cpu(), const_cast<float*>(w))},
          {DNNL_ARG_DST, memory(e.dst, cpu(), out)},
          {DNNL_ARG_SCRATCHPAD, memory(e.scratch, cpu(), threadScratch(e.scratch.get_size()))}};
      if (bias) args.emplace(DNNL_ARG_BIAS, memory(bias_, cpu(), const_cast<float*>(bias)));
      e.primitive.execute(threadStream(), args);
    } catch (const dnnl::error& err) {
      fail("run", err);
    }
  }

 private:
  struct Entry {
    int m = 0;
    dnnl::matmul primitive;
    memory::desc src, dst, scratch;
  };

  const Entry& entry(int m) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
      if (e->m == m) return *e;
    }
    auto e = std::make_unique<Entry>();
    e->m = m;
    e->src = memory::desc({m, k_}, Type::f32, Tag::ab);
    e->dst = memory::desc({m, n_}, Type::f32, Tag::ab);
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

  int k_, n_;
  memory::desc weights_, bias_;
  dnnl::primitive_attr attr_;
  mutable std::mutex mutex_;
  mutable std::vector<std::unique_ptr<Entry>> entries_;
};

Matmul::Matmul() = default;
Matmul::Matmul(int k, int n, Epilogue epilogue)
    : plan_(std::make_unique<MatmulPlan>(k, n, memory::desc({k, n}, Type::f32, Tag::ab), epilogue)) {}
Matmul::Matmul(Matmul&&) noexcept = default;
Matmul& Matmul::operator=(Matmul&&) noexcept = default;
Matmul::~Matmul() = default;

void Matmul::run(int m, const float* x, const float* w, float* out, const float* bias) const { plan_->run(m, x, w, bias, out); }

// The row count whose preferred layout the packed weights take: a row block
// of the networks; other counts read the same layout.
constexpr int kTypicalRows = 64;

PackedLinear::PackedLinear() = default;
PackedLinear::PackedLinear(PackedLinear&&) noexcept = default;
PackedLinear& PackedLinear::operator=(PackedLinear&&) noexcept = default;
PackedLinear::~PackedLinear() = default;

PackedLinear::PackedLinear(const float* w, int n, int k, const float* bias, Epilogue epilogue, bool halfAtRest)
    : halfAtRest_(halfAtRest) {
  const memory::desc packed = MatmulPlan::preferredWeights(kTypicalRows, k, n);
  plan_ = std::make_unique<MatmulPlan>(k, n, packed, epilogue);
  count_ = packed.get_size() / sizeof(float);
  AlignedBuffer widened(packed.get_size());
  try {
    // W^T as [K, N] is W read with strides (1, K).
    memory source(memory::desc({k, n}, Type::f32, memory::dims{1, k}), cpu(), const_cast<float*>(w));
    memory target(packed, cpu(), widened.get());
    dnnl::stream stream(cpu());
    dnnl::reorder(source, target).execute(stream, source, target);
    stream.wait();
  } catch (const dnnl::error& e) {
    fail("packing", e);
  }
  if (halfAtRest) {
    weights_ = AlignedBuffer(count_ * sizeof(std::uint16_t));
    floatToHalf(widened.as<float>(), weights_.as<std::uint16_t>(), count_);
  } else {
    weights_ = std::move(widened);
  }
  if (epilogue.bias) {
    bias_ = AlignedBuffer(sizeof(float) * static_cast<std::size_t>(n));
    std::copy_n(bias, n, bias_.as<float>());
  }
}

void PackedLinear::widen(float* into, std::size_t begin, std::size_t end) const noexcept {
  halfToFloat(weights_.as<const std::uint16_t>() + begin, into + begin, end - begin);
}

void PackedLinear::run(int m, const float* x, float* out, const float* packed) const {
  plan_->run(m, x, halfAtRest_ ? packed : weights_.as<const float>(), bias_.as<const float>(), out);
}

}  // namespace platform::mlcore
