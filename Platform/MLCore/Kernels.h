#pragma once
// Internal numeric kernels of the networks. Not part of the public surface.
// Every kernel is reentrant; vector widths are chosen once at run time
// (AVX-512, AVX2 with F16C and FMA, or plain C++).

#include <cstddef>
#include <cstdint>

#include "Platform/Vector/Simd.h"

namespace platform::mlcore::kernels {

// Instruction sets the kernels use, chosen at run time for the whole process.
using simd::Level;
using simd::availableLevel;
using simd::limitLevel;

// y[r] = dot(W[r, :], x) + (bias ? bias[r] : 0) for rows [rowBegin, rowEnd)
// of a row-major [rows, cols] matrix of float32 or float16 elements.
void matVecF32(const float* w, const float* x, const float* bias, float* y, std::size_t cols, std::size_t rowBegin,
               std::size_t rowEnd) noexcept;
void matVecF16(const std::uint16_t* w, const float* x, const float* bias, float* y, std::size_t cols,
               std::size_t rowBegin, std::size_t rowEnd) noexcept;

float dot(const float* a, const float* b, std::size_t n) noexcept;
float dotF16(const std::uint16_t* a, const float* b, std::size_t n) noexcept;
// y += a * x, over n elements (x float32 or float16).
void axpy(float a, const float* x, float* y, std::size_t n) noexcept;
void axpyF16(float a, const std::uint16_t* x, float* y, std::size_t n) noexcept;

// y[j] += sum over r < rowCount of coeffs[r] * rows[r * stride + j], for j < n:
// a weighted sum of matrix rows that touches y once per group of rows.
void weightedRowSum(const float* coeffs, const float* rows, std::size_t stride, std::size_t rowCount, float* y,
                    std::size_t n) noexcept;
void weightedRowSumF16(const float* coeffs, const std::uint16_t* rows, std::size_t stride, std::size_t rowCount, float* y,
                       std::size_t n) noexcept;
// out[r] = dot(rows[r * stride ...], w) over n elements, for r < rowCount.
void rowDots(const float* rows, std::size_t stride, std::size_t rowCount, const float* w, std::size_t n, float* out) noexcept;
void rowDotsF16(const std::uint16_t* rows, std::size_t stride, std::size_t rowCount, const float* w, std::size_t n,
                float* out) noexcept;

// out = (x - mean) / sqrt(var + 1e-5) * gain + shift over n elements.
void layerNorm(const float* x, const float* gain, const float* shift, float* out, std::size_t n) noexcept;
// Exact-form GELU, 0.5 x (1 + erf(x / sqrt 2)), with erf good to about 1e-7.
void gelu(float* x, std::size_t n) noexcept;
// In-place softmax over n elements.
void softmax(float* x, std::size_t n) noexcept;
// softmax without its last pass: x = exp(x - max x), returning the sum of
// the new x, so that a caller can divide something smaller by it.
float expShifted(float* x, std::size_t n) noexcept;
// The same in base 2: x = 2^(x - max x), for scores already scaled by log2 e.
float exp2Shifted(float* x, std::size_t n) noexcept;
// out[c * outStride + r] = in[r * inStride + c] for r < rows, c < cols.
void transpose(const float* in, std::size_t inStride, std::size_t rows, std::size_t cols, float* out,
               std::size_t outStride) noexcept;

}  // namespace platform::mlcore::kernels
