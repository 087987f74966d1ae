// The open screen after a switch of the interface language: texts that
// follow the stream's state, set again when the state changes, come in the
// new language, and a banner on screen changes language with the switch.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QComboBox>
#include <QRadioButton>

#include "Kestrun/Core/Constants.h"

#include "common/qt/ShownScreen.h"
#include "support/ScriptedEngine.h"
#include "support/Stream16ViewFixture.h"

using namespace sayline;
using enginestreams::words;

namespace stream16 {
namespace {

using Stream16LanguageSwitch = Stream16ViewFixture;

QString screenText(const char* source) { return QCoreApplication::translate("sayline::Stream16View", source); }
QString failoverText(const char* source) {
  return QCoreApplication::translate("sayline::FailoverSettingsCard", source);
}
QString toastText(const QString& key) { return QCoreApplication::translate("StreamToast", key.toUtf8().constData()); }

TEST_F(Stream16LanguageSwitch, StateTextsSetWhileInJapaneseAreJapaneseAndABannerFollowsTheNextSwitch) {
  engine->script({words({"a"})});
  auto& screen = makeView();
  shown_screen::InterfaceLanguage language;
  language.switchTo(QStringLiteral("ja"));
  ASSERT_NE(screenText("Stop Streaming"), QStringLiteral("Stop Streaming")) << "the Japanese catalogue is installed";

  startViewStream();
  EXPECT_EQ(screen.streamButtonText()->text(), screenText("Stop Streaming"));
  EXPECT_EQ(screen.streamButton()->accessibleName(), screenText("Stop Streaming"));
  EXPECT_TRUE(screen.maxRetriesLabel()->text().startsWith(failoverText("Max Retries: ")));
  EXPECT_EQ(screen.swapButton()->toolTip(), screenText("Swap Languages"));
  QStringList roles;
  for (const auto* option : screen.findChildren<QRadioButton*>()) roles << option->text();
  EXPECT_EQ(roles, QStringList({failoverText("Primary Device"), failoverText("Backup Device")}))
      << "the device roles, named by their settings values";

  viewState().showToast(Stream16State::permissionToast);
  const QString japanese = toastText(Stream16State::permissionToast);
  ASSERT_NE(japanese, Stream16State::permissionToast);
  EXPECT_EQ(screen.messageLine()->text(), japanese);

  language.switchTo(QStringLiteral("ar"));
  EXPECT_NE(toastText(Stream16State::permissionToast), japanese);
  EXPECT_EQ(screen.messageLine()->text(), toastText(Stream16State::permissionToast)) << "the banner on screen switches";
  EXPECT_EQ(screen.streamButtonText()->text(), screenText("Stop Streaming"));
}

// A screen opened in German shows the engine's languages as everywhere: each
// table key capitalised, in the table's order, the output language handed
// over from the set-up ("french") among them.
TEST_F(Stream16LanguageSwitch, ItsLanguagePickersShowTheCapitalisedKeysInTheTablesOrderInAGermanInterface) {
  settings.defaults.setValue("SelectedOutputLanguage", "french");
  shown_screen::InterfaceLanguage language;
  language.switchTo(QStringLiteral("de"));
  auto& screen = makeView();
  EXPECT_EQ(screen.outputLanguagePicker()->currentText(), "French");
  EXPECT_EQ(screen.outputLanguagePicker()->currentData().toString(), "french");
  for (QComboBox* picker : {screen.inputLanguagePicker(), screen.outputLanguagePicker(), screen.fifthLanguagePicker()}) {
    ASSERT_EQ(picker->count(), static_cast<int>(kestrun::Constants::languages().size()));
    int row = 0;
    for (const auto& [key, code] : kestrun::Constants::languages()) {
      EXPECT_EQ(picker->itemData(row).toString().toStdString(), key);
      EXPECT_EQ(picker->itemText(row), enginestreams::capitalisedWords(key)) << key;
      ++row;
    }
  }
  EXPECT_EQ(screen.inputLanguagePicker()->itemText(screen.inputLanguagePicker()->findData("castilian")), "Castilian");
  EXPECT_EQ(screen.inputLanguagePicker()->itemText(screen.inputLanguagePicker()->findData("nynorsk")), "Nynorsk");
}

}  // namespace
}  // namespace stream16
