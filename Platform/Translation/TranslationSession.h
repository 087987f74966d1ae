#pragma once
// A language pair bound to the translation service: what a translator view
// holds. Copyable; it borrows the service, which must outlive it.
//
// Thread: as TranslationService (every call blocks; keep it off the GUI thread).

#include <string>
#include <string_view>

#include "Platform/Translation/PackPreparation.h"

namespace platform::translation {

class TranslationService;

class TranslationSession {
 public:
  // `source` and `target` are language identifiers ("en", "es", "en_US").
  TranslationSession(TranslationService& service, std::string source, std::string target);

  const std::string& source() const { return source_; }
  const std::string& target() const { return target_; }

  // The translation of `text`; throws TranslationError as TranslationService::translate.
  std::string translate(std::string_view text) const;
  // The pair's pack made available; throws as TranslationService::prepare.
  PackPreparation prepareTranslation() const;

 private:
  TranslationService* service_;
  std::string source_;
  std::string target_;
};

}  // namespace platform::translation
