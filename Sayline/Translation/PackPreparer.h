#pragma once
// Prepares a pair's language pack off the main thread and answers on it.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "Sayline/Translation/PackOutcome.h"

#include "Platform/Translation/LanguageAvailability.h"

namespace platform::translation {
class TranslationService;
}

namespace sayline {

// Calls `done` on `context`'s thread with the outcome of preparing the pack
// from `source` to `target` (language identifiers). The service must outlive
// the work.
void preparePack(QObject* context, platform::translation::TranslationService& service,
                 const QString& source, const QString& target,
                 std::function<void(const PackOutcome&)> done);

// What a pack row shows for an availability answer; nothing for an answer
// the rows do not know.
struct PackFlags {
  bool installed = false;
  bool supported = false;
};
std::optional<PackFlags> packFlags(platform::translation::AvailabilityStatus status);

}  // namespace sayline
