#pragma once
// Prepares a pair's language pack off the main thread and answers on it.

#include <QObject>
#include <QString>
#include <functional>

#include "Sayline/Translation/PackOutcome.h"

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

}  // namespace sayline
