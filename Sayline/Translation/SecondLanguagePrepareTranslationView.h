#pragma once
// The language-pack row of translation language 2. See LanguagePackView.

#include "Sayline/Translation/LanguagePackView.h"

namespace sayline {

class SecondLanguagePrepareTranslationView final : public LanguagePackView {
  Q_OBJECT
 public:
  // `source`: the stream's input language; the service must outlive the view.
  SecondLanguagePrepareTranslationView(platform::translation::TranslationService& service,
                                  UserDefaults& defaults, const QString& source,
                                  double fontSize = 16, QWidget* parent = nullptr)
      : LanguagePackView(new LanguagePackState(2, service, defaults, source), fontSize, parent) {}
};

}  // namespace sayline
