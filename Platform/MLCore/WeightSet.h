#pragma once
// Internal: the checked tensors of one model package, read out of the weight
// file into aligned memory owned by the network.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Platform/MLCore/SafeTensors.h"

namespace platform::mlcore {

class ThreadPool;

// Aligned, owned storage for numeric data. Move-only. Buffers of 2 MiB or
// more lie in memory of their own that asks for large pages: each small page
// first touched costs a fault (and, on some virtual machines, a trip to the
// host), and large ones are touched 512 times fewer.
class AlignedBuffer {
 public:
  AlignedBuffer() = default;
  explicit AlignedBuffer(std::size_t bytes);  // zeroed; throws MLCoreError when out of memory
  // For contents the caller writes in full before anything reads them (a
  // copy of weights): only the slack past `bytes`, which vector kernels may
  // read, is zeroed. Filling the rest would touch every page twice.
  static AlignedBuffer forOverwrite(std::size_t bytes);
  // Zeroed buffers of `sizes` bytes in one stretch of whole large pages, for
  // memory that is not touched until a pass writes it: the pass takes a few
  // large-page faults rather than one per small page at each buffer's end.
  // A total under one large page takes ordinary memory.
  static std::vector<AlignedBuffer> inLargePages(const std::vector<std::size_t>& sizes);
  AlignedBuffer(AlignedBuffer&& other) noexcept;
  AlignedBuffer& operator=(AlignedBuffer&& other) noexcept;
  AlignedBuffer(const AlignedBuffer&) = delete;
  AlignedBuffer& operator=(const AlignedBuffer&) = delete;

  void* get() const noexcept { return data_; }
  std::size_t size() const noexcept { return size_; }
  template <class T> T* as() const noexcept { return static_cast<T*>(data_); }

 private:
  friend class ModelMemory;
  AlignedBuffer(std::size_t bytes, bool zeroed);
  void* data_ = nullptr;
  std::size_t size_ = 0;
  std::shared_ptr<void> owner_;  // frees the memory that data_ lies in
};

class MemoryReservation;

// Memory for what one network keeps of its weights, carved out of blocks in
// large pages (a network's many small tensors would each start on small
// pages of their own), and scratch for the steps of its load. Not
// thread-safe.
class ModelMemory {
 public:
  ModelMemory() = default;
  // `expected`: about the bytes the load keeps (its weight file's). The
  // first block has room for twice that, so that the load rarely needs a
  // second: a block left for the next leaves its last large page partly
  // used.
  explicit ModelMemory(std::size_t expected) : expected_(expected) {}
  // Gives back the room past the last piece that nothing took.
  ~ModelMemory();
  ModelMemory(const ModelMemory&) = delete;
  ModelMemory& operator=(const ModelMemory&) = delete;

  static constexpr int kScratchSlots = 4;
  // The slot that PackedLinear packs through.
  static constexpr int kPackingSlot = kScratchSlots - 1;

  // Room for `bytes`, zeroed, kept as long as the returned buffer.
  AlignedBuffer keep(std::size_t bytes);
  // Room for `floats` floats for one step of the load, in the memory of slot
  // `slot` (0 to kScratchSlots - 1): valid until the next call with that
  // slot, freed with this object.
  float* scratch(int slot, std::size_t floats);

 private:
  std::size_t expected_ = 0;
  std::shared_ptr<MemoryReservation> block_;
  std::size_t used_ = 0, left_ = 0;
  AlignedBuffer scratch_[kScratchSlots];
};

// One weight tensor in float32 or float16.
struct Weight {
  bool isHalf = false;
  std::vector<std::int64_t> shape;
  AlignedBuffer data;
  const float* f32() const noexcept { return data.as<const float>(); }
  const std::uint16_t* f16() const noexcept { return data.as<const std::uint16_t>(); }
};

// Weights are copied into memory of the load's ModelMemory (memory()), which
// the networks also take their packed weights and load scratch from.
class WeightSet {
 public:
  explicit WeightSet(const std::string& path);

  ModelMemory& memory() const noexcept { return memory_; }
  // Large tensors read as they are stored are read in pieces spread over
  // `pool` (the loading network's; null: on the calling thread): several
  // threads fault fresh memory in faster than one.
  void readOn(ThreadPool* pool) const noexcept { pool_ = pool; }

  bool contains(const std::string& name) const noexcept { return file_.find(name) != nullptr; }
  const std::string& path() const noexcept { return file_.path(); }
  // Every tensor of the file, read or not.
  const std::vector<TensorInfo>& tensors() const noexcept { return file_.tensors(); }
  // Throws as float32() does for a tensor that is missing, not floating-point
  // or of another shape; reads none of its data.
  void require(const std::string& name, const std::vector<std::int64_t>& shape) const { check(name, shape); }
  // The tensor widened to float32. Throws MLCoreError naming the tensor when
  // it is missing, of a non-float dtype or of another shape.
  Weight float32(const std::string& name, const std::vector<std::int64_t>& shape) const;
  // The tensor as stored when it is float16 or float32 (others are widened).
  Weight stored(const std::string& name, const std::vector<std::int64_t>& shape) const;
  // The tensor as float16 or float32 by choice.
  Weight as(const std::string& name, const std::vector<std::int64_t>& shape, bool half) const;
  // The same values written to `into` (room for every element) instead.
  void read(const std::string& name, const std::vector<std::int64_t>& shape, bool half, void* into) const;
  // The tensor widened to float32 in load scratch `slot` (see
  // ModelMemory::scratch): for weights that are packed, not kept as read.
  const float* widened(const std::string& name, const std::vector<std::int64_t>& shape, int slot) const;
  // Whether the file's floating-point tensors are float16.
  bool isHalf() const noexcept;

 private:
  const TensorInfo& check(const std::string& name, const std::vector<std::int64_t>& shape) const;
  // The tensor's elements, as float16 or float32, into `into`.
  void copy(const TensorInfo& t, bool half, void* into) const;
  SafeTensorsFile file_;
  mutable ModelMemory memory_;
  mutable ThreadPool* pool_ = nullptr;
};

}  // namespace platform::mlcore
