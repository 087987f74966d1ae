#pragma once
// Live translator whose source and target both follow the screen's language
// settings ("_" in identifiers becomes "-"). See LiveTranslator.

#include "Sayline/Translation/LiveTranslatorView.h"

namespace sayline {

class MultilingualTranslation18SubView final : public LiveTranslatorView {
  Q_OBJECT
 public:
  MultilingualTranslation18SubView(platform::translation::TranslationService& service,
                                   Scheduler& scheduler, UserDefaults& defaults,
                                   const QString& inputLanguage, const QString& outputLanguage,
                                   QWidget* parent = nullptr)
      : LiveTranslatorView(LiveTranslator::Variant::multilingual, service, scheduler, defaults,
                           inputLanguage, outputLanguage, parent) {}
};

}  // namespace sayline
