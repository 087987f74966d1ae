/*
 * Turns the request's locales into the error that tells the user which package to install.
 */
#include "Platform/Speech/AssetInstallationRequest.h"

#include "Platform/Speech/SpeechError.h"

namespace platform::speech {

void AssetInstallationRequest::downloadAndInstall() const {
  std::string names;
  // The separator goes before each name but the first; with no locales, names stays empty and the
  // message says "this language".
  for (const SpeechLocale& locale : locales_) names += (names.empty() ? "" : ", ") + locale.identifier();
  throw SpeechError(SpeechErrorCode::assetsNotInstalled,
                    "The speech model for " + (names.empty() ? std::string("this language") : names) +
                        " cannot be downloaded; install the package pocketsphinx-en-us.");
}

}  // namespace platform::speech
