// The memory that weights, workspaces and packed products live in: what the
// kernels may read past a buffer's end is zero, whatever was there before,
// and pieces carved out of a model's shared blocks stay apart and alive.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Platform/MLCore/WeightSet.h"

namespace platform::mlcore {
namespace {

// The bytes past a buffer of `size` that vector kernels may read.
std::size_t slackEnd(std::size_t size) { return (size + 63) / 64 * 64 + 64; }

bool zeroFrom(const AlignedBuffer& buffer, std::size_t from, std::size_t to) {
  const auto* bytes = buffer.as<const unsigned char>();
  for (std::size_t i = from; i < to; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// Each buffer 64-byte aligned and zeroed, slack included; written in full,
// none overlaps another or its slack.
void expectZeroedAlignedAndApart(const std::vector<AlignedBuffer>& buffers) {
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    const AlignedBuffer& buffer = buffers[i];
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(buffer.get()) % 64, 0u) << i;
    ASSERT_TRUE(zeroFrom(buffer, 0, slackEnd(buffer.size()))) << i;
    std::memset(buffer.get(), static_cast<int>(i % 251) + 1, buffer.size());
  }
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    const auto* bytes = buffers[i].as<const unsigned char>();
    for (std::size_t j = 0; j < buffers[i].size(); j += 997) ASSERT_EQ(bytes[j], i % 251 + 1) << i << " overlaps another buffer";
    ASSERT_TRUE(zeroFrom(buffers[i], buffers[i].size(), slackEnd(buffers[i].size()))) << i << ": slack written by another buffer";
  }
}

const std::vector<std::size_t> sizes{1, 63, 64, 1000, 100'000, (2u << 20) - 200, (2u << 20) + 1000, 5u << 20};

TEST(AlignedBuffer, TheSlackPastTheEndIsZeroWhateverTheMemoryHeldBefore) {
  for (const std::size_t size : sizes) {
    for (int round = 0; round < 3; ++round) {
      {
        // Dirty memory of the same size, slack included, handed back.
        AlignedBuffer dirty = AlignedBuffer::forOverwrite(size);
        std::memset(dirty.get(), 0xA5, slackEnd(size));
      }
      const AlignedBuffer overwritten = AlignedBuffer::forOverwrite(size);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(overwritten.get()) % 64, 0u) << size;
      EXPECT_TRUE(zeroFrom(overwritten, size, slackEnd(size))) << size;
      std::memset(overwritten.get(), 0xA5, slackEnd(size));
    }
    {
      AlignedBuffer dirty = AlignedBuffer::forOverwrite(size);
      std::memset(dirty.get(), 0xA5, slackEnd(size));
    }
    const AlignedBuffer zeroed(size);
    EXPECT_TRUE(zeroFrom(zeroed, 0, slackEnd(size))) << size;
  }
}

TEST(ModelMemory, KeptPiecesAreZeroedAlignedApartAndOutliveTheMemory) {
  std::vector<AlignedBuffer> pieces;
  {
    ModelMemory memory;
    // Small pieces share blocks; large ones (past a quarter block) get
    // memory of their own.
    for (int i = 0; i < 300; ++i) pieces.push_back(memory.keep(sizes[static_cast<std::size_t>(i) % sizes.size()] / (i % 3 + 1)));
  }
  expectZeroedAlignedAndApart(pieces);
}

TEST(AlignedBuffer, BuffersInLargePagesAreZeroedAlignedApartAndOutliveTheirList) {
  const std::vector<std::size_t> cases[] = {
      {1000, 2000, 64},  // under one large page: ordinary memory
      {(2u << 20) - 200},
      {3u << 20, 1, (5u << 20) + 3, 100'000},
  };
  for (const auto& sizes : cases) {
    std::vector<AlignedBuffer> buffers;
    {
      std::vector<AlignedBuffer> made = AlignedBuffer::inLargePages(sizes);
      ASSERT_EQ(made.size(), sizes.size());
      for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(made[i].size(), sizes[i]);
      for (auto& buffer : made) buffers.push_back(std::move(buffer));
    }
    expectZeroedAlignedAndApart(buffers);
  }
}

// A load's pieces that fit what it expected lie in one stretch, and the room
// past them is given back when the load ends: no block's end is left unused
// between them (its large page would be held for a part of it), and no
// address space is held past the last large page they touch.
TEST(ModelMemory, PiecesThatFitTheExpectedSizeLieInOneStretchAndTheRestIsGivenBack) {
  constexpr std::size_t kLargePage = 2u << 20;
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const auto mapped = [page](std::uintptr_t address) {
    unsigned char resident = 0;
    return ::mincore(reinterpret_cast<void*>(address / page * page), page, &resident) == 0 || errno != ENOMEM;
  };
  // Sizes that leave a block's end too small for the next piece, small ones
  // between them.
  const std::vector<std::size_t> cases[] = {
      {3500u << 10, 3500u << 10, 3500u << 10, 3500u << 10, 3500u << 10, 3500u << 10},
      {3u << 20, 100'000, 3u << 20, 2000, 3u << 20, 3u << 20, 64, 3u << 20, (3u << 20) + 1, 3u << 20},
      {1000},
  };
  for (const auto& sizes : cases) {
    std::size_t total = 0;
    for (const std::size_t size : sizes) total += slackEnd(size);
    std::vector<AlignedBuffer> pieces;
    {
      ModelMemory memory(total);
      for (const std::size_t size : sizes) pieces.push_back(memory.keep(size));
    }
    std::uintptr_t begin = UINTPTR_MAX, end = 0;
    for (const AlignedBuffer& piece : pieces) {
      const auto at = reinterpret_cast<std::uintptr_t>(piece.get());
      begin = std::min(begin, at);
      end = std::max(end, at + slackEnd(piece.size()));
      std::memset(piece.get(), 1, piece.size());  // still usable
    }
    EXPECT_LE(end - begin, (total + kLargePage - 1) / kLargePage * kLargePage) << sizes.size() << " pieces";
    const std::uintptr_t pastLastLargePage = (end + kLargePage - 1) / kLargePage * kLargePage;
    EXPECT_FALSE(mapped(pastLastLargePage)) << sizes.size() << " pieces: room past them still held";
  }
}

TEST(ModelMemory, EachScratchSlotKeepsItsOwnMemoryAndGrowsWhenAskedForMore) {
  ModelMemory memory;
  float* first = memory.scratch(0, 1000);
  float* second = memory.scratch(1, 1000);
  EXPECT_NE(first, second);
  EXPECT_EQ(memory.scratch(0, 10), first);
  std::fill_n(memory.scratch(0, 1 << 20), 1 << 20, 1.f);  // grown: the whole room is writable
  EXPECT_EQ(memory.scratch(1, 1000), second);
}

}  // namespace
}  // namespace platform::mlcore
