#pragma once
// A request to install the speech model that some modules need. The model
// comes only with the system's package manager (Debian pocketsphinx-en-us),
// so there is nothing to download here. A plain value.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Speech/InstallationProgress.h"
#include "Platform/Speech/SpeechLocale.h"

namespace platform::speech {

class AssetInstallationRequest {
 public:
  explicit AssetInstallationRequest(std::vector<SpeechLocale> locales)
      : locales_(std::move(locales)), progress_(std::make_shared<InstallationProgress>(static_cast<std::int64_t>(locales_.size()))) {}

  const std::vector<SpeechLocale>& locales() const { return locales_; }
  // The download's progress, one unit per locale; shared by copies of the
  // request. It never advances here.
  std::shared_ptr<const InstallationProgress> progress() const { return progress_; }
  // Always throws SpeechError assetsNotInstalled, naming the package that
  // holds the model.
  void downloadAndInstall() const;

 private:
  std::vector<SpeechLocale> locales_;
  std::shared_ptr<InstallationProgress> progress_;
};

}  // namespace platform::speech
