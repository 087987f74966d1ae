/*
 * Runs a pack preparation in the background and reduces its result to a PackOutcome, and maps
 * availability answers to the two flags a row needs.
 */
#include "Sayline/Translation/PackPreparer.h"

#include "Platform/Translation/TranslationService.h"
#include "Sayline/Translation/RunInBackground.h"

namespace sayline {

void preparePack(QObject* context, platform::translation::TranslationService& service,
                 const QString& source, const QString& target,
                 std::function<void(const PackOutcome&)> done) {
  namespace tr = platform::translation;
  // The identifiers are converted and copied before the work starts, so the task does not depend
  // on the caller's strings.
  runInBackground<PackOutcome>(
      context,
      [&service, source = source.toStdString(), target = target.toStdString()] {
        // A thrown error becomes a failed outcome with its message, so done hears of it like any
        // other result.
        try {
          const tr::PackPreparation preparation = service.prepare(source, target);
          if (preparation.result == tr::PackPreparation::Result::commandNeeded) {
            return PackOutcome{PackOutcome::Result::commandNeeded,
                               QString::fromStdString(preparation.command), QString()};
          }
          return PackOutcome{PackOutcome::Result::ready, QString(), QString()};
        } catch (const std::exception& error) {
          return PackOutcome{PackOutcome::Result::failed, QString(), QString::fromUtf8(error.what())};
        }
      },
      std::move(done));
}

std::optional<PackFlags> packFlags(platform::translation::AvailabilityStatus status) {
  using platform::translation::AvailabilityStatus;
  // The flags are in the order installed, supported; an installed pack counts as supported too. A
  // value outside the three cases falls through to nullopt.
  switch (status) {
    case AvailabilityStatus::installed: return PackFlags{true, true};
    case AvailabilityStatus::supported: return PackFlags{false, true};
    case AvailabilityStatus::unsupported: return PackFlags{false, false};
  }
  return std::nullopt;
}

}  // namespace sayline
