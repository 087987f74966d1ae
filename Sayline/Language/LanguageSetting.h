#pragma once
// The interface language of the whole application: one observable locale.
//
// The application makes exactly one, with "en", shared by every window and
// screen; it is stored nowhere, so each start begins in English.
// Thread: main thread only; signals are delivered on it.

#include <QLocale>
#include <QObject>

namespace sayline {

class LanguageSetting : public QObject {
  Q_OBJECT
 public:
  explicit LanguageSetting(const QLocale& locale = QLocale(QStringLiteral("en")), QObject* parent = nullptr);

  QLocale locale() const { return locale_; }
  // The language code the locale was made from ("en", "ur", "zh"), without the
  // territory that QLocale adds ("en_US").
  QString identifier() const { return QLocale::languageToCode(locale_.language()); }
  // Every assignment notifies, also when the locale equals the current one.
  void setLocale(const QLocale& locale);

 signals:
  void localeWillChange(const QLocale& newLocale);
  void localeChanged(const QLocale& locale);

 private:
  QLocale locale_;
};

}  // namespace sayline
