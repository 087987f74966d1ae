#pragma once
// Live translator with a fixed source language; output identifiers are used
// as given. See LiveTranslator.

#include "Sayline/Translation/LiveTranslatorView.h"

namespace sayline {

class Translation18SubView final : public LiveTranslatorView {
  Q_OBJECT
 public:
  Translation18SubView(platform::translation::TranslationService& service, Scheduler& scheduler,
                       UserDefaults& defaults, const QString& sourceLanguage,
                       const QString& outputLanguage, QWidget* parent = nullptr)
      : LiveTranslatorView(LiveTranslator::Variant::single, service, scheduler, defaults,
                           sourceLanguage, outputLanguage, parent) {}
};

}  // namespace sayline
