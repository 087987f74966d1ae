#pragma once
// The engine's tokenizer over a loaded BPE tokenizer: special-token and
// language-token ids looked up once at creation, and the word split.
//
// A cheap value: copies share the immutable BPE tokenizer. Thread-safe for
// concurrent reads. Creation and every method never fail.

#include <memory>
#include <set>

#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Text/WhisperTokenizer.h"

namespace kestrun {

class WhisperTokenizerWrapper final : public WhisperTokenizer {
 public:
  // REQUIRES: tokenizer is not null.
  explicit WhisperTokenizerWrapper(std::shared_ptr<const BPETokenizer> tokenizer);

  const std::shared_ptr<const BPETokenizer>& tokenizer() const { return tokenizer_; }

  std::vector<int> encode(std::string_view text) const override;
  std::string decode(std::span<const int> tokens) const override;
  std::string decodeSkippingSpecialTokens(std::span<const int> tokens) const override;
  std::optional<int> convertTokenToId(std::string_view token) const override;
  std::optional<std::string> convertIdToToken(int id) const override;

  const SpecialTokens& specialTokens() const override { return specialTokens_; }
  const std::set<int>& allLanguageTokens() const override { return allLanguageTokens_; }

  // Scripts without spaces between words (Chinese, Japanese, Thai, Lao,
  // Myanmar, Cantonese) split into complete characters; all others into
  // space-led words, with special tokens and lone punctuation standing alone.
  WordSplit splitIntoWords(std::span<const int> tokens) const override;
  WordSplit splitTokensOnCharacters(std::span<const int> tokens) const;
  WordSplit splitTokensOnSpaces(std::span<const int> tokens) const;

 private:
  std::shared_ptr<const BPETokenizer> tokenizer_;
  SpecialTokens specialTokens_;
  std::set<int> allLanguageTokens_;
};

}  // namespace kestrun
