// Weight files: the checked open, then every tensor read back the two ways
// the networks read them (widened to float, and copied as stored).
#include <cstddef>
#include <cstdint>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/SafeTensors.h"
#include "Platform/MLCore/WeightSet.h"
#include "fuzz/MemoryFile.h"

using namespace platform::mlcore;

namespace {

bool isFloat(TensorType type) {
  return type == TensorType::F32 || type == TensorType::F16 || type == TensorType::BF16 || type == TensorType::F64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFile input(data, size);
  if (!input.ok()) return 0;
  try {
    const auto file = SafeTensorsFile::open(input.path());
    const WeightSet weights(input.path());
    for (const auto& tensor : file.tensors()) {
      (void)file.find(tensor.name);
      (void)file.bytes(tensor);
      if (!isFloat(tensor.type)) continue;
      (void)file.toFloat(tensor);
      (void)weights.stored(tensor.name, tensor.shape);
      (void)weights.as(tensor.name, tensor.shape, tensor.type != TensorType::F16);
    }
  } catch (const MLCoreError&) {
  }
  return 0;
}
