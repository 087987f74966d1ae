/*
 * Sorts an engine exception into a cause and later words that cause for the user. ModelFailure::of
 * keeps only plain facts (the cause, byte counts, file names and the engine's message), so the
 * exception need not outlive the call. ModelFailure::text picks a sentence by cause, looks up its
 * translation at that moment and fills in the facts. The sentences are stored untranslated, which
 * is why a later showing can come out in another language.
 */
#include "Sayline/Common/ModelFailure.h"

#include <QCoreApplication>
#include <QLocale>

#include "Kestrun/Models/ModelDownload.h"
#include "Platform/Hub/HubError.h"
#include "Platform/System/DiskSpace.h"

namespace sayline {

namespace {

// "%1": the model store's folder; "%2": the model.
constexpr const char* offlineText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its "
    "checkpoint with the convert-model tool into the folder \"%2\" in %1, then choose it again.");
// Used when the need or the free space is unknown, so it names no figures.
constexpr const char* diskFullText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "The disk that holds %1 is full, so the model \"%2\" cannot be downloaded there. Free some space on it, then "
    "choose the model again.");
// "%3": what a new try needs there; "%4": what is free.
constexpr const char* diskFullFiguresText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "The disk that holds %1 is full, so the model \"%2\" cannot be installed there: it needs %3 there, and %4 are "
    "free. Free the difference on it, then choose the model again.");
// Takes the same four arguments in the same order as the text above, so text() can choose between
// the two and fill either alike.
constexpr const char* diskFullAtLeastText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "The disk that holds %1 is full, so the model \"%2\" cannot be installed there: it needs at least %3 there, and "
    "%4 are free. Free the difference on it, then choose the model again.");
// "%1": the model.
constexpr const char* refusedFileText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "A file of the model \"%1\" that the model repository sent did not match its listing, so it was refused. Try "
    "again later, or choose another accuracy.");
// "%2": the file.
constexpr const char* refusedModelFileText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "The file %2 of the model \"%1\" does not fit the model or cannot be read, so the model was refused. Try again "
    "later, or choose another accuracy.");
// "%2": the user's file, with its folder.
constexpr const char* usersFileText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "The model \"%1\" cannot be installed: its folder holds %2, which is not part of the model, but the new model "
    "needs that name. Move it out of the folder, then choose the model again.");
// Ends in a colon because text() puts the engine's message on the next line.
constexpr const char* otherText =
    QT_TRANSLATE_NOOP("ModelStore", "The model \"%1\" could not be downloaded or loaded. The engine reports:");

// The context must stay the one in the QT_TRANSLATE_NOOP marks above; with another, the lookup
// finds nothing and the English source is shown.
QString translated(const char* source) { return QCoreApplication::translate("ModelStore", source); }

// A figure in the interface language's digits, in decimal units, rounded
// as `rounding` says with `decimals` decimals.
QString byteCount(std::uint64_t bytes, int decimals, platform::system::Rounding rounding) {
  // Whole bytes need no decimals or rounding: 999 reads "999 B" whatever `decimals` says.
  if (bytes < 1000) return QLocale().toString(static_cast<qulonglong>(bytes)) + QStringLiteral(" B");
  const auto figure = platform::system::byteFigure(bytes, decimals, rounding);
  return QLocale().toString(figure.value, 'f', decimals) + QLatin1Char(' ') + QLatin1String(figure.unit);
}

}  // namespace

// The tests run in order and the first match decides. When none matches, the cause stays `other`
// and only the engine's message is filled in.
ModelFailure ModelFailure::of(const std::exception& error) {
  ModelFailure failure;
  failure.engineMessage = QString::fromUtf8(error.what());
  if (platform::hub::isUnreachable(error)) {
    failure.cause = Cause::offline;
  } else if (const auto full = platform::system::diskFullIn(error)) {
    failure.cause = Cause::diskFull;
    // Either figure may be unknown; text() then uses the sentence without figures.
    failure.neededBytes = full->neededBytes();
    failure.freeBytes = full->freeBytes();
    failure.neededIsLowerBound = full->neededIsLowerBound();
  } else if (platform::hub::isRefusedFile(error)) {
    // refusedFile stays empty here, which is how text() tells a listing mismatch from a model file
    // the engine refused.
    failure.cause = Cause::refusedFile;
  } else if (const std::string file = kestrun::usersFileInTheWay(error); !file.empty()) {
    failure.cause = Cause::usersFile;
    failure.usersFile = QString::fromStdString(file);
  } else if (const std::string file = kestrun::refusedModelFile(error); !file.empty()) {
    failure.cause = Cause::refusedFile;
    failure.refusedFile = QString::fromStdString(file);
  }
  return failure;
}

QString ModelFailure::text(const QString& store, const QString& model) const {
  switch (cause) {
    // One arg() call with both values fills the markers in a single pass, so a "%2" inside a
    // folder's name is left as it is. Chained calls would replace it.
    case Cause::offline: return translated(offlineText).arg(store, model);
    case Cause::diskFull: {
      if (!neededBytes || !freeBytes) return translated(diskFullText).arg(store, model);
      // As many decimals as it takes for the need to read above the room.
      int decimals = 1;
      // The need is rounded up and the room down, so rounding cannot hide a shortfall: in units of
      // a billion bytes, 2.04 needed and 2.01 free read 2.1 and 2.0. The limit of six ends the
      // loop where decimals change nothing, as with 500 bytes on both sides.
      while (decimals < 6 && byteCount(*neededBytes, decimals, platform::system::Rounding::up) ==
                                 byteCount(*freeBytes, decimals, platform::system::Rounding::down)) {
        ++decimals;
      }
      return translated(neededIsLowerBound ? diskFullAtLeastText : diskFullFiguresText)
          .arg(store, model, byteCount(*neededBytes, decimals, platform::system::Rounding::up),
               byteCount(*freeBytes, decimals, platform::system::Rounding::down));
    }
    case Cause::refusedFile:
      // In this sentence and the two below, "%1" is the model, not the store's folder as in the
      // ones above.
      if (refusedFile.isEmpty()) return translated(refusedFileText).arg(model);
      return translated(refusedModelFileText).arg(model, refusedFile);
    case Cause::usersFile: return translated(usersFileText).arg(model, usersFile);
    case Cause::other: break;
  }
  // The engine's message is appended after arg(), so a percent sign in it is never taken for a
  // marker.
  return translated(otherText).arg(model) + QLatin1Char('\n') + engineMessage;
}

}  // namespace sayline
