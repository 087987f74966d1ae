#pragma once
// What a language-pack row knows of its pair's pack (supported, installed,
// the install command, a failing translation chain) and the pack's
// preparation after "💾Download": the part the row of the first translation
// language and the rows of languages 2 to 4 share, as a member of their
// states.
//
// A download asked for stays asked for until a preparation succeeds, and
// only there do the rows differ, by `TapAfterSuccess`: the first language's
// row keeps the tap for the life of the view (every later preparation run
// prepares again), the rows of languages 2 to 4 clear it.
//
// Thread: main thread only; a preparation runs on the thread pool through
// the service, which must outlive the work, and ends on the owner's thread
// while the owner lives.
// Failure: a failed preparation prints its message and keeps the tap; an
// availability this system does not know prints "Not supported" and changes
// nothing.

#include <QObject>
#include <QString>
#include <functional>

#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Translation/PackOutcome.h"

namespace platform::translation {
class TranslationService;
enum class AvailabilityStatus;
}  // namespace platform::translation

namespace sayline {

class LanguagePackStatus {
 public:
  enum class TapAfterSuccess { kept, cleared };

  // `owner`: the state holding this member; the preparation answers on its thread.
  LanguagePackStatus(QObject& owner, platform::translation::TranslationService& service, LinePrinter printer,
                     TapAfterSuccess rule);

  bool isSupported() const { return supported_; }
  bool isInstalled() const { return installed_; }
  bool buttonTapped() const { return buttonTapped_; }
  // The exact install command when the user has to run it; else empty.
  const QString& installCommand() const { return installCommand_; }
  // Why the pair's translation chain failed; empty while it works.
  const QString& chainFailure() const { return chainFailure_; }

  // Takes a checked availability; false when this system does not know it.
  bool apply(platform::translation::AvailabilityStatus status);
  // False when it is the failure already kept.
  bool setChainFailure(const QString& failure);
  // "💾Download": the pack is asked for.
  void tap() { buttonTapped_ = true; }
  // When the pack is asked for, prepares it from `source` to `target` and
  // calls `finished` with the outcome, after a failure's message is printed
  // or a success's command is kept (and the tap cleared by the rule).
  void prepare(const QString& source, const QString& target, std::function<void(const PackOutcome&)> finished);

 private:
  QObject& owner_;
  platform::translation::TranslationService& service_;
  LinePrinter printer_;
  TapAfterSuccess rule_;
  bool supported_ = false;
  bool installed_ = false;
  bool buttonTapped_ = false;
  QString installCommand_;
  QString chainFailure_;
};

}  // namespace sayline
