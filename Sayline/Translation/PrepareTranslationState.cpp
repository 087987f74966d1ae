/*
 * Feeds one LanguagePackStatus from three sources: availability checks, the pack's preparation and
 * a warm-up translation. Where status_ reports a change, stateChanged() tells the view to redraw.
 * A tap or appear() leads to prepareLanguagePack(); unless that fails, the pair is checked again,
 * and a ready pack goes on to a trial translation whose failure, if any, lands in
 * setChainFailure().
 */
#include "Sayline/Translation/PrepareTranslationState.h"

#include "Platform/Translation/LanguageCodes.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/Translation/LanguageNames.h"
#include "Sayline/Translation/ReachableLanguages.h"
#include "Sayline/Translation/RunInBackground.h"
#include "Sayline/Translation/TranslationFailure.h"

namespace sayline {

namespace pt = platform::translation;

namespace {

const QString kFastTranslationKey = QString::fromLatin1(SettingKeys::isFastTranslationEnabled);

// A language code of two or three letters is taken as it is: three-letter
// codes name languages as well as two-letter ones do. Anything else is taken
// for a language's name and looked up as one.
QString languageOrName(const QString& identifier) {
  if (pt::languageSubtag(identifier.toStdString())) return identifier;
  return languageCode(identifier);
}

}  // namespace

// status_ is declared last in the class, so service_ and printer_ are already built when they are
// passed to it; keep that order.
PrepareTranslationState::PrepareTranslationState(pt::TranslationService& service,
                                                 UserDefaults& defaults, QString source,
                                                 QString target, LinePrinter printer,
                                                 QObject* parent)
    : QObject(parent),
      service_(service),
      defaults_(defaults),
      printer_(std::move(printer)),
      source_(std::move(source)),
      target_(std::move(target)),
      status_(*this, service_, printer_, LanguagePackStatus::TapAfterSuccess::kept) {}

bool PrepareTranslationState::isFastTranslationEnabled() const {
  return defaults_.boolValue(kFastTranslationKey, false);
}

// Emits without comparing with the old value, so each call redraws the view.
void PrepareTranslationState::setFastTranslationEnabled(bool enabled) {
  defaults_.setValue(kFastTranslationKey, enabled);
  emit stateChanged();
}

void PrepareTranslationState::setChainFailure(const QString& failure) {
  if (status_.setChainFailure(failure)) emit stateChanged();
}

void PrepareTranslationState::appear() {
  checkAvailability();
  // Coming on screen runs a pending preparation again, as any change of the pair does.
  prepareLanguagePack();
}

// The default stands in for an empty source only; source_ itself stays empty, and source() still
// returns it so.
QString PrepareTranslationState::sourceCode() const {
  return languageOrName(source_.isEmpty() ? QStringLiteral("en") : source_);
}

void PrepareTranslationState::checkAvailability() {
  applyAvailability(
      service_.availability().status(sourceCode().toStdString(), languageOrName(target_).toStdString()).status);
}

// Asks the service afresh instead of reading status_, so the answer does not depend on an earlier
// checkAvailability(). Without a target code there is no language to name, hence no note.
QString PrepareTranslationState::unreachableNote() const {
  const QString target = languageOrName(target_);
  const auto& availability = service_.availability();
  if (target.isEmpty() ||
      availability.status(sourceCode().toStdString(), target.toStdString()).status != pt::AvailabilityStatus::unsupported)
    return {};
  return unreachableLanguageNote(availability, sourceCode(), target);
}

void PrepareTranslationState::applyAvailability(pt::AvailabilityStatus status) {
  if (status_.apply(status)) emit stateChanged();
}

void PrepareTranslationState::downloadTapped() {
  status_.tap();
  prepareLanguagePack();
}

// The pair is checked again before preparationFinished(), so listeners read the new flags. A
// failure skips that check and leaves the flags alone; only a ready outcome starts the warm-up.
void PrepareTranslationState::prepareLanguagePack() {
  status_.prepare(source_, target_, [this](const PackOutcome& outcome) {
    if (outcome.result == PackOutcome::Result::failed) {
      emit preparationFinished();
      return;
    }
    checkAvailability();
    emit preparationFinished();
    if (outcome.result == PackOutcome::Result::ready) warmUpTranslation();
  });
}

// The work may outlive this object, so it captures copies of the two languages and a reference to
// the service, never `this`.
void PrepareTranslationState::warmUpTranslation() {
  runInBackground<TranslationFailure>(
      this,
      [&service = service_, source = source_.toStdString(), target = target_.toStdString()] {
        try {
          // The translated text is dropped; what counts is whether the call throws.
          service.translate(source, target, "Hello");
          return TranslationFailure{};
        } catch (const std::exception& error) {
          return TranslationFailure::of(error);
        }
      },
      [this](const TranslationFailure& failure) {
        if (!failure.message.isEmpty()) printer_(failure.message.toStdString());
        // Runs after a success too: the text is then empty, which clears an earlier failure.
        setChainFailure(failure.text());
        emit warmUpFinished();
      });
}

}  // namespace sayline
