/*
 * Translates text by finding the installed mode of a language pair and sending the text through a
 * pipeline kept for that mode; pairs not yet installed are handed to a package installer. Chains
 * sit in a map keyed by mode name, and a chain's pipeline is built at its first translation. One
 * mutex guards the map and one in each chain serialises its requests, so different pairs need not
 * wait for each other's translations.
 */
#include "Platform/Translation/TranslationService.h"

#include "Platform/Translation/ApertiumPipeline.h"
#include "Platform/Translation/PackageKitInstaller.h"
#include "Platform/Translation/PipelineScript.h"
#include "Platform/Translation/TranslationError.h"

namespace platform::translation {

struct TranslationService::Chain {
  mutable std::mutex mutex;  // one request at a time per pair
  std::unique_ptr<ApertiumPipeline> pipeline;
};

namespace {

std::string describePair(std::string_view source, std::string_view target) {
  return "from \"" + std::string(source) + "\" to \"" + std::string(target) + "\"";
}

}  // namespace

// A null `installer` selects PackageKitInstaller with its defaults, the system bus and ten minutes
// per transaction.
TranslationService::TranslationService(TranslationServiceOptions options,
                                       std::unique_ptr<PackageInstaller> installer)
    : options_(std::move(options)),
      availability_(options_.modesDirectory),
      installer_(installer ? std::move(installer) : std::make_unique<PackageKitInstaller>()) {}

// Defined here, where Chain is complete, because destroying the map's unique_ptr entries needs the
// full type.
TranslationService::~TranslationService() = default;

TranslationService::Chain& TranslationService::chainFor(const std::string& modeName) {
  std::lock_guard lock(chainsMutex_);
  // A new name gets a null entry, filled under the same lock. The map holds pointers, so the
  // returned reference stays good when later insertions rearrange the map.
  std::unique_ptr<Chain>& chain = chains_[modeName];
  if (!chain) chain = std::make_unique<Chain>();
  return *chain;
}

// Looks up without inserting, so asking about an unused mode leaves no chain behind.
const TranslationService::Chain* TranslationService::findChain(const std::string& modeName) const {
  std::lock_guard lock(chainsMutex_);
  const auto found = chains_.find(modeName);
  return found == chains_.end() ? nullptr : found->second.get();
}

std::string TranslationService::translate(std::string_view source, std::string_view target,
                                          std::string_view text) {
  const PairAvailability pair = availability_.status(source, target);
  if (pair.status != AvailabilityStatus::installed) {
    throw TranslationError("No language pack is installed to translate " +
                           describePair(source, target));
  }
  Chain& chain = chainFor(pair.modeName);
  // Held through building and translating, so two threads cannot both start a pipeline for this
  // pair.
  std::lock_guard lock(chain.mutex);
  // If building throws, the pointer stays null and the next request tries again.
  if (!chain.pipeline) {
    // modeName is one of the installed modes' own names.
    chain.pipeline = std::make_unique<ApertiumPipeline>(
        pair.modeName,
        nullFlushingStages(options_.modesDirectory / (pair.modeName + ".mode")),
        options_.requestTimeout);
  }
  return chain.pipeline->translate(text);
}

PackPreparation TranslationService::prepare(std::string_view source, std::string_view target) {
  const PairAvailability pair = availability_.status(source, target);
  switch (pair.status) {
    case AvailabilityStatus::installed:
      return {PackPreparation::Result::ready, "", ""};
    case AvailabilityStatus::supported: {
      // May block for the whole install; no chain or map lock is held meanwhile, and the
      // installer's exceptions pass to the caller.
      const InstallOutcome outcome = installer_->install(pair.package);
      if (outcome.result == InstallOutcome::Result::commandNeeded) {
        return {PackPreparation::Result::commandNeeded, pair.package, outcome.command};
      }
      return {PackPreparation::Result::ready, pair.package, ""};
    }
    case AvailabilityStatus::unsupported:
      break;
  }
  throw TranslationError("No language pack exists to translate " + describePair(source, target));
}

std::vector<pid_t> TranslationService::pipelineProcessIds(const std::string& modeName) const {
  const Chain* chain = findChain(modeName);
  if (!chain) return {};
  // Waits for a translation in progress on this pair, since translate() keeps this mutex until it
  // returns.
  std::lock_guard lock(chain->mutex);
  return chain->pipeline ? chain->pipeline->processIds() : std::vector<pid_t>{};
}

int TranslationService::pipelineStartCount(const std::string& modeName) const {
  const Chain* chain = findChain(modeName);
  if (!chain) return 0;
  std::lock_guard lock(chain->mutex);
  return chain->pipeline ? chain->pipeline->startCount() : 0;
}

}  // namespace platform::translation
