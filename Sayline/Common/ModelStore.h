#pragma once
// The model store's facts, read by the organizer set-up and the multilingual
// stream screen alike: the repository models come from, where downloads and
// tokenizers go, the store's folder (one folder per model id, as the
// engine's download leaves it) and the compute units used while the settings
// name none.
//
// Thread: any (pure).

#include <filesystem>

#include "Kestrun/Models/ModelDownload.h"

namespace sayline::ModelStore {

// "encoderComputeUnits" and "decoderComputeUnits" while unset: 3, the raw
// value of CPU and Neural Engine.
inline constexpr int defaultComputeUnits = 3;
// The repository models are downloaded from: the engine's default one.
inline constexpr const char* repository = kestrun::defaultModelRepo.data();

// "huggingface" in the documents folder; in the working folder when there
// is none (empty).
std::filesystem::path downloadBase(const std::filesystem::path& documents);
// The store under downloadBase: "huggingface/models/<repository>" in the
// documents folder.
std::filesystem::path folder(const std::filesystem::path& documents);

}  // namespace sayline::ModelStore
