#pragma once
// The language-pack row of translation language 3. See LanguagePackView.

#include "Sayline/Translation/LanguagePackView.h"

namespace sayline {

class ThirdLanguagePrepareTranslationView final : public LanguagePackView {
  Q_OBJECT
 public:
  // `source`: the stream's input language; the service must outlive the view.
  ThirdLanguagePrepareTranslationView(platform::translation::TranslationService& service,
                                  UserDefaults& defaults, const QString& source,
                                  double fontSize = 16, QWidget* parent = nullptr)
      : LanguagePackView(new LanguagePackState(3, service, defaults, source), fontSize, parent) {}
};

}  // namespace sayline
