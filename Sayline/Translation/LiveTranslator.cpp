/*
 * Turns a changing transcript into translations without blocking the main thread. New text waits
 * out a debounce, while appearing and language changes go to translate() directly. Each request
 * gets a number and runs on the thread pool; its answer is written only if that number is still
 * the newest. Text, languages and results are touched on the main thread alone, and the worker
 * gets copies.
 */
#include "Sayline/Translation/LiveTranslator.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "Platform/Translation/TranslationService.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/Translation/TranslationFailure.h"
#include "Sayline/Translation/TranslationWindow.h"

namespace sayline {

namespace {

// Carries either a translation or a failure back from the worker; ok tells which one is filled.
struct Answer {
  bool ok = false;
  QString text;  // the translation
  TranslationFailure failure;
};

// Turns "pt_BR" into "pt-BR".
QString hyphenated(QString identifier) { return identifier.replace(QLatin1Char('_'), QLatin1Char('-')); }

}  // namespace

// source_ and target_ copy from the members because the parameters have been moved from by then;
// this relies on the languages being declared before them.
LiveTranslator::LiveTranslator(Variant variant, platform::translation::TranslationService& service,
                               Scheduler& scheduler, UserDefaults& defaults, QString inputLanguage,
                               QString outputLanguage, LinePrinter printer, QObject* parent)
    : QObject(parent),
      variant_(variant),
      service_(service),
      scheduler_(scheduler),
      defaults_(defaults),
      printer_(std::move(printer)),
      inputLanguage_(std::move(inputLanguage)),
      outputLanguage_(std::move(outputLanguage)),
      source_(inputLanguage_),
      target_(outputLanguage_) {}

LiveTranslator::~LiveTranslator() {
  // A debounce that outlived its view would write into a screen that is gone.
  if (debounce_) scheduler_.cancel(debounce_);
}

void LiveTranslator::appear() { translate(); }

void LiveTranslator::setSourceText(const QString& text) {
  if (text == sourceText_) return;
  sourceText_ = text;
  // Each change restarts the wait: texts arriving at 0 s and 1 s lead to one translation at 2.5 s.
  if (debounce_) scheduler_.cancel(debounce_);
  debounce_ = scheduler_.schedule(kDebounce, [this, text] {
    // The handle is spent once the task runs, so it is zeroed to keep later code from cancelling
    // it.
    debounce_ = 0;
    setDebouncedSourceText(text);
  });
}

void LiveTranslator::setDebouncedSourceText(const QString& text) {
  // Text that changed and went back within the wait ends up here unchanged and is not sent again.
  if (text == debouncedSourceText_) return;
  debouncedSourceText_ = text;
  translate();  // the configuration's invalidation
}

void LiveTranslator::setOutputLanguage(const QString& identifier) {
  if (identifier == outputLanguage_) return;
  outputLanguage_ = identifier;
  target_ = variant_ == Variant::multilingual ? hyphenated(identifier) : identifier;
  translate();
}

void LiveTranslator::setInputLanguage(const QString& identifier) {
  if (variant_ != Variant::multilingual || identifier == inputLanguage_) return;
  inputLanguage_ = identifier;
  source_ = hyphenated(identifier);
  translate();
}

void LiveTranslator::translate() {
  // Takes the latest text, not the debounced one, so a language change during the wait already
  // sends the new words.
  const QString text = sourceText_;
  // The single-language view keeps its translation over an empty transcript;
  // the multilingual one sends it, so a restart clears the old translation.
  if (variant_ == Variant::single && text.isEmpty()) return;
  const QString window =
      trimForTranslation(text, defaults_.intValue(QString::fromLatin1(SettingKeys::translationLength), 200));
  const std::uint64_t request = ++newestRequest_;
  auto* watcher = new QFutureWatcher<Answer>(this);
  // Connected before setFuture so that a quick finish is not missed. With this object as context,
  // the handler is dropped when it is destroyed.
  connect(watcher, &QFutureWatcher<Answer>::finished, this, [this, watcher, request] {
    const Answer answer = watcher->result();
    watcher->deleteLater();
    if (request == newestRequest_) {
      if (answer.ok) {
        setFailure(QString());
        targetText_ = answer.text;
        emit targetTextChanged(targetText_);
      } else {
        printer_(answer.failure.message.toStdString());
        setFailure(answer.failure.text());
      }
    }
    emit requestFinished();
  });
  // The strings are copied into the task, as the members may change while it runs; only the
  // service is shared.
  watcher->setFuture(QtConcurrent::run(
      [&service = service_, source = source_.toStdString(), target = target_.toStdString(),
       window = window.toStdString()] {
        // Exceptions become values here, so result() can be read without a try on the main thread.
        try {
          return Answer{true, QString::fromStdString(service.translate(source, target, window)), {}};
        } catch (const std::exception& error) {
          return Answer{false, {}, TranslationFailure::of(error)};
        }
      }));
}

void LiveTranslator::setFailure(const QString& failure) {
  if (failure == failure_) return;
  failure_ = failure;
  emit failureChanged(failure_);
}

}  // namespace sayline
