#pragma once
// Why a model could not be downloaded or loaded, as far as the app can tell
// from the failure, and what the screens say about it in the interface
// language. The engine's message keeps its own English words: it is printed
// as it is, and shown only where the app cannot name the cause.
//
// A plain value. `of` may run on any thread; `text` runs on the main thread
// (it reads the installed catalogues), at each showing, so a message on
// screen follows a switch of the interface language.

#include <QString>
#include <cstdint>
#include <exception>
#include <optional>

namespace sayline {

struct ModelFailure {
  enum class Cause {
    offline,      // the model repository could not be reached at all
    diskFull,     // a disk could not take the model
    refusedFile,  // a downloaded file did not match the repository's listing,
                  // or the engine refused the model for one of its files
    usersFile,    // a file of the user's in the model's folder has a name the new model needs
    other,
  };

  Cause cause = Cause::other;
  QString engineMessage;  // the failure's own words, as the engine wrote them
  // A full disk: what a new try needs there (a lower bound with
  // neededIsLowerBound) and what was free, when the engine could tell.
  std::optional<std::uint64_t> neededBytes;
  std::optional<std::uint64_t> freeBytes;
  bool neededIsLowerBound = false;
  // The file the engine refused the model for, as the engine names it;
  // empty for a file that did not match the listing.
  QString refusedFile;
  // The user's file in the way, where it is on this computer.
  QString usersFile;

  static ModelFailure of(const std::exception& error);

  // The sentence of the cause, naming the model store `store` and the model
  // `model`; for a cause the app cannot name, a sentence and, on a line of
  // its own, the engine's message.
  QString text(const QString& store, const QString& model) const;
};

}  // namespace sayline
