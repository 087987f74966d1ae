/*
 * Encodes bytes with libqrencode and copies the symbol into a matrix that has the light border
 * built in. The library's objects are freed on every return path, and the result owns its own
 * storage.
 */
#include "Platform/QRCode/QRCode.h"

#include <qrencode.h>

#include <memory>

namespace platform::qrcode {
namespace {

struct CodeDeleter {
  void operator()(QRcode* code) const { QRcode_free(code); }
};
struct InputDeleter {
  void operator()(QRinput* input) const { QRinput_free(input); }
};

QRecLevel toLibraryLevel(CorrectionLevel level) {
  switch (level) {
    case CorrectionLevel::low: return QR_ECLEVEL_L;
    case CorrectionLevel::medium: return QR_ECLEVEL_M;
    case CorrectionLevel::quartile: return QR_ECLEVEL_Q;
    case CorrectionLevel::high: return QR_ECLEVEL_H;
  }
  return QR_ECLEVEL_M;
}

}  // namespace

std::optional<Matrix> encode(std::string_view message, CorrectionLevel level, int margin) {
  // Version 0 lets the library choose the symbol size from the amount of data.
  std::unique_ptr<QRinput, InputDeleter> input(QRinput_new2(0, toLibraryLevel(level)));
  if (!input) return std::nullopt;
  // The library refuses an empty data segment; an input without segments
  // encodes the empty message.
  if (!message.empty() &&
      QRinput_append(input.get(), QR_MODE_8, static_cast<int>(message.size()),
                     reinterpret_cast<const unsigned char*>(message.data())) != 0)
    return std::nullopt;
  std::unique_ptr<QRcode, CodeDeleter> code(QRcode_encodeInput(input.get()));
  if (!code) return std::nullopt;

  // A negative margin counts as none, so the offsets below cannot fall before the start of the
  // grid.
  if (margin < 0) margin = 0;
  Matrix matrix;
  matrix.size = code->width + 2 * margin;
  matrix.dark.assign(static_cast<size_t>(matrix.size) * matrix.size, 0);
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x)
      matrix.dark[static_cast<size_t>(y + margin) * matrix.size + (x + margin)] =
          code->data[y * code->width + x] & 1;
  return matrix;
}

}  // namespace platform::qrcode
