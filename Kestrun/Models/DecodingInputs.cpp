#include "Kestrun/Models/DecodingInputs.h"

#include <algorithm>

#include "Kestrun/Models/ResetForWindow.h"

namespace kestrun {

void DecodingInputs::resetForWindow(int prefilledLength, int tokenCount) {
  if (cacheLength.isEmpty()) return;
  // A caller's sample length may exceed the buffers; never write past them.
  const auto capacity = std::min(kvCacheUpdateMask.count(), decoderKeyPaddingMask.count());
  const int count = static_cast<int>(std::clamp<std::int64_t>(tokenCount, 0, capacity));
  kestrun::resetForWindow(cacheLength, decoderKeyPaddingMask, kvCacheUpdateMask, prefilledLength, count);
}

}  // namespace kestrun
