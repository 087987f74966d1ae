/*
 * Keeps a short list of reserved locales in a text file and works out which modules lack their
 * model. No copy of the list is held in memory: reserve and release read the file, change the list
 * and write it back under one hold of mutex_, so two threads cannot overwrite each other's change.
 * read and write take no lock themselves, and the mutex is not recursive, so their callers must
 * hold it. The model check uses neither the file nor the lock.
 */
#include "Platform/Speech/AssetInventory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "Platform/Speech/DictationTranscriber.h"
#include "Platform/Speech/SpeechError.h"

namespace platform::speech {

namespace {

// Identifiers are stored one a line, so they may hold no blanks or controls.
bool isStorable(const SpeechLocale& locale) {
  const std::string& id = locale.identifier();
  // The unsigned parameter matters: as a signed char, the bytes of a non-ASCII letter would be
  // negative and pass for controls.
  return !id.empty() && std::none_of(id.begin(), id.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

// Reservable: a locale one of the transcribers can serve (the dictation
// transcriber takes every region of a supported language).
bool isSupported(const SpeechLocale& locale) {
  // Checked first, since an identifier with a line break would come back from the file as two
  // locales.
  if (!isStorable(locale)) return false;
  const auto language = locale.languageCode();
  for (const SpeechLocale& supported : DictationTranscriber::supportedLocales()) {
    if (language && language == supported.languageCode()) return true;
  }
  return false;
}

}  // namespace

AssetInventory::AssetInventory(std::filesystem::path storageFile) : storageFile_(std::move(storageFile)) {}

std::filesystem::path AssetInventory::defaultStorageFile() {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is ignored like an unset one. With "/data" the result is
  // /data/Sayline/reserved-speech-locales; without a usable HOME either, the list goes to the
  // temporary folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    base = data;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / "Sayline" / "reserved-speech-locales";
}

std::vector<SpeechLocale> AssetInventory::reservedLocales() const {
  std::lock_guard lock(mutex_);
  return read();
}

bool AssetInventory::reserve(const SpeechLocale& locale) {
  // Needs no lock, because it looks only at the argument and the supported locales.
  if (!isSupported(locale)) {
    throw SpeechError(SpeechErrorCode::unsupportedLocale,
                      "Speech assets for " + locale.identifier() + " are not supported on this device.");
  }
  std::lock_guard lock(mutex_);
  std::vector<SpeechLocale> locales = read();
  // Comes before the limit check, so repeating a reserved locale returns false even when the list
  // is full. With five reserved, a repeat is harmless and a sixth locale throws.
  if (std::find(locales.begin(), locales.end(), locale) != locales.end()) return false;
  // Not a test for equality, because read does not shorten a file that already holds more than the
  // limit.
  if (locales.size() >= maximumReservedLocales) {
    throw SpeechError(SpeechErrorCode::tooManyReservedLocales,
                      "No more than " + std::to_string(maximumReservedLocales) +
                          " locales can be reserved; release one before reserving " + locale.identifier() + ".");
  }
  locales.push_back(locale);
  write(locales);
  return true;
}

bool AssetInventory::release(const SpeechLocale& locale) {
  std::lock_guard lock(mutex_);
  std::vector<SpeechLocale> locales = read();
  const auto found = std::find(locales.begin(), locales.end(), locale);
  if (found == locales.end()) return false;
  locales.erase(found);
  // Removing the last locale leaves an empty file, which read turns into an empty list just as it
  // does a missing one.
  write(locales);
  return true;
}

std::optional<AssetInstallationRequest> AssetInventory::assetInstallationRequest(
    const std::vector<std::shared_ptr<SpeechModule>>& modules) const {
  // Each locale is listed once however many modules need it, so two modules for one missing locale
  // give a request with one progress unit. Null modules are skipped, and the first module that
  // cannot serve its locale ends the whole call with an exception.
  std::vector<SpeechLocale> missing;
  for (const auto& module : modules) {
    if (!module) continue;
    if (!module->servesLocale()) {
      throw SpeechError(SpeechErrorCode::unsupportedLocale,
                        "Speech assets for " + module->locale().identifier() + " are not supported on this device.");
    }
    if (!module->modelFiles().isInstalled() &&
        std::find(missing.begin(), missing.end(), module->locale()) == missing.end()) {
      missing.push_back(module->locale());
    }
  }
  if (missing.empty()) return std::nullopt;
  return AssetInstallationRequest(std::move(missing));
}

std::vector<SpeechLocale> AssetInventory::read() const {
  std::error_code error;
  if (!std::filesystem::exists(storageFile_, error)) return {};
  std::ifstream in(storageFile_);
  if (!in) {
    throw SpeechError(SpeechErrorCode::assetStorageFailed, "The reserved speech locales cannot be read from " +
                                                               storageFile_.string() + ".");
  }
  std::vector<SpeechLocale> locales;
  for (std::string line; std::getline(in, line);) {
    const SpeechLocale locale(line);
    // Blank, malformed and repeated lines are skipped, not reported; they disappear from the file
    // at the next write.
    if (!isStorable(locale) || std::find(locales.begin(), locales.end(), locale) != locales.end()) continue;
    locales.push_back(locale);
  }
  return locales;
}

void AssetInventory::write(const std::vector<SpeechLocale>& locales) const {
  const auto fail = [&] {
    throw SpeechError(SpeechErrorCode::assetStorageFailed,
                      "The reserved speech locales cannot be written to " + storageFile_.string() + ".");
  };
  std::error_code error;
  if (storageFile_.has_parent_path()) std::filesystem::create_directories(storageFile_.parent_path(), error);
  if (error) fail();
  // The new list is written beside the target, so that the rename stays within one folder and can
  // replace the file in one step. The process id keeps two processes from writing the same
  // temporary file.
  std::filesystem::path temporary = storageFile_;
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const SpeechLocale& locale : locales) out << locale.identifier() << '\n';
    // Pushes buffered text out now, so that a full disk shows in the stream state before the old
    // list is replaced. The enclosing block then closes the file ahead of the rename.
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      fail();
    }
  }
  std::filesystem::rename(temporary, storageFile_, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    fail();
  }
}

}  // namespace platform::speech
