#include "Sayline/Language/SystemLanguage.h"

#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace sayline::SystemLanguage {

namespace {

const QTranslator& sessionCatalogue() {
  static QTranslator* catalogue = [] {
    auto* translator = new QTranslator;
    // Tries each of the session's preferred languages in turn ("pt_BR", then "pt", ...).
    (void)translator->load(QLocale::system(), QStringLiteral("sayline"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    return translator;
  }();
  return *catalogue;
}

const MarkedText kOfflineCaptionsTip[] = {
    QT_TRANSLATE_NOOP3("StreamTip", "Captions & Translations without internet?", "Tip1Title"),
    QT_TRANSLATE_NOOP3("StreamTip",
                       "Are you looking to display captions on a live projected video? You can tap on the 'Info' icon "
                       "to get the URL and also watch a tutorial video on how to set it up so that your AV setup is "
                       "completely independent of the internet",
                       "Tip1Message")};

}  // namespace

QString translate(const char* context, const char* source, const char* comment) {
  const QString found = sessionCatalogue().translate(context, source, comment);
  return found.isEmpty() ? QString::fromUtf8(source) : found;
}

QString offlineCaptionsTipTitle() {
  return translate("StreamTip", kOfflineCaptionsTip[0].source, kOfflineCaptionsTip[0].comment);
}

QString offlineCaptionsTipMessage() {
  return translate("StreamTip", kOfflineCaptionsTip[1].source, kOfflineCaptionsTip[1].comment);
}

}  // namespace sayline::SystemLanguage
