#pragma once
// The invisible view that carries a LiveTranslator: it draws nothing and
// starts the first translation when it first comes on screen. The screen
// feeds it the transcript and languages and reads targetTextChanged.
// Thread: main thread only.

#include <QWidget>

#include "Sayline/Translation/LiveTranslator.h"

namespace sayline {

class LiveTranslatorView : public QWidget {
  Q_OBJECT
 public:
  LiveTranslator& translator() { return *translator_; }

 protected:
  LiveTranslatorView(LiveTranslator::Variant variant, platform::translation::TranslationService& service,
                     Scheduler& scheduler, UserDefaults& defaults, const QString& inputLanguage,
                     const QString& outputLanguage, QWidget* parent);
  void showEvent(QShowEvent* event) override;

 private:
  LiveTranslator* translator_;
  bool appeared_ = false;
};

}  // namespace sayline
