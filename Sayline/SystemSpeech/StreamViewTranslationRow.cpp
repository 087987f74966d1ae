#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Settings/SettingKeys.h"

namespace sayline {
namespace {

constexpr const char* kOutputLanguage = SettingKeys::outputLanguage;
constexpr const char* kOutputLanguage2 = SettingKeys::outputLanguage2;

}  // namespace

StreamViewTranslationRow::StreamViewTranslationRow(StreamViewState& state,
                                                   platform::translation::TranslationService& service,
                                                   Scheduler& scheduler, UserDefaults& defaults,
                                                   const QString& sourceLanguage, QWidget* parent)
    : QWidget(parent), state_(state), defaults_(defaults) {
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
  layout->addWidget(setUp_);

  firstTranslator_ = new Translation18SubView(service, scheduler, defaults, sourceLanguage,
                                              defaults.stringValue(QString::fromLatin1(kOutputLanguage), QString()), this);
  secondTranslator_ = new Translation18SubView(service, scheduler, defaults, sourceLanguage,
                                               defaults.stringValue(QString::fromLatin1(kOutputLanguage2), QString()), this);
  firstPane_ = makePane(firstTranslator_, firstText_);
  secondPane_ = makePane(secondTranslator_, secondText_);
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

QWidget* StreamViewTranslationRow::makePane(Translation18SubView* translator, QLabel*& text) {
  auto* pane = new QWidget(this);
  auto* layout = new QVBoxLayout(pane);
  layout->addWidget(translator);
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

void StreamViewTranslationRow::refresh() {
  setUp_->setVisible(!state_.isRecording());
  firstPane_->setVisible(firstPack_->state().isTranslationInstalled() && firstPack_->state().isFastTranslationEnabled());
  secondPane_->setVisible(secondPack_->state().isTranslationEnabled() && secondPack_->state().isTranslationInstalled());
}

}  // namespace sayline
