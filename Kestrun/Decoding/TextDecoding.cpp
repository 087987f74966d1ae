/*
 * Implements the decoder steps that need only the virtual getters for dimensions, tokenizer and
 * prefill model, so those must be set first. prepareDecoderInputs allocates the buffers of a
 * transcription. prefillDecoderInputs then replaces the initial prompt in them and, if a prefill
 * model can be used, passes the result of prefillKVCache to updateKVCache, which writes it into
 * the same buffers. That order matters: updateKVCache rejects empty caches. Large cache copies
 * share one process-wide thread pool.
 */
#include "Kestrun/Decoding/TextDecoding.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Models/TextDecoderCachePrefillInput.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/MLCore/ThreadPool.h"
#include "Platform/System/System.h"

namespace kestrun {

using platform::mlcore::DataType;
using platform::mlcore::MultiArray;

namespace {

// Below this many elements a copy is cheaper than waking threads.
constexpr std::int64_t kParallelCopyElements = 1 << 16;

// Built on first use and shared by all decoders; the clamp gives 8 threads on 16 processors and at
// least 1 if the count comes back as 0.
platform::mlcore::ThreadPool& cachePool() {
  static platform::mlcore::ThreadPool pool(std::clamp(platform::system::availableProcessorCount(), 1, 8));
  return pool;
}

// The rank is tested before the dimensions are indexed, so an array of fewer dimensions gives
// false instead of an out-of-range read.
bool isCacheShaped(const MultiArray& array) {
  return !array.isEmpty() && array.shape().size() == 4 && array.shape()[0] == 1 && array.shape()[2] == 1;
}

}  // namespace

std::optional<DecodingCache> TextDecoding::prefillKVCache(const MultiArray& task, const MultiArray& language) {
  // Holding the shared pointer locally keeps the model holder alive through the prediction, even
  // if setPrefillData replaces it meanwhile.
  const auto holder = prefillData();
  if (!holder || !holder->hasModel()) return std::nullopt;
  TaskCancellation::checkCancellation();
  const auto output = holder->prediction(TextDecoderCachePrefillInput(task, language));
  if (!output) return std::nullopt;
  auto keys = output->multiArray("key_cache_prefill");
  auto values = output->multiArray("value_cache_prefill");
  // No model or no output is an ordinary empty answer, but an output lacking either cache is an
  // error, because keys and values are only usable as a pair.
  if (!keys || !values) throw WhisperError::prefillFailed("The prefill model gave no key or value cache");
  DecodingCache cache;
  cache.keyCache = std::move(keys);
  cache.valueCache = std::move(values);
  return cache;
}

std::vector<DecodingResult> TextDecoding::decodeTextBatch(const MultiArray& encoderOutput, DecodingInputs& inputs,
                                                          TokenSampling& sampler, const DecodingOptions& options,
                                                          TranscriptionCallback callback) {
  // The callback is this function's own copy and is not used again, so it can be moved on.
  return {decodeText(encoderOutput, inputs, sampler, options, std::move(callback))};
}

std::vector<DecodingResult> TextDecoding::detectLanguageBatch(const MultiArray& encoderOutput, DecodingInputs& inputs,
                                                              TokenSampling& sampler, const DecodingOptions& options,
                                                              float temperature) {
  return {detectLanguage(encoderOutput, inputs, sampler, options, temperature)};
}

void TextDecoding::updateKVCache(MultiArray& keyCache, const MultiArray& keySlice, MultiArray& valueCache,
                                 const MultiArray& valueSlice, std::int64_t position) {
  // The key cache is checked first and its element type is the reference for the other three.
  const MultiArray* all[] = {&keyCache, &keySlice, &valueCache, &valueSlice};
  for (const MultiArray* array : all) {
    if (!isCacheShaped(*array) || array->dataType() != keyCache.dataType()) {
      throw WhisperError::decodingFailed("Cache update: arrays are not [1, E, 1, n] of one element type");
    }
  }
  const std::int64_t rows = keyCache.shape()[1];
  const std::int64_t positions = keySlice.shape()[3];
  // The key cache sets the row count and the key slice the position count. The value cache must
  // match the rows exactly, while slices may have more rows and the value slice more positions;
  // the surplus is ignored. With 448 cache positions, a 3-position slice fits at 445 but not at
  // 446.
  if (valueCache.shape()[1] != rows || keySlice.shape()[1] < rows || valueSlice.shape()[1] < rows ||
      valueSlice.shape()[3] < positions || position < 0 || position + positions > keyCache.shape()[3] ||
      position + positions > valueCache.shape()[3]) {
    throw WhisperError::decodingFailed("Cache update: " + std::to_string(positions) + " positions at " +
                                       std::to_string(position) + " do not fit the cache");
  }
  // One element size serves all four arrays, which is why the type check above has to come first.
  const std::size_t size = platform::mlcore::elementSize(keyCache.dataType());
  auto* kc = static_cast<unsigned char*>(keyCache.mutableData());
  auto* vc = static_cast<unsigned char*>(valueCache.mutableData());
  const auto* ks = static_cast<const unsigned char*>(keySlice.data());
  const auto* vs = static_cast<const unsigned char*>(valueSlice.data());
  const auto& kcs = keyCache.strides();
  const auto& vcs = valueCache.strides();
  const auto& kss = keySlice.strides();
  const auto& vss = valueSlice.strides();
  // Elements of a known size copy as one move each (a decoding step copies
  // thousands of single elements).
  auto copyElement = [size](unsigned char* to, const unsigned char* from) {
    if (size == 2) {
      std::memcpy(to, from, 2);
    } else if (size == 4) {
      std::memcpy(to, from, 4);
    } else {
      std::memcpy(to, from, size);
    }
  };
  auto copyRows = [&](std::int64_t begin, std::int64_t end) {
    for (std::int64_t j = begin; j < end; ++j) {
      for (std::int64_t i = 0; i < positions; ++i) {
        // Strides count elements, so the offset is multiplied by the element size to get bytes.
        // The source index i starts at 0 while the target is shifted by position.
        copyElement(kc + (j * kcs[1] + (position + i) * kcs[3]) * size, ks + (j * kss[1] + i * kss[3]) * size);
        copyElement(vc + (j * vcs[1] + (position + i) * vcs[3]) * size, vs + (j * vss[1] + i * vss[3]) * size);
      }
    }
  };
  auto& pool = cachePool();
  // A step of 1280 rows and 1 position is 1280 elements, far below the limit of 65536, and is
  // copied on the calling thread.
  if (rows * positions < kParallelCopyElements || pool.threadCount() == 1) {
    copyRows(0, rows);
    return;
  }
  const std::int64_t blocks = pool.threadCount() * 4;
  // Rounded up so that the blocks cover all rows. 100 rows in 32 blocks give 4 rows each; blocks
  // 25 to 31 then start at or past row 100, and the min calls make them empty ranges. Blocks own
  // separate rows, so the threads need no lock.
  const std::int64_t perBlock = (rows + blocks - 1) / blocks;
  pool.parallelFor(blocks, [&](std::int64_t b) { copyRows(std::min(rows, b * perBlock), std::min(rows, (b + 1) * perBlock)); });
}

DecodingInputs TextDecoding::prepareDecoderInputs(const std::vector<int>& prompt) const {
  // All three dimensions are resolved before the first buffer is allocated, since they set the
  // buffer shapes below.
  const auto e = kvCacheEmbedDim();
  if (!e) throw WhisperError::prepareDecoderInputsFailed("Unable to determine kvCacheEmbedDim");
  const auto s = kvCacheMaxSequenceLength();
  if (!s) throw WhisperError::prepareDecoderInputsFailed("Unable to determine kvCacheMaxSequenceLength");
  const auto w = windowSize();
  if (!w) throw WhisperError::prepareDecoderInputsFailed("Unable to determine encoderOutputDim");

  DecodingInputs inputs;
  inputs.initialPrompt = prompt;
  inputs.inputIds = MultiArray({1}, DataType::int32, std::int32_t{0});
  inputs.cacheLength = MultiArray({1}, DataType::int32, std::int32_t{0});
  inputs.keyCache = MultiArray({1, *e, 1, *s}, DataType::float16, 0.f);
  inputs.valueCache = MultiArray({1, *e, 1, *s}, DataType::float16, 0.f);
  // One row for each cache position and one column for each window position, unlike the
  // four-dimensional caches.
  inputs.alignmentWeights = MultiArray({*s, *w}, DataType::float16, 0.f);
  inputs.kvCacheUpdateMask = MultiArray({1, *s}, DataType::int32, std::int32_t{0});
  inputs.decoderKeyPaddingMask = MultiArray({1, *s}, DataType::float16, -10000.f);
  return inputs;
}

DecodingInputs TextDecoding::prefillDecoderInputs(DecodingInputs inputs, const std::optional<DecodingOptions>& options) {
  const auto tok = tokenizer();
  if (!tok) throw WhisperError::tokenizerUnavailable("Tokenizer is unavailable");
  const SpecialTokens& special = tok->specialTokens();

  std::vector<int> prompt{special.startOfTranscriptToken};
  int languageToken = special.englishToken;
  int taskToken = special.transcribeToken;
  // Without options the prompt is the start token alone, and the caches and cache length stay as
  // they came in.
  if (!options) {
    inputs.initialPrompt = prompt;
    return inputs;
  }
  if (isModelMultilingual()) {
    const std::string language = options->language.value_or("en");
    // The code is wrapped as a token, so "de" is looked up as "<|de|>"; a language the tokenizer
    // does not know falls back to English.
    languageToken = tok->convertTokenToId("<|" + language + "|>").value_or(special.englishToken);
    prompt.push_back(languageToken);
    const bool translate = options->task == DecodingTask::translate;
    taskToken = tok->convertTokenToId(translate ? "<|translate|>" : "<|transcribe|>").value_or(special.transcribeToken);
    prompt.push_back(taskToken);
  }
  prompt.push_back(options->withoutTimestamps ? special.noTimestampsToken : special.timeTokenBegin);

  // Only text tokens of the caller's lists; the limits keep the prompt inside the context.
  auto textTokens = [&](const std::vector<int>& tokens, std::size_t last) {
    std::vector<int> kept;
    // The list is cut to its last entries before special tokens are dropped. From 150 tokens with
    // a limit of 111, entries 39 to 149 are examined, and fewer than 111 remain if some of them
    // are special.
    const std::size_t from = tokens.size() > last ? tokens.size() - last : 0;
    for (std::size_t i = from; i < tokens.size(); ++i) {
      if (tokens[i] < special.specialTokenBegin) kept.push_back(tokens[i]);
    }
    return kept;
  };
  if (options->promptTokens) {
    // An empty but present prompt list still puts the start-of-previous token in front.
    std::vector<int> front{special.startOfPreviousToken};
    const auto kept = textTokens(*options->promptTokens, 111);
    front.insert(front.end(), kept.begin(), kept.end());
    prompt.insert(prompt.begin(), front.begin(), front.end());
  }
  if (options->prefixTokens) {
    const auto kept = textTokens(*options->prefixTokens, 112);
    prompt.insert(prompt.end(), kept.begin(), kept.end());
  }
  inputs.initialPrompt = prompt;

  // Previous text would move the start-of-transcript token away from index 0, so the prefill is
  // used only when there is none.
  if (options->usePrefillCache && prefillData() && !options->promptTokens) {
    // A monolingual model keeps the transcribe default from above and therefore sends 0.
    const MultiArray task({1}, DataType::int32, std::int32_t{taskToken == special.transcribeToken ? 0 : 1});
    const MultiArray language({1}, DataType::int32, std::int32_t{languageToken});
    const auto cache = prefillKVCache(task, language);
    if (!cache || !cache->keyCache || !cache->valueCache) {
      // An empty prefill is not fatal: the prompt is already stored and the cache length is
      // untouched, so the inputs remain usable. Exceptions from the prefill do pass through.
      Logging::error("Unable to prefill cache");
      return inputs;
    }
    inputs.prefillKeyCache = cache->keyCache;
    inputs.prefillValueCache = cache->valueCache;
    const auto sot = std::find(prompt.begin(), prompt.end(), special.startOfTranscriptToken);
    const std::int64_t at = sot == prompt.end() ? 0 : sot - prompt.begin();
    updateKVCache(inputs.keyCache, *cache->keyCache, inputs.valueCache, *cache->valueCache, at);
    // The length must match the positions just written: a prefill whose last dimension is 3 fills
    // positions 0 to 2 and sets the length to 3.
    inputs.cacheLength.setFloat(0, static_cast<float>(cache->keyCache->shape()[3]));
  }
  return inputs;
}

}  // namespace kestrun
