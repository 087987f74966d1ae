#pragma once
// QR-code symbols of byte messages.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::qrcode {

enum class CorrectionLevel { low = 1, medium = 2, quartile = 3, high = 4 };

// A square grid of modules, row by row, with a quiet zone of `margin` light
// modules on every side already included in `size`.
struct Matrix {
  int size = 0;
  std::vector<std::uint8_t> dark;  // size * size, 1 = dark module

  bool isDark(int x, int y) const { return dark[static_cast<size_t>(y) * size + x] != 0; }
};

// Encodes `message` as 8-bit data in the smallest version that holds it.
// An empty message gives the smallest symbol with no data. Returns nothing when
// the message is too long for any version.
std::optional<Matrix> encode(std::string_view message, CorrectionLevel level, int margin);

}  // namespace platform::qrcode
