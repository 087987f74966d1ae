// The organizer set-up's state without its widgets: the accuracy rule, the
// local scan, stream names, input devices, the free-space guard, the stored
// models and the choice of the stream screen with what it is handed.

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <fstream>

#include "OrganizerFixture.h"
#include "Platform/Audio/InputDevices.h"
#include "Sayline/Organizer/NetworkPathMonitor.h"
#include "Sayline/Organizer/StreamNameGenerator.h"
#include "common/TestModels.h"
#include "support/PulseAudioDaemon.h"

namespace fs = std::filesystem;
using kestrun::ModelState;
using organizer::OrganizerFixture;
using sayline::Organizer16View;
using sayline::StreamDestination;

using OrganizerState = OrganizerFixture;

// Basic, Standard and Enhanced take the ".en" model for English and the plain one otherwise.
// "Rapid" falls back to the tiny model for English and the small one for other languages, and
// "Custom" hands back the typed id unchanged, even when it is empty or holds path characters.
TEST_F(OrganizerState, TheAccuracyRuleNamesAModelForEveryAccuracyAndLanguage) {
  struct Row {
    const char* accuracy;
    QLocale locale;
    const char* customModel;
    const char* expected;
  };
  const QLocale english(QStringLiteral("en"));
  const QLocale englishUs(QStringLiteral("en_US"));
  const QLocale french(QStringLiteral("fr"));
  // A language whose code holds the letters "en" without being English.
  const QLocale kenyang(QLocale::Kenyang);
  // Guards the premise of the Kenyang rows: if the code did not contain "en", they could not catch
  // a rule that searches for these letters.
  ASSERT_TRUE(QLocale::languageToCode(kenyang.language()).contains(QStringLiteral("en")));
  const std::vector<Row> rows = {
      {"Basic", english, "", "openai_whisper-tiny.en"},
      {"Basic", french, "", "openai_whisper-tiny"},
      {"Standard", englishUs, "", "openai_whisper-base.en"},
      {"Standard", french, "", "openai_whisper-base"},
      {"Enhanced", english, "", "openai_whisper-small.en"},
      {"Enhanced", kenyang, "", "openai_whisper-small"},
      {"Multilingual", english, "", "openai_whisper-small"},
      {"Rapid", englishUs, "", "openai_whisper-tiny.en"},
      {"Rapid", french, "", "openai_whisper-small"},
      {"Rapid", kenyang, "", "openai_whisper-small"},
      {"Custom", french, "My_Model ../x", "My_Model ../x"},
      {"Custom", english, "", ""},
      {"basic", english, "", "openai_whisper-tiny.en"},  // not an accuracy: the fallback
  };
  auto state = make();
  // One state serves all rows, so the answer has to follow the settings and the language at each
  // call and must not be kept from an earlier one. The accuracy is written straight to the
  // settings because the state's setter can also unload a model.
  for (const Row& row : rows) {
    language.setLocale(row.locale);
    settings.defaults.setValue("SelectedAccuracy", row.accuracy);
    settings.defaults.setValue("CustomModel", row.customModel);
    EXPECT_EQ(state->modelForAccuracy(), row.expected) << row.accuracy << " " << row.locale.name().toStdString();
  }
}

TEST_F(OrganizerState, TheLocalScanListsStoredFoldersBySizeAndOffersThoseThisDeviceRuns) {
  // "notes" is a folder in the store but no model, so the scan has to leave it out.
  for (const char* name : {"openai_whisper-base", "openai_whisper-tiny", "notes"}) fs::create_directories(store() / name);
  // This model is on the stored list without a folder on disk; the scan must add to the list and
  // not replace it.
  settings.defaults.setStringArray("LocallyStoredModels", {"openai_whisper-small"});
  auto state = make();
  state->setSelectedAccuracy("Custom");
  // An id that is not in the store, so the scan finds nothing to load and the state is idle again
  // as soon as fetchModels() returns.
  state->setCustomModel("openai_whisper-none");
  state->fetchModels();

  EXPECT_FALSE(state->isBusy());
  EXPECT_EQ(state->localModelPath().toStdString(), store().string());
  // The order is by model size; an alphabetical one would put base before small and tiny.
  EXPECT_EQ(state->locallyStoredModels(),
            (QStringList{"openai_whisper-tiny", "openai_whisper-base", "openai_whisper-small"}));
  // Which models are disabled depends on the machine the test runs on, so the expected list is
  // worked out here. The selected model comes first although it is not stored.
  QStringList expected{"openai_whisper-small.en"};
  for (const QString& name : state->locallyStoredModels())
    if (!state->disabledModels().contains(name)) expected.append(name);
  EXPECT_EQ(state->selectedModelArray(), expected);
  EXPECT_EQ(output.count("Found locally: [\"openai_whisper-tiny\", \"openai_whisper-base\", \"openai_whisper-small\"]"), 1);
  EXPECT_EQ(output.count("isBusy = false2"), 1);
  // The repository list follows and offers the rest.
  ASSERT_TRUE(waitFor([&] { return !state->remoteModels().isEmpty(); }));
  EXPECT_TRUE(state->selectedModelArray().contains(organizer::englishModel));
}

TEST_F(OrganizerState, ALongRepositoryListIsOfferedWithOneSettingsWrite) {
  // 10,000 ids for this machine: stored once per id, 15 s on the interface thread.
  const std::string device = kestrun::ProcessInfo::hwModel().empty() ? "Linux" : kestrun::ProcessInfo::hwModel();
  std::vector<std::string> ids;
  for (int i = 0; i < 10'000; ++i) ids.push_back("openai_whisper-large-v3_" + std::to_string(i));
  const nlohmann::json config = {
      {"name", "kestrun-coreml"},
      {"version", "0.3"},
      {"device_support", {{{"identifiers", {device}}, {"models", {{"default", ids[0]}, {"supported", ids}}}}}}};
  // Replaces the fixture's configuration and so must come before fetchModels(), which asks for it.
  repository.addFile(facade::repoId, "config.json", config.dump());
  auto state = make();
  state->setSelectedAccuracy("Custom");
  state->setCustomModel("openai_whisper-none");
  state->fetchModels();

  // Created after fetchModels() has returned, so writes of the local scan are not counted, only
  // those made when the repository's list arrives. The key below is matched as the settings spell
  // it, without the first "e".
  QSignalSpy writes(&settings.defaults, &sayline::UserDefaults::valueChanged);
  ASSERT_TRUE(waitFor([&] { return !state->remoteModels().isEmpty(); }));
  EXPECT_EQ(std::count_if(writes.begin(), writes.end(),
                          [](const QList<QVariant>& write) { return write.at(0).toString() == "SlectedModelArray"; }),
            1);
  const QStringList offered = state->selectedModelArray();
  EXPECT_EQ(offered.size(), 10'001);  // the selected model, then every id once
  // A set drops duplicates, so equal sizes prove that each id is offered once.
  EXPECT_EQ(QSet<QString>(offered.begin(), offered.end()).size(), offered.size());
  EXPECT_TRUE(offered.contains("openai_whisper-large-v3_9999"));
}

TEST_F(OrganizerState, StreamNamesKeepTheirStyleAndRarelyRepeat) {
  const QRegularExpression style(QStringLiteral("^(Silver|Bright)(Harbor|Meadow)[0-9]{6}$"));
  QSet<QString> names;
  // The style allows 2 × 2 word pairs with 1,000,000 numbers each, so 4,000,000 names. The limit
  // of 45 different names in 50 leaves room for chance, while the bare pairs could give no more
  // than 4.
  for (int i = 0; i < 50; ++i) {
    const QString name = Organizer16View::generateStreamName();
    EXPECT_TRUE(style.match(name).hasMatch()) << name.toStdString();
    names.insert(name);
  }
  // Four bare names would repeat at once; with the number they almost never do.
  EXPECT_GE(names.size(), 45);

  auto state = make();
  state->generateStreamNameAction();
  EXPECT_TRUE(style.match(state->roomName()).hasMatch());
  // The name counts as one word when it is shown.
  EXPECT_EQ(state->capitalizedRoomName(), state->roomName().left(1) + state->roomName().mid(1).toLower());
}

TEST_F(OrganizerState, CapitalisedNamesHaveEachWordStartUpperCase) {
  struct Row {
    const char* text;
    const char* expected;
  };
  // Letters after the first are lowered, spaces at the start, in the middle and at the end are
  // kept as they are, and an accented first letter is raised like any other.
  for (const Row& row : {Row{"acme ANNUAL meeting", "Acme Annual Meeting"}, Row{"SilverHarbor123456", "Silverharbor123456"},
                         Row{"  two  spaces ", "  Two  Spaces "}, Row{"élan vital", "Élan Vital"}, Row{"", ""}}) {
    EXPECT_EQ(sayline::StreamNameGenerator::capitalized(QString::fromUtf8(row.text)), QString::fromUtf8(row.expected))
        << row.text;
  }
}

TEST_F(OrganizerState, TheDeviceListChoosesTheFirstInputOnlyWhenNoneWasChosen) {
  struct Row {
    const char* name;
    std::vector<std::string> microphones;
    std::optional<const char*> stored;
    const char* expected;
  };
  const std::vector<Row> rows = {
      {"first start", {"Desk Microphone", "Headset"}, std::nullopt, "Desk Microphone"},
      {"a stored device", {"Desk Microphone", "Headset"}, "Headset", "Headset"},
      {"a device that went away", {"Desk Microphone"}, "Headset", "Headset"},
      {"no devices", {}, std::nullopt, "No Audio Input"},
  };
  // The first input is taken only when nothing was stored. A stored name wins even when that
  // device is no longer listed, so a microphone that is unplugged for a while stays the choice.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string why;
    const auto server = soundServer(row.microphones, why);
    ASSERT_TRUE(server) << why;
    // The settings outlive the rows, so a choice left by an earlier row, such as "Headset", would
    // keep the next one from being a first start.
    settings.defaults.remove("selectedAudioInput");
    if (row.stored) settings.defaults.setValue("selectedAudioInput", *row.stored);
    auto state = make();
    // Before loading there is no list at all; afterwards there is one, which may be empty. The
    // last row depends on this difference.
    EXPECT_FALSE(state->audioDevices().has_value());
    state->loadAudioDevices();
    const auto listed = state->audioDevices();
    ASSERT_TRUE(listed.has_value());
    std::vector<std::string> names;
    for (const auto& device : *listed) names.push_back(device.name);
    EXPECT_EQ(names, row.microphones);
    EXPECT_EQ(state->selectedAudioInput(), row.expected);
  }
}

TEST_F(OrganizerState, TheEngineControlsNeedTwoGigabytesFreeOrALoadedModel) {
  struct Row {
    std::optional<qint64> free;
    bool controls;
  };
  // The limit itself is enough, one byte less is not, and an unknown figure counts as too little.
  for (const Row row : {Row{std::nullopt, false}, Row{1'999'999'999, false}, Row{2'000'000'000, true}}) {
    freeBytes = row.free;
    auto state = make();
    // The free space is read on appearing, and the figure has to remain after the set-up has
    // disappeared, since it is checked only then.
    state->onAppearSetup();
    state->onDisappear();
    EXPECT_EQ(state->availableStorage(), row.free);
    EXPECT_EQ(state->showsEngineControls(), row.controls) << (row.free ? *row.free : -1);
  }
}

TEST_F(OrganizerState, FreeSpaceIsThatOfTheDocumentsVolumeEvenBeforeTheFolderExists) {
  auto made = services();
  // Without the injected figure the state asks the file system itself.
  made.availableStorage = nullptr;
  // Three levels of this path do not exist, so the figure has to come from the nearest folder
  // above that does.
  made.documentsFolder = [this] { return std::optional<fs::path>(documents.path / "not" / "made" / "yet"); };
  Organizer16View state(settings.defaults, language, made);
  const auto free = state.queryAvailableStorage();
  ASSERT_TRUE(free.has_value());
  EXPECT_GT(*free, 0);

  made.documentsFolder = [] { return std::optional<fs::path>(); };
  Organizer16View without(settings.defaults, language, made);
  // Without a documents folder the answer is unknown, not zero.
  EXPECT_EQ(without.queryAvailableStorage(), std::nullopt);
}

TEST_F(OrganizerState, ListingTellsWhichStoredModelsAreOnDisk) {
  fs::create_directories(store() / "openai_whisper-base");
  // The listing asks only whether something with that name exists in the store, so a plain file
  // counts as on disk.
  std::ofstream(store() / "openai_whisper-tiny") << "a plain file";
  // A real folder outside the store. The stored name "../../victim" must still read NO, because
  // names that lead out of the store are not followed.
  fs::create_directories(documents.path / "huggingface" / "models" / "victim");
  auto state = make();
  state->listDownloadedModels();
  // The base model's folder exists but the stored list is empty: the listing goes by the stored
  // names and does not scan the disk.
  EXPECT_EQ(state->modelManagementOutput(), "Downloaded models:\n");
  settings.defaults.setStringArray("LocallyStoredModels",
                                   {"openai_whisper-base", "openai_whisper-tiny", "openai_whisper-small", "../../victim"});
  state->listDownloadedModels();
  EXPECT_EQ(state->modelManagementOutput(),
            "Downloaded models:\n- openai_whisper-base [on disk: YES]\n- openai_whisper-tiny [on disk: YES]\n"
            "- openai_whisper-small [on disk: NO]\n- ../../victim [on disk: NO]\n");
  // The fixture's services look at this flag at each call. With no folder to look in, even the
  // model that is on disk reads NO.
  hasDocuments = false;
  auto without = make();
  without->listDownloadedModels();
  EXPECT_TRUE(without->modelManagementOutput().contains("- openai_whisper-base [on disk: NO]"));
}

TEST_F(OrganizerState, DeleteAllModelsRemovesOnlyInsideTheStoreAndKeepsWhatItCouldNotRemove) {
  TemporaryFolder outside;
  std::ofstream(outside.path / "keep.txt") << "not a model";
  fs::create_directories(store() / "openai_whisper-base" / "TextDecoder.mlmodelc");
  std::ofstream(store() / "openai_whisper-base" / "TextDecoder.mlmodelc" / "model.json") << "{}";
  // Stored as a model but really a link to a folder elsewhere. Deleting has to remove the link and
  // leave what it points to, which "keep.txt" shows; the link to a file below tests the same
  // inside a model folder.
  fs::create_directory_symlink(outside.path, store() / "openai_whisper-tiny");
  fs::create_directories(store() / "openai_whisper-small");
  fs::create_symlink(outside.path / "keep.txt", store() / "openai_whisper-small" / "link");
  const fs::path victim = documents.path / "huggingface" / "models" / "victim";
  fs::create_directories(victim);
  // A folder that cannot be removed: a file in it is immutable.
  const fs::path stuck = store() / "openai_whisper-medium";
  fs::create_directories(stuck);
  std::ofstream(stuck / "weights.bin") << "x";
  // An immutable file cannot be removed even by root, which plain permissions would not ensure.
  // Setting the flag needs privileges and a file system that knows it, so the result is kept and
  // the test expects one of two outcomes.
  const bool immutable = testmodels::run({"/usr/bin/chattr", "+i", (stuck / "weights.bin").string()}) == 0;

  // Six names: three that can be removed, one that leads out of the store, one that may be stuck,
  // and one with nothing on disk.
  settings.defaults.setStringArray("LocallyStoredModels", {"openai_whisper-base", "openai_whisper-tiny", "openai_whisper-small",
                                                           "../../victim", "openai_whisper-medium", "openai_whisper-large-v3"});
  auto state = make();
  state->deleteAllModels();
  // Taken back right after the deletion, or the temporary folder could not be removed at the end.
  if (immutable) testmodels::run({"/usr/bin/chattr", "-i", (stuck / "weights.bin").string()});

  EXPECT_TRUE(fs::exists(outside.path / "keep.txt"));
  EXPECT_TRUE(fs::exists(victim));
  // symlink_status() looks at the link itself. A plain exists() would follow it to the outside
  // folder and report that one.
  EXPECT_FALSE(fs::exists(fs::symlink_status(store() / "openai_whisper-tiny")));
  EXPECT_FALSE(fs::exists(store() / "openai_whisper-base"));
  EXPECT_FALSE(fs::exists(store() / "openai_whisper-small"));
  // Base, tiny and small each give a line, and medium makes the fourth when it could be removed.
  // The name outside the store and the missing model give none.
  EXPECT_EQ(output.count("Deleted model folder: "), immutable ? 3 : 4);
  if (immutable) {
    // Only the model that is still on disk stays listed; the missing one and the name outside the
    // store are dropped.
    EXPECT_EQ(state->locallyStoredModels(), QStringList{"openai_whisper-medium"});
    EXPECT_EQ(state->modelManagementOutput(), "Could not delete: openai_whisper-medium");
    EXPECT_EQ(output.count("Failed to delete model folder " + stuck.string() + ": "), 1);
  } else {
    EXPECT_TRUE(state->locallyStoredModels().isEmpty());
    EXPECT_EQ(state->modelManagementOutput(), "All local models deleted.");
  }
}

TEST_F(OrganizerState, TheStartCardOffersTheScreenThatFitsTheEngineAccuracyAndModel) {
  // Far below the limit, so that only a loaded model can bring up the engine controls later in
  // this test.
  freeBytes = 1000;
  auto state = make();
  state->onAppearSetup();  // an empty store: nothing loads
  state->onDisappear();
  EXPECT_FALSE(state->showsEngineControls());
  settings.defaults.setValue("RoomName", "acme ANNUAL meeting");
  state->setDescription("Keynote");
  state->setUsingWhisper(true);
  state->setSelectedAccuracy("Standard");
  // The engine is switched on but no model is loaded, so there is nothing yet to link to.
  EXPECT_EQ(state->streamLinkDestination(), std::nullopt);
  state->loadModel(organizer::englishModel, false);
  ASSERT_TRUE(waitForPipeline(*state));
  ASSERT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_TRUE(state->showsEngineControls()) << "a loaded model shows them whatever the free space";
  state->setSelectedAccuracy("Standard");  // the same accuracy changes nothing
  ASSERT_EQ(state->modelState(), ModelState::loaded);

  struct Row {
    const char* name;
    bool whisper;
    const char* model;
    std::optional<StreamDestination> link;
  };
  // The large model leads to the multilingual screen only when its name matches in letter case; in
  // other letters it is treated like any other model. With the engine off there is no engine link,
  // and the basic one takes its place.
  for (const Row& row : {Row{"engine", true, organizer::englishModel, StreamDestination::stream16View},
                         Row{"large multilingual", true, "openai_whisper-large-v3-v20240930",
                             StreamDestination::multilingualStreamView},
                         Row{"large in other letter case", true, "OpenAI_Whisper-Large-v3-v20240930",
                             StreamDestination::stream16View},
                         Row{"engine off", false, organizer::englishModel, std::nullopt}}) {
    state->setUsingWhisper(row.whisper);
    // Written past the state, so the loaded engine stays loaded and only the name on which the
    // choice rests changes.
    settings.defaults.setValue("selectedModel", row.model);
    EXPECT_EQ(state->streamLinkDestination(), row.link) << row.name;
    EXPECT_EQ(state->showsBasicStreamLink(), !row.whisper) << row.name;
    EXPECT_FALSE(state->showsAnalyzerNotice()) << row.name;
  }

  // The language picker: hidden only for the small multilingual model under an English interface.
  struct PickerRow {
    const char* model;
    const char* locale;
    bool shown;
  };
  for (const PickerRow row : {PickerRow{"openai_whisper-small", "en_US", false}, PickerRow{"openai_whisper-small", "fr", true},
                              PickerRow{organizer::englishModel, "en", true}}) {
    settings.defaults.setValue("selectedModel", row.model);
    language.setLocale(QLocale(QString::fromLatin1(row.locale)));
    EXPECT_EQ(state->showsOutputLanguagePicker(), row.shown) << row.model << " " << row.locale;
  }
  language.setLocale(QLocale(QStringLiteral("en")));

  // Hand-over to the engine screen: the capitalised name, the chosen
  // language's code and the very engine that was loaded.
  state->setUsingWhisper(true);
  settings.defaults.setValue("selectedModel", organizer::englishModel);
  // Starts after the settings above were prepared, so the only write it may see is the one made by
  // following the link.
  QSignalSpy writes(&settings.defaults, &sayline::UserDefaults::valueChanged);
  const auto engineHandOver = state->followStreamLink(StreamDestination::stream16View);
  EXPECT_EQ(engineHandOver.streamName, "Acme Annual Meeting");
  EXPECT_EQ(engineHandOver.description, "Keynote");
  EXPECT_EQ(engineHandOver.outputLanguageCode, "fr");
  EXPECT_EQ(engineHandOver.engine, state->kestrun());
  EXPECT_TRUE(state->isShowingStream16View());
  ASSERT_EQ(writes.count(), 1) << "only the link's flag";
  EXPECT_EQ(writes.front().front().toString(), "IsShowingStream16View");
  state->leaveStreamScreen();
  EXPECT_FALSE(state->isShowingStream16View());

  // The basic stream gets the chosen language too, and sets no flag.
  state->setUsingWhisper(false);
  state->setSelectedOutputLanguage("german");
  const auto basic = state->followStreamLink(StreamDestination::streamView);
  EXPECT_EQ(basic.outputLanguageCode, "de");
  // The model loaded earlier is not passed on while the engine is switched off.
  EXPECT_EQ(basic.engine, nullptr);
  EXPECT_FALSE(state->isShowingStream16View());

  // "Rapid" opens the analyzer's screen whatever the model state.
  state->setUsingWhisper(true);
  // Unlike setting the same accuracy again, a change of accuracy unloads the model, yet this link
  // needs none.
  state->setSelectedAccuracy("Rapid");
  EXPECT_EQ(state->modelState(), ModelState::unloaded);
  EXPECT_EQ(state->streamLinkDestination(), StreamDestination::stream26View);
  EXPECT_FALSE(state->showsDownloadBlock());
  EXPECT_FALSE(state->showsOutputLanguagePicker());
  const auto analyzerHandOver = state->followStreamLink(StreamDestination::stream26View);
  EXPECT_TRUE(analyzerHandOver.outputLanguageCode.isEmpty());
  EXPECT_EQ(analyzerHandOver.engine, nullptr);
  state->setSelectedAccuracy("Basic");
  // The model was unloaded by the change to "Rapid", so going back to a downloaded accuracy offers
  // no link until one is loaded again.
  EXPECT_EQ(state->streamLinkDestination(), std::nullopt);
  EXPECT_TRUE(state->showsDownloadBlock());

  state->switchModes();
  EXPECT_FALSE(state->isShowingStream16View());
  EXPECT_FALSE(state->isOrganizer());
}

TEST_F(OrganizerState, WithoutTheSystemAnalyzerRapidShowsTheNoticeAndAppearingClearsTheFlag) {
  // services() copies this value when the state is made, unlike the free space and the clock,
  // which are read through callbacks. It must therefore be set before make().
  analyzer = false;
  settings.defaults.setValue("IsShowingStream16View", true);
  settings.defaults.setValue("UsingWhisper", true);
  settings.defaults.setValue("SelectedAccuracy", "Rapid");
  auto state = make();
  state->onAppearSetup();
  state->onDisappear();
  // With the analyzer present, the same settings would open the stream screen at the start. Here
  // the flag has no screen to open, so appearing clears it.
  EXPECT_FALSE(state->isShowingStream16View());
  EXPECT_EQ(state->streamLinkDestination(), std::nullopt);
  EXPECT_TRUE(state->showsAnalyzerNotice());
}

TEST_F(OrganizerState, OutputLanguageNamesBecomeCodesOfTheEnginesTable) {
  struct Row {
    const char* name;
    const char* code;
  };
  auto state = make();
  EXPECT_EQ(state->outputLanguageCode(), "fr") << "the default French";
  // Letter case does not matter, and a name missing from the table, the empty one included, falls
  // back to English.
  for (const Row row : {Row{"French", "fr"}, Row{"german", "de"}, Row{"JAPANESE", "ja"}, Row{"Klingon", "en"}, Row{"", "en"}}) {
    state->setSelectedOutputLanguage(row.name);
    EXPECT_EQ(state->outputLanguageCode(), row.code) << row.name;
  }
}

TEST_F(OrganizerState, ProgressTextsFollowTheStateAndTheValue) {
  auto state = make();
  EXPECT_FALSE(state->showsProgressRow());
  // The download fills the first 70 percent of the bar: 0.4251 / 0.7 is about 0.607, and 0.607 ×
  // 0.7 gives back 0.4251, shown as "42.5%". Reaching the specialized stage moves the bar to 97
  // percent.
  state->applyDownloadProgress(0.4251 / 0.7);
  EXPECT_TRUE(state->showsProgressRow());
  EXPECT_EQ(state->progressPercentText(), "42.5%");
  EXPECT_EQ(state->progressText(), "Loading...");
  state->markDownloaded();
  EXPECT_EQ(state->progressText(), "Loading...");
  state->markSpecialized();
  EXPECT_EQ(state->progressText(), "Loading...");
  EXPECT_EQ(state->progressPercentText(), "97.0%");
}

TEST(NetworkPathMonitor, ReportsOnceAfterStartAndNothingOnceCancelled) {
  sayline::NetworkPathMonitor monitor;
  QSignalSpy updates(&monitor, &sayline::NetworkPathMonitor::pathUpdated);
  monitor.start();
  // The report comes through the event loop and not from within start(), so the test waits up to
  // five seconds for it.
  ASSERT_TRUE(updates.wait(5000));
  // Without a backend the path cannot be known and counts as usable.
  if (!monitor.hasBackend()) {
    // With a backend the value depends on the machine's network, so it is checked only without
    // one.
    EXPECT_TRUE(updates.front().front().toBool());
  }
  monitor.cancel();
  // Cancelling is final: a second start() must not bring another report. The short wait gives a
  // late one time to arrive before the count is compared.
  monitor.start();
  QTest::qWait(100);
  EXPECT_EQ(updates.count(), 1);
}
