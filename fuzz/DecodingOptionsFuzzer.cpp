// Decoding options in their JSON form: read, and what is read written and
// read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/DecodingOptions.h"

using namespace kestrun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  DecodingOptions options;
  try {
    options = json.get<DecodingOptions>();
  } catch (const nlohmann::json::exception&) {
    return 0;
  }
  const nlohmann::json written = options;
  const auto again = nlohmann::json::parse(written.dump()).get<DecodingOptions>();
  if (!(again == options)) std::abort();
  return 0;
}
