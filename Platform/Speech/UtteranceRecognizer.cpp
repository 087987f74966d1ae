/*
 * Each buffer is cut into chunks for the decoder, and the changes of its speech flag open and
 * close utterances. Positions are counted in decoder samples and become input times only through
 * timeline_. A final with words, from a module that writes sentences, is held in pending_ until
 * new speech, enough silence or finish() settles its last mark; other finals go out at once.
 * sentenceOpen_ and hadFinalText_ carry capitals and spacing from one utterance to the next.
 * finish() ends the decoder's utterance without starting another, so it comes after the last
 * feed().
 */
#include "Platform/Speech/UtteranceRecognizer.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <utility>

#include "Platform/Speech/PauseBasedPunctuation.h"
#include "Platform/Speech/SpeechError.h"

namespace platform::speech {

namespace {

// Speech state and partial hypotheses are looked at every 100 ms of audio.
constexpr std::size_t chunkSamples = 1600;
// Spans are kept this long after an utterance ended: the detector hands the
// next utterance a little audio from before it noticed speech.
constexpr std::int64_t keptSamples = 16000;

// Called from the constructor's initializer list, so a null module or an unserved locale throws
// before the model is loaded.
const std::shared_ptr<SpeechModule>& checked(const std::shared_ptr<SpeechModule>& module) {
  if (!module) throw SpeechError(SpeechErrorCode::missingParameter, "No speech module was given.");
  if (!module->servesLocale()) {
    throw SpeechError(SpeechErrorCode::unsupportedLocale,
                      "Speech recognition for " + module->locale().identifier() + " is not supported on this device.");
  }
  return module;
}

// The word as it starts a sentence: the US English model gives lower-case
// ASCII words.
std::string capitalized(std::string word) {
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

double secondsBetween(MediaTime from, MediaTime to) { return (to - from).seconds(); }

}  // namespace

// decoder_ is built from module_, so module_ has to stay declared before it in the class.
UtteranceRecognizer::UtteranceRecognizer(std::shared_ptr<SpeechModule> module)
    : module_(checked(module)), decoder_(module_->modelFiles()) {
  decoder_.startStream();
}

void UtteranceRecognizer::feed(const AnalyzerInput& input) {
  timeline_.append(input.bufferStartTime, static_cast<std::int64_t>(input.buffer.size()));
  const std::span<const std::int16_t> samples(input.buffer);
  // The timeline already counts the whole buffer, so its size is taken off again to get the
  // position of the first sample.
  std::int64_t processed = timeline_.decoderSamples() - static_cast<std::int64_t>(samples.size());
  for (std::size_t offset = 0; offset < samples.size(); offset += chunkSamples) {
    // The last chunk may be shorter: 4000 samples go in as 1600, 1600 and 800.
    const std::span<const std::int16_t> chunk = samples.subspan(offset, std::min(chunkSamples, samples.size() - offset));
    decoder_.process(chunk);
    processed += static_cast<std::int64_t>(chunk.size());
    const bool speech = decoder_.inSpeech();
    if (speech && !inUtterance_) {
      inUtterance_ = true;
      // Speech is dated from the start of the chunk that showed it: with 4800 samples processed
      // and a chunk of 1600, the utterance starts at 3200.
      utteranceStart_ = processed - static_cast<std::int64_t>(chunk.size());
      // New speech ends the pause after the held final.
      if (pending_) deliverPending(secondsBetween(pending_->range.end(), timeline_.inputTime(utteranceStart_)));
    }
    // This comes after the check for new speech, which measures the pause only up to the chunk's
    // start. If the last word ended at 10.0 s and the chunk from 10.9 s to 11.0 s brings speech,
    // the pause is 0.9 s and gives a comma; counted to the chunk's end it would be 1.0 s and give
    // a full stop.
    if (pending_ && secondsBetween(pending_->range.end(), rangeOf(0, processed).end()) >= fullStopPauseSeconds) {
      deliverPending(fullStopPauseSeconds);
    }
    if (inUtterance_ && module_->reportsVolatileResults()) {
      std::string hypothesis = decoder_.hypothesis();
      // An unchanged guess is not sent again; the comparison uses the decoder's raw text, before
      // capitals and marks.
      if (!hypothesis.empty() && hypothesis != lastHypothesis_) {
        lastHypothesis_ = hypothesis;
        SpeechTranscriptionResult result;
        std::string text = std::move(hypothesis);
        if (module_->writesSentences()) {
          // Written as the final will be, from the words heard so far.
          std::vector<TranscribedWord> words = wordsOf(decoder_.segments());
          std::string joined;
          for (const TranscribedWord& word : words) joined += (joined.empty() ? "" : " ") + word.text;
          // The segments supply the pauses, but the hypothesis decides the words: where the two
          // differ, its text is split up and written without the decoder's times.
          if (joined != text) {
            words.clear();
            std::istringstream split(text);
            for (std::string word; split >> word;) words.push_back({word, {}});
          }
          // Works on a copy, since a guess that later results replace must not move the sentence
          // state the final will start from.
          bool sentenceOpen = sentenceOpen_;
          text = written(words, sentenceOpen);
        }
        result.text = (hadFinalText_ ? " " : "") + text;
        result.range = rangeOf(utteranceStart_, processed);
        deliver(std::move(result));
      }
    }
    // Comes last in the round, so the chunk in which speech ends can still give a volatile result
    // before the final.
    if (!speech && inUtterance_) closeUtterance();
  }
}

void UtteranceRecognizer::finish() {
  if (inUtterance_) {
    closeUtterance();
  }
  // The end of the audio ends the last sentence.
  if (pending_) deliverPending(fullStopPauseSeconds);
  // closeUtterance() starts a new decoder utterance each time, so one is open here even when no
  // speech was left to close.
  decoder_.endUtterance();
}

// The decoder's utterance is ended before its segments are read and a new one is started last,
// ready for the next chunk. pending_ is empty on entry, because the start of this utterance
// delivered any held final.
void UtteranceRecognizer::closeUtterance() {
  decoder_.endUtterance();
  const std::int64_t utteranceEnd = timeline_.decoderSamples();
  SpeechTranscriptionResult result;
  result.isFinal = true;
  result.words = wordsOf(decoder_.segments());
  // Passes the member itself: a final does move the sentence state on.
  const std::string text = written(result.words, sentenceOpen_);
  if (!result.words.empty()) {
    result.range.start = result.words.front().audioTimeRange.start;
    result.range.duration = result.words.back().audioTimeRange.end() - result.range.start;
  } else {
    result.range = rangeOf(utteranceStart_, utteranceEnd);
  }
  // A final closes what volatile results showed, even when nothing was recognized.
  if (!text.empty() || !lastHypothesis_.empty()) {
    result.text = (hadFinalText_ ? " " : "") + text;
    // Without words there is no last word to measure a pause from, so such a final is not held.
    if (module_->writesSentences() && !result.words.empty()) {
      // Its last mark waits for the pause after its last word.
      pending_ = std::move(result);
      const double silence = secondsBetween(pending_->range.end(), rangeOf(0, utteranceEnd).end());
      if (silence >= fullStopPauseSeconds) deliverPending(silence);
    } else {
      deliver(std::move(result));
    }
  }
  // Set only after the text was built, so the first final with text gets no leading space.
  hadFinalText_ = hadFinalText_ || !text.empty();
  inUtterance_ = false;
  lastHypothesis_.clear();
  timeline_.forgetBefore(utteranceEnd - keptSamples);
  decoder_.startUtterance();
}

std::vector<TranscribedWord> UtteranceRecognizer::wordsOf(const std::vector<PocketSphinxDecoder::Segment>& segments) const {
  std::vector<TranscribedWord> words;
  const std::int64_t frame = decoder_.samplesPerFrame();
  for (const PocketSphinxDecoder::Segment& segment : segments) {
    // endFrame is the last frame of the word, hence the one added: at 160 samples a frame, frames
    // 10 to 19 cover samples 1600 up to 3200. No utterance start is added, so frames are taken as
    // counted from the start of the stream.
    words.push_back({segment.word, rangeOf(segment.startFrame * frame, (segment.endFrame + 1) * frame)});
  }
  return words;
}

std::string UtteranceRecognizer::written(const std::vector<TranscribedWord>& words, bool& sentenceOpen) const {
  std::string text;
  if (!module_->writesSentences()) {
    for (const TranscribedWord& word : words) text += (text.empty() ? "" : " ") + word.text;
    return text;
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) {
      const double pause = secondsBetween(words[i - 1].audioTimeRange.end(), words[i].audioTimeRange.start);
      switch (bandOf(pause)) {
        case PauseBand::fullStop:
          text += '.';
          sentenceOpen = false;
          break;
        case PauseBand::comma: text += ','; break;
        case PauseBand::join: break;
      }
      text += ' ';
    }
    const std::string& word = words[i].text;
    // "i" and its short forms such as "i'm" are capitals anywhere; other words only where no
    // sentence is open.
    text += word == "i" || word.starts_with("i'") || !sentenceOpen ? capitalized(word) : word;
    sentenceOpen = true;
  }
  return text;
}

// pending_ must hold a result. Only a full stop closes the sentence; after a comma or no mark the
// next utterance goes on in lower case.
void UtteranceRecognizer::deliverPending(double pauseSeconds) {
  SpeechTranscriptionResult result = std::move(*pending_);
  pending_.reset();
  switch (bandOf(pauseSeconds)) {
    case PauseBand::fullStop:
      result.text += '.';
      sentenceOpen_ = false;
      break;
    case PauseBand::comma: result.text += ','; break;
    case PauseBand::join: break;
  }
  deliver(std::move(result));
}

void UtteranceRecognizer::deliver(SpeechTranscriptionResult result) { module_->results()->deliver(std::move(result)); }

// Covers decoderStart up to, but not including, decoderEnd; an empty or reversed span gives zero
// length at its start. If 16,000 samples are followed by a 5 s gap in the input, a range ending at
// 16,000 ends at 1 s, not at 6 s.
MediaTimeRange UtteranceRecognizer::rangeOf(std::int64_t decoderStart, std::int64_t decoderEnd) const {
  const MediaTime start = timeline_.inputTime(decoderStart);
  if (decoderEnd <= decoderStart) return {start, MediaTime::zero()};
  // The end is one past the last sample, which belongs to the span before a gap.
  const MediaTime end = timeline_.inputTime(decoderEnd - 1) + MediaTime(1, MediaTime::sampleTimescale);
  return {start, end - start};
}

}  // namespace platform::speech
