#include "Sayline/Language/InterfaceTranslator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QWidget>

#include "Sayline/Language/LanguageFont.h"

namespace sayline {

InterfaceTranslator::InterfaceTranslator(LanguageSetting& setting, QObject* parent) : QObject(parent) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) baseFont_ = QApplication::font();
  connect(&setting, &LanguageSetting::localeChanged, this, &InterfaceTranslator::apply);
  apply(setting.locale());
}

InterfaceTranslator::~InterfaceTranslator() { removeTranslators(); }

void InterfaceTranslator::removeTranslators() {
  if (appTranslator_) QCoreApplication::removeTranslator(appTranslator_.get());
  if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
  appTranslator_.reset();
  qtTranslator_.reset();
}

void InterfaceTranslator::apply(const QLocale& locale) {
  removeTranslators();
  const QString code = locale.name().section(u'_', 0, 0);

  auto app = std::make_unique<QTranslator>();
  if (app->load(QStringLiteral(":/i18n/sayline_") + code)) {
    QCoreApplication::installTranslator(app.get());
    appTranslator_ = std::move(app);
  }
  // Qt names its Portuguese and Chinese catalogues after the region.
  QString qtCode = code;
  if (code == QLatin1String("pt")) qtCode = QStringLiteral("pt_BR");
  if (code == QLatin1String("zh")) qtCode = QStringLiteral("zh_CN");
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + qtCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtTranslator_ = std::move(qt);
  }
  QLocale::setDefault(locale);

  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QGuiApplication::setLayoutDirection(locale.textDirection());
    QApplication::setFont(LanguageFont::forLanguage(code, baseFont_).resolve(baseFont_));
    // Installing or removing a catalogue posts the change; deliver it now so the
    // switch is complete when the assignment returns. Without any catalogue
    // change the widgets still have to drop texts of the previous language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    if (!appTranslator_) {
      const auto widgets = QApplication::allWidgets();
      for (QWidget* widget : widgets) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(widget, &change);
      }
    }
  }
}

}  // namespace sayline
