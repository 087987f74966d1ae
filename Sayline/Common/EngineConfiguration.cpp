/*
 * Turns the stored settings into one engine configuration. The settings are read during the call,
 * so a later change reaches only configurations built after it.
 */
#include "Sayline/Common/EngineConfiguration.h"

#include "Sayline/Common/ModelStore.h"
#include "Sayline/Settings/SettingKeys.h"

namespace sayline {

kestrun::KestrunConfig engineConfiguration(const UserDefaults& settings, const std::filesystem::path& downloadBase,
                                           const std::string& modelEndpoint) {
  // An unset key falls back to the store's default, so 3 is what gets converted to compute units
  // then.
  const auto units = [&](const char* key) {
    return kestrun::computeUnits(settings.intValue(QString::fromLatin1(key), ModelStore::defaultComputeUnits));
  };
  // The compute options go by position: mel, encoder, decoder, prefill. Swapping the two units()
  // calls would still compile, but run each model on the other's setting.
  return kestrun::KestrunConfig({
      .downloadBase = downloadBase,
      .tokenizerFolder = downloadBase,
      .computeOptions = kestrun::ModelComputeOptions(kestrun::ComputeUnits::cpuAndGPU,
                                                     units(SettingKeys::encoderComputeUnits),
                                                     units(SettingKeys::decoderComputeUnits),
                                                     kestrun::ComputeUnits::cpuOnly),
      .verbose = false,
      .logLevel = kestrun::Logging::LogLevel::none,
      .prewarm = false,
      .load = false,
      .download = false,
      .useBackgroundDownloadSession = false,
      .modelEndpoint = modelEndpoint,
  });
}

}  // namespace sayline
