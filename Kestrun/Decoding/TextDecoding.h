#pragma once
// The text decoder protocol: the decoder model's dimensions, the buffers of
// one decoding, the initial prompt and its optional cache prefill, one
// prediction step, the decoding loop of a window and language detection.
// A configuration may supply its own implementation; TextDecoder is the
// engine's.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Kestrun/Models/DecodingCache.h"
#include "Kestrun/Models/DecodingInputs.h"
#include "Kestrun/Core/DecodingOptions.h"
#include "Kestrun/Decoding/DecodingResult.h"
#include "Kestrun/Decoding/TokenSampling.h"
#include "Kestrun/Transcription/TranscriptionProgress.h"
#include "Kestrun/Models/WhisperMLModel.h"
#include "Kestrun/Text/WhisperTokenizer.h"
#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

class TextDecoding {
 public:
  using MultiArray = platform::mlcore::MultiArray;

  virtual ~TextDecoding() = default;

  // Set by the facade after loading; read by every decoding.
  virtual std::shared_ptr<const WhisperTokenizer> tokenizer() const = 0;
  virtual void setTokenizer(std::shared_ptr<const WhisperTokenizer> tokenizer) = 0;
  // The context-prefill model holder, or null when the model folder has none.
  virtual std::shared_ptr<WhisperMLModel> prefillData() const = 0;
  virtual void setPrefillData(std::shared_ptr<WhisperMLModel> prefillData) = 0;
  virtual bool isModelMultilingual() const = 0;
  virtual void setIsModelMultilingual(bool multilingual) = 0;

  // Read from the decoder model's description; empty or false without a model.
  virtual bool supportsWordTimestamps() const = 0;
  virtual std::optional<int> logitsSize() const = 0;                // V
  virtual std::optional<int> kvCacheEmbedDim() const = 0;           // E
  virtual std::optional<int> kvCacheMaxSequenceLength() const = 0;  // S
  virtual std::optional<int> windowSize() const = 0;                // W
  virtual std::optional<int> embedSize() const = 0;

  // One decoder step: the logits and a cache of the step's key/value updates
  // (and alignment weights when the model gives them), or nothing when no
  // model is loaded. Throws CancellationError and prediction errors.
  virtual std::optional<std::pair<MultiArray, DecodingCache>> predictLogits(
      const MultiArray& inputIds, const MultiArray& cacheLength, const MultiArray& keyCache,
      const MultiArray& valueCache, const MultiArray& kvCacheUpdateMask, const MultiArray& encoderOutput,
      const MultiArray& decoderKeyPaddingMask) = 0;

  // The prefill model's caches for a task (0 transcribe, 1 translate) and a
  // language token, or nothing without a prefill model. Throws
  // CancellationError and prediction errors.
  virtual std::optional<DecodingCache> prefillKVCache(const MultiArray& task, const MultiArray& language);

  // Decodes one window (see TextDecoder). The list forms answer the one
  // result as a one-element list.
  virtual DecodingResult decodeText(const MultiArray& encoderOutput, DecodingInputs& inputs, TokenSampling& sampler,
                                    const DecodingOptions& options, TranscriptionCallback callback = {}) = 0;
  virtual std::vector<DecodingResult> decodeTextBatch(const MultiArray& encoderOutput, DecodingInputs& inputs,
                                                      TokenSampling& sampler, const DecodingOptions& options,
                                                      TranscriptionCallback callback = {});
  // Detects the language of one window (see TextDecoder).
  virtual DecodingResult detectLanguage(const MultiArray& encoderOutput, DecodingInputs& inputs, TokenSampling& sampler,
                                        const DecodingOptions& options, float temperature) = 0;
  virtual std::vector<DecodingResult> detectLanguageBatch(const MultiArray& encoderOutput, DecodingInputs& inputs,
                                                          TokenSampling& sampler, const DecodingOptions& options,
                                                          float temperature);

  // Copies the slices' positions [0, n) into the caches at positions
  // [position, position + n), row by row over dimension 1, as raw elements
  // through each array's strides; the rows are spread over threads when the
  // copy is large. All four arrays are [1, E, 1, *] of one element type.
  // Throws WhisperError (decodingFailed) for arrays that do not fit, before
  // writing anything.
  static void updateKVCache(MultiArray& keyCache, const MultiArray& keySlice, MultiArray& valueCache,
                            const MultiArray& valueSlice, std::int64_t position);

  // Fresh buffers for one transcription: zeroed ids, cache length and
  // caches, padding mask at -10000, update mask at 0. Throws WhisperError
  // (prepareDecoderInputsFailed) when E, S or W is unknown (tested in that
  // order), and the runtime's error when a buffer cannot be made.
  DecodingInputs prepareDecoderInputs(const std::vector<int>& prompt) const;

  // Builds the initial prompt of the following windows into `inputs`:
  // [startOfPrevious, prompt text] start-of-transcript, language, task,
  // timestamp token, [prefix tokens]; and fills the cache from the prefill
  // model when the options ask for it and one is loaded. Throws WhisperError
  // (tokenizerUnavailable) without a tokenizer, and the prefill's errors.
  DecodingInputs prefillDecoderInputs(DecodingInputs inputs, const std::optional<DecodingOptions>& options);
};

}  // namespace kestrun
