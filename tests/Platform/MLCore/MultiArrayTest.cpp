/*
 * Exercises the shared-storage array and the half-precision conversions with small cases whose
 * results are known exactly. Arrays are built from a shape, an element type and an optional
 * starting value, then read back through floatAt, which gives a float for the element types used
 * here, or through typed pointers. Copies are handles on one storage that carries an id and a
 * write counter, and the tests use those two numbers to tell shared, changed and renewed storage
 * apart. The scalar conversions are pinned first, and the bulk ones are then held to them.
 */
#include "Platform/MLCore/MultiArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"

namespace platform::mlcore {
namespace {

TEST(MultiArray, HalfArrayCreatedWithMinusTenThousandHoldsItEverywhere) {
  MultiArray a({1, 448}, DataType::float16, -10000.f);
  ASSERT_EQ(a.count(), 448);
  EXPECT_EQ(a.byteCount(), 896u);
  for (std::int64_t i = 0; i < a.count(); ++i) ASSERT_EQ(a.floatAt(i), -10000.f) << i;
}

struct InitialCase {
  DataType type;
  InitialValue value;
  float expected;
};

// A value of another kind is dropped without an error and the array stays at zero. For float16 the
// matching kind is float, so 0.5f fills it while the int32 value 3 does not.
TEST(MultiArray, TakesOnlyAnInitialValueOfItsOwnKind) {
  const InitialCase cases[] = {
      {DataType::float32, 1.5f, 1.5f},           {DataType::float32, 1.5, 0.f},  // a double leaves float32 unfilled
      {DataType::float64, 2.25, 2.25f},          {DataType::float64, 2.25f, 0.f},
      {DataType::int32, std::int32_t{7}, 7.f},   {DataType::int32, 7.f, 0.f},
      {DataType::float16, 0.5f, 0.5f},           {DataType::float16, std::int32_t{3}, 0.f},
  };
  for (const auto& c : cases) {
    MultiArray a({2, 3}, c.type, c.value);
    for (std::int64_t i = 0; i < a.count(); ++i) EXPECT_EQ(a.floatAt(i), c.expected) << toString(c.type);
  }
}

TEST(MultiArray, IsContiguousRowMajor) {
  MultiArray a({1, 8, 1, 5}, DataType::float32);
  // Each stride is the product of the dimensions after it: 1, then 5, then 1 * 5 = 5, then 8 * 5 =
  // 40. Index {0, 2, 0, 3} is therefore element 2 * 5 + 3 = 13.
  EXPECT_EQ(a.strides(), (std::vector<std::int64_t>{40, 5, 5, 1}));
  a.setFloat(2 * 5 + 3, 4.f);
  EXPECT_EQ(a.floatAt({0, 2, 0, 3}), 4.f);
}

TEST(MultiArray, CreationFailuresAreErrorsNotAborts) {
  EXPECT_THROW(MultiArray({}, DataType::float32), MLCoreError);
  EXPECT_THROW(MultiArray({1, 0}, DataType::float32), MLCoreError);
  EXPECT_THROW(MultiArray({-3}, DataType::int32), MLCoreError);
  // The element count would be 2^70, which does not fit in 64 bits.
  EXPECT_THROW(MultiArray({1ll << 40, 1ll << 30}, DataType::float32), MLCoreError);
  EXPECT_THROW(MultiArray({1ll << 45}, DataType::float64), MLCoreError);  // more memory than there is
}

TEST(MultiArray, TypedAccessChecksTheElementType) {
  MultiArray a({4}, DataType::int32);
  EXPECT_NO_THROW(a.dataAs<std::int32_t>());
  EXPECT_THROW(a.dataAs<float>(), MLCoreError);
}

TEST(MultiArray, FillLastDimensionSetsOnlyTheRange) {
  MultiArray a({1, 1, 10}, DataType::float32, 1.f);
  a.fillLastDimension(3, 6, -INFINITY);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.floatAt(i), (i >= 3 && i < 6) ? -INFINITY : 1.f) << i;
  // The end is exclusive, so 8 to 8 is an empty range and element 8 keeps its 1.
  a.fillLastDimension(8, 8, 5.f);
  EXPECT_EQ(a.floatAt(8), 1.f);
}

TEST(MultiArray, CopiesShareStorageAndWritesChangeTheVersion) {
  MultiArray a({3}, DataType::float32);
  MultiArray b = a;
  const auto version = a.version();
  b.setFloat(1, 9.f);
  EXPECT_EQ(a.floatAt(1), 9.f);
  EXPECT_EQ(a.storageId(), b.storageId());
  EXPECT_GT(a.version(), version);
  EXPECT_NE(MultiArray({3}, DataType::float32).storageId(), a.storageId());
}

// Large arrays reuse released storage: a new one must still start zeroed
// (or at its initial value) and count as new storage, whatever the old one held.
TEST(MultiArray, ArrayOnReleasedStorageStartsZeroedAsNewStorage) {
  const std::vector<std::int64_t> shape{1, 512, 1, 1500};
  std::uint64_t oldId = 0;
  {
    // 512 * 1500 floats are about 3 MB, filled with 7 so that leftovers would show up in the next
    // array.
    MultiArray old(shape, DataType::float32, 7.f);
    oldId = old.storageId();
  }
  MultiArray zeroed(shape, DataType::float32);
  EXPECT_NE(zeroed.storageId(), oldId);
  EXPECT_EQ(zeroed.version(), 0u);
  EXPECT_EQ(std::count(zeroed.dataAs<float>(), zeroed.dataAs<float>() + zeroed.count(), 0.f), zeroed.count());
  zeroed.setFloat(5, 3.f);
  // Drops the last handle on storage that now holds a 3, so the array filled next may be given it.
  zeroed = MultiArray();
  const MultiArray filled(shape, DataType::float32, -2.f);
  EXPECT_EQ(std::count(filled.dataAs<float>(), filled.dataAs<float>() + filled.count(), -2.f), filled.count());
}

TEST(Float16, ConvertsWithRoundingToNearestEven) {
  const std::pair<float, float> cases[] = {
      {0.f, 0.f},          {1.f, 1.f},         {-2.5f, -2.5f},          {65504.f, 65504.f},
      {65520.f, INFINITY}, {1e-8f, 0.f},       {5.9604645e-8f, 5.9604645e-8f},  // smallest subnormal
      {1.00048828125f, 1.f},  // exactly half-way: rounds to even
      {1.00146484375f, 1.001953125f},  // half-way, rounds up to even
      {-10000.f, -10000.f},
  };
  // 65520 lies half-way between 65504, the largest finite half, and 65536, so it becomes infinity.
  // NaN is checked apart because it never compares equal to itself.
  for (const auto& [in, out] : cases) EXPECT_EQ(halfToFloat(floatToHalf(in)), out) << in;
  EXPECT_TRUE(std::isnan(halfToFloat(floatToHalf(NAN))));
}

TEST(Float16, BulkConversionAgreesWithTheScalarOne) {
  std::mt19937 rng(3);
  std::normal_distribution<float> dist(0.f, 100.f);
  // 1001 is 125 * 8 + 1, so a bulk loop taking eight values at a time would still have one left to
  // convert.
  std::vector<float> values(1001);
  for (auto& v : values) v = dist(rng);
  std::vector<std::uint16_t> half(values.size());
  floatToHalf(values.data(), half.data(), values.size());
  std::vector<float> back(values.size());
  halfToFloat(half.data(), back.data(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    ASSERT_EQ(half[i], floatToHalf(values[i])) << values[i];
    ASSERT_EQ(back[i], halfToFloat(half[i]));
  }
}

}  // namespace
}  // namespace platform::mlcore
