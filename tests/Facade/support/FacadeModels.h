#pragma once
// Generated Whisper checkpoints converted into model folders, tokenizer files
// from the shared assets, and a repository fixture stocked with them. Models
// are made once per build folder (SAYLINE_BINARY_DIR/test-models) under a
// file lock, so parallel test processes share them.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/TemporaryFolder.h"
#include "common/TestModels.h"
#include "support/FakeModelRepository.h"

namespace facade {

inline constexpr const char* repoId = "feldane/kestrun-coreml";
// English-only and multilingual models of the reference tool's "test" size;
// their vocabulary and width make them the "base" family to the engine.
inline constexpr const char* englishModel = "openai_whisper-base.en";
inline constexpr const char* multilingualModel = "openai_whisper-base";

using testmodels::sharedDir;
// A converted model folder: dims "test" or "tiny", vocab "en" or "multilingual".
std::filesystem::path modelFolder(const std::string& dims, const std::string& vocab);
// The shared tokenizer.json of a vocabulary.
std::filesystem::path tokenizerFile(const std::string& vocab);

// The "test" checkpoint of a vocabulary with its tokenizer files beside it,
// as published, converted by this build's convert-model tool into `output`;
// false when the tool fails.
bool convertWithTool(const std::string& vocab, const std::filesystem::path& output);

// "config.json" whose first device group is this machine's identifier with
// the two test models (multilingual by default).
std::string supportConfigText();

// Stocks `repository` with config.json, both model folders, a third folder
// whose name also ends with "base" but lacks "openai", and the tokenizer
// repositories the models need ("openai/whisper-base" and "openai/whisper-base.en").
void stockRepository(FakeModelRepository& repository);
// One stocked repository for the whole test run.
FakeModelRepository& sharedRepository();

using ::TemporaryFolder;

// The whole content of a file ("" when it cannot be read).
std::string readWhole(const std::filesystem::path& file);
// Regular files under a folder, relative to it, in order.
std::vector<std::string> filesUnder(const std::filesystem::path& folder);
// The message of what `action` throws: a WhisperError's message, "other: "
// and what() for any other exception, "no error" when nothing is thrown.
std::string messageOf(const std::function<void()>& action);

using testmodels::readWav;
using testmodels::writeWav;

}  // namespace facade
