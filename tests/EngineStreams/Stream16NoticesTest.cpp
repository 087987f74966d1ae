// The Stream16 screen's banner, memory-pressure notices, backup connection
// result, speech-recognition permission and custom speech language model.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/System/MemoryPressureSource.h"
#include "support/Stream16Fixture.h"

using namespace sayline;
using platform::speech::SpeechAuthorizationStatus;
using stream16::Stream16Fixture;
using std::chrono::milliseconds;

namespace {

class Stream16Notices : public Stream16Fixture {};

// A message's clearing is due 1500 ms after it is shown, and a later message does not cancel it.
// "First", shown at 0, therefore wipes "Second", shown at 1000, at the 1500 mark.
// lastErrorMessage() is not wiped with the banner.
TEST_F(Stream16Notices, EachBannerMessageClearsWhateverShowsWhenItsOwnTimeIsUp) {
  makeState();
  state->showToast("First");
  clock.advanceTo(milliseconds(1000));
  state->showToast("Second");
  EXPECT_EQ(state->successMessage(), "Second");
  clock.advanceTo(milliseconds(1500));
  EXPECT_EQ(state->successMessage(), "") << "the first message's clearing, half a second after the second showed";
  EXPECT_EQ(state->lastErrorMessage(), "Second");
}

TEST_F(Stream16Notices, OnlyTheOfflineMessageIsNotRepeatedWhileItIsTheLastOne) {
  makeState();
  state->showToast(StreamBanner::offlineMessage);
  clock.advanceTo(milliseconds(2000));
  // The banner has been cleared by now, but the last message is still the offline one, so this
  // second call shows nothing. The copied message below, repeated in the same way, does show
  // again.
  state->showToast(StreamBanner::offlineMessage);
  EXPECT_EQ(state->successMessage(), "");
  state->showToast("Transcript Copied Successfully");
  clock.advanceTo(milliseconds(4000));
  state->showToast("Transcript Copied Successfully");
  EXPECT_EQ(state->successMessage(), "Transcript Copied Successfully");
}

// One memory event and what it carries: levels is a bit mask, and the two flags say which bits are
// set in it. The name becomes the suffix of the test's name.
struct PressureCase {
  const char* name;
  unsigned levels;
  bool warning;
  bool critical;
};

class Stream16Pressure : public Stream16Fixture, public ::testing::WithParamInterface<PressureCase> {};

// The branches test warning first, in the order of precedence expected of the state. With both
// bits set, only the warning's banner and printed line may appear.
TEST_P(Stream16Pressure, AMemoryEventShowsItsNoticeAndWarningWinsOverCritical) {
  const PressureCase& c = GetParam();
  makeState();
  state->handleMemoryPressure(c.levels);
  if (c.warning) {
    EXPECT_EQ(state->successMessage(), Stream16State::memoryWarningText);
    EXPECT_EQ(output.count("Received Linux memory warning!"), 1);
  } else if (c.critical) {
    EXPECT_EQ(state->successMessage(), Stream16State::memoryCriticalText);
    EXPECT_EQ(output.count("Received Linux memory pressure critical event!"), 1);
  } else {
    EXPECT_EQ(state->successMessage(), "");
  }
  // Checked outside the branches so that the "Both" case also proves that the critical line was
  // not printed.
  EXPECT_EQ(output.count("Received Linux memory pressure critical event!"), c.critical && !c.warning ? 1 : 0);
  // Linux and its system monitor, nothing of another system.
  const QString shown = state->successMessage();
  // The empty banner of the "Neither" case has to pass here too.
  EXPECT_TRUE(shown.isEmpty() || (shown.startsWith(QStringLiteral("Linux memory ")) &&
                                  shown.contains(QStringLiteral("`System Monitor`"))))
      << shown.toStdString();
  // The search is case-sensitive, so "Mac" does not find "macOS" and both spellings are listed.
  for (const char* foreign : {"Mac", "Activity Monitor", "macOS"}) {
    EXPECT_FALSE(shown.contains(QLatin1String(foreign))) << foreign;
    EXPECT_EQ(output.count(foreign), 0) << foreign;
    for (const auto& line : output.lines()) EXPECT_EQ(line.find(foreign), std::string::npos) << line;
  }
}

using Source = platform::system::MemoryPressureSource;
INSTANTIATE_TEST_SUITE_P(Levels, Stream16Pressure,
                         ::testing::Values(PressureCase{"Warning", Source::warning, true, false},
                                           PressureCase{"Critical", Source::critical, false, true},
                                           PressureCase{"Both", Source::warning | Source::critical, true, true},
                                           PressureCase{"Neither", 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stream16Notices, AppearingStartsTheMemoryPressureSourceAndLeavingCancelsIt) {
  // The path is set and the empty file created before makeState(), so both are in place when the
  // state is built and then starts its source.
  memoryPressureFile = settings.dir.filePath("memory").toStdString();
  std::ofstream(memoryPressureFile).flush();
  makeState();
  state->onAppearSetup();
  EXPECT_TRUE(state->hasMemoryPressureSource());
  state->onDisappearCleanup();
  EXPECT_FALSE(state->hasMemoryPressureSource());
}

TEST_F(Stream16Notices, APermissionAnswerIsKeptAndPrintedAndAnUnknownOneLeavesTheLast) {
  makeState();
  state->handleSpeechAuthorization(SpeechAuthorizationStatus::denied);
  EXPECT_EQ(state->permissionStatus(), SpeechAuthorizationStatus::denied);
  // The value 7 stands for an answer outside the known ones. The cast is the only way to hand one
  // over.
  state->handleSpeechAuthorization(static_cast<SpeechAuthorizationStatus>(7));
  EXPECT_EQ(state->permissionStatus(), SpeechAuthorizationStatus::denied);
  // What is printed is the status kept after each answer, not the answer itself: denied prints 1,
  // and the unknown 7 prints 1 again.
  const std::vector<std::string> expected{"PERMISSION STATUS:", "1", "PERMISSION STATUS:", "1"};
  EXPECT_EQ(output.lines(), expected);
  // Gives a preparation started by mistake time to leave its file before the check that there is
  // none.
  QTest::qWait(50);
  EXPECT_FALSE(std::filesystem::exists(state->languageModelConfiguration().languageModel)) << "nothing prepared";
}

TEST_F(Stream16Notices, AnAuthorizedAnswerWhenShownPreparesTheCustomModelIntoTheUserDataFolder) {
  std::filesystem::create_directories(settings.dir.path().toStdString());
  // The training text and the scripted answer are both set before makeState(). onAppearSetup()
  // then asks for the permission, and the authorized answer starts the preparation.
  languageModelData = settings.dir.filePath("customMLData.bin").toStdString();
  std::ofstream(languageModelData) << "welcome to the keynote\nthe main hall is open\n";
  authorizationAnswers = {SpeechAuthorizationStatus::authorized};
  makeState();
  // Two flags, so that a failed preparation ends the wait at once and is reported by the check on
  // prepared, not by a timeout.
  bool prepared = false, finished = false;
  // Connected before onAppearSetup(), as a signal emitted earlier would be missed.
  QObject::connect(state.get(), &Stream16State::languageModelPrepared, [&](bool ok) {
    finished = true;
    prepared = ok;
  });
  const auto configuration = state->languageModelConfiguration();
  EXPECT_EQ(configuration.languageModel, std::filesystem::path(languageModelFolder()) / "LM");
  EXPECT_EQ(configuration.vocabulary, std::filesystem::path(languageModelFolder()) / "Vocab");
  // Asking for the configuration only works out paths. The files appear with the preparation,
  // which the checks after the wait confirm.
  EXPECT_FALSE(std::filesystem::exists(languageModelFolder())) << "the configuration creates nothing";
  state->onAppearSetup();
  ASSERT_TRUE(waitFor([&] { return finished; }));
  EXPECT_TRUE(prepared);
  EXPECT_EQ(state->permissionStatus(), SpeechAuthorizationStatus::authorized);
  EXPECT_TRUE(std::filesystem::exists(configuration.languageModel));
  EXPECT_TRUE(std::filesystem::exists(configuration.vocabulary));
  EXPECT_EQ(output.count("PERMISSION STATUS:"), 1);
  // The number printed for the authorized status.
  EXPECT_EQ(output.count("3"), 1);
}

TEST_F(Stream16Notices, AFailingPreparationLogsExactlyOneLine) {
  makeState();
  bool finished = false;
  // The signal also comes when the preparation fails, so it serves as the end mark, whatever its
  // argument says.
  QObject::connect(state.get(), &Stream16State::languageModelPrepared, [&](bool) { finished = true; });
  // This test names no training text, unlike the one above, so the preparation started by this
  // answer fails.
  state->handleSpeechAuthorization(SpeechAuthorizationStatus::authorized);
  ASSERT_TRUE(waitFor([&] { return finished; }));
  EXPECT_EQ(output.count("Failed to prepare custom LM: "), 1);
}

TEST_F(Stream16Notices, LeavingWhileTheCustomModelIsPreparedNeitherWaitsForItNorHearsFromItLater) {
  leaveWhileTheSpeechModelIsPrepared();
}

}  // namespace
