#pragma once
// The locales whose speech assets the application keeps reserved, at most
// `maximumReservedLocales`, oldest first, persisted in one file (one locale
// identifier a line), and the installation state of the modules' models.
// Thread-safe: every call reads and writes the file under one lock; the file
// is replaced atomically, so a crash leaves the old or the new list.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Speech/AssetInstallationRequest.h"
#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechModule.h"

namespace platform::speech {

class AssetInventory {
 public:
  static constexpr std::size_t maximumReservedLocales = 5;

  // The list lives in `storageFile`; its folder is made on the first write.
  explicit AssetInventory(std::filesystem::path storageFile);
  // $XDG_DATA_HOME/Sayline/reserved-speech-locales (~/.local/share when unset).
  static std::filesystem::path defaultStorageFile();

  // Oldest first; empty when nothing was reserved yet. Throws SpeechError
  // assetStorageFailed when the file exists but cannot be read.
  std::vector<SpeechLocale> reservedLocales() const;
  // Adds `locale` at the end. False when it was reserved already (the order
  // stays). Throws SpeechError: unsupportedLocale for a locale no transcriber
  // serves, tooManyReservedLocales when the limit is reached,
  // assetStorageFailed when the list cannot be stored.
  bool reserve(const SpeechLocale& locale);
  // Removes `locale`; false when it was not reserved. Throws SpeechError
  // assetStorageFailed when the list cannot be stored.
  bool release(const SpeechLocale& locale);

  // None when the models of all `modules` are installed; else a request for
  // their locales (whose download fails: nothing can be downloaded). Throws
  // SpeechError unsupportedLocale for a module that cannot serve its locale.
  std::optional<AssetInstallationRequest> assetInstallationRequest(
      const std::vector<std::shared_ptr<SpeechModule>>& modules) const;

 private:
  std::vector<SpeechLocale> read() const;
  void write(const std::vector<SpeechLocale>& locales) const;

  std::filesystem::path storageFile_;
  mutable std::mutex mutex_;
};

}  // namespace platform::speech
