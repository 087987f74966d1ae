#pragma once
// Switches the interface texts to the language of a LanguageSetting at once.
//
// On every locale assignment it replaces the installed translators with the
// catalogues of the new language (the application's "sayline_<code>.qm" from
// its resources, and Qt's own "qtbase_<code>.qm" for standard buttons), sets
// the layout direction of the language and its font (LanguageFont, over the
// application font found at construction), and sends every widget a
// QEvent::LanguageChange, also when no catalogue exists for the language: the
// widgets then show their English texts. Widgets re-read their texts in
// changeEvent().
//
// Thread: main thread; needs a QCoreApplication. Owns its translators.

#include <QFont>
#include <QObject>
#include <QTranslator>
#include <memory>

#include "Sayline/Language/LanguageSetting.h"

namespace sayline {

class InterfaceTranslator : public QObject {
  Q_OBJECT
 public:
  explicit InterfaceTranslator(LanguageSetting& setting, QObject* parent = nullptr);
  ~InterfaceTranslator() override;

  // True when the application's catalogue of the current language is installed.
  bool hasCatalogue() const { return appTranslator_ != nullptr; }

  void apply(const QLocale& locale);

 private:
  void removeTranslators();

  QFont baseFont_;
  std::unique_ptr<QTranslator> appTranslator_;
  std::unique_ptr<QTranslator> qtTranslator_;
};

}  // namespace sayline
