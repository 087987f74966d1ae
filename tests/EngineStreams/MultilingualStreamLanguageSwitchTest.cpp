// The open screen after a switch of the interface language: texts that
// follow the stream's state, set again when the state changes, come in the
// new language, and a banner on screen changes language with the switch.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "common/qt/ShownScreen.h"
#include "support/StreamViewFixture.h"

using namespace sayline;

namespace enginestreams {
namespace {

using MultilingualStreamLanguageSwitch = StreamViewFixture;

// Looks the text up in the language installed at the moment of the call, so the same call gives a
// different expectation after each switch. A text without a translation comes back unchanged,
// which is why the test first checks that Japanese differs from the source.
QString screenText(const char* source) {
  return QCoreApplication::translate("sayline::MultilingualStreamView", source);
}
QString toastText(const QString& key) { return QCoreApplication::translate("StreamToast", key.toUtf8().constData()); }

TEST_F(MultilingualStreamLanguageSwitch, StateTextsSetWhileInJapaneseAreJapaneseAndABannerFollowsTheNextSwitch) {
  engine->script({words({"a", "b", "c"})});
  auto& screen = makeView();
  screen.show();
  // The switch comes after the screen is built and before the stream starts, so the texts checked
  // next were set by a state change under Japanese.
  shown_screen::InterfaceLanguage language;
  language.switchTo(QStringLiteral("ja"));
  ASSERT_NE(screenText("Stop Streaming"), QStringLiteral("Stop Streaming")) << "the Japanese catalogue is installed";

  startViewStream();
  EXPECT_EQ(screen.streamButtonText()->text(), screenText("Stop Streaming"));
  EXPECT_EQ(screen.streamButton()->accessibleName(), screenText("Stop Transcribing"));
  EXPECT_EQ(screen.swapButton()->toolTip(), screenText("This button swaps input and output languages"));
  int cpuOnly = 0;
  for (const auto* button : screen.findChildren<QPushButton*>()) cpuOnly += button->text() == screenText("CPU Only");
  EXPECT_EQ(cpuOnly, 2) << "the encoder's and the decoder's units, named from their table";

  viewState().showToast(MultilingualStreamState::memoryWarningText);
  const QString japanese = toastText(MultilingualStreamState::memoryWarningText);
  // Without this check an untranslated key would equal the banner's text and the comparison below
  // would prove nothing.
  ASSERT_NE(japanese, MultilingualStreamState::memoryWarningText);
  EXPECT_EQ(screen.banner()->text(), japanese);

  language.switchTo(QStringLiteral("ar"));
  EXPECT_NE(toastText(MultilingualStreamState::memoryWarningText), japanese);
  EXPECT_EQ(screen.banner()->text(), toastText(MultilingualStreamState::memoryWarningText))
      << "the banner on screen switches";
  // The stream is still running, so the button keeps its meaning and only its language changes,
  // here to Arabic.
  EXPECT_EQ(screen.streamButtonText()->text(), screenText("Stop Streaming"));
}

}  // namespace
}  // namespace enginestreams
