#pragma once
// The language-pack row of translation language 4. See LanguagePackView.

#include "Sayline/Translation/LanguagePackView.h"

namespace sayline {

class FourthLanguagePrepareTranslationView final : public LanguagePackView {
  Q_OBJECT
 public:
  // `source`: the stream's input language; the service must outlive the view.
  FourthLanguagePrepareTranslationView(platform::translation::TranslationService& service,
                                  UserDefaults& defaults, const QString& source,
                                  double fontSize = 16, QWidget* parent = nullptr)
      : LanguagePackView(new LanguagePackState(4, service, defaults, source), fontSize, parent) {}
};

}  // namespace sayline
