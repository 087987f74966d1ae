#pragma once
// Transcribes a recording while it is made: every captured buffer is
// converted to the analyzer's format and queued for a speech transcriber of
// one locale; final text is appended to a story and kept in
// finalizedTranscript, the newest interim text in volatileTranscript.
//
// Use: setUpTranscriber once, then streamAudioToTranscriber for each buffer
// in capture order (each call returning before the next), then
// finishTranscribing once. These calls block their caller (set-up loads the
// model, about half a second; finishing waits for the analysis of the queued
// audio) and come from one thread at a time, any thread.
//
// Threads: the analysis and the reading of results each run on a thread of
// their own, owned by this object and joined by finishTranscribing or the
// destructor. The results thread writes the two transcripts (under a lock;
// getters return copies) and emits their change signals on that thread; the
// story is written on its own thread through StoryBinding.

#include <QColor>
#include <QObject>
#include <QTextFormat>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/PCMBuffer.h"
#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/InstallationProgress.h"
#include "Platform/Speech/MediaTime.h"
#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/Speech/SpeechTranscriber.h"
#include "Platform/Speech/SpeechTranscriptionResult.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/SystemSpeech/BufferConverter.h"
#include "Sayline/SystemSpeech/Story.h"
#include "Sayline/SystemSpeech/StoryBinding.h"

namespace sayline {

class SpokenWordTranscriber : public QObject {
  Q_OBJECT

 public:
  using AnalyzerFactory =
      std::function<std::shared_ptr<platform::speech::SpeechAnalyzer>(std::shared_ptr<platform::speech::SpeechModule>)>;

  struct Services {
    LinePrinter console = standardOutputPrinter();
    // The locale to transcribe. Default: empty, the system's current locale.
    std::string locale;
    platform::speech::SpeechModelFiles modelFiles = platform::speech::SpeechModelFiles::standard();
    // Default: empty, the PocketSphinx analyzer.
    AnalyzerFactory makeAnalyzer;
  };

  // Where a recognized word was heard, as properties of its format range in
  // the transcripts (seconds on the recording's time line, doubles).
  static constexpr int audioTimeRangeStartProperty = QTextFormat::UserProperty + 1;
  static constexpr int audioTimeRangeDurationProperty = QTextFormat::UserProperty + 2;
  // The colour of interim text: purple at 40% opacity.
  static QColor volatileColor();

  SpokenWordTranscriber(StoryBinding story, Services services, QObject* parent = nullptr);
  // Cancels the analysis and joins both threads.
  ~SpokenWordTranscriber() override;

  // Makes the transcriber and the analyzer, makes sure the locale's model is
  // installed, then starts reading results and analyzing the input. For a
  // locale no transcriber serves it writes "localeNotSupported" and returns
  // with nothing started (later buffers are refused). Throws SpeechError
  // when the model cannot be installed or loaded (results are read already
  // when loading fails).
  void setUpTranscriber();
  // Converts `buffer` (any rate and channel count) and queues it right
  // after the audio queued before. Throws TranscriptionError
  // invalidAudioDataType when set-up did not make the input, and
  // BufferConverter::Error when the conversion fails (nothing is queued).
  void streamAudioToTranscriber(const std::shared_ptr<const platform::audio::PCMBuffer>& buffer);
  // Ends the input, waits until the analyzer analyzed and finalized all of
  // it and its last results were handled, then ends the results task.
  // Throws SpeechError when the analysis or its finalization failed; the
  // results task is then left running.
  void finishTranscribing();

  // Steps of set-up, public as the component's other parts are.
  void ensureModel(const std::shared_ptr<platform::speech::SpeechTranscriber>& module,
                   const platform::speech::SpeechLocale& locale);
  bool supported(const platform::speech::SpeechLocale& locale);
  void downloadIfNeeded(const std::shared_ptr<platform::speech::SpeechModule>& module);

  // State; any thread.
  AttributedText volatileTranscript() const;
  AttributedText finalizedTranscript() const;
  std::shared_ptr<const platform::speech::InstallationProgress> downloadProgress() const;
  std::optional<platform::audio::AudioFormat> analyzerFormat() const;
  std::shared_ptr<platform::speech::SpeechTranscriber> transcriber() const;
  std::shared_ptr<platform::speech::SpeechAnalyzer> analyzer() const;
  std::shared_ptr<platform::speech::AnalyzerInputStream> inputBuilder() const;
  bool hasRecognizerTask() const;
  const std::string& locale() const { return locale_; }
  // The converter; read it only between streaming calls.
  const BufferConverter& converter() const { return converter_; }

 signals:
  void volatileTranscriptChanged();
  void finalizedTranscriptChanged();
  void downloadProgressChanged();
  void analyzerFormatChanged();
  void transcriberChanged();
  void analyzerChanged();
  void inputSequenceChanged();
  void recognizerTaskChanged();

 private:
  void handleResult(const platform::speech::SpeechTranscriptionResult& result);
  void print(const std::string& line) const;

  StoryBinding story_;
  Services services_;
  std::string locale_;
  BufferConverter converter_;

  mutable std::mutex mutex_;  // guards the fields below
  std::shared_ptr<platform::speech::SpeechTranscriber> transcriber_;
  std::shared_ptr<platform::speech::SpeechAnalyzer> analyzer_;
  std::shared_ptr<platform::speech::AnalyzerInputStream> inputBuilder_;
  std::optional<platform::audio::AudioFormat> analyzerFormat_;
  std::shared_ptr<const platform::speech::InstallationProgress> downloadProgress_;
  AttributedText volatileTranscript_;
  AttributedText finalizedTranscript_;
  std::jthread recognizerTask_;
  std::optional<std::future<std::optional<platform::speech::MediaTime>>> analysis_;
  std::jthread analysisThread_;
  std::vector<std::jthread> retiredThreads_;  // results tasks of earlier set-ups
  std::int64_t queuedFrames_ = 0;             // the next buffer's start on the time line
};

}  // namespace sayline
