#pragma once
// The record both engine stream screens send to the cloud stream service:
// which languages and translations go where, by the interface language, the
// model and the translation switches. Filling it may bring "OutputLanguage"
// in line with the selected output language (English interface with the
// screen's multilingual model).
//
// Thread: GUI thread (it reads and writes the settings store).

#include <QString>
#include <QStringList>
#include <string>

#include "Kestrun/Core/Constants.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"

namespace sayline::EngineStreamUploadRecord {

// The language code of a language name: the engine table's code for the
// lower-cased name, "en" when the table lacks it.
inline QString languageCode(const QString& name) {
  const auto& table = kestrun::Constants::languages();
  const auto found = table.find(name.toLower().toStdString());
  return QString::fromStdString(found != table.end() ? found->second
                                                     : std::string(kestrun::Constants::defaultLanguageCode));
}

// The transcript as the record carries it: double quotes as apostrophes.
inline std::string transcriptText(const QString& transcript) {
  return QString(transcript).replace(QLatin1Char('"'), QLatin1Char('\'')).toStdString();
}

// What the screen holds beside its settings.
struct Texts {
  QString streamName;
  QString description;
  QString transcript;  // old confirmed + confirmed + end hypothesis
  const QString (&targetText)[4];
  QString outputLanguage5;  // a language name; empty: none chosen
  QString interfaceLanguage;  // the identifier of the interface locale
  QStringList preferredLanguages;  // the system's, first preferred first
  const char* multilingualModel;
};

// `Settings` is either engine stream screen's settings view.
template <class Settings>
LiteAddRequestModel fill(Settings& settings, const Texts& texts, bool isActivelyStreaming) {
  LiteAddRequestModel record;
  record.roomName = texts.streamName.toLower().toStdString();
  record.description = texts.description.toStdString();
  record.transcript = transcriptText(texts.transcript);
  record.isActivelyStreaming = isActivelyStreaming;
  record.uid = settings.uid().toStdString();

  const bool english = texts.interfaceLanguage.contains(QLatin1String("en"));
  if (english && settings.selectedModel() == QLatin1String(texts.multilingualModel)) {
    record.inputLanguage = languageCode(settings.selectedInputLanguage()).toStdString();
    const QString output = languageCode(settings.selectedOutputLanguage());
    record.outputLanguage = output.toStdString();
    if (settings.outputLanguage() != output) settings.setOutputLanguage(output);
  } else if (english) {
    record.inputLanguage = texts.preferredLanguages.isEmpty() ? std::string(kestrun::Constants::defaultLanguageCode)
                                                              : texts.preferredLanguages.front().toStdString();
    record.outputLanguage = settings.outputLanguage().toStdString();
  } else {
    record.inputLanguage = settings.inputLanguage().toStdString();
    record.outputLanguage = settings.outputLanguage().toStdString();
  }

  if (!texts.targetText[0].isEmpty()) record.translation = texts.targetText[0].toStdString();
  const bool enabled[3] = {settings.isTranslation2Enabled(), settings.isTranslation3Enabled(),
                           settings.isTranslation4Enabled()};
  const QString languages[3] = {settings.outputLanguage2(), settings.outputLanguage3(), settings.outputLanguage4()};
  std::string* outputs[3] = {&record.outputLanguage2, &record.outputLanguage3, &record.outputLanguage4};
  std::string* translations[3] = {&record.translation2, &record.translation3, &record.translation4};
  for (int i = 0; i < 3; ++i) {
    if (texts.targetText[i + 1].isEmpty() || !enabled[i]) continue;
    *outputs[i] = languages[i].toStdString();
    *translations[i] = texts.targetText[i + 1].toStdString();
  }

  // The first translation travels in the fifth slot; the main slot names the
  // fifth language for the cloud service to fill.
  if (!texts.outputLanguage5.isEmpty() && settings.isTranslation5Enabled()) {
    record.outputLanguage = languageCode(texts.outputLanguage5).toStdString();
    record.translation.clear();
    record.outputLanguage5 = settings.outputLanguage().toStdString();
    record.translation5 = texts.targetText[0].toStdString();
  }
  if (settings.isQuestionsEnabled()) {
    const QString prompt = settings.customQuestionPrompt();
    record.customQuestionPrompt = prompt.isEmpty() ? "Ask a question" : prompt.toStdString();
  }
  record.isProximityEnabled = settings.isProximityEnabled();
  return record;
}

}  // namespace sayline::EngineStreamUploadRecord
