#pragma once
// Internal: matrix products on oneDNN's kernels, one row block per call, run
// single-threaded inside the model's pool threads (the pool decides how many
// cores a model uses; oneDNN's own threads are held to one).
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

// What happens to the product before it is stored: out = gelu?(x W + bias +
// (accumulate ? out : 0)).
struct Epilogue {
  bool bias = false;
  bool accumulate = false;
  bool gelu = false;
};

class MatmulPlan;

// out[M, N] = epilogue(x[M, K] W[K, N]) with W given at each call as a dense
// row-major [K, N] matrix (attention's per-head operands).
class Matmul {
 public:
  Matmul();
  Matmul(int k, int n, Epilogue epilogue = {});
  Matmul(Matmul&&) noexcept;
  Matmul& operator=(Matmul&&) noexcept;
  ~Matmul();

  void run(int m, const float* x, const float* w, float* out, const float* bias = nullptr) const;

 private:
  std::unique_ptr<MatmulPlan> plan_;
};

// out[M, N] = epilogue(x[M, K] W^T + bias) for a constant weight W[N, K]
// (a linear layer), packed once into the layout the kernels read fastest.
// The packed weights stay at rest in float16 when asked (the model's own
// precision): then each run needs them widened first (see widen()).
class PackedLinear {
 public:
  PackedLinear();
  // `w` holds N rows of K values; `bias`, when the epilogue has one, N values.
  PackedLinear(const float* w, int n, int k, const float* bias, Epilogue epilogue, bool halfAtRest);
  PackedLinear(PackedLinear&&) noexcept;
  PackedLinear& operator=(PackedLinear&&) noexcept;
  ~PackedLinear();

  bool halfAtRest() const noexcept { return halfAtRest_; }
  // Elements of the packed weights (float32 once widened).
  std::size_t packedCount() const noexcept { return count_; }
  // Widens elements [begin, end) of the half-precision packed weights into
  // `into` (packedCount() floats), so that threads can share the work.
  void widen(float* into, std::size_t begin, std::size_t end) const noexcept;

  // `packed`: the widened weights when they rest in half precision, else
  // ignored (nullptr).
  void run(int m, const float* x, float* out, const float* packed = nullptr) const;

 private:
  std::unique_ptr<MatmulPlan> plan_;
  AlignedBuffer weights_;  // packed, float32 or float16
  AlignedBuffer bias_;
  std::size_t count_ = 0;
  bool halfAtRest_ = false;
};

// OpenMP, which oneDNN runs on, held to one thread on the calling thread.
void useSingleThreadedOneDnn();

}  // namespace platform::mlcore
