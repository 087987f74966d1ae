#pragma once
// A byte-level BPE tokenizer read from a Hugging Face "tokenizer.json"
// (model type BPE with vocabulary and merges, ByteLevel pre-tokenizer and
// decoder, added tokens).
//
// Text is split with the GPT-2 pre-tokenizer pattern (contractions, letter,
// number and other runs with an optional leading space, white-space runs),
// each piece's UTF-8 bytes are merged by merge rank, and added tokens are only
// produced by id: special-token texts inside a text are encoded as plain text,
// so user text can never inject control tokens.
//
// Thread safety: an instance is immutable after construction; every method may
// be called from many threads at once.
// Failure: building from malformed data throws WhisperError (tokenizerUnavailable)
// naming what is wrong; encoding and decoding never fail.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

class BPETokenizer {
 public:
  // Parses the text of a tokenizer.json in time linear in its length.
  // Refuses a text above maxFileBytes, one of more than maxJsonValues values
  // or nested deeper than the bounded reader allows (while parsing,
  // platform::json::JsonLimits), and more vocabulary entries, merges or
  // added tokens than their limits. The stop token bound to the calling
  // thread (TaskCancellation) ends the parse with CancellationError.
  static BPETokenizer fromJSON(std::string_view jsonText);
  // Reads and parses a tokenizer.json file (at most maxFileBytes).
  static BPETokenizer fromFile(const std::filesystem::path& file);

  // Bounds far above any real tokenizer (about 2 MB, vocabularies of 50k to
  // 100k tokens, some 50k merges), so that a hostile file is refused before
  // it costs much time or memory.
  static constexpr std::uintmax_t maxFileBytes = 16u << 20;
  static constexpr std::size_t maxJsonValues = 1u << 20;
  static constexpr std::size_t maxVocabularyEntries = 1u << 18;
  static constexpr std::size_t maxMerges = 1u << 18;
  static constexpr std::size_t maxAddedTokens = 1u << 16;
  // Largest token id a file may use. Ids must also be dense: at most about
  // twice the number of tokens the file lists.
  static constexpr int maxTokenId = (1 << 21) - 1;

  // Token ids of a text. Bytes that are not valid UTF-8 are kept and encoded
  // as they are.
  std::vector<int> encode(std::string_view text) const;

  // The text of a token list. Ids the vocabulary lacks are skipped; byte
  // sequences that are not valid UTF-8 become U+FFFD (one per maximal
  // ill-formed subpart). With skipSpecialTokens, added tokens marked special
  // are left out.
  std::string decode(std::span<const int> ids, bool skipSpecialTokens = false) const;

  // Id of a token text as the file spells it (byte-level form such as "Ġthe",
  // or an added token such as "<|en|>"); none when the vocabulary lacks it.
  std::optional<int> convertTokenToId(std::string_view token) const;
  // Token text of an id, none when the vocabulary lacks it.
  std::optional<std::string> convertIdToToken(int id) const;

  // One more than the largest id in use.
  int vocabularySize() const { return static_cast<int>(entries_.size()); }

 private:
  enum class Kind : std::uint8_t { none, model, added, addedSpecial };
  // Texts lie back to back in text_: built without one allocation per token.
  struct Entry {
    std::uint32_t token = 0;  // as spelled in the file
    std::uint32_t tokenLength = 0;
    std::uint32_t bytes = 0;  // what decoding writes
    std::uint32_t bytesLength = 0;
    Kind kind = Kind::none;
  };
  struct Merge {
    int rank = 0;
    int id = 0;
  };
  struct MergeSlot {
    std::uint64_t pair = ~0ull;  // never a pair of ids in range
    Merge merge;
  };
  class Builder;

  BPETokenizer() = default;
  void mergePiece(std::string_view piece, std::vector<int>& out) const;
  void mergeLongPiece(std::string_view piece, std::vector<int>& out) const;
  const Merge* findMerge(int left, int right) const;
  std::string_view tokenOf(const Entry& entry) const { return std::string_view(text_).substr(entry.token, entry.tokenLength); }
  std::string_view bytesOf(const Entry& entry) const { return std::string_view(text_).substr(entry.bytes, entry.bytesLength); }
  // The id of a model or added token text, or -1.
  int findId(const std::vector<std::int32_t>& index, std::string_view token) const;

  std::string text_;
  std::vector<Entry> entries_;
  // Ids by their text, in open addressing (-1: free; a power of two long).
  std::vector<std::int32_t> modelIds_;
  std::vector<std::int32_t> addedIds_;
  // The file chooses the ids, so pair keys are mixed with a seed drawn per
  // process before they pick a slot: with the identity hash, keys chosen to
  // collide would make building quadratic.
  struct PairHash {
    static std::uint64_t seed() noexcept;
    std::size_t operator()(std::uint64_t key) const noexcept {
      key ^= seed();
      key ^= key >> 30;
      key *= 0xbf58476d1ce4e5b9ull;
      key ^= key >> 27;
      key *= 0x94d049bb133111ebull;
      return static_cast<std::size_t>(key ^ (key >> 31));
    }
  };
  // Merges by pair, in open addressing (a power of two long).
  std::vector<MergeSlot> merges_;
  int byteIds_[256] = {};
};

}  // namespace kestrun
