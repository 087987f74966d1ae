/*
 * Tests building a custom language model from plain sentences and using it for transcription. Each
 * test writes its training text under a temporary folder and passes it to
 * prepareCustomLanguageModel, which either leaves a model and a vocabulary file or throws
 * SpeechError. The first test then carries the prepared files on through a transcriber, stream and
 * analyzer to check the recognized text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechLanguageModel.h"
#include "Platform/Speech/SpeechTranscriber.h"
#include "common/TemporaryFolder.h"
#include "support/Recordings.h"

namespace sp = platform::speech;

namespace {

class CustomLanguageModel : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  // Both outputs sit below a "Support" folder that the fixture does not create, so preparing must
  // work without it.
  sp::LanguageModelConfiguration configuration{folder.path / "Support" / "LM", folder.path / "Support" / "Vocab"};
  std::filesystem::path data = folder.path / "customMLData.bin";
};

TEST_F(CustomLanguageModel, PreparedFromSentencesIsLoadedByTheTranscriber) {
  // The temporary stream closes at the semicolon, so the text is on disk before it is read. Mixed
  // case, punctuation and a blank line are part of the input, yet the vocabulary is expected to
  // hold bare lower-case words.
  std::ofstream(data) << "Go forward ten meters.\ngo back, five meters!\n\nturn left\n";
  sp::SpeechLanguageModel::prepareCustomLanguageModel(data, "test.client", configuration);
  ASSERT_TRUE(std::filesystem::exists(configuration.languageModel));
  std::ifstream vocabulary(configuration.vocabulary);
  const std::string pronunciations((std::istreambuf_iterator<char>(vocabulary)), std::istreambuf_iterator<char>());
  EXPECT_NE(pronunciations.find("forward F AO R W ER D\n"), std::string::npos);
  EXPECT_NE(pronunciations.find("left L EH F T\n"), std::string::npos);

  sp::SpeechModelFiles files = sp::SpeechModelFiles::standard();
  files.custom = configuration;
  auto transcriber = std::make_shared<sp::SpeechTranscriber>(sp::SpeechLocale("en_US"),
                                                             sp::SpeechTranscriber::Preset::transcription, files);
  auto stream = sp::AnalyzerInputStream::make();
  sp::AnalyzerInput input;
  input.buffer = speech_test::readRawRecording("goforward.raw");
  ASSERT_FALSE(input.buffer.empty());
  stream->yield(std::move(input));
  // The whole clip is queued and the stream finished before analysis starts, so the sequence has
  // an end to reach.
  stream->finish();
  sp::SpeechAnalyzer analyzer({transcriber});
  const auto last = analyzer.analyzeSequence(*stream);
  // The returned time is optional, and zero stands in when there is none.
  analyzer.finalizeAndFinish(last.value_or(sp::MediaTime::zero()));
  const auto result = transcriber->results()->next();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->text, "Go forward ten meters.");
}

TEST_F(CustomLanguageModel, NamesAWordWithoutAPronunciationAndWritesNothing) {
  std::ofstream(data) << "go zorbit ten meters\n";
  try {
    sp::SpeechLanguageModel::prepareCustomLanguageModel(data, "test.client", configuration);
    FAIL() << "a word without a pronunciation was accepted";
  } catch (const sp::SpeechError& error) {
    EXPECT_EQ(error.code(), sp::SpeechErrorCode::malformedSupplementalModel);
    EXPECT_NE(std::string(error.what()).find("\"zorbit\""), std::string::npos) << error.what();
  }
  // A refused text must leave neither output behind.
  EXPECT_FALSE(std::filesystem::exists(configuration.languageModel));
  EXPECT_FALSE(std::filesystem::exists(configuration.vocabulary));
}

TEST_F(CustomLanguageModel, RefusesDataWithoutWords) {
  // This file exists and has bytes, but only blanks and dots; the second call below covers a path
  // that was never created.
  std::ofstream(data) << "\n  \n...\n";
  EXPECT_THROW(sp::SpeechLanguageModel::prepareCustomLanguageModel(data, "test.client", configuration), sp::SpeechError);
  EXPECT_THROW(sp::SpeechLanguageModel::prepareCustomLanguageModel(folder.path / "absent", "test.client", configuration),
               sp::SpeechError);
}

}  // namespace
