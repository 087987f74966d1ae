#pragma once
// Internal: matrix products on oneDNN's kernels, one row block per call, run
// single-threaded inside the model's pool threads (the pool decides how many
// cores a model uses; oneDNN's own threads are held to one). Without
// AVX-512, float32 products run on our own kernel instead (PanelProduct.h),
// chosen when a product is made.
//
// A product is planned once for its shape (K, N) and element types; each
// distinct row count M gets its primitive on first use. Inputs and outputs
// are dense row-major: [M, K] in, [M, N] out.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/MLCore/WeightSet.h"

namespace platform::mlcore {

// Element types of a product's operands: float32, or bfloat16 where the
// processor multiplies it natively (see nativeBfloat16()).
enum class Element { f32, bf16 };

// What happens to the product before it is stored: out = gelu?(x W + bias +
// (accumulate ? out : 0)).
struct Epilogue {
  bool bias = false;
  bool accumulate = false;
  bool gelu = false;
};

class MatmulPlan;

// out[M, N] = x[M, K] W[K, N] with W given at each call as a dense row-major
// [K, N] matrix (attention's per-head operands). x and W are of the element
// type `in`, out of `out`. Rows of x and out lie `inStride` and `outStride`
// elements apart (0: K and N), so that a product can read and write columns
// of a wider matrix.
class Matmul {
 public:
  Matmul();
  Matmul(int k, int n, Element in = Element::f32, Element out = Element::f32, int inStride = 0, int outStride = 0);
  Matmul(Matmul&&) noexcept;
  Matmul& operator=(Matmul&&) noexcept;
  ~Matmul();

  void run(int m, const void* x, const void* w, void* out) const;
  // Makes the kernels of products of `m` rows now rather than at their first
  // run (a network's first pass would wait for dozens of them), by running
  // one product of zeros.
  void prepare(int m) const;
  // Makes what the calling thread keeps for products of `m` rows (the
  // operands' bindings, its scratch room, touched) now rather than at its
  // first product.
  void prepareThisThread(int m) const;

 private:
  std::unique_ptr<MatmulPlan> plan_;
};

// How a linear layer's weights rest and multiply: in float32; packed in
// float16 and widened to float32 for each use (see widen()); or packed in
// bfloat16, multiplied with bfloat16 inputs.
enum class Rest { f32, f16, bf16 };

// out[M, N] = epilogue(x[M, K] W^T + bias) for a constant weight W[N, K]
// (a linear layer), packed once into the layout the kernels read fastest.
// x is bfloat16 when the weights rest in bfloat16, else float32; out is of
// the element type `out`.
class PackedLinear {
 public:
  PackedLinear();
  // `w` holds N rows of K values; `bias`, when the epilogue has one, N values.
  // With `modelMemory`, the packed weights lie in it and are packed through
  // its scratch.
  PackedLinear(const float* w, int n, int k, const float* bias, Epilogue epilogue, Rest rest, Element out = Element::f32,
               ModelMemory* modelMemory = nullptr);
  PackedLinear(PackedLinear&&) noexcept;
  PackedLinear& operator=(PackedLinear&&) noexcept;
  ~PackedLinear();

  bool halfAtRest() const noexcept { return rest_ == Rest::f16; }
  // Whether run() reads the float16 weights widened (see widen()); without
  // AVX-512 the products read them as they rest.
  bool widenedForUse() const noexcept;
  // Elements of the packed weights (float32 once widened).
  std::size_t packedCount() const noexcept { return count_; }
  // Widens elements [begin, end) of the half-precision packed weights into
  // `into` (packedCount() floats), so that threads can share the work.
  void widen(float* into, std::size_t begin, std::size_t end) const noexcept;

  // `packed`: the widened weights when widenedForUse(), else ignored
  // (nullptr).
  void run(int m, const void* x, void* out, const float* packed = nullptr) const;
  // As Matmul's.
  void prepare(int m) const;
  void prepareThisThread(int m) const;

 private:
  std::unique_ptr<MatmulPlan> plan_;
  AlignedBuffer weights_;  // packed, float32 or float16
  AlignedBuffer bias_;
  std::size_t count_ = 0;
  Rest rest_ = Rest::f32;
};

// Whether float32 products made now run on our own kernel (PanelProduct.h)
// rather than oneDNN's: without AVX-512, ours or oneDNN's.
bool productsOnPanels() noexcept;

// OpenMP, which oneDNN runs on, held to one thread on the calling thread.
void useSingleThreadedOneDnn();

// Whether the processor multiplies bfloat16 natively (AVX-512 BF16 or AMX)
// and the vector code may use AVX-512.
bool nativeBfloat16() noexcept;

// float32 to bfloat16, rounded to nearest even. `out` may overlay `in` (the
// bfloat16 values then fill the front of the same memory).
void toBfloat16(const float* in, std::uint16_t* out, std::size_t n) noexcept;
inline std::uint16_t toBfloat16(float v) noexcept {
  std::uint32_t bits;
  __builtin_memcpy(&bits, &v, 4);
  return static_cast<std::uint16_t>((bits + 0x7fffu + ((bits >> 16) & 1u)) >> 16);
}

}  // namespace platform::mlcore
