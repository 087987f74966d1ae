#include "Platform/Speech/UtteranceRecognizer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "Platform/Speech/SpeechError.h"

namespace platform::speech {

namespace {

// Speech state and partial hypotheses are looked at every 100 ms of audio.
constexpr std::size_t chunkSamples = 1600;
// Spans are kept this long after an utterance ended: the detector hands the
// next utterance a little audio from before it noticed speech.
constexpr std::int64_t keptSamples = 16000;

const std::shared_ptr<SpeechModule>& checked(const std::shared_ptr<SpeechModule>& module) {
  if (!module) throw SpeechError(SpeechErrorCode::missingParameter, "No speech module was given.");
  if (!module->servesLocale()) {
    throw SpeechError(SpeechErrorCode::unsupportedLocale,
                      "Speech recognition for " + module->locale().identifier() + " is not supported on this device.");
  }
  return module;
}

}  // namespace

UtteranceRecognizer::UtteranceRecognizer(std::shared_ptr<SpeechModule> module)
    : module_(checked(module)), decoder_(module_->modelFiles()) {
  decoder_.startStream();
}

void UtteranceRecognizer::feed(const AnalyzerInput& input) {
  timeline_.append(input.bufferStartTime, static_cast<std::int64_t>(input.buffer.size()));
  const std::span<const std::int16_t> samples(input.buffer);
  std::int64_t processed = timeline_.decoderSamples() - static_cast<std::int64_t>(samples.size());
  for (std::size_t offset = 0; offset < samples.size(); offset += chunkSamples) {
    const std::span<const std::int16_t> chunk = samples.subspan(offset, std::min(chunkSamples, samples.size() - offset));
    decoder_.process(chunk);
    processed += static_cast<std::int64_t>(chunk.size());
    const bool speech = decoder_.inSpeech();
    if (speech && !inUtterance_) {
      inUtterance_ = true;
      utteranceStart_ = processed - static_cast<std::int64_t>(chunk.size());
    }
    if (inUtterance_ && module_->reportsVolatileResults()) {
      std::string hypothesis = decoder_.hypothesis();
      if (!hypothesis.empty() && hypothesis != lastHypothesis_) {
        lastHypothesis_ = hypothesis;
        SpeechTranscriptionResult result;
        result.text = (hadFinalText_ ? " " : "") + std::move(hypothesis);
        result.range = rangeOf(utteranceStart_, processed);
        module_->results()->deliver(std::move(result));
      }
    }
    if (!speech && inUtterance_) closeUtterance();
  }
}

void UtteranceRecognizer::finish() {
  if (inUtterance_) {
    closeUtterance();
  }
  decoder_.endUtterance();
}

void UtteranceRecognizer::closeUtterance() {
  decoder_.endUtterance();
  const std::int64_t utteranceEnd = timeline_.decoderSamples();
  SpeechTranscriptionResult result;
  result.isFinal = true;
  std::string text;
  const std::int64_t frame = decoder_.samplesPerFrame();
  for (const PocketSphinxDecoder::Segment& segment : decoder_.segments()) {
    text += (text.empty() ? "" : " ") + segment.word;
    result.words.push_back({segment.word, rangeOf(segment.startFrame * frame, (segment.endFrame + 1) * frame)});
  }
  if (!result.words.empty()) {
    result.range.start = result.words.front().audioTimeRange.start;
    result.range.duration = result.words.back().audioTimeRange.end() - result.range.start;
  } else {
    result.range = rangeOf(utteranceStart_, utteranceEnd);
  }
  // A final closes what volatile results showed, even when nothing was recognized.
  if (!text.empty() || !lastHypothesis_.empty()) {
    result.text = (hadFinalText_ ? " " : "") + text;
    module_->results()->deliver(std::move(result));
  }
  hadFinalText_ = hadFinalText_ || !text.empty();
  inUtterance_ = false;
  lastHypothesis_.clear();
  timeline_.forgetBefore(utteranceEnd - keptSamples);
  decoder_.startUtterance();
}

MediaTimeRange UtteranceRecognizer::rangeOf(std::int64_t decoderStart, std::int64_t decoderEnd) const {
  const MediaTime start = timeline_.inputTime(decoderStart);
  if (decoderEnd <= decoderStart) return {start, MediaTime::zero()};
  // The end is one past the last sample, which belongs to the span before a gap.
  const MediaTime end = timeline_.inputTime(decoderEnd - 1) + MediaTime(1, MediaTime::sampleTimescale);
  return {start, end - start};
}

}  // namespace platform::speech
