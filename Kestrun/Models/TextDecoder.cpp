/*
 * Turns encoder output into tokens and text by running a decoder model one token at a time, and
 * finds the spoken language with a single such step. The main loop feeds the prompt, then its own
 * samples; logits pass through filters and a sampler, and then the cache and masks move on one
 * position. Both paths write into the caller's DecodingInputs, so one set of buffers serves one
 * decode at a time. Progress goes to a process-wide callback queue, whose answers return through
 * flags keyed by window id. The tokenizer, the model and prepared inputs must be in place first,
 * or decoding throws.
 */
#include "Kestrun/Models/TextDecoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <limits>
#include <random>
#include <span>
#include <thread>

#include "Kestrun/Core/EngineClock.h"
#include "Kestrun/Decoding/CompressionRatio.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Decoding/DecodingFallback.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Decoding/SuppressBlankFilter.h"
#include "Kestrun/Decoding/SuppressTokensFilter.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Models/TextDecoderInput.h"
#include "Kestrun/Decoding/TimestampRulesFilter.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/MLCore/Float16.h"
#include "Platform/Vector/Vector.h"
#include "Platform/System/System.h"

namespace kestrun {

using platform::mlcore::DataType;
using platform::mlcore::MultiArray;

namespace {

// Positions of the token context one window may fill: one less than 224.
constexpr int kMaxDecodedTokens = 223;

// Work items for progress callbacks: a few long-lived threads shared by every
// decoder, so a step only queues a closure and never waits for the caller.
class CallbackQueue {
 public:
  // The first caller builds the queue, and C++ makes that initialization safe across threads. One
  // processor still gives 2 workers, and 16 give 4.
  static CallbackQueue& shared() {
    // Never destroyed: work may still be queued while the process exits.
    static CallbackQueue* queue = new CallbackQueue(std::clamp(platform::system::availableProcessorCount(), 2, 4));
    return *queue;
  }

  // Work is taken in the order posted, but several workers run it, so two callbacks of one window
  // can overlap or finish out of order. The queue has no length limit.
  void post(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      items_.push_back(std::move(work));
    }
    // Notifying after the lock is released lets the woken worker take the mutex at once.
    wake_.notify_one();
  }

 private:
  // The threads are detached and hold `this`, so the queue must outlive them; shared() ensures
  // that by never deleting it.
  explicit CallbackQueue(int threads) {
    for (int i = 0; i < threads; ++i) std::thread([this] { run(); }).detach();
  }

  // Takes one item under the lock and runs it outside, so a slow callback occupies one worker but
  // blocks neither post() nor the others.
  void run() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups and items posted before this worker began to
        // wait.
        wake_.wait(lock, [this] { return !items_.empty(); });
        work = std::move(items_.front());
        items_.pop_front();
      }
      // An exception leaving a detached thread would end the process, so it stops here and the
      // worker goes on to the next item.
      try {
        work();
      } catch (...) {
        Logging::error("Decoding progress callback failed");
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> items_;
};

using engineclock::absoluteTime;
using engineclock::dateText;
using engineclock::now;

// A random UUID as 36 characters of text, plus the terminating null. The generator is
// thread-local, so decoders on different threads need no lock.
std::string newWindowId() {
  static thread_local std::mt19937_64 random{std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32)};
  std::uint64_t hi = random(), lo = random();
  // The version sits in the top four bits of the third group: 0xABCD becomes 0x4BCD. The next line
  // sets the top two bits of the fourth group to binary 10, so 0xFFFF becomes 0xBFFF.
  hi = (hi & ~0xF000ull) | 0x4000ull;                      // version 4
  lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);      // RFC 4122 variant
  char text[37];
  std::snprintf(text, sizeof text, "%08X-%04X-%04X-%04X-%012llX", unsigned(hi >> 32), unsigned((hi >> 16) & 0xFFFF),
                unsigned(hi & 0xFFFF), unsigned(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}

// Keeps "not known" apart from a size of 0 while narrowing to int.
std::optional<int> dimension(std::optional<std::int64_t> size) {
  if (!size) return std::nullopt;
  return static_cast<int>(*size);
}

// An int32 buffer is written directly, without a detour through float; buffers of other types take
// the value as a float.
void setInt(MultiArray& array, std::int64_t index, int value) {
  if (array.dataType() == DataType::int32) {
    array.mutableDataAs<std::int32_t>()[index] = value;
  } else {
    array.setFloat(index, static_cast<float>(value));
  }
}

bool debugEnabled() { return Logging::shared().isEnabled(Logging::LogLevel::debug); }

std::string tokenText(const WhisperTokenizer& tokenizer, int token) { return tokenizer.decode(std::span<const int>(&token, 1)); }

// Probability of `token` under the softmax of raw logits; 0 when out of range.
float softmaxProbability(const MultiArray& logits, int token) {
  // A token outside the logits gives 0, as does a distribution whose total is not finite, so
  // callers need no check of their own.
  const std::int64_t count = logits.count();
  if (token < 0 || token >= count) return 0.f;
  if (logits.dataType() == DataType::float32) {
    // The model's own buffer, in one vector pass.
    const std::span<const float> x(logits.dataAs<float>(), static_cast<std::size_t>(count));
    // Dividing by the sum becomes a subtraction of logarithms: for logits {0, 0} the total is ln
    // 2, and exp(0 - 0.693) gives 0.5.
    const float total = platform::vector::logSumExp(x);
    if (!std::isfinite(total)) return 0.f;
    return std::exp(x[static_cast<std::size_t>(token)] - total);
  }
  // The other element types are read one by one. Taking the maximum off first keeps exp() from
  // overflowing: logits {1000, 1000} become exp(0) + exp(0) = 2, and each token gets 0.5.
  double maximum = -std::numeric_limits<double>::infinity();
  for (std::int64_t i = 0; i < count; ++i) maximum = std::max(maximum, double(logits.floatAt(i)));
  if (!std::isfinite(maximum)) return 0.f;
  double sum = 0;
  for (std::int64_t i = 0; i < count; ++i) sum += std::exp(double(logits.floatAt(i)) - maximum);
  return static_cast<float>(std::exp(double(logits.floatAt(token)) - maximum) / sum);
}

// What one prediction yields. The alignment weights are optional because a model without that
// output can still decode, just without word timing data.
struct StepOutputs {
  MultiArray logits, keyUpdates, valueUpdates;
  std::optional<MultiArray> alignment;
};

// Logits and both cache updates are required; without them the step cannot go on, and `failure`
// becomes the message of the error thrown. Missing alignment weights pass through as an empty
// optional.
StepOutputs readStepOutputs(const platform::mlcore::DictionaryFeatureProvider& output, const char* failure) {
  auto logits = output.multiArray("logits");
  auto keys = output.multiArray("key_cache_updates");
  auto values = output.multiArray("value_cache_updates");
  if (!logits || !keys || !values) throw WhisperError::decodingLogitsFailed(failure);
  return {std::move(*logits), std::move(*keys), std::move(*values), output.multiArray("alignment_heads_weights")};
}

// Buffers that prepareDecoderInputs did not make would be read out of range.
void requirePreparedInputs(const DecodingInputs& inputs) {
  if (inputs.inputIds.count() < 1 || inputs.cacheLength.count() < 1 || inputs.kvCacheUpdateMask.isEmpty() ||
      inputs.decoderKeyPaddingMask.isEmpty() || inputs.keyCache.isEmpty() || inputs.valueCache.isEmpty()) {
    throw WhisperError::decodingFailed("Decoder inputs are not prepared");
  }
}

}  // namespace

// The flags live in a shared object of their own so that queued callbacks can watch them through a
// weak pointer and notice when the decoder is gone.
TextDecoder::TextDecoder() : earlyStop_(std::make_shared<EarlyStopFlags>()) {}

TextDecoder::~TextDecoder() = default;

// Hands out a shared pointer copied under the lock, so a decode that holds it keeps its tokenizer
// even when setTokenizer replaces it meanwhile.
std::shared_ptr<const WhisperTokenizer> TextDecoder::tokenizer() const {
  std::lock_guard lock(mutex_);
  return tokenizer_;
}

void TextDecoder::setTokenizer(std::shared_ptr<const WhisperTokenizer> tokenizer) {
  std::lock_guard lock(mutex_);
  tokenizer_ = std::move(tokenizer);
}

std::shared_ptr<WhisperMLModel> TextDecoder::prefillData() const {
  std::lock_guard lock(mutex_);
  return prefillData_;
}

void TextDecoder::setPrefillData(std::shared_ptr<WhisperMLModel> prefillData) {
  std::lock_guard lock(mutex_);
  prefillData_ = std::move(prefillData);
}

bool TextDecoder::isModelMultilingual() const {
  std::lock_guard lock(mutex_);
  return isModelMultilingual_;
}

void TextDecoder::setIsModelMultilingual(bool multilingual) {
  std::lock_guard lock(mutex_);
  isModelMultilingual_ = multilingual;
}

// Judged by whether the model describes an alignment output at all, not by its size.
bool TextDecoder::supportsWordTimestamps() const {
  return platform::mlcore::outputDimension(model().get(), "alignment_heads_weights", 0).has_value();
}

// This and the sizes below come from the model's own description, by feature name and axis, and
// stay empty when the lookup gives no dimension.
std::optional<int> TextDecoder::logitsSize() const {
  return dimension(platform::mlcore::outputDimension(model().get(), "logits", 2));
}
std::optional<int> TextDecoder::kvCacheEmbedDim() const {
  return dimension(platform::mlcore::inputDimension(model().get(), "key_cache", 1));
}
std::optional<int> TextDecoder::kvCacheMaxSequenceLength() const {
  return dimension(platform::mlcore::inputDimension(model().get(), "key_cache", 3));
}
std::optional<int> TextDecoder::windowSize() const {
  return dimension(platform::mlcore::inputDimension(model().get(), "encoder_output_embeds", 3));
}
std::optional<int> TextDecoder::embedSize() const {
  return dimension(platform::mlcore::inputDimension(model().get(), "encoder_output_embeds", 1));
}

// The language filter was built for this model's logits size, so it goes with the model, and the
// next detectLanguage builds a new one. The tokenizer stays.
void TextDecoder::unloadModel() {
  WhisperMLModel::unloadModel();
  std::lock_guard lock(mutex_);
  prefillData_.reset();
  languageLogitsFilter_.reset();
}

// Returns a copy, since callback threads may change the flags while the caller reads.
std::map<std::string, bool> TextDecoder::shouldEarlyStop() const {
  std::lock_guard lock(earlyStop_->mutex);
  return earlyStop_->flags;
}

std::shared_ptr<const LanguageLogitsFilter> TextDecoder::languageLogitsFilter() const {
  std::lock_guard lock(mutex_);
  return languageLogitsFilter_;
}

// One bare step, without filters, sampling or any write to the cache. No model or no output gives
// nullopt, while an output lacking a required array throws. The returned DecodingCache holds this
// step's updates, not the accumulated caches, so the caller has to merge them.
std::optional<std::pair<MultiArray, DecodingCache>> TextDecoder::predictLogits(
    const MultiArray& inputIds, const MultiArray& cacheLength, const MultiArray& keyCache, const MultiArray& valueCache,
    const MultiArray& kvCacheUpdateMask, const MultiArray& encoderOutput, const MultiArray& decoderKeyPaddingMask) {
  if (!hasModel()) return std::nullopt;
  const TextDecoderInput input(inputIds, cacheLength, keyCache, valueCache, kvCacheUpdateMask, encoderOutput,
                               decoderKeyPaddingMask);
  TaskCancellation::checkCancellation();
  const auto output = prediction(input);
  if (!output) return std::nullopt;
  StepOutputs step = readStepOutputs(*output, "Unable to decode logits");
  DecodingCache cache;
  cache.keyCache = std::move(step.keyUpdates);
  cache.valueCache = std::move(step.valueUpdates);
  cache.alignmentWeights = std::move(step.alignment);
  return std::make_pair(std::move(step.logits), std::move(cache));
}

void TextDecoder::debugCaches(const DecodingInputs& inputs, int tokenIndex, int /*prefillSize*/) const {
  if (!debugEnabled()) return;
  Logging::debug("--------------- DECODER INPUTS DEBUG ---------------");
  char line[160];
  std::snprintf(line, sizeof line, "Cache Length: %2.0f Input Token: %4.0f", inputs.cacheLength.floatAt(0),
                inputs.inputIds.floatAt(0));
  Logging::debug(std::string(line));
  Logging::debug("Key Cache | Val Cache | Align Cache | Update Mask | Decoder Mask | Position");
  // Prints a few rows beyond the given position: tokenIndex 3 shows rows 0 to 6. The cap keeps a
  // late position from running past row 223.
  const int end = std::min(tokenIndex + 4, 224);
  // Stepping by the row stride shows the first column of each alignment row; the other buffers are
  // read at plain index r.
  const std::int64_t alignmentRow = inputs.alignmentWeights.strides().empty() ? 0 : inputs.alignmentWeights.strides()[0];
  // Buffers shorter than the table print 0 instead of being read past their end.
  auto at = [](const MultiArray& array, std::int64_t index) { return index < array.count() ? array.floatAt(index) : 0.f; };
  for (int r = 0; r < end; ++r) {
    std::snprintf(line, sizeof line, "%9.6f | %9.6f | %9.6f | %11.0f | %12.0f | %d", at(inputs.keyCache, r),
                  at(inputs.valueCache, r), at(inputs.alignmentWeights, r * alignmentRow), at(inputs.kvCacheUpdateMask, r),
                  at(inputs.decoderKeyPaddingMask, r), r);
    Logging::debug(std::string(line));
  }
}

// Decodes one window. The step index t is the position in the token context; it starts at p0, the
// cache length the prefill left in `inputs`, so prompt tokens before p0 are not fed again. With 4
// prompt tokens and p0 = 1, steps 1 and 2 only feed the prompt, and step 3 feeds its last token
// and yields the first token kept. `inputs` is left with the caches and masks of the last
// completed step.
DecodingResult TextDecoder::decodeText(const MultiArray& encoderOutput, DecodingInputs& inputs, TokenSampling& sampler,
                                       const DecodingOptions& options, TranscriptionCallback callback) {
  const auto tok = tokenizer();
  if (!tok) throw WhisperError::tokenizerUnavailable("Tokenizer is unavailable");
  const SpecialTokens& special = tok->specialTokens();
  if (inputs.initialPrompt.empty()) throw WhisperError::decodingFailed("The initial prompt is empty");
  requirePreparedInputs(inputs);

  // --- Set-up ---
  const int p0 = static_cast<int>(inputs.cacheLength.floatAt(0));
  const std::vector<int> initialPrompt = inputs.initialPrompt;
  const int promptLength = static_cast<int>(initialPrompt.size());
  // currentTokens and logProbs grow in step. Prompt tokens get a placeholder of 0 so that one
  // index serves both.
  std::vector<int> currentTokens = initialPrompt;
  std::vector<float> logProbs(initialPrompt.size(), 0.f);
  int nextToken = initialPrompt.back();
  float nextLogProb = 0.f;

  // The blank filter acts when the token count equals its start: the first
  // sampled step always sees exactly the prompt.
  std::vector<std::unique_ptr<LogitsFiltering>> filters;
  // Filters run in the order they are added, each on the logits the one before returned.
  if (options.suppressBlank) filters.push_back(std::make_unique<SuppressBlankFilter>(special, promptLength));
  if (!options.supressTokens.empty()) filters.push_back(std::make_unique<SuppressTokensFilter>(options.supressTokens));
  if (!options.withoutTimestamps) {
    std::optional<int> maxInitialTimestampIndex;
    // Whisper's timestamp tokens lie 0.02 seconds apart, so a limit of 1.0 second becomes index
    // 50. No limit leaves the index empty.
    if (options.maxInitialTimestamp) maxInitialTimestampIndex = static_cast<int>(double(*options.maxInitialTimestamp) / 0.02);
    filters.push_back(std::make_unique<TimestampRulesFilter>(special, promptLength, maxInitialTimestampIndex,
                                                             isModelMultilingual()));
  }

  // Both masks are written with the same index, so the shorter one sets the bound. With 224
  // elements the last step is t = 222, which marks position 223.
  const std::int64_t maskCount = std::min(inputs.kvCacheUpdateMask.count(), inputs.decoderKeyPaddingMask.count());
  // Each step marks position t + 1, so the masks bound the last step too.
  const int stepLimit = static_cast<int>(std::min<std::int64_t>({options.sampleLength, kMaxDecodedTokens, maskCount - 1}));
  Logging::debug("Running main loop for a maximum of " + std::to_string(stepLimit) + " iterations, starting at index " +
                 std::to_string(p0));

  // The masks start from the prefilled position whatever state the buffers
  // were left in: positions up to p0 count, p0 is written by the first step.
  for (std::int64_t i = 0; i < maskCount; ++i) {
    // For p0 = 3, padding is 0 at positions 0 to 3 and -10000 after them, and the update mask is 1
    // at position 3 alone.
    inputs.decoderKeyPaddingMask.setFloat(i, i <= p0 ? 0.f : -10000.f);
    setInt(inputs.kvCacheUpdateMask, i, i == p0 ? 1 : 0);
  }

  // The entry exists before any step, so a stop request is never lost.
  const std::string windowId = newWindowId();
  {
    std::lock_guard lock(earlyStop_->mutex);
    earlyStop_->flags[windowId] = false;
  }
  // Shared ownership lets queued closures use the callback after this method has returned, without
  // copying it for each step.
  auto sharedCallback = callback ? std::make_shared<const TranscriptionCallback>(std::move(callback)) : nullptr;

  TranscriptionTimings timings;  // the running decoding figures
  bool firstTokenLogProbTooLow = false;
  bool hasAlignment = false;
  bool completedBySampler = false;
  // The token that ends the loop is not appended to logProbs, so its log-probability is kept here
  // for the mean computed at the end.
  float endLogProb = 0.f;
  float noSpeechProb = 0.f;
  // The first step whose sampled token is kept; earlier steps feed the prompt.
  const int firstSampledStep = std::max(p0, promptLength - 1);
  // Without a start-of-transcript token the position is -1, no step matches it, and noSpeechProb
  // stays 0.
  const auto firstSot = std::find(initialPrompt.begin(), initialPrompt.end(), special.startOfTranscriptToken);
  const int sotPosition = firstSot == initialPrompt.end() ? -1 : static_cast<int>(firstSot - initialPrompt.begin());
  const bool debug = debugEnabled();

  // Any failure or cancellation inside the loop must still remove this window's flag, or the map
  // would grow with each failed window.
  try {
    for (int t = p0; t < stepLimit; ++t) {
      const bool isPromptStep = t < promptLength - 1;
      const double stepStart = now();
      // The last prompt token is fed here too, although its step is no prompt step: what is
      // sampled after it is the first real token. Later steps feed the token sampled one step
      // before.
      if (t < promptLength) {
        nextToken = currentTokens[static_cast<std::size_t>(t)];
        if (debug) {
          Logging::debug("Forcing prompt tokenIndex: " + std::to_string(t) + ", token: " + std::to_string(nextToken) +
                         ", text: " + tokenText(*tok, nextToken));
        }
      }
      // The model sees one token at a time; cacheLength tells it the position, and so must equal t
      // at each prediction.
      setInt(inputs.inputIds, 0, nextToken);
      setInt(inputs.cacheLength, 0, t);
      if (t <= p0 + 3) debugCaches(inputs, p0, p0);

      const double predictionStart = now();
      const TextDecoderInput input(inputs.inputIds, inputs.cacheLength, inputs.keyCache, inputs.valueCache,
                                   inputs.kvCacheUpdateMask, encoderOutput, inputs.decoderKeyPaddingMask);
      // Checked on each step, so a model unloaded between two steps ends the decode with an error.
      if (!hasModel()) throw WhisperError::decodingLogitsFailed("Unable to decode logits");
      // Cancellation is noticed between predictions and leaves through the catch block below.
      TaskCancellation::checkCancellation();
      const auto output = prediction(input);
      if (!output) throw WhisperError::decodingLogitsFailed("Unable to decode logits");
      StepOutputs step = readStepOutputs(*output, "Unable to decode logits");
      timings.decodingPredictions += now() - predictionStart;
      const double nonPredictionStart = now();

      // The no-speech probability is read from the prediction after the
      // start-of-transcript token, before any filter touches the logits.
      if (t == sotPosition) noSpeechProb = softmaxProbability(step.logits, special.noSpeechToken);

      const double filteringStart = now();
      MultiArray logits = step.logits;
      for (const auto& filter : filters) logits = filter->filterLogits(logits, currentTokens);
      timings.decodingFiltering += now() - filteringStart;

      const double samplingStart = now();
      // currentTokens is still without the new token here, and the new one is read from the back
      // of the returned list. During prompt steps it already holds the whole prompt, and the
      // sample is simply not kept.
      const SamplingResult sampled = sampler.update(currentTokens, logits, logProbs);
      if (sampled.tokens.empty() || sampled.logProbs.empty()) throw WhisperError::decodingFailed("The sampler gave no token");
      nextToken = sampled.tokens.back();
      nextLogProb = sampled.logProbs.back();
      const bool completed = sampled.completed;
      if (debug) {
        Logging::debug("Predicted next tokenIndex: " + std::to_string(t + 1) + ", token: " + std::to_string(nextToken) +
                       ", text: " + tokenText(*tok, nextToken));
      }
      timings.decodingSampling += now() - samplingStart;

      // Checked once, on the first token that counts; a low value stops the window early and is
      // passed to the fallback verdict.
      if (t == firstSampledStep && options.firstTokenLogProbThreshold && nextLogProb < *options.firstTokenLogProbThreshold) {
        firstTokenLogProbTooLow = true;
      }

      // A prompt step's token is discarded, so its end-of-text ends nothing.
      const bool sequenceEnded = completed && !isPromptStep;
      // Leaves before the token is appended and before the cache moves on. When p0 lies within the
      // prompt, currentTokens holds t + 1 tokens from the first kept step on, so at t = 222 it
      // holds 223 and the token just sampled is dropped.
      if (sequenceEnded || currentTokens.size() >= static_cast<std::size_t>(kMaxDecodedTokens) || firstTokenLogProbTooLow) {
        completedBySampler = sequenceEnded;
        endLogProb = nextLogProb;
        // The timings are closed here as well because the break skips the bookkeeping at the
        // bottom of the loop.
        timings.decodingNonPrediction += now() - nonPredictionStart;
        timings.decodingLoop += now() - stepStart;
        timings.totalDecodingLoops += 1;
        break;
      }

      if (!isPromptStep) {
        currentTokens.push_back(nextToken);
        logProbs.push_back(nextLogProb);
      }

      const double cachingStart = now();
      // Must use t, the position this prediction was made for, and so comes before the masks are
      // moved to t + 1.
      updateKVCache(inputs.keyCache, step.keyUpdates, inputs.valueCache, step.valueUpdates, t);
      timings.decodingKvCaching += now() - cachingStart;
      timings.totalKVUpdateRuns += 1;

      // Opens the next position and makes it the one to write. After t = 3, padding is 0 up to
      // position 4 and the update mask is 1 at position 4 alone.
      inputs.decoderKeyPaddingMask.setFloat(t + 1, 0.f);
      setInt(inputs.kvCacheUpdateMask, t, 0);
      setInt(inputs.kvCacheUpdateMask, t + 1, 1);

      // The weights go to row t + 1, the position of the token that follows this input, so row 0
      // is not written here. A buffer that is not two-dimensional, or has no such row, is skipped.
      if (step.alignment && inputs.alignmentWeights.shape().size() == 2 && t + 1 < inputs.alignmentWeights.shape()[0]) {
        const MultiArray& weights = *step.alignment;
        // The smaller width keeps both the read and the write within bounds, and the strides place
        // elements correctly in a buffer whose rows are padded.
        const std::int64_t columns = std::min(inputs.alignmentWeights.shape()[1], weights.count());
        const std::int64_t row = (t + 1) * inputs.alignmentWeights.strides()[0];
        const std::int64_t columnStride = inputs.alignmentWeights.strides()[1];
        // When both sides are 16-bit floats the bit patterns are copied without conversion; other
        // pairs go through float.
        if (weights.dataType() == DataType::float16 && inputs.alignmentWeights.dataType() == DataType::float16) {
          const auto* from = weights.dataAs<std::uint16_t>();
          auto* to = inputs.alignmentWeights.mutableDataAs<std::uint16_t>();
          for (std::int64_t c = 0; c < columns; ++c) to[row + c * columnStride] = from[c];
        } else {
          for (std::int64_t c = 0; c < columns; ++c) inputs.alignmentWeights.setFloat(row + c * columnStride, weights.floatAt(c));
        }
        hasAlignment = true;
      }

      // The progress is a snapshot with its own tokens and text, because the loop keeps changing
      // its own while the callback waits in the queue.
      if (sharedCallback) {
        TranscriptionProgress progress;
        progress.timings = TranscriptionTimings{};
        progress.timings.firstTokenTime = timings.firstTokenTime;
        progress.timings.decodingLoop = timings.decodingLoop;
        progress.timings.decodingPredictions = timings.decodingPredictions;
        progress.timings.decodingFiltering = timings.decodingFiltering;
        progress.timings.decodingSampling = timings.decodingSampling;
        progress.timings.decodingKvCaching = timings.decodingKvCaching;
        progress.timings.decodingNonPrediction = timings.decodingNonPrediction;
        progress.timings.totalDecodingLoops = timings.totalDecodingLoops;
        progress.timings.totalKVUpdateRuns = timings.totalKVUpdateRuns;
        if (options.skipSpecialTokens) {
          std::vector<int> textTokens;
          for (int token : currentTokens) {
            if (token < special.specialTokenBegin) textTokens.push_back(token);
          }
          progress.text = tok->decode(textTokens);
        } else {
          progress.text = tok->decode(currentTokens);
        }
        progress.tokens = currentTokens;
        // This running mean includes the prompt's zeros, unlike the final one: three prompt tokens
        // and one sample at -0.8 give -0.2. The prompt is never empty, so neither is the divisor.
        double sum = 0;
        for (float p : logProbs) sum += p;
        progress.avgLogprob = static_cast<float>(sum / static_cast<double>(logProbs.size()));
        progress.compressionRatio = compressionRatio(currentTokens);

        // Holding the flags weakly keeps a queued callback from extending their life beyond the
        // decoder's.
        std::weak_ptr<EarlyStopFlags> flags = earlyStop_;
        CallbackQueue::shared().post([flags, sharedCallback, progress = std::move(progress), windowId, isPromptStep] {
          const auto state = flags.lock();
          if (!state) return;  // the decoder is gone
          // The callback runs with no lock held. No answer and `true` both mean go on; only
          // `false`, given for a step past the prompt, asks for a stop.
          const std::optional<bool> answer = (*sharedCallback)(progress);
          if (answer && !*answer && !isPromptStep) {
            Logging::debug("Early stopping");
            std::lock_guard lock(state->mutex);
            // The window may have ended and erased its entry by now; looking it up instead of
            // assigning by key keeps a late answer from adding it again.
            const auto entry = state->flags.find(windowId);
            if (entry != state->flags.end()) entry->second = true;
          }
        });
      }

      timings.decodingNonPrediction += now() - nonPredictionStart;
      timings.decodingLoop += now() - stepStart;
      // Set after the progress is posted, so the report for the first sampled token still carries
      // the earlier value.
      if (t == firstSampledStep) {
        if (debug) Logging::debug("Found first token at: " + dateText());
        timings.firstTokenTime = absoluteTime();
      }
      timings.totalDecodingLoops += 1;

      // The answers arrive from other threads, so a stop may take effect some steps after the
      // report that caused it. Stopping here keeps the token and the cache update of the current
      // step.
      std::lock_guard lock(earlyStop_->mutex);
      const auto entry = earlyStop_->flags.find(windowId);
      if (entry != earlyStop_->flags.end() && entry->second) break;
    }
  } catch (...) {
    std::lock_guard lock(earlyStop_->mutex);
    earlyStop_->flags.erase(windowId);
    throw;
  }

  // --- End of the loop ---
  {
    std::lock_guard lock(earlyStop_->mutex);
    // From here on a late callback finds no entry and changes nothing.
    if (earlyStop_->flags.erase(windowId) == 0) Logging::error("Early stop flag not found for window: " + windowId);
  }
  // The sampler may change the sequence as it closes it. The shorter of its two lists bounds all
  // indexing below.
  const SamplingResult finalized = sampler.finalize(currentTokens, logProbs);
  const auto& allTokens = finalized.tokens;
  const std::size_t n = std::min(allTokens.size(), finalized.logProbs.size());
  // Drops what precedes the start of transcript, such as earlier text in the prompt, and what
  // follows the first end token. With the start at index 2 and the end at index 6, begin is 2 and
  // end is 7. Without these tokens the whole range is kept.
  std::size_t begin = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (allTokens[i] == special.startOfTranscriptToken) {
      begin = i;
      break;
    }
  }
  std::size_t end = n;
  for (std::size_t i = begin; i < n; ++i) {
    if (allTokens[i] == special.endToken) {
      end = i + 1;
      break;
    }
  }
  std::vector<int> resultTokens(allTokens.begin() + static_cast<std::ptrdiff_t>(begin),
                                allTokens.begin() + static_cast<std::ptrdiff_t>(end));
  std::vector<float> resultLogProbs(finalized.logProbs.begin() + static_cast<std::ptrdiff_t>(begin),
                                    finalized.logProbs.begin() + static_cast<std::ptrdiff_t>(end));

  // The mean covers what was sampled (the end token with the log-probability
  // it was sampled at), not the prompt, whose entries are placeholders.
  double sampledSum = 0;
  std::size_t sampledCount = 0;
  for (std::size_t i = std::max(begin, initialPrompt.size()); i < end; ++i) {
    // The end token lies past currentTokens because the loop stopped before appending it, so its
    // sampled value replaces the one in the finalized list. Samples at -0.2 and -0.4 and an end at
    // -0.6 give a mean of -0.4.
    const bool sampledEnd = completedBySampler && i + 1 == end && allTokens[i] == special.endToken && i >= currentTokens.size();
    sampledSum += sampledEnd ? endLogProb : finalized.logProbs[i];
    ++sampledCount;
  }
  const float avgLogProb = sampledCount ? static_cast<float>(sampledSum / static_cast<double>(sampledCount)) : 0.f;

  DecodingResult result;
  for (std::size_t i = 0; i < resultTokens.size(); ++i) result.tokenLogProbs.push_back({{resultTokens[i], resultLogProbs[i]}});
  std::vector<int> textTokens;
  // Repetition is measured on text tokens alone; special tokens and timestamps would change the
  // ratio.
  for (int token : resultTokens) {
    if (token < special.specialTokenBegin) textTokens.push_back(token);
  }
  result.compressionRatio = compressionRatio(textTokens);
  result.avgLogProb = avgLogProb;
  result.noSpeechProb = noSpeechProb;
  result.temperature = options.temperature;
  // A greedy sampler's own temperature takes precedence over the options'. Rounding to three
  // decimals removes float noise, so 0.6000001 is reported as 0.6.
  if (const auto* greedy = dynamic_cast<const GreedyTokenSampler*>(&sampler)) {
    result.temperature = std::round(greedy->temperature * 1000.f) / 1000.f;
  }

  // Language: the options' when given, else the first language token decoded.
  std::string language = std::string(Constants::defaultLanguageCode);
  float languageProb = 0.f;
  // A given language is taken as it is, with 0 beside it. Otherwise the value stored is the
  // token's log-probability, despite the name of the field.
  if (options.language) {
    language = *options.language;
  } else {
    const auto& languageTokens = tok->allLanguageTokens();
    for (std::size_t i = 0; i < resultTokens.size(); ++i) {
      if (languageTokens.count(resultTokens[i])) {
        language = trimmingSpecialTokenCharacters(tokenText(*tok, resultTokens[i]));
        languageProb = resultLogProbs[i];
        break;
      }
    }
  }
  result.language = language;
  result.languageProbs = {{language, languageProb}};
  result.text = tok->decode(resultTokens);
  Logging::debug("Completed window: " + result.text);

  // Carries the full caches, unlike predictLogits. Alignment weights are added only if at least
  // one step wrote a row, so their absence tells the caller there is no timing data.
  auto cache = std::make_shared<DecodingCache>();
  cache->keyCache = inputs.keyCache;
  cache->valueCache = inputs.valueCache;
  if (hasAlignment) cache->alignmentWeights = inputs.alignmentWeights;
  result.cache = std::move(cache);
  // Moved last, since the text, language and log-probabilities above are all read from
  // resultTokens.
  result.tokens = std::move(resultTokens);

  TranscriptionTimings resultTimings;
  resultTimings.firstTokenTime = timings.firstTokenTime;
  resultTimings.decodingLoop = timings.decodingLoop;
  resultTimings.decodingPredictions = timings.decodingPredictions;
  resultTimings.decodingFiltering = timings.decodingFiltering;
  resultTimings.decodingSampling = timings.decodingSampling;
  resultTimings.decodingKvCaching = timings.decodingKvCaching;
  resultTimings.decodingNonPrediction = timings.decodingNonPrediction;
  resultTimings.totalDecodingLoops = timings.totalDecodingLoops;
  resultTimings.totalKVUpdateRuns = timings.totalKVUpdateRuns;
  result.timings = resultTimings;
  // Needs the no-speech probability, compression ratio and mean log-probability, so it must follow
  // their assignment.
  result.fallback = DecodingFallback::verdict(options, firstTokenLogProbTooLow, result.noSpeechProb,
                                              result.compressionRatio, result.avgLogProb);
  return result;
}

// Runs one prediction on the start token and samples from the logits after the language filter.
// The cache updates it yields are ignored, so the key and value caches in `inputs` keep their
// contents.
DecodingResult TextDecoder::detectLanguage(const MultiArray& encoderOutput, DecodingInputs& inputs, TokenSampling& sampler,
                                           const DecodingOptions& /*options*/, float /*temperature*/) {
  const auto tok = tokenizer();
  if (!tok) throw WhisperError::tokenizerUnavailable("Tokenizer is unavailable");
  const auto vocabulary = logitsSize();
  if (!vocabulary) throw WhisperError::modelsUnavailable("Failed to read logits size from model");
  const SpecialTokens& special = tok->specialTokens();
  requirePreparedInputs(inputs);
  const std::vector<int> tokens{special.startOfTranscriptToken};
  const std::vector<float> logProbs{0.f};

  std::shared_ptr<const LanguageLogitsFilter> filter;
  {
    std::lock_guard lock(mutex_);
    // Built on first use under the lock and reused until unloadModel. The local pointer keeps the
    // filter alive if the model is unloaded during this call.
    if (!languageLogitsFilter_) {
      languageLogitsFilter_ = std::make_shared<const LanguageLogitsFilter>(tok->allLanguageTokens(), *vocabulary, 0);
    }
    filter = languageLogitsFilter_;
  }

  // These two writes remain in `inputs`, whereas the masks below are separate arrays. decodeText
  // takes its start position from cacheLength, so the caller must set it again before decoding
  // from a prefilled position.
  setInt(inputs.inputIds, 0, special.startOfTranscriptToken);
  setInt(inputs.cacheLength, 0, 0);

  const double predictionStart = now();
  Logging::debug("Detecting language...");
  // The start token alone at position 0, whatever the window's masks hold:
  // stale cache positions must not take part.
  MultiArray paddingMask(inputs.decoderKeyPaddingMask.shape(), inputs.decoderKeyPaddingMask.dataType());
  MultiArray updateMask(inputs.kvCacheUpdateMask.shape(), inputs.kvCacheUpdateMask.dataType());
  for (std::int64_t i = 0; i < paddingMask.count(); ++i) paddingMask.setFloat(i, i == 0 ? 0.f : -10000.f);
  if (updateMask.count() > 0) setInt(updateMask, 0, 1);
  const TextDecoderInput input(inputs.inputIds, inputs.cacheLength, inputs.keyCache, inputs.valueCache, updateMask,
                               encoderOutput, paddingMask);
  if (!hasModel()) {
    Logging::error("Unable to decode logits");
    throw WhisperError::decodingLogitsFailed("Unable to decode logits from the model output");
  }
  TaskCancellation::checkCancellation();
  const auto output = prediction(input);
  if (!output) throw WhisperError::decodingLogitsFailed("Unable to decode logits from the model output");
  StepOutputs step = readStepOutputs(*output, "Unable to decode logits from the model output");
  const double predictionTime = now() - predictionStart;

  MultiArray logits = filter->filterLogits(step.logits, tokens);
  const double samplingStart = now();
  const SamplingResult sampled = sampler.update(tokens, logits, logProbs);
  const double samplingTime = now() - samplingStart;
  if (sampled.tokens.empty()) throw WhisperError::decodingFailed("The sampler gave no token");

  DecodingResult result;
  const auto& languageTokens = tok->allLanguageTokens();
  // The sampler's list may also hold the start token, so anything that is not a language token is
  // skipped. The values stored are log-probabilities.
  for (std::size_t i = 0; i < sampled.tokens.size(); ++i) {
    if (!languageTokens.count(sampled.tokens[i])) continue;
    const float logProb = i < sampled.logProbs.size() ? sampled.logProbs[i] : 0.f;
    result.languageProbs[trimmingSpecialTokenCharacters(tokenText(*tok, sampled.tokens[i]))] = logProb;
  }
  // The newest sample is last in the list. A code that Constants does not know is logged and
  // replaced by the default language, so the result always names a supported one or that default.
  std::string language = trimmingSpecialTokenCharacters(tokenText(*tok, sampled.tokens.back()));
  if (Constants::languageCodes().count(language)) {
    Logging::debug("Detected language: " + language);
  } else {
    Logging::error("Detected language " + language + " is not supported, defaulting to " +
                   std::string(Constants::defaultLanguageCode));
    language = std::string(Constants::defaultLanguageCode);
  }
  result.language = language;
  TranscriptionTimings timings;
  timings.decodingPredictions = predictionTime;
  timings.decodingSampling = samplingTime;
  result.timings = timings;
  return result;
}

}  // namespace kestrun
