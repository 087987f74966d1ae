/*
 * Holds the pack flags, the pending tap and the last install command for an owning state object. A
 * tap only records the request; prepare() acts on it and settles the fields before it calls back.
 */
#include "Sayline/Translation/LanguagePackStatus.h"

#include "Platform/Translation/TranslationService.h"
#include "Sayline/Translation/PackPreparer.h"

namespace sayline {

LanguagePackStatus::LanguagePackStatus(QObject& owner, platform::translation::TranslationService& service,
                                       LinePrinter printer, TapAfterSuccess rule)
    : owner_(owner), service_(service), printer_(std::move(printer)), rule_(rule) {}

bool LanguagePackStatus::apply(platform::translation::AvailabilityStatus status) {
  const auto flags = packFlags(status);
  // Both flags keep their last known values here.
  if (!flags) {
    printer_("Not supported");
    return false;
  }
  installed_ = flags->installed;
  supported_ = flags->supported;
  return true;
}

bool LanguagePackStatus::setChainFailure(const QString& failure) {
  if (failure == chainFailure_) return false;
  chainFailure_ = failure;
  return true;
}

void LanguagePackStatus::prepare(const QString& source, const QString& target,
                                 std::function<void(const PackOutcome&)> finished) {
  if (!buttonTapped_) return;
  // The callback uses this object's fields, which is why the owner that holds it is passed as the
  // context.
  preparePack(&owner_, service_, source, target, [this, finished = std::move(finished)](const PackOutcome& outcome) {
    if (outcome.result == PackOutcome::Result::failed) {
      printer_(outcome.message.toStdString());
    } else {
      // A ready pack has an empty command, which wipes one left from an earlier run.
      installCommand_ = outcome.command;
      if (rule_ == TapAfterSuccess::cleared) buttonTapped_ = false;
    }
    finished(outcome);
  });
}

}  // namespace sayline
