#pragma once
// State of the language-pack rows of translation languages 2 to 4
// (`SecondLanguagePrepareTranslationView`, `ThirdLanguagePrepareTranslationView`,
// `FourthLanguagePrepareTranslationView`): the switch "IsTranslationNEnabled",
// the picked language (its own setting, default "fr") pushed into the
// screen's "OutputLanguageN", the pack's status for the pair from the
// stream's input language, and the pack's download.
//
// Thread: main thread only; downloads run on the thread pool through the
// service, which must outlive this object.
// Failure: a failed preparation prints its message and keeps buttonTapped.

#include <QList>
#include <QObject>
#include <QString>

#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Translation/LanguageOption.h"
#include "Sayline/Translation/LanguagePackStatus.h"

namespace platform::translation {
class TranslationService;
enum class AvailabilityStatus;
}

namespace sayline {

class UserDefaults;

class LanguagePackState : public QObject {
  Q_OBJECT
 public:
  // `number`: 2, 3 or 4. `source`: the stream's input language.
  LanguagePackState(int number, platform::translation::TranslationService& service,
                    UserDefaults& defaults, QString source,
                    LinePrinter printer = standardOutputPrinter(), QObject* parent = nullptr);

  int number() const { return number_; }
  QString title() const;        // "Second Translation", ...
  QString pickerLabel() const;  // "Language 2:", ...
  QString selectedLanguageKey() const;  // "SecondLanguageCode", ...

  // The view came on screen: rebuilds the options, pushes the stored code
  // into the output language and the target, checks the pair.
  void appear();
  // The picker's selection changed to `code`: stores it and pushes it on.
  void selectLanguage(const QString& code);
  void checkAvailability();
  void applyAvailability(platform::translation::AvailabilityStatus status);
  void downloadTapped();

  bool isTranslationEnabled() const;
  void setTranslationEnabled(bool enabled);
  bool isTranslationInstalled() const { return status_.isInstalled(); }
  // "💾Download" is offered only for a pair that has a pack to download.
  bool isDownloadOffered() const;
  QString selectedLanguageCode() const;
  QString outputLanguage() const;
  QList<LanguageOption> languageOptions() const { return options_; }
  QString source() const { return source_; }
  QString target() const { return target_; }
  bool buttonTapped() const { return status_.buttonTapped(); }
  QString installCommand() const { return status_.installCommand(); }
  // Why the pair's translation chain failed; empty while it works.
  QString chainFailure() const { return status_.chainFailure(); }
  void setChainFailure(const QString& failure);

 signals:
  void stateChanged();
  void preparationFinished();

 private:
  void selectedLanguageChanged(const QString& code);
  void prepareLanguagePack();

  int number_;
  platform::translation::TranslationService& service_;
  UserDefaults& defaults_;
  LinePrinter printer_;
  QString source_;
  QString target_;
  QList<LanguageOption> options_;
  LanguagePackStatus status_;
};

}  // namespace sayline
