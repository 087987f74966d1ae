/*
 * Passes each call on to the borrowed service with the language pair stored at construction, so
 * the service's blocking and its exceptions reach the caller unchanged.
 */
#include "Platform/Translation/TranslationSession.h"

#include "Platform/Translation/TranslationService.h"

namespace platform::translation {

TranslationSession::TranslationSession(TranslationService& service, std::string source,
                                       std::string target)
    : service_(&service), source_(std::move(source)), target_(std::move(target)) {}

std::string TranslationSession::translate(std::string_view text) const {
  return service_->translate(source_, target_, text);
}

PackPreparation TranslationSession::prepareTranslation() const {
  return service_->prepare(source_, target_);
}

}  // namespace platform::translation
