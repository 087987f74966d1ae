/*
 * Derives both paths by joining names, without looking at the disk; folder() builds on
 * downloadBase(), so the two move together.
 */
#include "Sayline/Common/ModelStore.h"

namespace sayline::ModelStore {

std::filesystem::path downloadBase(const std::filesystem::path& documents) {
  return documents.empty() ? std::filesystem::path("huggingface") : documents / "huggingface";
}

std::filesystem::path folder(const std::filesystem::path& documents) {
  return downloadBase(documents) / "models" / repository;
}

}  // namespace sayline::ModelStore
