#pragma once
// An engine facade whose transcriptions come from a script, so the words the
// realtime loop compares are exact: each call hands its samples and options
// to `answer`, which gives the words of the one result (times on the given
// samples' time line). The audio input is the engine's own AudioProcessor,
// fed directly with `feed`; the decoder is the scripted one with word
// alignment, the tokenizer the real multilingual one.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Kestrun.h"
#include "common/ScriptedDecoder.h"

namespace enginestreams {

inline kestrun::KestrunConfig quietConfig() {
  return kestrun::KestrunConfig({.verbose = false,
                                 .logLevel = kestrun::Logging::LogLevel::none,
                                 .prewarm = false,
                                 .load = false,
                                 .download = false});
}

// A word as the engine spells it (leading space), lasting 0.4 s.
inline kestrun::WordTiming word(const std::string& text, float start) {
  kestrun::WordTiming timing;
  timing.word = text;
  timing.tokens = ::testsupport::multilingualTokenizer()->encode(text);
  timing.start = start;
  timing.end = start + 0.4f;
  timing.probability = 0.9f;
  return timing;
}

// " a b c" as words 0.5 s apart from `start`.
inline std::vector<kestrun::WordTiming> words(const std::vector<std::string>& texts, float start = 0.0f) {
  std::vector<kestrun::WordTiming> list;
  for (std::size_t i = 0; i < texts.size(); ++i) list.push_back(word(" " + texts[i], start + 0.5f * float(i)));
  return list;
}

class ScriptedEngine : public kestrun::Kestrun {
 public:
  using Answer = std::function<std::vector<kestrun::WordTiming>(const std::vector<float>& samples,
                                                                const kestrun::DecodingOptions& options)>;

  ScriptedEngine() : Kestrun(quietConfig()) {
    decoder->withAlignment = true;
    setTextDecoder(decoder);
    setTokenizer(::testsupport::multilingualTokenizer());
    setAudioProcessor(microphone);
  }

  std::shared_ptr<::testsupport::ScriptedDecoder> decoder = std::make_shared<::testsupport::ScriptedDecoder>();
  std::shared_ptr<kestrun::AudioProcessor> microphone = std::make_shared<kestrun::AudioProcessor>();
  Answer answer;
  std::function<void()> onTranscribe;  // runs first in each call (may throw)
  // Progress reports each call makes before answering.
  std::vector<kestrun::TranscriptionProgress> reports;
  std::vector<std::optional<bool>> reportAnswers;

  // Hypotheses in order, the last repeating.
  void script(std::vector<std::vector<kestrun::WordTiming>> hypotheses) {
    answer = [hypotheses = std::move(hypotheses), call = std::size_t(0)](const auto&, const auto&) mutable {
      return hypotheses.at(std::min(call++, hypotheses.size() - 1));
    };
  }

  void feed(int sampleCount, float value = 0.1f) {
    for (int at = 0; at < sampleCount; at += 1600)
      microphone->processBuffer(std::vector<float>(std::min(1600, sampleCount - at), value));
  }

  std::vector<kestrun::DecodingOptions> options() const {
    std::lock_guard lock(mutex_);
    return options_;
  }
  std::vector<std::size_t> sampleCounts() const {
    std::lock_guard lock(mutex_);
    return sampleCounts_;
  }

  // `hook` runs once, in the next call for the audio input: the first step
  // of a pass, before it looks at the buffer or the loop's state.
  void onNextAudioProcessorCall(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    nextAudioProcessorCall_ = std::move(hook);
  }
  std::shared_ptr<kestrun::AudioProcessing> audioProcessor() const override {
    std::function<void()> hook;
    {
      std::lock_guard lock(mutex_);
      hook = std::exchange(nextAudioProcessorCall_, nullptr);
    }
    if (hook) hook();
    return Kestrun::audioProcessor();
  }

  std::vector<kestrun::TranscriptionResult> transcribe(const std::vector<float>& audio,
                                                       const std::optional<kestrun::DecodingOptions>& options,
                                                       kestrun::TranscriptionCallback callback) override {
    {
      std::lock_guard lock(mutex_);
      options_.push_back(options.value_or(kestrun::DecodingOptions()));
      sampleCounts_.push_back(audio.size());
    }
    if (onTranscribe) onTranscribe();
    for (const auto& report : reports) reportAnswers.push_back(callback ? callback(report) : std::nullopt);
    if (!answer) return {};
    kestrun::TranscriptionSegment segment;
    segment.words = answer(audio, options.value_or(kestrun::DecodingOptions()));
    kestrun::TranscriptionResult result;
    for (const auto& w : *segment.words) segment.text += w.word;
    result.text = segment.text;
    result.segments.push_back(segment);
    return {result};
  }

 private:
  mutable std::mutex mutex_;
  std::vector<kestrun::DecodingOptions> options_;
  std::vector<std::size_t> sampleCounts_;
  mutable std::function<void()> nextAudioProcessorCall_;
};

}  // namespace enginestreams
