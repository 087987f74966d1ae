/*
 * Checks which log calls get through at each level, how their items are joined into a line, and
 * what WhisperError holds and logs. The logging tests install a LogCapture at a level, log through
 * the shared Logging, and compare the captured lines. The level is global state, so a test that
 * changes it does so through a LogCapture that lives no longer than needed. Reading an error's
 * description also writes to this log, which ties the two halves together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/WhisperError.h"
#include "common/LogCapture.h"

using kestrun::Logging;
using kestrun::WhisperError;
using Level = Logging::LogLevel;

TEST(Logging, StartsAtNone) {
  // Every test that changes the level restores it, so this holds in any order.
  EXPECT_EQ(Logging::shared().logLevel(), Level::none);
}

// The level is a lower bound: at info the debug call is dropped while info and error pass, and at
// none even errors are dropped.
TEST(Logging, LevelsFilterByRawValue) {
  struct Case {
    Level level;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {Level::debug, {"d", "i", "e"}},
      {Level::info, {"i", "e"}},
      {Level::error, {"e"}},
      {Level::none, {}},
  };
  for (const auto& c : cases) {
    // Lives for one turn of the loop, so each level starts with no lines from the one before.
    LogCapture capture(c.level);
    Logging::debug("d");
    Logging::info("i");
    Logging::error("e");
    EXPECT_EQ(capture.lines(), c.expected) << static_cast<int>(c.level);
  }
}

TEST(Logging, JoinsItemsWithTheSeparator) {
  LogCapture capture(Level::debug);
  // write() takes the level and the separator ahead of the items, while info() joins with a space.
  // A whole float keeps its ".0" and a bool is written as a word.
  Logging::shared().write(Level::info, "-", 1, "a", 2.5);
  Logging::info("x", 1.0f, true, -3);
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"1-a-2.5", "x 1.0 true -3"}));
}

TEST(Logging, SkippedCallsDoNotReachTheCallback) {
  LogCapture capture(Level::info);
  Logging::debug("hidden");
  EXPECT_TRUE(capture.lines().empty());
}

TEST(Logging, RawValuesOutsideOneToFourGiveNoLevel) {
  // 0 and 5 lie just outside the valid range of 1 (debug) to 4 (none) and give an empty optional
  // instead of the nearest level.
  EXPECT_FALSE(Logging::logLevel(0).has_value());
  EXPECT_FALSE(Logging::logLevel(5).has_value());
  EXPECT_EQ(Logging::logLevel(4), Level::none);
  EXPECT_EQ(Logging::logLevel(1), Level::debug);
}

TEST(Logging, MemoryLineNamesTheMessageAndMegabytes) {
  LogCapture capture(Level::debug);
  Logging::logCurrentMemoryUsage("After loadAudio function");
  const auto lines = capture.lines();
  // Guards the access to lines[0] below.
  ASSERT_EQ(lines.size(), 1u);
  const auto& line = lines[0];
  // rfind() with position 0 tests for a prefix. The figure changes from run to run, so only the
  // text around it is compared.
  EXPECT_EQ(line.rfind("After loadAudio function - Memory usage: ", 0), 0u) << line;
  EXPECT_TRUE(line.ends_with(" MB"));
  EXPECT_GT(Logging::getMemoryUsage(), 0u);
}

TEST(WhisperError, EqualityNeedsSameKindAndMessage) {
  // a and c share the kind but not the text, a and d the text but not the kind; either difference
  // is enough to make errors unequal.
  const auto a = WhisperError::modelsUnavailable("Models are unavailable");
  const auto b = WhisperError::modelsUnavailable("Models are unavailable");
  const auto c = WhisperError::modelsUnavailable("Model folder is not set.");
  const auto d = WhisperError::tokenizerUnavailable("Models are unavailable");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, d);
}

// errorDescription() has a side effect: each read logs the text at error level. Creating the error
// logs nothing, or there would be more than two lines here.
TEST(WhisperError, ReadingTheTextLogsItEachTime) {
  LogCapture capture(Level::error);
  const auto error = WhisperError::decodingFailed();
  EXPECT_EQ(error.errorDescription(), "Decoding failed");
  EXPECT_EQ(error.errorDescription(), "Decoding failed");
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Decoding failed", "Decoding failed"}));
}

TEST(WhisperError, MessagesWithValues) {
  struct Case {
    WhisperError error;
    WhisperError::Kind kind;
    std::string message;
  };
  // Several factories give the same kind: a missing file, several matches and a model not found
  // are all modelsUnavailable, so only the message tells them apart.
  const std::vector<Case> cases = {
      {WhisperError::tokenizerUnavailable(), WhisperError::Kind::tokenizerUnavailable, "Tokenizer is unavailable"},
      {WhisperError::modelsUnavailable(), WhisperError::Kind::modelsUnavailable, "Models are unavailable"},
      {WhisperError::modelFileNotFound("/m/TextDecoder.mlmodelc"), WhisperError::Kind::modelsUnavailable,
       "Model file not found at /m/TextDecoder.mlmodelc"},
      {WhisperError::multipleModelsFound("*tiny*"), WhisperError::Kind::modelsUnavailable, "Multiple models found matching \"*tiny*\""},
      {WhisperError::modelNotFound("timed out"), WhisperError::Kind::modelsUnavailable,
       "Model not found. Please check the model or repo name and try again.\nError: timed out"},
      {WhisperError::converterFailed("bad rate"), WhisperError::Kind::audioProcessingFailed, "Error converting audio: bad rate"},
      {WhisperError::resourcePathMissing("/x.wav"), WhisperError::Kind::loadAudioFailed, "Resource path does not exist /x.wav"},
      {WhisperError::decodingLogitsFailed(), WhisperError::Kind::decodingLogitsFailed, "Unable to decode logits"},
      {WhisperError::decodingFailed(), WhisperError::Kind::decodingFailed, "Decoding failed"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.kind(), c.kind) << c.message;
    EXPECT_EQ(c.error.message(), c.message);
    EXPECT_STREQ(c.error.what(), c.message.c_str());
  }
}
