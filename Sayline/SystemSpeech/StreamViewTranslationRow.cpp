/*
 * Links the live transcript to two translators and shows their output beside the language-pack
 * set-up. The text of the current run goes from the state into both translators; what they produce
 * goes back to the state as target texts 1 and 2 and into the pane's own label. Changes of
 * settings, packs, failures, interface language or recording all end in refresh(), which works out
 * visibility and wording afresh from the current values instead of tracking what changed. The
 * constructor builds both panes before it connects anything, because the handlers index into
 * panes_.
 */
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Platform/Translation/LanguageCodes.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Translation/LanguageNames.h"
#include "Sayline/Translation/PackRowStyle.h"
#include "Sayline/Translation/ReachableLanguages.h"

namespace sayline {
namespace {

constexpr const char* kOutputLanguage = SettingKeys::outputLanguage;
constexpr const char* kOutputLanguage2 = SettingKeys::outputLanguage2;

// The language a pane translates into, by name and code.
QString paneHeading(const QString& identifier) {
  // The name comes from the language subtag alone while the brackets keep the whole identifier, so
  // two regional variants of one language stay distinguishable. An identifier without a subtag is
  // shown as it stands.
  const auto code = platform::translation::languageSubtag(identifier.toStdString());
  if (!code) return identifier;
  return QStringLiteral("%1 (%2)").arg(displayName(QString::fromStdString(*code)), identifier);
}

}  // namespace

StreamViewTranslationRow::StreamViewTranslationRow(StreamViewState& state,
                                                   platform::translation::TranslationService& service,
                                                   Scheduler& scheduler, UserDefaults& defaults, QWidget* parent)
    : QWidget(parent), state_(state), service_(service), defaults_(defaults) {
  const QString sourceLanguage = StreamViewState::speakerLanguage();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  // One parent for both pack rows and the note below them, so refresh() hides the whole set-up
  // with a single call once a stream is on.
  setUp_ = new QWidget(this);
  auto* column = new QVBoxLayout(setUp_);
  firstPack_ = new PrepareTranslationView(
      new PrepareTranslationState(service, defaults, sourceLanguage,
                                  defaults.stringValue(QString::fromLatin1(kOutputLanguage), QString())),
      setUp_);
  secondPack_ = new SecondLanguagePrepareTranslationView(service, defaults, sourceLanguage, 16, setUp_);
  column->addWidget(firstPack_);
  column->addWidget(secondPack_);
  unreachable_ = new QLabel(setUp_);
  unreachable_->setWordWrap(true);
  stylePackRowItem(unreachable_, 14);
  column->addWidget(unreachable_);
  layout->addWidget(setUp_);

  makePane(0, new Translation18SubView(service, scheduler, defaults, sourceLanguage,
                                       defaults.stringValue(QString::fromLatin1(kOutputLanguage), QString()), this));
  makePane(1, new Translation18SubView(service, scheduler, defaults, sourceLanguage,
                                       defaults.stringValue(QString::fromLatin1(kOutputLanguage2), QString()), this));
  // Equal stretch makes the two panes share the width left by the set-up column; a hidden pane
  // takes none, so a lone pane gets it all.
  for (const Pane& pane : panes_) layout->addWidget(pane.widget, 1);

  // The panes translate the current run only.
  connect(&state_, &StreamViewState::textsChanged, this, [this] {
    for (const Pane& pane : panes_) pane.translator->translator().setSourceText(state_.transcription());
  });
  connect(&defaults_, &UserDefaults::valueChanged, this, [this](const QString& key) {
    // The translator gets its new language before refresh() reads its failure and rewrites the
    // heading. Any other key skips both branches and still refreshes.
    if (key == QLatin1String(kOutputLanguage))
      panes_[0].translator->translator().setOutputLanguage(defaults_.stringValue(key, QString()));
    if (key == QLatin1String(kOutputLanguage2))
      panes_[1].translator->translator().setOutputLanguage(defaults_.stringValue(key, QString()));
    refresh();
  });
  connect(&firstPack_->state(), &PrepareTranslationState::stateChanged, this, &StreamViewTranslationRow::refresh);
  connect(&secondPack_->state(), &LanguagePackState::stateChanged, this, &StreamViewTranslationRow::refresh);
  connect(&state_, &StreamViewState::recordingChanged, this, &StreamViewTranslationRow::refresh);
  // The signals report later changes only, so a transcript that already exists when the row is
  // built has to be handed over once here.
  for (const Pane& pane : panes_) pane.translator->translator().setSourceText(state_.transcription());
  refresh();
}

void StreamViewTranslationRow::makePane(int index, Translation18SubView* translator) {
  Pane& pane = panes_[static_cast<std::size_t>(index)];
  pane.translator = translator;
  pane.widget = new QWidget(this);
  auto* layout = new QVBoxLayout(pane.widget);
  // Adding the translator to this layout moves it from the row, its parent at construction, into
  // the pane, so it is shown and hidden with the pane.
  layout->addWidget(translator);
  pane.language = new QLabel(pane.widget);
  stylePackRowItem(pane.language, 12);
  layout->addWidget(pane.language);
  pane.failure = new QLabel(pane.widget);
  pane.failure->setWordWrap(true);
  stylePackRowItem(pane.failure, 14);
  layout->addWidget(pane.failure);
  pane.text = new QLabel(pane.widget);
  pane.text->setWordWrap(true);
  pane.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont font(QStringLiteral("Avenir"));
  font.setPixelSize(16);
  pane.text->setFont(font);
  QPalette palette = pane.text->palette();
  palette.setColor(QPalette::WindowText, AppColors::secondaryColor());
  pane.text->setPalette(palette);
  layout->addWidget(pane.text, 1);

  connect(&translator->translator(), &LiveTranslator::targetTextChanged, this, [this, index](const QString& text) {
    // Panes count from 0 and target texts from 1: pane 0 writes target text 1, pane 1 writes
    // target text 2.
    state_.setTargetText(index + 1, text);
    panes_[static_cast<std::size_t>(index)].text->setText(text);
  });
  // A chain that fails shows in its pane and in its pack's row.
  connect(&translator->translator(), &LiveTranslator::failureChanged, this, [this, index](const QString& failure) {
    if (index == 0)
      firstPack_->state().setChainFailure(failure);
    else
      secondPack_->state().setChainFailure(failure);
    // The pane's failure label is written only in refresh(), so passing the failure to the pack
    // row would not update it.
    refresh();
  });
}

void StreamViewTranslationRow::changeEvent(QEvent* event) {
  // The labels hold finished strings, which Qt does not translate again by itself; they have to be
  // composed anew when the interface language changes.
  if (event->type() == QEvent::LanguageChange) refresh();
  QWidget::changeEvent(event);
}

void StreamViewTranslationRow::refresh() {
  // Uses isStreamOn rather than isRecording, so the set-up disappears as soon as a start begins,
  // before capture runs, and returns after a stop or failure.
  setUp_->setVisible(!state_.isStreamOn());
  // A pane needs both an installed pack and its switch on. Whether a stream is on plays no part,
  // so a served pane is visible while idle too.
  const bool firstServed = firstPack_->state().isTranslationInstalled() && firstPack_->state().isFastTranslationEnabled();
  const bool secondServed =
      secondPack_->state().isTranslationEnabled() && secondPack_->state().isTranslationInstalled();
  panes_[0].widget->setVisible(firstServed);
  panes_[1].widget->setVisible(secondServed);
  state_.setTranslationServed(1, firstServed);
  state_.setTranslationServed(2, secondServed);

  const QString first = defaults_.stringValue(QString::fromLatin1(kOutputLanguage), QString());
  const QString second = defaults_.stringValue(QString::fromLatin1(kOutputLanguage2), QString());
  panes_[0].language->setText(paneHeading(first));
  panes_[1].language->setText(paneHeading(second));
  // The label carries a fixed short message and the tooltip the translator's own text; an empty
  // failure clears and hides both.
  const auto showFailure = [](QLabel* label, const QString& failure) {
    label->setText(failure.isEmpty() ? QString() : tr("❌Translation failed"));
    label->setToolTip(failure);
    label->setVisible(!failure.isEmpty());
  };
  for (const Pane& pane : panes_) showFailure(pane.failure, pane.translator->translator().failure());

  // Instead of an empty row, say that the second language has no pack here;
  // the first language's row says so for its own, and once is enough.
  const QString source = StreamViewState::speakerLanguage();
  const auto& availability = service_.availability();
  // The note needs the second language switched on, chosen, different from the first, and reported
  // as unsupported from the speaker's language. With "de" chosen for both, for example, it stays
  // hidden; any other availability status hides it too.
  const bool unreachable = secondPack_->state().isTranslationEnabled() && !second.isEmpty() && second != first &&
                           availability.status(source.toStdString(), second.toStdString()).status ==
                               platform::translation::AvailabilityStatus::unsupported;
  // The list of reachable languages is put together only when the note will show; otherwise the
  // old text is cleared.
  unreachable_->setText(unreachable ? unreachableLanguageNote(availability, source, second) : QString());
  unreachable_->setVisible(unreachable);
}

}  // namespace sayline
