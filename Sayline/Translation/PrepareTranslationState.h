#pragma once
// State of `PrepareTranslationView`, the language-pack row of the first
// translation language: whether the pair from the speaker's language to the
// first output language can be translated here, whether its pack is
// installed, the switch "IsFastTranslationEnabled", and the pack's download.
//
// Thread: main thread only; the download and the warm-up translation run on
// the thread pool through the service, which must outlive this object.
// Failure: failed preparations and warm-ups print their message; the flags
// keep their values; a chain that fails (the warm-up here, or the live
// translation through setChainFailure) shows as failed. Where no installer service runs, the download gives
// the install command (installCommand()) instead.

#include <QObject>
#include <QString>

#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Translation/LanguagePackStatus.h"

namespace platform::translation {
class TranslationService;
enum class AvailabilityStatus;
}

namespace sayline {

class UserDefaults;

class PrepareTranslationState : public QObject {
  Q_OBJECT
 public:
  PrepareTranslationState(platform::translation::TranslationService& service, UserDefaults& defaults,
                          QString source, QString target, LinePrinter printer = standardOutputPrinter(),
                          QObject* parent = nullptr);

  // The view came on screen: checks the pair, and prepares the pack again
  // when a download was asked for before.
  void appear();
  void checkAvailability();
  void applyAvailability(platform::translation::AvailabilityStatus status);
  // "💾Download": prepares the pack (again on every later tap).
  void downloadTapped();

  bool isTranslationSupported() const { return status_.isSupported(); }
  bool isTranslationInstalled() const { return status_.isInstalled(); }
  bool isFastTranslationEnabled() const;
  void setFastTranslationEnabled(bool enabled);
  bool buttonTapped() const { return status_.buttonTapped(); }
  // The exact install command when the user has to run it; else empty.
  QString installCommand() const { return status_.installCommand(); }
  // Why the installed pair's translation chain failed; empty while it works.
  QString chainFailure() const { return status_.chainFailure(); }
  void setChainFailure(const QString& failure);
  // Why the row offers nothing: that the pair cannot be translated here and
  // which languages can; empty while it can (or before it is known).
  QString unreachableNote() const;
  QString source() const { return source_; }
  QString target() const { return target_; }

 signals:
  void stateChanged();
  // A preparation (and its re-check) is over, whatever its outcome.
  void preparationFinished();
  // The warm-up translation after a preparation is over.
  void warmUpFinished();

 private:
  void prepareLanguagePack();
  void warmUpTranslation();
  // The speaker's language as a code ("en" when none is set).
  QString sourceCode() const;

  platform::translation::TranslationService& service_;
  UserDefaults& defaults_;
  LinePrinter printer_;
  QString source_;
  QString target_;
  LanguagePackStatus status_;
};

}  // namespace sayline
