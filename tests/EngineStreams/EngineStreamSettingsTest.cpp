// The engine stream screens' stored options: what an empty store reads as on
// each screen, and how the one session constructor makes the stored language
// codes follow the selected language names. One table each, with a column
// for the screen; the stored keys themselves are pinned in
// tests/Settings/SettingKeysTest.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "Sayline/EngineStreams/MultilingualStreamSettings.h"
#include "Sayline/EngineStreams/Stream16Settings.h"
#include "support/Stream16Fixture.h"
#include "support/StreamStateFixture.h"

using namespace sayline;

namespace {

// What a screen's options read, by stored key, through the accessors its
// tables declare.
using Reads = std::map<std::string, QVariant>;

// Expanded once for each row of a settings table, so its five parameters must match the columns of
// those tables. It uses `settings` and `reads` from the function around it, and ignores the setter
// and the fallback: the value has to come from the accessor, not from the table's own default.
#define SAYLINE_READ_ROW(C, name, setter, key, fallback) reads[key] = QVariant::fromValue(settings.name());

// Takes the base class, so both readAll() overloads can start from the same rows. The selected
// model is added by hand after the table rows.
void readSharedRows(const EngineStreamSettings& settings, Reads& reads) {
  SAYLINE_ENGINE_STREAM_REAL_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_ENGINE_STREAM_BOOL_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_ENGINE_STREAM_INT_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_ENGINE_STREAM_TEXT_SETTINGS(SAYLINE_READ_ROW, _)
  reads[SettingKeys::selectedModel] = settings.selectedModel();
}

Reads readAll(const MultilingualStreamSettings& settings) {
  Reads reads;
  readSharedRows(settings, reads);
  SAYLINE_MULTILINGUAL_REAL_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_MULTILINGUAL_BOOL_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_MULTILINGUAL_INT_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_MULTILINGUAL_TEXT_SETTINGS(SAYLINE_READ_ROW, _)
  reads[SettingKeys::locallyStoredModels] = settings.locallyStoredModels();
  // The strategy may be empty, so it is tested before it is dereferenced. An empty one reads as
  // "(none)", which differs from the "vad" row and so fails as an ordinary mismatch.
  const auto strategy = settings.chunkingStrategy();
  reads[MultilingualStreamSettings::chunkingStrategyKey] =
      strategy ? QString::fromUtf8(kestrun::rawValue(*strategy)) : QStringLiteral("(none)");
  return reads;
}

// Overloaded on the settings type, so the test calls readAll() the same way for either screen and
// gets the shared rows plus that screen's own.
Reads readAll(const Stream16Settings& settings) {
  Reads reads;
  readSharedRows(settings, reads);
  SAYLINE_STREAM16_REAL_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_STREAM16_BOOL_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_STREAM16_INT_SETTINGS(SAYLINE_READ_ROW, _)
  SAYLINE_STREAM16_TEXT_SETTINGS(SAYLINE_READ_ROW, _)
  return reads;
}

#undef SAYLINE_READ_ROW

struct DefaultRow {
  const char* key;
  // Invalid: the screen has no such option.
  QVariant multilingual;
  // A `{}` in either column is an invalid QVariant and means the option must be absent. That is
  // not the same as kNone, a valid QVariant holding a string without text, which means the option
  // exists and reads as empty.
  QVariant stream16;
};

// Stays above the table that copies it, because globals within one file are initialised from top
// to bottom.
const QString kNone;
const DefaultRow kDefaults[] = {
    {"temperatureStart", 0.0, 0.0},
    {"compressionCheckWindow", 60.0, 60.0},
    {"sampleLength", 224.0, 224.0},
    {"silenceThreshold", 0.3, 0.3},
    {"tokenConfirmationsNeeded", 2.0, 2.0},
    {"IsBackgroundingActive", false, false},
    {"IsQuestionsEnabled", false, false},
    {"IsProximityEnabled", false, false},
    {"AutoRestartSwitch", false, false},
    {"IsShowingStream16View", false, false},
    {"DidAppQuitWhileStreaming", false, false},
    {"enablePromptPrefill", true, true},
    {"enableCachePrefill", true, true},
    {"enableSpecialCharacters", false, false},
    {"useVAD", false, false},
    {"enableEagerDecoding", true, true},
    {"IsFastTranslationEnabled", false, false},
    {"IsTranslation2Enabled", false, false},
    {"IsTranslation3Enabled", false, false},
    {"IsTranslation4Enabled", false, false},
    {"IsTranslation5Enabled", false, false},
    {"NumberOfLanguages", 1, 1},
    {"CustomQuestionPrompt", kNone, kNone},
    {"CustomVocabulary", kNone, kNone},
    {"RemovalVocabulary", kNone, kNone},
    {"selectedAudioInput", QStringLiteral("No Audio Input"), QStringLiteral("No Audio Input")},
    {"selectedTask", QStringLiteral("transcribe"), QStringLiteral("transcribe")},
    {"InputLanguage", kNone, kNone},
    {"OutputLanguage", kNone, kNone},
    {"OutputLanguage2", kNone, kNone},
    {"OutputLanguage3", kNone, kNone},
    {"OutputLanguage4", kNone, kNone},
    {"SelectedInputLanguage", QStringLiteral("English"), QStringLiteral("English")},
    {"SelectedOutputLanguage", QStringLiteral("French"), QStringLiteral("French")},
    {"Uid", kNone, kNone},
    // The model the screen was given as the device's recommendation.
    {"selectedModel", QStringLiteral("openai_whisper-base"), QStringLiteral("openai_whisper-base")},
    {"fallbackCount", 3.0, 5.0},
    {"MinNextBufferSeconds", 1.0, {}},
    {"VadSleepMilliseconds", 100.0, {}},
    {"EncoderCap", 50.0, {}},
    {"encoderComputeUnits", 3, {}},
    {"decoderComputeUnits", 3, {}},
    {"repoName", QStringLiteral("feldane/kestrun-coreml"), {}},
    {"LocallyStoredModels", QStringList(), {}},
    {"chunkingStrategy", QStringLiteral("vad"), {}},
    {"MinNextBufferSecondsStream16", {}, 1.0},
    {"VadSleepMillisecondsStream16", {}, 100.0},
    {"enableTimestamps", {}, false},
    {"UsingChrome", {}, false},
    {"IsBackupRedundancyEnabled", {}, false},
    {"MaxRetriesBeforeFailover", {}, 4},
    {"BackupIPAddress", {}, kNone},
    {"DeviceRole", {}, QStringLiteral("Primary Device")},
    {"NotificationEmailAddress", {}, kNone},
};

std::string shown(const QVariant& value) {
  // Must come first: an invalid QVariant has no type name, and a std::string must not be built
  // from a null pointer.
  if (!value.isValid()) return "(no such option)";
  // Joined by hand because toString() does not give the text of a list with several entries. An
  // empty list shows as "[]".
  if (value.typeId() == QMetaType::QStringList) return "[" + value.toStringList().join(u',').toStdString() + "]";
  // The type name goes in front so that values with the same text can be told apart: 3.0 shows as
  // "double 3" and the integer 3 as "int 3".
  return std::string(value.typeName()) + " " + value.toString().toStdString();
}

// Every option of the screen has its row, and reads as the row's default
// without writing anything.
void expectDefaults(const Reads& reads, QVariant DefaultRow::*column, const UserDefaults& store) {
  // First direction, from the table to what was read. The caller has finished every read before
  // this loop starts, so the store check below covers all the accessors at once.
  for (const DefaultRow& row : kDefaults) {
    SCOPED_TRACE(row.key);
    const QVariant& expected = row.*column;
    const auto read = reads.find(row.key);
    if (!expected.isValid()) {
      EXPECT_TRUE(read == reads.end()) << "an option the screen should not have";
      continue;
    }
    // Fatal, since the lines below dereference the iterator. It leaves the whole function, so the
    // second loop is skipped as well.
    ASSERT_TRUE(read != reads.end()) << "an option the screen lacks";
    EXPECT_EQ(read->second, expected) << shown(read->second) << " instead of " << shown(expected);
    EXPECT_FALSE(store.contains(QString::fromLatin1(row.key))) << "reading a default writes nothing";
  }
  // Second direction, from what was read to the table. It catches an option added to a settings
  // table without a row here, which the first loop would never look up.
  for (const auto& entry : reads) {
    const auto& key = entry.first;
    const bool listed = std::any_of(std::begin(kDefaults), std::end(kDefaults), [&](const DefaultRow& row) {
      return key == row.key && (row.*column).isValid();
    });
    EXPECT_TRUE(listed) << key << " has no default in the table";
  }
}

TEST(EngineStreamSettings, AnEmptyStoreReadsAsEachScreensDefaults) {
  {
    SCOPED_TRACE("multilingual");
    TempSettings store;
    // The model name given here is what the "selectedModel" row expects back from an empty store,
    // so the two have to change together.
    const MultilingualStreamSettings settings(store.defaults, QStringLiteral("openai_whisper-base"));
    expectDefaults(readAll(settings), &DefaultRow::multilingual, store.defaults);
  }
  {
    SCOPED_TRACE("Stream16");
    TempSettings store;
    const Stream16Settings settings(store.defaults, QStringLiteral("openai_whisper-base"));
    expectDefaults(readAll(settings), &DefaultRow::stream16, store.defaults);
  }
}

enum class Screen { multilingual, stream16 };

// The name becomes part of the gtest name, so it must be unique in the list and made of letters
// and digits.
struct ConstructionCase {
  const char* name;
  Screen screen;
  const char* selectedInput;   // nullptr: unset
  const char* selectedOutput;  // nullptr: unset
  const char* argument;        // the output language the screen is opened with
  const char* expectedInput;
  const char* expectedOutput;
};

// A screen's fixture made inside a test, so one table can open either screen.
template <class Fixture>
struct Opened : Fixture {
  // A gtest fixture is abstract until TestBody() is defined; the empty one allows a plain local
  // object. gtest calls SetUp() and TearDown() only on tests it runs itself, so the fixture's
  // constructor and destructor do the work here.
  void TestBody() override {}
};

// Names go into the store before makeState(), because the codes are derived while the session is
// being constructed. With "GERMAN" and "French" stored and "it" passed, the store must end up with
// "de" and "fr"; the argument leaves no trace.
template <class Fixture>
void expectStoredCodes(const ConstructionCase& c) {
  Opened<Fixture> screen;
  // A null name leaves its key unset, so the default name applies: English gives "en" and French
  // gives "fr".
  if (c.selectedInput) screen.settings.defaults.setValue("SelectedInputLanguage", c.selectedInput);
  if (c.selectedOutput) screen.settings.defaults.setValue("SelectedOutputLanguage", c.selectedOutput);
  // Only the multilingual screen is handed an engine. The condition is evaluated at run time, so
  // both fixtures need an `engine` member for this to compile.
  screen.makeState(c.screen == Screen::multilingual ? screen.engine : nullptr, QString::fromLatin1(c.argument));
  // The "?" fallback makes a code that was never stored fail visibly, as no case expects it.
  EXPECT_EQ(screen.settings.defaults.stringValue("InputLanguage", "?").toStdString(), c.expectedInput);
  EXPECT_EQ(screen.settings.defaults.stringValue("OutputLanguage", "?").toStdString(), c.expectedOutput);
}

class SessionConstruction : public ::testing::TestWithParam<ConstructionCase> {};

TEST_P(SessionConstruction, StoresTheCodesOfTheSelectedLanguageNames) {
  // The fixture is a template argument and has to be known at compile time, so the case's screen
  // is turned into a type by this branch.
  if (GetParam().screen == Screen::multilingual)
    expectStoredCodes<enginestreams::StreamStateFixture>(GetParam());
  else
    expectStoredCodes<stream16::Stream16Fixture>(GetParam());
}

// Most cases pass an argument that differs from the expected output code, which shows that the
// stored name decides. An unknown name gives "en" even for the output, whereas an unset output
// gives "fr".
INSTANTIATE_TEST_SUITE_P(
    Names, SessionConstruction,
    ::testing::Values(
        ConstructionCase{"UnsetOutputIsFrenchWhateverWasPassed", Screen::multilingual, nullptr, nullptr, "de", "en", "fr"},
        ConstructionCase{"CapitalisedNameIsFound", Screen::multilingual, "ENGLISH", "SPANISH", "es", "en", "es"},
        ConstructionCase{"NameMissingFromTheTableGivesEn", Screen::multilingual, "Klingon", "Klingon", "fr", "en", "en"},
        ConstructionCase{"LowerCaseNamesAsTheTableHasThem", Screen::multilingual, "german", "japanese", "ja", "de", "ja"},
        ConstructionCase{"Stream16EmptyStore", Screen::stream16, nullptr, nullptr, "de", "en", "fr"},
        ConstructionCase{"Stream16ArgumentEqualToTheSelectedCode", Screen::stream16, nullptr, nullptr, "fr", "en", "fr"},
        ConstructionCase{"Stream16UnknownOutputName", Screen::stream16, nullptr, "Klingon", "de", "en", "en"},
        ConstructionCase{"Stream16LowerCaseNames", Screen::stream16, "german", "spanish", "fr", "de", "es"},
        ConstructionCase{"Stream16MixedCaseNames", Screen::stream16, "GERMAN", "French", "it", "de", "fr"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
