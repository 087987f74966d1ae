// Every language of the menu draws with real glyphs in the fonts the set-up
// installs: its name, a sentence of its own (the letters its interface texts
// need: Vietnamese stacked accents, Yorùbá dots under with tones, Urdu and
// Persian letters, Devanagari conjuncts, CJK), and every translation its
// catalogue holds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QXmlStreamReader>

#include "common/TestPaths.h"
#include "common/qt/ShownScreen.h"

using namespace sayline;

namespace {

struct LanguageSample {
  const char* code;
  const char* sentence;
};

const LanguageSample kSamples[] = {
    {"en", "How are you joining today?"},
    {"es", "¿Cómo participas hoy? Señal en español"},
    {"fr", "Comment participez-vous aujourd’hui ? Œuvre, garçon"},
    {"pt", "Como você vai participar hoje? Transmissão"},
    {"ar", "كيف تنضم اليوم؟ ابدأ البث المباشر"},
    {"ru", "Как вы присоединяетесь сегодня? Ёлка"},
    {"de", "Wie nehmen Sie heute teil? Übertragung schließen"},
    {"uk", "Як ви приєднуєтеся сьогодні? Ґанок"},
    {"hi", "आज आप कैसे जुड़ रहे हैं? प्रसारण शुरू करें"},
    {"ur", "آج آپ کیسے شامل ہو رہے ہیں؟ نشریات شروع کریں"},
    {"yo", "Báwo ni ẹ ṣe ń darapọ̀ lónìí? Ẹ̀dá ọ̀rọ̀"},
    {"id", "Bagaimana Anda bergabung hari ini?"},
    {"it", "Come partecipi oggi? È già iniziata"},
    {"fa", "امروز چگونه می‌پیوندید؟ پخش زنده را آغاز کنید"},
    {"ja", "今日はどのように参加しますか？ライブ字幕を開始"},
    {"sw", "Unajiungaje leo? Anzisha matangazo"},
    {"pl", "Jak dziś dołączasz? Źródło dźwięku"},
    {"vi", "Hôm nay bạn tham gia bằng cách nào? Bắt đầu phát trực tiếp"},
    {"ro", "Cum participați astăzi? Începeți transmisia"},
    {"zh", "你今天如何参加？开始直播字幕"},
    {"hr", "Kako se danas pridružujete? Počni prijenos"},
    {"nl", "Hoe neemt u vandaag deel? Één stream"},
    {"ko", "오늘 어떻게 참여하시나요? 실시간 자막 시작"},
    {"sv", "Hur deltar du i dag? Välj språk"},
    {"hu", "Hogyan csatlakozik ma? Élő felirat indítása"},
    {"sq", "Si po merrni pjesë sot? Fillo transmetimin"},
};

// The finished translations of the language's interface catalogue; none
// while the language has no catalogue.
QStringList catalogueTranslations(const QString& code) {
  QFile file(QString::fromUtf8(SAYLINE_SOURCE_DIR) + QStringLiteral("/Sayline/translations/sayline_") + code +
             QStringLiteral(".ts"));
  QStringList texts;
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader reader(&file);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (reader.name() == QLatin1String("translation")) {
      const QString type = reader.attributes().value(QLatin1String("type")).toString();
      if (type == QLatin1String("unfinished") || type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
        continue;
      // Plural forms are child elements; the text of a plain translation is direct.
      const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!text.trimmed().isEmpty()) texts << text;
    }
  }
  EXPECT_FALSE(reader.hasError()) << file.fileName().toStdString() << ": " << reader.errorString().toStdString();
  return texts;
}

class LanguageGlyphs : public ::testing::TestWithParam<LanguageSample> {};

TEST_P(LanguageGlyphs, NameSampleAndCatalogueDrawWithoutBoxes) {
  const QString code = QString::fromLatin1(GetParam().code);
  const QFont font = shown_screen::languageFont(code, QApplication::font());
  const auto name = std::find_if(LanguageName::all().begin(), LanguageName::all().end(),
                                 [&](const LanguageName& language) { return language.localeIdentifier == code; });
  ASSERT_NE(name, LanguageName::all().end());

  QStringList texts{name->displayName, QString::fromUtf8(GetParam().sentence)};
  texts += catalogueTranslations(code);
  for (const QString& text : texts) {
    const QStringList missing = shown_screen::missingGlyphs(text, font);
    EXPECT_TRUE(missing.isEmpty()) << code.toStdString() << ": \"" << text.toStdString() << "\" draws boxes for "
                                   << missing.join(u' ').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMenuLanguage, LanguageGlyphs, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<LanguageSample>& info) { return std::string(info.param.code); });

TEST(MissingGlyphs, NamesACharacterNoInstalledFontHas) {
  // A private-use code point: no font of the set-up draws it.
  const QString text = QStringLiteral("Start ") + QChar(0xE000);
  const QStringList missing = shown_screen::missingGlyphs(text, QApplication::font());
  EXPECT_EQ(missing, QStringList{QStringLiteral("U+e000")});
  EXPECT_TRUE(shown_screen::missingGlyphs(QStringLiteral("Start"), QApplication::font()).isEmpty());
}

}  // namespace
