#pragma once
// The engine's text decoder around the "TextDecoder" model: one prediction
// per token with a key/value cache, the decoding loop of a window and
// language detection.
//
// Thread safety: several windows may decode at once on one decoder, each with
// its own DecodingInputs and sampler. tokenizer, prefillData and the
// multilingual flag are set by the facade before decoding starts. Progress
// callbacks run on a shared worker pool, never on the decoding thread; they
// reach a running loop only through the early-stop map, which is locked.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Kestrun/Decoding/LanguageLogitsFilter.h"
#include "Kestrun/Decoding/TextDecoding.h"
#include "Kestrun/Models/WhisperMLModel.h"

namespace kestrun {

class TextDecoder : public TextDecoding, public WhisperMLModel {
 public:
  TextDecoder();
  ~TextDecoder() override;
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;

  std::shared_ptr<const WhisperTokenizer> tokenizer() const override;
  void setTokenizer(std::shared_ptr<const WhisperTokenizer> tokenizer) override;
  std::shared_ptr<WhisperMLModel> prefillData() const override;
  void setPrefillData(std::shared_ptr<WhisperMLModel> prefillData) override;
  bool isModelMultilingual() const override;
  void setIsModelMultilingual(bool multilingual) override;

  // True when the model has the output "alignment_heads_weights".
  bool supportsWordTimestamps() const override;
  // Dimension 2 of output "logits"; 1 and 3 of input "key_cache"; 3 and 1 of
  // input "encoder_output_embeds".
  std::optional<int> logitsSize() const override;
  std::optional<int> kvCacheEmbedDim() const override;
  std::optional<int> kvCacheMaxSequenceLength() const override;
  std::optional<int> windowSize() const override;
  std::optional<int> embedSize() const override;

  // Empties the model, the prefill holder and the kept language filter; the
  // tokenizer and the flags stay.
  void unloadModel() override;

  std::optional<std::pair<MultiArray, DecodingCache>> predictLogits(
      const MultiArray& inputIds, const MultiArray& cacheLength, const MultiArray& keyCache,
      const MultiArray& valueCache, const MultiArray& kvCacheUpdateMask, const MultiArray& encoderOutput,
      const MultiArray& decoderKeyPaddingMask) override;

  // Decodes one window. Feeds the initial prompt from the prefilled position
  // p0 = cacheLength[0], then samples one token per step until the sampler
  // completes, the context holds 223 tokens, min(sampleLength, 223) steps
  // are reached, the first sampled token falls below
  // firstTokenLogProbThreshold, or the callback answers false. Before the
  // first step the masks are set for p0 (positions up to p0 valid, p0 written
  // next); the caches, masks and alignment weights of `inputs` keep the
  // window's final state. Throws WhisperError (tokenizerUnavailable,
  // decodingLogitsFailed without a model, decodingFailed for an empty
  // prompt or unprepared buffers), CancellationError before a prediction when the task is
  // cancelled, and prediction and sampler errors.
  DecodingResult decodeText(const MultiArray& encoderOutput, DecodingInputs& inputs, TokenSampling& sampler,
                            const DecodingOptions& options, TranscriptionCallback callback = {}) override;

  // One step on the start-of-transcript token at position 0 with only
  // language tokens allowed; the result's language is the sampled token's
  // code ("en" when the code is not supported). Only inputIds and cacheLength
  // of `inputs` are written. Throws WhisperError (tokenizerUnavailable;
  // modelsUnavailable without a logits size; decodingLogitsFailed without a
  // model; decodingFailed for unprepared buffers), CancellationError, and prediction and sampler errors.
  DecodingResult detectLanguage(const MultiArray& encoderOutput, DecodingInputs& inputs, TokenSampling& sampler,
                                const DecodingOptions& options, float temperature) override;

  // Debug lines with the buffers' first positions (up to tokenIndex + 4).
  void debugCaches(const DecodingInputs& inputs, int tokenIndex, int prefillSize) const;

  // The early-stop flags of the decodings running now, by window identifier.
  std::map<std::string, bool> shouldEarlyStop() const;
  // The language filter kept since the first language detection, or null.
  std::shared_ptr<const LanguageLogitsFilter> languageLogitsFilter() const;

  // Shared with queued progress work, which holds it weakly so that work
  // outliving the decoder does nothing.
  struct EarlyStopFlags {
    mutable std::mutex mutex;
    std::map<std::string, bool> flags;
  };

 private:
  mutable std::mutex mutex_;  // guards the fields below
  std::shared_ptr<const WhisperTokenizer> tokenizer_;
  std::shared_ptr<WhisperMLModel> prefillData_;
  bool isModelMultilingual_ = false;
  std::shared_ptr<const LanguageLogitsFilter> languageLogitsFilter_;
  const std::shared_ptr<EarlyStopFlags> earlyStop_;
};

}  // namespace kestrun
