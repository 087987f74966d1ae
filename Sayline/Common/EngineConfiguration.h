#pragma once
// The one configuration from which the organizer set-up and the multilingual
// stream screen create their engines, built from the stored settings.

#include <filesystem>
#include <string>

#include "Kestrun/Core/KestrunConfig.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

// The mel model on CPU and GPU, the audio encoder and the text decoder on
// the units of the settings "encoderComputeUnits" and "decoderComputeUnits"
// (3, CPU and Neural Engine, when unset), the cache prefill on the CPU only;
// no model, repository, model folder or working parts of its own; quiet
// (verbose off, log level none); nothing prewarmed, loaded or downloaded at
// creation. Models and tokenizers live under `downloadBase` and come from
// the service at `modelEndpoint`.
kestrun::KestrunConfig engineConfiguration(const UserDefaults& settings, const std::filesystem::path& downloadBase,
                                           const std::string& modelEndpoint);

}  // namespace sayline
