#pragma once
// A request to install the speech model that some modules need. The model
// comes only with the system's package manager (Debian pocketsphinx-en-us),
// so there is nothing to download here. A plain value.

#include <string>
#include <vector>

#include "Platform/Speech/SpeechLocale.h"

namespace platform::speech {

class AssetInstallationRequest {
 public:
  explicit AssetInstallationRequest(std::vector<SpeechLocale> locales) : locales_(std::move(locales)) {}

  const std::vector<SpeechLocale>& locales() const { return locales_; }
  // Always throws SpeechError assetsNotInstalled, naming the package that
  // holds the model.
  void downloadAndInstall() const;

 private:
  std::vector<SpeechLocale> locales_;
};

}  // namespace platform::speech
