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
  const auto code = platform::translation::languageSubtag(identifier.toStdString());
  if (!code) return identifier;
  return QStringLiteral("%1 (%2)").arg(displayName(QString::fromStdString(*code)), identifier);
}

}  // namespace

StreamViewTranslationRow::StreamViewTranslationRow(StreamViewState& state,
                                                   platform::translation::TranslationService& service,
                                                   Scheduler& scheduler, UserDefaults& defaults,
                                                   const QString& sourceLanguage, QWidget* parent)
    : QWidget(parent), state_(state), service_(service), defaults_(defaults), sourceLanguage_(sourceLanguage) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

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

  firstTranslator_ = new Translation18SubView(service, scheduler, defaults, sourceLanguage,
                                              defaults.stringValue(QString::fromLatin1(kOutputLanguage), QString()), this);
  secondTranslator_ = new Translation18SubView(service, scheduler, defaults, sourceLanguage,
                                               defaults.stringValue(QString::fromLatin1(kOutputLanguage2), QString()), this);
  firstPane_ = makePane(firstTranslator_, firstLanguage_, firstText_, firstFailure_);
  secondPane_ = makePane(secondTranslator_, secondLanguage_, secondText_, secondFailure_);
  layout->addWidget(firstPane_, 1);
  layout->addWidget(secondPane_, 1);

  // The panes translate the current run only.
  connect(&state_, &StreamViewState::textsChanged, this, [this] {
    firstTranslator_->translator().setSourceText(state_.transcription());
    secondTranslator_->translator().setSourceText(state_.transcription());
  });
  connect(&firstTranslator_->translator(), &LiveTranslator::targetTextChanged, this, [this](const QString& text) {
    state_.setTargetText(1, text);
    firstText_->setText(text);
  });
  connect(&secondTranslator_->translator(), &LiveTranslator::targetTextChanged, this, [this](const QString& text) {
    state_.setTargetText(2, text);
    secondText_->setText(text);
  });
  // A chain that fails shows in its pane and in its pack's row.
  connect(&firstTranslator_->translator(), &LiveTranslator::failureChanged, this, [this](const QString& failure) {
    firstPack_->state().setChainFailure(failure);
    refresh();
  });
  connect(&secondTranslator_->translator(), &LiveTranslator::failureChanged, this, [this](const QString& failure) {
    secondPack_->state().setChainFailure(failure);
    refresh();
  });
  connect(&defaults_, &UserDefaults::valueChanged, this, [this](const QString& key) {
    if (key == QLatin1String(kOutputLanguage))
      firstTranslator_->translator().setOutputLanguage(defaults_.stringValue(key, QString()));
    if (key == QLatin1String(kOutputLanguage2))
      secondTranslator_->translator().setOutputLanguage(defaults_.stringValue(key, QString()));
    refresh();
  });
  connect(&firstPack_->state(), &PrepareTranslationState::stateChanged, this, &StreamViewTranslationRow::refresh);
  connect(&secondPack_->state(), &LanguagePackState::stateChanged, this, &StreamViewTranslationRow::refresh);
  connect(&state_, &StreamViewState::recordingChanged, this, &StreamViewTranslationRow::refresh);
  firstTranslator_->translator().setSourceText(state_.transcription());
  secondTranslator_->translator().setSourceText(state_.transcription());
  refresh();
}

QWidget* StreamViewTranslationRow::makePane(Translation18SubView* translator, QLabel*& language, QLabel*& text,
                                            QLabel*& failure) {
  auto* pane = new QWidget(this);
  auto* layout = new QVBoxLayout(pane);
  layout->addWidget(translator);
  language = new QLabel(pane);
  stylePackRowItem(language, 12);
  layout->addWidget(language);
  failure = new QLabel(pane);
  failure->setWordWrap(true);
  stylePackRowItem(failure, 14);
  layout->addWidget(failure);
  text = new QLabel(pane);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont font(QStringLiteral("Avenir"));
  font.setPixelSize(16);
  text->setFont(font);
  QPalette palette = text->palette();
  palette.setColor(QPalette::WindowText, AppColors::secondaryColor());
  text->setPalette(palette);
  layout->addWidget(text, 1);
  return pane;
}

void StreamViewTranslationRow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) refresh();
  QWidget::changeEvent(event);
}

void StreamViewTranslationRow::refresh() {
  setUp_->setVisible(!state_.isRecording());
  firstPane_->setVisible(firstPack_->state().isTranslationInstalled() && firstPack_->state().isFastTranslationEnabled());
  secondPane_->setVisible(secondPack_->state().isTranslationEnabled() && secondPack_->state().isTranslationInstalled());

  const QString first = defaults_.stringValue(QString::fromLatin1(kOutputLanguage), QString());
  const QString second = defaults_.stringValue(QString::fromLatin1(kOutputLanguage2), QString());
  firstLanguage_->setText(paneHeading(first));
  secondLanguage_->setText(paneHeading(second));
  const auto showFailure = [](QLabel* label, const QString& failure) {
    label->setText(failure.isEmpty() ? QString() : tr("❌Translation failed"));
    label->setToolTip(failure);
    label->setVisible(!failure.isEmpty());
  };
  showFailure(firstFailure_, firstTranslator_->translator().failure());
  showFailure(secondFailure_, secondTranslator_->translator().failure());

  // Instead of an empty row, say which chosen language no pack here serves.
  QStringList notes;
  const auto& availability = service_.availability();
  const auto unreachable = [&](const QString& target) {
    return !target.isEmpty() && availability.status(sourceLanguage_.toStdString(), target.toStdString()).status ==
                                    platform::translation::AvailabilityStatus::unsupported;
  };
  if (unreachable(first)) notes.append(unreachableLanguageNote(availability, sourceLanguage_, first));
  if (secondPack_->state().isTranslationEnabled() && second != first && unreachable(second))
    notes.append(unreachableLanguageNote(availability, sourceLanguage_, second));
  unreachable_->setText(notes.join(QLatin1Char('\n')));
  unreachable_->setVisible(!notes.isEmpty());
}

}  // namespace sayline
