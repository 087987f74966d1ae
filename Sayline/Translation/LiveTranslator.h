#pragma once
// State of the live translator views (`Translation18SubView` and
// `MultilingualTranslation18SubView`): keeps a translation of the running
// transcript. After the source text has stayed unchanged for 1.5 s (and when
// the view comes on screen, and after every change of language) it
// translates the window of the text (trimForTranslation with the setting
// "TranslationLength", default 200) and publishes the result as targetText.
//
// Thread: main thread only. Translations run on the global thread pool
// through the service, which must outlive this object; their results come
// back on the main thread. Only the newest request may write: an answer to a
// request that a newer one superseded is dropped. Destroying the object
// cancels the pending debounce and drops every outstanding answer.
// Failure: a failed translation prints its message and keeps targetText; the
// failure stays visible (failure()) until a later translation succeeds.

#include <QObject>
#include <QString>
#include <cstdint>

#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/Scheduler.h"

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class UserDefaults;

class LiveTranslator : public QObject {
  Q_OBJECT
 public:
  enum class Variant {
    single = 1,        // Translation18SubView: fixed source language, identifiers as given
    multilingual = 2,  // MultilingualTranslation18SubView: both ends follow settings, "_" -> "-"
  };
  static constexpr std::chrono::milliseconds kDebounce{1500};

  LiveTranslator(Variant variant, platform::translation::TranslationService& service,
                 Scheduler& scheduler, UserDefaults& defaults, QString inputLanguage,
                 QString outputLanguage, LinePrinter printer = standardOutputPrinter(),
                 QObject* parent = nullptr);
  ~LiveTranslator() override;

  // The view came on screen: translates the current text at once.
  void appear();
  // Change handlers; each does nothing when the value is unchanged.
  void setSourceText(const QString& text);
  void setOutputLanguage(const QString& identifier);
  void setInputLanguage(const QString& identifier);  // multilingual only

  QString sourceText() const { return sourceText_; }
  QString debouncedSourceText() const { return debouncedSourceText_; }
  QString targetText() const { return targetText_; }
  // Why the newest translation failed; empty while translating works.
  QString failure() const { return failure_; }
  // The configuration's language pair.
  QString source() const { return source_; }
  QString target() const { return target_; }

 signals:
  void targetTextChanged(const QString& text);
  void failureChanged(const QString& failure);
  // Each answer that came back, written or dropped; for callers that wait.
  void requestFinished();

 private:
  void setDebouncedSourceText(const QString& text);
  void translate();
  void setFailure(const QString& failure);

  Variant variant_;
  platform::translation::TranslationService& service_;
  Scheduler& scheduler_;
  UserDefaults& defaults_;
  LinePrinter printer_;
  QString sourceText_;
  QString targetText_;
  QString failure_;
  QString debouncedSourceText_;
  QString inputLanguage_;
  QString outputLanguage_;
  QString source_;
  QString target_;
  Scheduler::Handle debounce_ = 0;
  std::uint64_t newestRequest_ = 0;
};

}  // namespace sayline
