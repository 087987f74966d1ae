/*
 * Keeps one translation row's choices in the defaults and its pack status in step with them.
 * Coming on screen and picking a language take the same path: the code goes into the
 * output-language setting and target_, the pair is checked, and a preparation runs if a tap is
 * pending. The flags, tap and install command live in status_, and this class turns their changes
 * into stateChanged, from which a view redraws.
 */
#include "Sayline/Translation/LanguagePackState.h"

#include <QSet>
#include <algorithm>

#include "Platform/Translation/TranslationService.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/Translation/LanguageNames.h"

namespace sayline {

namespace pt = platform::translation;

namespace {

// Indexed by number_ - 2, so the order must follow the row numbers 2 to 4.
const char* const kOrdinals[] = {"Second", "Third", "Fourth"};

QString translationEnabledKey(int number) {
  return QString::fromLatin1(SettingKeys::numberedTranslationEnabled(number));
}
QString outputLanguageKey(int number) { return QString::fromLatin1(SettingKeys::numberedOutputLanguage(number)); }

}  // namespace

// The clamp keeps number_ within the three entries of kOrdinals: a 5 becomes 4 and reads index 2.
// status_ is declared last in the class, so the service_ and printer_ it receives are already set.
LanguagePackState::LanguagePackState(int number, pt::TranslationService& service,
                                     UserDefaults& defaults, QString source, LinePrinter printer,
                                     QObject* parent)
    : QObject(parent),
      number_(std::clamp(number, 2, 4)),
      service_(service),
      defaults_(defaults),
      printer_(std::move(printer)),
      source_(std::move(source)),
      status_(*this, service_, printer_, LanguagePackStatus::TapAfterSuccess::cleared) {}

QString LanguagePackState::title() const {
  switch (number_) {
    case 2: return tr("Second Translation");
    case 3: return tr("Third Translation");
    default: return tr("Fourth Translation");
  }
}

QString LanguagePackState::pickerLabel() const {
  switch (number_) {
    case 2: return tr("Language 2:");
    case 3: return tr("Language 3:");
    default: return tr("Language 4:");
  }
}

// Row 3 reads kOrdinals[1] and gives "ThirdLanguageCode". Changing these strings would lose the
// stored picks.
QString LanguagePackState::selectedLanguageKey() const {
  return QString::fromLatin1(kOrdinals[number_ - 2]) + QStringLiteral("LanguageCode");
}

bool LanguagePackState::isTranslationEnabled() const {
  return defaults_.boolValue(translationEnabledKey(number_), false);
}

void LanguagePackState::setTranslationEnabled(bool enabled) {
  defaults_.setValue(translationEnabledKey(number_), enabled);
  emit stateChanged();
}

QString LanguagePackState::selectedLanguageCode() const {
  return defaults_.stringValue(selectedLanguageKey(), QStringLiteral("fr"));
}

QString LanguagePackState::outputLanguage() const {
  return defaults_.stringValue(outputLanguageKey(number_), QString());
}

// Nothing is offered before the first successful check, because both flags start out false.
bool LanguagePackState::isDownloadOffered() const {
  return !status_.isInstalled() && status_.isSupported() && !outputLanguage().isEmpty();
}

void LanguagePackState::appear() {
  // Option codes are plain language codes, so a stored "fr" (the default)
  // selects the row of French.
  QSet<LanguageOption> unique;
  // The set drops rows equal in both name and code; two codes that share a display name stay two
  // rows.
  for (const std::string& code : service_.availability().supportedLanguages()) {
    const QString c = QString::fromStdString(code);
    unique.insert(LanguageOption{displayName(c), c});
  }
  options_ = QList<LanguageOption>(unique.begin(), unique.end());
  // A QSet has no defined order, so the rows are sorted. Normalizing makes composed and decomposed
  // accents compare alike.
  std::sort(options_.begin(), options_.end(), [](const LanguageOption& a, const LanguageOption& b) {
    return a.name.normalized(QString::NormalizationForm_C) <
           b.name.normalized(QString::NormalizationForm_C);
  });
  // The options and target must be in place before the check, whose stateChanged makes listeners
  // read them.
  const QString code = selectedLanguageCode();
  defaults_.setValue(outputLanguageKey(number_), code);
  target_ = code;
  checkAvailability();
  // Coming on screen runs a pending preparation again, as a pick does.
  prepareLanguagePack();
}

void LanguagePackState::selectLanguage(const QString& code) {
  // With nothing stored the current code is "fr", so picking "fr" then writes nothing.
  if (code == selectedLanguageCode()) return;
  defaults_.setValue(selectedLanguageKey(), code);
  selectedLanguageChanged(code);
}

void LanguagePackState::selectedLanguageChanged(const QString& code) {
  defaults_.setValue(outputLanguageKey(number_), code);
  target_ = code;
  checkAvailability();
  // A changed pair runs a pending preparation again.
  prepareLanguagePack();
}

void LanguagePackState::checkAvailability() {
  const pt::PairAvailability availability =
      service_.availability().status(source_.toStdString(), target_.toStdString());
  printer_(target_.toStdString());
  applyAvailability(availability.status);
}

void LanguagePackState::applyAvailability(pt::AvailabilityStatus status) {
  // An unknown status leaves the flags as they were, so there is nothing to announce.
  if (status_.apply(status)) emit stateChanged();
}

void LanguagePackState::downloadTapped() {
  // The tap has to come first, since prepare() returns at once without one.
  status_.tap();
  prepareLanguagePack();
}

void LanguagePackState::prepareLanguagePack() {
  status_.prepare(source_, target_, [this](const PackOutcome& outcome) {
    // A success may have changed what is installed, so the current pair is checked again; a
    // failure leaves the flags alone. stateChanged follows in either case because the tap or
    // command may differ even when the check announces nothing.
    if (outcome.result != PackOutcome::Result::failed) checkAvailability();
    emit stateChanged();
    emit preparationFinished();
  });
}

void LanguagePackState::setChainFailure(const QString& failure) {
  if (status_.setChainFailure(failure)) emit stateChanged();
}

}  // namespace sayline
