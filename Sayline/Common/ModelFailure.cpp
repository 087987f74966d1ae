#include "Sayline/Common/ModelFailure.h"

#include <QCoreApplication>

#include "Platform/Hub/HubError.h"
#include "Platform/System/DiskSpace.h"

namespace sayline {

namespace {

// "%1": the model store's folder; "%2": the model.
constexpr const char* offlineText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "This computer is offline, so the model cannot be downloaded. To use a model without internet, convert its "
    "checkpoint with the convert-model tool into the folder \"%2\" in %1, then choose it again.");
constexpr const char* diskFullText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "The disk that holds %1 is full, so the model \"%2\" cannot be downloaded there. Free some space on it, then "
    "choose the model again.");
// "%1": the model.
constexpr const char* refusedFileText = QT_TRANSLATE_NOOP(
    "ModelStore",
    "A file of the model \"%1\" that the model repository sent did not match its listing, so it was refused. Try "
    "again later, or choose another accuracy.");
constexpr const char* otherText =
    QT_TRANSLATE_NOOP("ModelStore", "The model \"%1\" could not be downloaded or loaded. The engine reports:");

QString translated(const char* source) { return QCoreApplication::translate("ModelStore", source); }

}  // namespace

ModelFailure ModelFailure::of(const std::exception& error) {
  ModelFailure failure;
  failure.engineMessage = QString::fromUtf8(error.what());
  if (platform::hub::isUnreachable(error))
    failure.cause = Cause::offline;
  else if (platform::system::describesFullDisk(error.what()))
    failure.cause = Cause::diskFull;
  else if (platform::hub::isRefusedFile(error))
    failure.cause = Cause::refusedFile;
  return failure;
}

QString ModelFailure::text(const QString& store, const QString& model) const {
  switch (cause) {
    case Cause::offline: return translated(offlineText).arg(store, model);
    case Cause::diskFull: return translated(diskFullText).arg(store, model);
    case Cause::refusedFile: return translated(refusedFileText).arg(model);
    case Cause::other: break;
  }
  return translated(otherText).arg(model) + QLatin1Char('\n') + engineMessage;
}

}  // namespace sayline
