/*
 * Turns a buffer of audio samples into text segments, one window at a time. run() wraps
 * runWindows(), which prepares the decoder inputs once, splits the audio into clips and takes each
 * window through padding, mel features, encoding, decodeWithFallback() and the segment seeker,
 * whose answer sets where the next window starts. The decoder inputs are shared by windows and
 * attempts, so they are reset after each window and each failed attempt. Timings gather in a
 * member that carries over between runs, and counts_ mirrors two of its totals for progress
 * reports. When the window work throws, what was found so far is kept in partialResult_ and the
 * error goes on to the caller.
 */
#include "Kestrun/Transcription/TranscribeTask.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <new>
#include <stdexcept>
#include <utility>

#include "Kestrun/Core/EngineClock.h"
#include "Kestrun/Audio/AudioProcessing.h"
#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Audio/SeekClips.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"

namespace kestrun {

using platform::mlcore::MultiArray;

// " ' “ ¿ ( [ { -
const std::string TranscribeTask::prependPunctuations = "\"'\u201c\u00bf([{-";
// " ' . 。 , ， ! ！ ? ？ : ： ” ) ] } 、
const std::string TranscribeTask::appendPunctuations =
    "\"'.\u3002,\uff0c!\uff01?\uff1f:\uff1a\u201d)]}\u3001";
// Shared by both handlers in run(), so a failed allocation and an impossible buffer size read the
// same to the caller.
const std::string TranscribeTask::outOfMemoryMessage = "Not enough memory to transcribe the audio";

namespace {

using engineclock::absoluteTime;
using engineclock::dateText;
using engineclock::now;

// The pattern must take exactly one double; text beyond 63 characters is cut off by snprintf.
std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// Exactly three significant digits in fixed notation: 0.500, 12.3, 123, 1230.
std::string threeSignificantDigits(float value) {
  // Zero has no logarithm, and infinity or NaN no usable magnitude, so they skip the digit
  // arithmetic; 0 prints as 0.00.
  if (value == 0 || !std::isfinite(value)) return format("%.2f", value);
  const auto magnitude = [](double v) { return static_cast<int>(std::floor(std::log10(std::fabs(v)))); };
  // The step is the weight of the third significant digit: 12.34 has magnitude 1, so the step is
  // 0.1 and the result 12.3; 1234 has magnitude 3, so the step is 10 and the result 1230.
  const double step = std::pow(10.0, magnitude(value) - 2);
  const double rounded = std::round(value / step) * step;  // 9.996 becomes 10.0
  char text[64];
  // The magnitude is taken again after rounding because rounding can add a digit: 10.0 needs one
  // decimal where 9.99 needs two. From 1000 upward 2 - magnitude turns negative, which printf
  // would treat as no precision given and print six decimals, hence the floor of 0.
  std::snprintf(text, sizeof text, "%.*f", std::max(0, 2 - magnitude(rounded)), rounded);
  return text;
}

// Asked before a costly message is put together, so that the string work is skipped when debug
// logging is off.
bool debugEnabled() { return Logging::shared().isEnabled(Logging::LogLevel::debug); }

// ["<|startoftranscript|>", "<|en|>"]: each id's token text, unknown ids empty.
std::string tokenTexts(const WhisperTokenizer& tokenizer, const std::vector<int>& tokens) {
  std::string text = "[";
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) text += ", ";
    text += "\"" + tokenizer.convertIdToToken(tokens[i]).value_or("") + "\"";
  }
  return text + "]";
}

// Opens a signpost interval when built and ends it when destroyed, so an exception closes it as
// well. The name is kept as a bare pointer and must outlive the scope; the callers here pass
// literals. Copying is deleted because a copy would end the same interval a second time.
class SignpostScope {
 public:
  explicit SignpostScope(const char* name)
      : name_(name), interval_(Logging::beginSignpostInterval(Logging::transcribeTaskSignposter(), name)) {}
  ~SignpostScope() { Logging::endSignpostInterval(Logging::transcribeTaskSignposter(), name_, interval_); }
  SignpostScope(const SignpostScope&) = delete;
  SignpostScope& operator=(const SignpostScope&) = delete;

 private:
  const char* name_;
  SignpostInterval interval_;
};

// The error factory is a parameter so that one range check reports a transcription failure from
// runWindows() and a decoding failure from decodeWithFallback(). Both limits are inclusive; a
// negative count would leave no temperature to try.
void requireFallbackCount(const DecodingOptions& options, WhisperError (*error)(std::string)) {
  if (options.temperatureFallbackCount < 0 ||
      options.temperatureFallbackCount > DecodingOptions::maximumTemperatureFallbackCount) {
    throw error("temperatureFallbackCount must be between 0 and " +
                std::to_string(DecodingOptions::maximumTemperatureFallbackCount));
  }
}

// The decoder may place text in a window's zero padding, past the audio the
// window holds. Those times are limited to the audio's end once the window's
// segments are chosen and its seek point is set, so that nothing is dropped.
// Unlimited, a stream pass would resume from a confirmed end beyond the
// captured audio and never transcribe the audio that arrives before it, and a
// chunk's segments would reach into the next chunk's on the joined time line.
void limitToAudio(std::vector<TranscriptionSegment>& segments, float audioEnd) {
  for (auto& segment : segments) {
    // With audioEnd at 4.5, a segment from 4.2 to 6.0 becomes 4.2 to 4.5, and one from 5.0 to 6.0
    // shrinks to 4.5 to 4.5 but stays in the list.
    segment.start = std::min(segment.start, audioEnd);
    segment.end = std::min(segment.end, audioEnd);
    if (!segment.words) continue;
    for (auto& word : *segment.words) {
      word.start = std::min(word.start, audioEnd);
      word.end = std::min(word.end, audioEnd);
    }
  }
}

// Durations and loop counts add up over attempts and windows, while the first token time keeps the
// earliest value. Window and fallback totals are left out because this task counts them itself.
void addDecodingTimings(TranscriptionTimings& into, const TranscriptionTimings& from) {
  into.firstTokenTime = std::min(into.firstTokenTime, from.firstTokenTime);
  into.decodingPredictions += from.decodingPredictions;
  into.decodingFiltering += from.decodingFiltering;
  into.decodingSampling += from.decodingSampling;
  into.decodingKvCaching += from.decodingKvCaching;
  into.decodingNonPrediction += from.decodingNonPrediction;
  into.totalDecodingLoops += from.totalDecodingLoops;
  into.totalKVUpdateRuns += from.totalKVUpdateRuns;
}

}  // namespace

// A null progress is replaced by a new one, so later code uses it without a check. The other
// pointers are dereferenced untested and must not be null. The timings passed in are the starting
// point for the running totals.
TranscribeTask::TranscribeTask(TranscriptionTimings timings, std::shared_ptr<TranscribeTaskProgress> progress,
                               std::shared_ptr<AudioEncoding> audioEncoder,
                               std::shared_ptr<FeatureExtracting> featureExtractor,
                               std::shared_ptr<SegmentSeeking> segmentSeeker, std::shared_ptr<TextDecoding> textDecoder,
                               std::shared_ptr<const WhisperTokenizer> tokenizer)
    : timings(timings),
      progress(progress ? std::move(progress) : std::make_shared<TranscribeTaskProgress>()),
      audioEncoder(std::move(audioEncoder)),
      featureExtractor(std::move(featureExtractor)),
      segmentSeeker(std::move(segmentSeeker)),
      textDecoder(std::move(textDecoder)),
      tokenizer(std::move(tokenizer)),
      counts_(std::make_shared<CallbackCounts>()) {}

TranscribeTask::~TranscribeTask() = default;

// Wraps the caller's callback so that a report carries the totals as they stand when it arrives,
// not when the wrapper was made. An empty callback gives an empty wrapper.
TranscriptionCallback TranscribeTask::windowCallback(TranscriptionCallback callback) const {
  if (!callback) return {};
  // Queued reports may outlive the task; they then answer nothing.
  std::weak_ptr<CallbackCounts> counts = counts_;
  return [counts, callback = std::move(callback)](const TranscriptionProgress& report) -> std::optional<bool> {
    // The lock keeps the counters alive for the whole call, even if the task is destroyed
    // meanwhile.
    const auto alive = counts.lock();
    if (!alive) return std::nullopt;
    TranscriptionProgress progress = report;
    progress.windowId = static_cast<int>(alive->totalDecodingWindows.load() - alive->totalDecodingFallbacks.load());
    progress.timings.totalDecodingWindows = alive->totalDecodingWindows.load();
    progress.timings.totalDecodingFallbacks = alive->totalDecodingFallbacks.load();
    return callback(progress);
  };
}

// Translates memory failures alone; cancellation and other errors pass through with their own
// type.
TranscriptionResult TranscribeTask::run(const std::vector<float>& audioArray, const std::optional<DecodingOptions>& options,
                                        TranscriptionCallback callback, std::stop_token stopToken) {
  try {
    return runWindows(audioArray, options, std::move(callback), stopToken);
  } catch (const std::bad_alloc&) {
    throw WhisperError::transcriptionFailed(outOfMemoryMessage);
  } catch (const std::length_error&) {
    // A buffer larger than the allocator can ever hand out.
    throw WhisperError::transcriptionFailed(outOfMemoryMessage);
  }
}

// Calls on the same task must not overlap: timings and partialResult_ are written without a lock.
TranscriptionResult TranscribeTask::runWindows(const std::vector<float>& audioArray,
                                               const std::optional<DecodingOptions>& options,
                                               TranscriptionCallback callback, std::stop_token stopToken) {
  SignpostScope signpost("TranscribeAudio");
  // A token that can never be stopped installs no scope. The optional holds an installed scope
  // until the function ends, which covers the cancellation checks between the stages below.
  std::optional<TaskCancellation::Scope> cancellation;
  if (stopToken.stop_possible()) cancellation.emplace(stopToken);
  partialResult_.reset();
  // The totals in timings continue from earlier runs, so the mirrored counters start from them and
  // not from zero.
  counts_->totalDecodingWindows.store(timings.totalDecodingWindows);
  counts_->totalDecodingFallbacks.store(timings.totalDecodingFallbacks);

  // Keeps the earliest start, so on a task that is run again fullPipeline measures from the first
  // run.
  timings.pipelineStart = std::min(timings.pipelineStart, absoluteTime());
  if (debugEnabled()) Logging::debug("Starting pipeline at: " + dateText());

  DecodingOptions effective = options.value_or(DecodingOptions());
  // The log level decides this and overrides whatever the caller set.
  effective.verbose = Logging::shared().logLevel() != Logging::LogLevel::none;
  // Runs before the inner try, so a bad count throws with partialResult_ still empty.
  requireFallbackCount(effective, &WhisperError::transcriptionFailed);
  // decodeWithFallback() derives its reset length by the same rule; keep the two in step, as both
  // reset the same inputs.
  const int resetLength = options ? options->sampleLength : 224;

  const auto sampleCount = static_cast<std::int64_t>(audioArray.size());
  // Just the first clip time is subtracted: 30 seconds of audio with a first clip time of 5 are
  // recorded as 25.
  const double clipOffset = options && !options->clipTimestamps.empty() ? options->clipTimestamps.front() : 0.0;
  timings.inputAudioSeconds = static_cast<double>(sampleCount) / sampleRate - clipOffset;

  std::vector<TranscriptionSegment> allSegments;
  std::vector<int> allTokens;
  std::optional<std::string> detectedLanguage;

  const SpecialTokens& special = tokenizer->specialTokens();
  // Captures by reference, so the normal end and the error handler both get whatever has been
  // collected by then. Ids from specialTokenBegin upward are dropped before decoding, and the
  // language falls back to "en" when none was found.
  const auto buildResult = [&] {
    std::vector<int> textTokens;
    for (int token : allTokens) {
      if (token < special.specialTokenBegin) textTokens.push_back(token);
    }
    std::string text = tokenizer->decode(textTokens);
    const auto first = text.find_first_not_of(" \t");
    // For two spaces, "hi" and one space, first is 2 and the last text position 3, giving length
    // 2. Text of blanks alone has no first position and becomes empty.
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    TranscriptionResult result;
    result.text = std::move(text);
    result.segments = allSegments;
    result.language = detectedLanguage.value_or("en");
    result.timings = timings;
    return result;
  };

  try {
    double start = now();
    DecodingInputs inputs = textDecoder->prepareDecoderInputs({special.startOfTranscriptToken});
    timings.decodingInit = now() - start;
    Logging::debug("Decoder init time: " + displayText(timings.decodingInit));

    start = now();
    int prefilledSize = 1;
    if (effective.usePrefillPrompt) {
      inputs = textDecoder->prefillDecoderInputs(inputs, effective);
      const int c = static_cast<int>(inputs.cacheLength.floatAt(0));
      // The cache length is used below as an index into both masks, so it must lie inside each of
      // them; otherwise the writes would fall outside.
      if (c < 0 || c >= inputs.kvCacheUpdateMask.count() || c >= inputs.decoderKeyPaddingMask.count()) {
        throw WhisperError::prefillFailed("Prefilled cache length " + std::to_string(c) + " does not fit the decoder's cache");
      }
      timings.prefill = now() - start;
      prefilledSize = c + 1;
      // With c = 3, slot 3 of the update mask is set to 1, slots 0 to 3 of the padding mask are
      // set to 0, and prefilledSize is 4.
      inputs.kvCacheUpdateMask.setFloat(c, 1);
      for (int i = 0; i <= c; ++i) inputs.decoderKeyPaddingMask.setFloat(i, 0);
    } else {
      timings.prefill = now() - start;
      // Without a prefill just slot 0 is set, in line with a prefilledSize of 1 for the start
      // token.
      inputs.kvCacheUpdateMask.setFloat(0, 1);
      inputs.decoderKeyPaddingMask.setFloat(0, 0);
    }
    Logging::debug("Prefill time: " + displayText(timings.prefill));
    if (debugEnabled()) Logging::debug("Prefill prompt: " + tokenTexts(*tokenizer, inputs.initialPrompt));

    double fallbackValue = 0;
    std::vector<SeekClip> clips = makeSeekClips(sampleCount, effective);
    if (debugEnabled()) {
      std::string text = "[";
      for (std::size_t i = 0; i < clips.size(); ++i) {
        text += (i > 0 ? ", (start: " : "(start: ") + std::to_string(clips[i].first) + ", end: " +
                std::to_string(clips[i].second) + ")";
      }
      Logging::debug("Decoding seek clips: " + text + "]");
    }
    // Clip times may lie outside the audio or out of order: keep each clip
    // inside the samples, and a reversed one empty.
    for (auto& [clipStart, clipEnd] : clips) {
      // The start is settled first because it is the lower bound for the end. With 1000 samples, a
      // clip from 1200 to 900 becomes 1000 to 1000 and adds nothing to the total.
      clipStart = std::clamp<std::int64_t>(clipStart, 0, sampleCount);
      clipEnd = std::clamp<std::int64_t>(clipEnd, clipStart, sampleCount);
    }
    std::int64_t total = 0;
    for (const auto& [clipStart, clipEnd] : clips) total += clipEnd - clipStart;
    progress->setTotalUnitCount(total);

    const double loopStart = absoluteTime();
    for (const auto& [clipStart, clipEnd] : clips) {
      std::int64_t seek = clipStart;
      // Progress counts samples over all clips; this is the base to which the current clip's share
      // is added.
      const std::int64_t completedAtClipStart = progress->completedUnitCount();
      // A remainder of minimumWindowSamples or less at the end of a clip is not decoded.
      while (seek < clipEnd - minimumWindowSamples) {
        const std::int64_t s = seek;
        // The smallest of the audio left, the clip left and a full window, so windowEnd passes
        // neither the clip nor the audio.
        const int w = static_cast<int>(std::min<std::int64_t>({sampleCount - s, clipEnd - s, windowSamples}));
        const std::int64_t windowEnd = s + w;
        if (debugEnabled()) {
          const float startSeconds = static_cast<float>(s) / sampleRate;
          Logging::debug("Decoding Seek: " + std::to_string(s) + " (" + format("%.2f", startSeconds) + "s)");
          Logging::debug("Decoding Window Size: " + std::to_string(w) + " (" +
                         format("%.2f", static_cast<float>(windowEnd) / sampleRate - startSeconds) + "s)");
        }

        start = now();
        std::optional<MultiArray> padded;
        // As w is at most sampleCount - s, equality means that s is 0 and the window is the whole
        // audio, which can then be passed on without a copy.
        if (w == sampleCount) {
          padded = AudioProcessing::padOrTrimAudio(audioArray, 0, windowSamples, false);
        } else {
          const std::vector<float> window(audioArray.begin() + s, audioArray.begin() + windowEnd);
          padded = AudioProcessing::padOrTrimAudio(window, 0, windowSamples, false);
        }
        if (!padded) throw WhisperError::transcriptionFailed("Audio samples are nil");
        timings.audioProcessing += now() - start;
        timings.totalAudioProcessingRuns += 1;
        // Cancellation is checked between the costly stages. The exception passes through the
        // handler below, so segments from finished windows survive in partialResult_.
        TaskCancellation::checkCancellation();

        start = now();
        const std::optional<MultiArray> features = featureExtractor->logMelSpectrogram(*padded);
        if (!features) throw WhisperError::transcriptionFailed("Mel output is nil");
        timings.logmels += now() - start;
        timings.totalLogmelRuns += 1;
        TaskCancellation::checkCancellation();

        start = now();
        const std::optional<MultiArray> encoderOutput = audioEncoder->encodeFeatures(*features);
        if (!encoderOutput) throw WhisperError::transcriptionFailed("Encoder output is nil");
        timings.encoding += now() - start;
        timings.totalEncodingRuns += 1;

        Logging::info("Decoding " + format("%.2f", static_cast<double>(s) / sampleRate) + "s - " +
                      format("%.2f", static_cast<double>(windowEnd) / sampleRate) + "s");
        TranscriptionCallback windowReports = windowCallback(callback);
        TaskCancellation::checkCancellation();

        // The inputs, the detected language and the fallback record are passed by reference, so
        // what an attempt changes in them is seen by the windows that follow.
        const DecodingResult result = decodeWithFallback(*encoderOutput, effective, std::move(windowReports), inputs,
                                                         detectedLanguage, fallbackValue, prefilledSize, options);

        const double windowingStart = now();
        auto [seekPoint, segments] = segmentSeeker->findSeekPointAndSegments(
            result, effective, static_cast<int>(allSegments.size()), s, w, sampleRate, special.timeTokenBegin,
            special.specialTokenBegin, *tokenizer);
        // A seek point before the window is raised to the window's start, so the loop cannot move
        // backwards; a result equal to s is dealt with further down.
        std::int64_t newSeek = std::max(s, seekPoint);
        const float audioEnd = static_cast<float>(static_cast<double>(windowEnd) / sampleRate);

        if (effective.wordTimestamps && result.cache && result.cache->alignmentWeights) {
          start = now();
          std::vector<TranscriptionSegment> timed = segmentSeeker->addWordTimestamps(
              segments.value_or(std::vector<TranscriptionSegment>{}), *result.cache->alignmentWeights, *tokenizer, s, w,
              prependPunctuations, appendPunctuations, static_cast<float>(static_cast<double>(s) / sampleRate),
              effective, timings);
          timings.decodingWordTimestamps += now() - start;
          timings.totalTimestampAlignmentRuns += 1;
          std::vector<TranscriptionSegment> kept;
          for (auto& segment : timed) {
            // Segments without duration are dropped here, before the times are limited, because
            // limiting can shrink a segment from the padding to zero length and that one must
            // stay.
            if (segment.end > segment.start) kept.push_back(std::move(segment));
          }
          // Uses the end before it is limited, and must read kept before it is moved away. The
          // maximum lets word timing push the seek forward but not pull it back.
          if (!kept.empty()) newSeek = std::max(newSeek, static_cast<std::int64_t>(kept.back().end * sampleRate));
          segments = std::move(kept);
          limitToAudio(*segments, audioEnd);
          if (effective.verbose && debugEnabled()) {
            Logging::debug("Word timestamps:");
            for (const auto& segment : *segments) {
              for (const auto& word : segment.words.value_or(std::vector<WordTiming>{})) {
                Logging::debug("[" + threeSignificantDigits(word.start) + " -> " + threeSignificantDigits(word.end) +
                               "] prob: " + displayText(word.probability) + ", word: " + word.word);
              }
            }
          }
        } else if (segments) {
          limitToAudio(*segments, audioEnd);
        }

        // A seeker that leaves the seek where it was would decode the same
        // window for ever: move on by the window instead.
        if (newSeek <= s) {
          Logging::debug("Seek did not advance from " + std::to_string(s) + ", moving on by the window");
          newSeek = windowEnd;
        }

        // An absent list leaves the window total and the progress as they were, while a present
        // but empty one still counts as a window. The word timestamp branch leaves a list present
        // in every case.
        if (segments) {
          if (effective.verbose && debugEnabled()) {
            Logging::debug("Segments for window:");
            for (const auto& segment : *segments) {
              Logging::debug("[" + format("%.2f", segment.start) + " --> " + format("%.2f", segment.end) + "] " +
                             segment.text);
            }
          }
          // Called after limiting but before the segments are stored: if the callback throws, this
          // window's segments are absent from the partial result.
          if (segmentDiscoveryCallback) segmentDiscoveryCallback(*segments);
          for (const auto& segment : *segments) {
            allSegments.push_back(segment);
            allTokens.insert(allTokens.end(), segment.tokens.begin(), segment.tokens.end());
          }
          timings.decodingWindowing += now() - windowingStart;
          timings.totalDecodingWindows += 1;
          counts_->totalDecodingWindows.store(timings.totalDecodingWindows);
          // The seek may run past the clip, so it is capped at the clip's end. With a clip
          // starting at 5000, a base of 3000 and a new seek of 6000, the progress becomes 4000.
          progress->setCompletedUnitCount(std::min(clipEnd, newSeek) - clipStart + completedAtClipStart);
        }
        // Every window starts from the prefilled prompt, also after a window
        // skipped as silence (its tokens would otherwise stay in the context).
        inputs.resetForWindow(prefilledSize, resetLength);
        seek = newSeek;
      }
    }

    // Undecoded clip ends and windows without a segment list can leave the count short, so it is
    // brought to the full total here.
    progress->setCompletedUnitCount(progress->totalUnitCount());
    timings.decodingLoop = absoluteTime() - loopStart;
    timings.fullPipeline = absoluteTime() - timings.pipelineStart;
    return buildResult();
  } catch (...) {
    // The partial result carries the timings gathered up to the failure; decodingLoop and
    // fullPipeline are not updated on this path. The bare throw keeps the exception's type, which
    // run() relies on to recognise memory failures.
    partialResult_ = buildResult();
    throw;
  }
}

// Decodes one window at one temperature after another until a result asks for no fallback. Timings
// of failed attempts are added too, so the totals cover all the work spent.
DecodingResult TranscribeTask::decodeWithFallback(const MultiArray& encoderOutput, const DecodingOptions& options,
                                                  TranscriptionCallback callback, DecodingInputs& inputs,
                                                  std::optional<std::string>& detectedLanguage, double& fallbackValue,
                                                  int prefilledSize, const std::optional<DecodingOptions>& callerOptions) {
  SignpostScope signpost("Decode");
  requireFallbackCount(options, &WhisperError::decodingFailed);
  const int resetLength = callerOptions ? callerOptions->sampleLength : 224;

  std::vector<float> temperatures;
  // The bound is inclusive, so a count of 2 gives three attempts: from 0 with an increment of 0.2
  // they are 0, 0.2 and 0.4. A count of 0 gives a single attempt.
  for (int i = 0; i <= options.temperatureFallbackCount; ++i) {
    temperatures.push_back(options.temperature + static_cast<float>(i) * options.temperatureIncrementOnFallback);
  }
  if (debugEnabled()) {
    std::string list = "[";
    for (std::size_t i = 0; i < temperatures.size(); ++i) list += (i > 0 ? ", " : "") + displayText(temperatures[i]);
    Logging::debug("Decoding with temperatures " + list + "]");
  }

  std::optional<DecodingResult> current;
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    const float temperature = temperatures[i];
    Logging::info("Decoding Temperature: " + displayText(temperature));
    const double attemptStart = now();
    GreedyTokenSampler sampler(temperature, tokenizer->specialTokens().endToken, options);
    // A fresh copy per attempt keeps a language detected in one attempt out of the next one's
    // options.
    DecodingOptions attemptOptions = options;

    // The detected language goes into attemptOptions and not into options, so this condition stays
    // true and detection runs again for each attempt and each window.
    if (!options.language && textDecoder->isModelMultilingual() && options.detectLanguage) {
      std::optional<DecodingResult> detection;
      try {
        detection = textDecoder->detectLanguage(encoderOutput, inputs, sampler, options, temperature);
      } catch (const CancellationError&) {
        // Without this rethrow the handler below would swallow the cancellation and the attempt
        // would go on decoding.
        throw;
      } catch (...) {
        // Not fatal: the attempt decodes without a language.
      }
      // A failed detection also clears a language found earlier, so the one reported by the
      // decoder is taken after decodeText().
      detectedLanguage = detection ? std::optional<std::string>(detection->language) : std::nullopt;
      attemptOptions.language = detectedLanguage;
      // The prompt was prefilled before the language was known, so it is built again with the
      // detected one.
      if (options.usePrefillPrompt) inputs = textDecoder->prefillDecoderInputs(inputs, attemptOptions);
      if (debugEnabled()) Logging::debug("Prefill prompt updated to: " + tokenTexts(*tokenizer, inputs.initialPrompt));
      if (detection && detection->timings) {
        timings.decodingPredictions += detection->timings->decodingPredictions;
        timings.decodingSampling += detection->timings->decodingSampling;
      }
    }

    current = textDecoder->decodeText(encoderOutput, inputs, sampler, attemptOptions, callback);
    if (!detectedLanguage) detectedLanguage = current->language;
    if (current->timings) addDecodingTimings(timings, *current->timings);

    if (!current->fallback || !current->fallback->needsFallback) break;
    // Every failed attempt is recorded, the last one too; the record holds
    // the index of the latest failed attempt, not a count.
    fallbackValue = static_cast<double>(i);
    timings.decodingFallback += now() - attemptStart;
    timings.totalDecodingFallbacks = fallbackValue;
    counts_->totalDecodingFallbacks.store(timings.totalDecodingFallbacks);
    // The next attempt must start from the prefilled prompt and not from the tokens of the failed
    // one.
    inputs.resetForWindow(prefilledSize, resetLength);
    // The index starts at 0, so one is added to number the first fallback 1.
    Logging::info("Fallback #" + displayText(fallbackValue + 1) + " (" + current->fallback->fallbackReason + ")");
    // No temperature left: the last result stands, fallback and all.
  }

  // The range check guarantees at least one temperature, so this only guards the dereference
  // below.
  if (!current) throw WhisperError::decodingFailed("Decoding failed");
  return std::move(*current);
}

}  // namespace kestrun
