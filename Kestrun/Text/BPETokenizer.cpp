#include "Kestrun/Text/BPETokenizer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <queue>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/Json/BoundedJson.h"
#include "Platform/Unicode/CharacterProperties.h"
#include "Platform/Unicode/Utf8.h"

namespace kestrun {
namespace {

using platform::unicode::CharacterClass;

WhisperError malformed(const std::string& what) { return WhisperError::tokenizerUnavailable("Tokenizer data is malformed: " + what); }

// The byte-level alphabet: every byte maps to one printable character, so
// vocabulary and merges can be written as text. The characters are the
// printable bytes themselves and 256 onwards for the others.
struct ByteAlphabet {
  static constexpr char32_t kCharacters = 256 + 68;
  char32_t charOfByte[256] = {};
  std::int16_t byteOfChar[kCharacters];  // -1: not in the alphabet
  ByteAlphabet() {
    std::fill(std::begin(byteOfChar), std::end(byteOfChar), std::int16_t{-1});
    char32_t extra = 0;
    for (int b = 0; b < 256; ++b) {
      const bool printable = (b >= 33 && b <= 126) || (b >= 161 && b <= 172) || (b >= 174 && b <= 255);
      charOfByte[b] = printable ? static_cast<char32_t>(b) : 256 + extra++;
      byteOfChar[charOfByte[b]] = static_cast<std::int16_t>(b);
    }
  }
};

const ByteAlphabet& byteAlphabet() {
  static const ByteAlphabet alphabet;
  return alphabet;
}

// Appends the raw bytes of a byte-level token to `out`; false, with nothing
// appended, when the token has a character outside the alphabet (it then
// decodes as its own UTF-8 text).
bool appendTokenBytes(std::string_view token, std::string& out) {
  const auto& alphabet = byteAlphabet();
  const std::size_t start = out.size();
  for (std::size_t i = 0; i < token.size();) {
    const auto decoded = platform::unicode::decodeUtf8(token, i);
    if (!decoded.valid || decoded.scalar >= ByteAlphabet::kCharacters || alphabet.byteOfChar[decoded.scalar] < 0) {
      out.resize(start);
      return false;
    }
    out.push_back(static_cast<char>(alphabet.byteOfChar[decoded.scalar]));
    i += decoded.length;
  }
  return true;
}

std::uint64_t pairKey(int left, int right) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left)) << 32) | static_cast<std::uint32_t>(right);
}

// A table of open addressing for `count` keys: a power of two, at most half full.
template <class Slot>
std::vector<Slot> openTable(std::size_t count, Slot free) {
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  return std::vector<Slot>(size, free);
}

// The slot of `text` in an index of ids by text (open addressing, -1 free):
// the one that holds it, or the free one where it belongs. textOf(value)
// gives the text of a stored value.
template <class Index, class TextOf>
auto& slotOf(Index& index, std::string_view text, TextOf&& textOf) {
  const std::size_t mask = index.size() - 1;
  for (std::size_t i = std::hash<std::string_view>{}(text) & mask;; i = (i + 1) & mask) {
    auto& slot = index[i];
    if (slot < 0 || textOf(slot) == text) return slot;
  }
}

// Splits a text like the GPT-2 pattern
//   's|'t|'re|'ve|'m|'ll|'d| ?\p{L}+| ?\p{N}+| ?[^\s\p{L}\p{N}]+|\s+(?!\S)|\s+
// with \s the White_Space property; calls `piece` with each match in order.
// Ill-formed UTF-8 counts as "other" characters, one per maximal subpart.
template <typename OnPiece>
void preTokenize(std::string_view text, OnPiece&& piece) {
  struct Scalar {
    char32_t value;
    CharacterClass cls;
  };
  std::vector<Scalar> scalars;
  std::vector<std::size_t> offsets;
  scalars.reserve(text.size());
  offsets.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size();) {
    const auto decoded = platform::unicode::decodeUtf8(text, i);
    offsets.push_back(i);
    scalars.push_back({decoded.valid ? decoded.scalar : platform::unicode::replacementCharacter,
                       decoded.valid ? platform::unicode::characterClass(decoded.scalar) : CharacterClass::other});
    i += decoded.length;
  }
  offsets.push_back(text.size());
  const std::size_t n = scalars.size();

  const auto emit = [&](std::size_t from, std::size_t to) { piece(text.substr(offsets[from], offsets[to] - offsets[from])); };
  const auto runEnd = [&](std::size_t j, CharacterClass cls) {
    while (j < n && scalars[j].cls == cls) ++j;
    return j;
  };
  const auto startsWith = [&](std::size_t j, std::string_view ascii) {
    if (j + ascii.size() > n) return false;
    for (std::size_t k = 0; k < ascii.size(); ++k) {
      if (scalars[j + k].value != static_cast<char32_t>(ascii[k])) return false;
    }
    return true;
  };
  static constexpr std::string_view contractions[] = {"'s", "'t", "'re", "'ve", "'m", "'ll", "'d"};
  static constexpr CharacterClass runClasses[] = {CharacterClass::letter, CharacterClass::number, CharacterClass::other};

  std::size_t i = 0;
  while (i < n) {
    std::size_t end = i;
    if (scalars[i].value == U'\'') {
      for (const auto contraction : contractions) {
        if (startsWith(i, contraction)) {
          end = i + contraction.size();
          break;
        }
      }
    }
    if (end == i) {
      const bool leadingSpace = scalars[i].value == U' ';
      for (const auto cls : runClasses) {
        if (leadingSpace && i + 1 < n && scalars[i + 1].cls == cls) {
          end = runEnd(i + 1, cls);
          break;
        }
        if (scalars[i].cls == cls) {
          end = runEnd(i, cls);
          break;
        }
      }
    }
    if (end == i) {
      // White space: a run that is followed by text gives up its last
      // character, which then leads the next piece.
      end = runEnd(i, CharacterClass::whiteSpace);
      if (end < n && end - i >= 2) --end;
    }
    emit(i, end);
    i = end;
  }
}

}  // namespace

BPETokenizer BPETokenizer::fromFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw WhisperError::tokenizerUnavailable("Cannot read tokenizer file " + file.string() + ": " + error.message());
  if (size > maxFileBytes) {
    throw WhisperError::tokenizerUnavailable("Tokenizer file " + file.string() + " is " + std::to_string(size) +
                                             " bytes, above the limit of " + std::to_string(maxFileBytes));
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw WhisperError::tokenizerUnavailable("Cannot open tokenizer file " + file.string());
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.gcount() != static_cast<std::streamsize>(text.size())) {
    throw WhisperError::tokenizerUnavailable("Cannot read tokenizer file " + file.string());
  }
  return fromJSON(text);
}

// Reads what a tokenizer needs of the file's events as they stream by (the
// model's type, vocabulary and merges, the added tokens), then builds the
// tables from it. The checks and their messages are those of the file read as
// a document: a key given twice counts with its last value, and of several
// faults the one named is the first in the document's order (vocabulary
// entries by text).
class BPETokenizer::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Room for what a file of `size` bytes usually holds (what it holds is
  // never longer than its text): grown by copying, the lists would touch
  // twice the memory they end with.
  explicit Builder(std::size_t size) {
    text_.reserve(size);
    mergeText_.reserve(size / 2);
    vocabulary_.reserve(size / 16);
    mergeList_.reserve(size / 16);
  }

  BPETokenizer build() {
    if (!rootIsObject_) throw malformed("the top level is not an object");
    if (model_ != Shape::object) throw malformed("\"model\" is missing");
    if (hasType_ && !typeIsBPE_) throw malformed("the model type is not BPE");
    if (vocab_ != Shape::object) throw malformed("\"model.vocab\" is missing");
    hasAdded_ = added_ != Shape::absent && added_ != Shape::null;
    if (hasAdded_ && added_ != Shape::array) throw malformed("\"added_tokens\" is not a list");

    // Of a token listed twice, the last listing counts.
    index_ = openTable<std::int32_t>(vocabulary_.size(), -1);
    std::vector<std::uint32_t> order;
    order.reserve(vocabulary_.size());
    for (std::size_t i = 0; i < vocabulary_.size(); ++i) {
      std::int32_t& slot = slotOf(index_, textOf(vocabulary_[i].token), [&](std::int32_t at) { return tokenAt(at); });
      if (slot >= 0) vocabulary_[static_cast<std::size_t>(slot)].kept = false;
      slot = static_cast<std::int32_t>(i);
    }
    for (std::size_t i = 0; i < vocabulary_.size(); ++i) {
      if (vocabulary_[i].kept) order.push_back(static_cast<std::uint32_t>(i));
    }

    const auto tooMany = [](const char* what, std::size_t count, std::size_t limit) {
      return malformed(std::to_string(count) + " " + what + ", above the limit of " + std::to_string(limit));
    };
    if (order.size() > maxVocabularyEntries) throw tooMany("vocabulary entries", order.size(), maxVocabularyEntries);
    if (merges_ == Shape::array && mergeList_.size() > maxMerges) throw tooMany("merges", mergeList_.size(), maxMerges);
    if (hasAdded_ && addedList_.size() > maxAddedTokens) throw tooMany("added tokens", addedList_.size(), maxAddedTokens);

    try {
      return finish(order);
    } catch (const WhisperError&) {
      // A fault found in the file's order: name the document's first.
      std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return textOf(vocabulary_[a].token) < textOf(vocabulary_[b].token);
      });
      return finish(order);
    }
  }

  bool null() override { return scalar(Scalar{}); }
  bool boolean(bool value) override { return scalar(Scalar{.kind = Scalar::Kind::boolean, .truth = value}); }
  bool number_integer(number_integer_t value) override {
    return scalar(Scalar{.kind = Scalar::Kind::integer, .number = value});
  }
  bool number_unsigned(number_unsigned_t value) override {
    // As a document reads it as a signed id: values past the signed range wrap.
    return scalar(Scalar{.kind = Scalar::Kind::integer, .number = static_cast<std::int64_t>(value)});
  }
  bool number_float(number_float_t, const string_t&) override { return scalar(Scalar{.kind = Scalar::Kind::other}); }
  bool string(string_t& value) override { return scalar(Scalar{.kind = Scalar::Kind::string, .text = &value}); }
  bool binary(binary_t&) override { return scalar(Scalar{.kind = Scalar::Kind::other}); }
  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& key) override {
    Frame& frame = frames_.back();
    if (frame.role == Role::vocabulary) pendingToken_ = keep(key);
    frame.next = targetOfKey(frame.role, key);
    return true;
  }
  // The bounded reader reports parse errors itself.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // What a value is, as far as the checks ask.
  enum class Shape : std::uint8_t { absent, null, object, array, other };
  // The containers open around the value being read.
  enum class Role : std::uint8_t { root, model, vocabulary, merges, mergePair, added, addedToken, other };
  // What a value is to the tokenizer.
  enum class Target : std::uint8_t {
    root, model, type, vocab, vocabularyId, merges, merge, pairPart, added, addedToken, id, content, special, other
  };
  struct Frame {
    Role role;
    Target next = Target::other;  // of the value after the last key
  };
  struct Text {
    std::uint32_t at = 0, length = 0;
  };
  struct Id {
    std::int64_t value = 0;
    bool integer = false;
  };
  struct VocabularyEntry {
    Text token;
    std::int64_t id = 0;
    bool integer = false;
    bool kept = true;
    Id idOf() const { return {id, integer}; }
  };
  struct MergeEntry {
    enum Form : std::uint8_t { text, pair, neither } form = neither;
    Text left, right;  // the whole text for the form "a b"
    std::uint32_t parts = 0;
  };
  struct AddedEntry {
    bool object = false, hasId = false, hasContent = false, contentIsText = false, special = false;
    Id id;
    Text content;
  };
  struct Scalar {
    enum class Kind : std::uint8_t { null, boolean, integer, string, other } kind = Kind::null;
    bool truth = false;
    std::int64_t number = 0;
    const std::string* text = nullptr;
  };

  // What the value of `key` is to the tokenizer in an object of `role`.
  static Target targetOfKey(Role role, std::string_view key) {
    static constexpr struct {
      Role role;
      std::string_view key;
      Target target;
    } known[] = {{Role::root, "model", Target::model},       {Role::root, "added_tokens", Target::added},
                 {Role::model, "type", Target::type},        {Role::model, "vocab", Target::vocab},
                 {Role::model, "merges", Target::merges},    {Role::addedToken, "id", Target::id},
                 {Role::addedToken, "content", Target::content}, {Role::addedToken, "special", Target::special}};
    if (role == Role::vocabulary) return Target::vocabularyId;
    for (const auto& k : known) {
      if (k.role == role && k.key == key) return k.target;
    }
    return Target::other;
  }

  // What the value being read is to the tokenizer.
  Target target() const {
    if (frames_.empty()) return Target::root;
    switch (const Frame& frame = frames_.back(); frame.role) {
      case Role::merges: return Target::merge;
      case Role::mergePair: return Target::pairPart;
      case Role::added: return Target::addedToken;
      default: return frame.next;  // in an object: what its key said
    }
  }

  // A value that is not an array or an object.
  bool scalar(const Scalar& value) {
    const Shape shape = value.kind == Scalar::Kind::null ? Shape::null : Shape::other;
    switch (target()) {
      case Target::root: rootIsObject_ = false; break;
      case Target::model: resetModel(shape); break;
      case Target::type:
        hasType_ = true;
        typeIsBPE_ = value.kind == Scalar::Kind::string && *value.text == "BPE";
        break;
      case Target::vocab: resetVocabulary(shape); break;
      case Target::vocabularyId:
        vocabulary_.push_back({pendingToken_, value.number, value.kind == Scalar::Kind::integer});
        break;
      case Target::merges: resetMerges(shape); break;
      case Target::merge:
        mergeList_.emplace_back();
        if (value.kind == Scalar::Kind::string) mergeList_.back() = {.form = MergeEntry::text, .left = keepMerge(*value.text)};
        break;
      case Target::pairPart: pairPart(value.kind == Scalar::Kind::string ? value.text : nullptr); break;
      case Target::added: resetAdded(shape); break;
      case Target::addedToken: addedList_.emplace_back(); break;
      case Target::id:
        addedList_.back().hasId = true;
        addedList_.back().id = idOf(value);
        break;
      case Target::content:
        addedList_.back().hasContent = true;
        addedList_.back().contentIsText = value.kind == Scalar::Kind::string;
        if (value.kind == Scalar::Kind::string) addedList_.back().content = keep(*value.text);
        break;
      case Target::special: addedList_.back().special = value.kind == Scalar::Kind::boolean && value.truth; break;
      case Target::other: break;
    }
    return true;
  }

  // An array or an object: what it is to the tokenizer, and the role of what
  // it holds.
  bool open(bool object) {
    const Shape shape = object ? Shape::object : Shape::array;
    Role role = Role::other;
    switch (target()) {
      case Target::root:
        rootIsObject_ = object;
        if (object) role = Role::root;
        break;
      case Target::model:
        resetModel(shape);
        if (object) role = Role::model;
        break;
      case Target::type:
        hasType_ = true;
        typeIsBPE_ = false;
        break;
      case Target::vocab:
        resetVocabulary(shape);
        if (object) role = Role::vocabulary;
        break;
      case Target::vocabularyId: vocabulary_.push_back({pendingToken_}); break;
      case Target::merges:
        resetMerges(shape);
        if (!object) role = Role::merges;
        break;
      case Target::merge:
        mergeList_.emplace_back();
        if (!object) {
          mergeList_.back().form = MergeEntry::pair;
          role = Role::mergePair;
        }
        break;
      case Target::pairPart: pairPart(nullptr); break;
      case Target::added:
        resetAdded(shape);
        if (!object) role = Role::added;
        break;
      case Target::addedToken:
        addedList_.emplace_back();
        addedList_.back().object = object;
        if (object) role = Role::addedToken;
        break;
      case Target::id:
        addedList_.back().hasId = true;
        addedList_.back().id = Id{};
        break;
      case Target::content:
        addedList_.back().hasContent = true;
        addedList_.back().contentIsText = false;
        break;
      case Target::special: addedList_.back().special = false; break;
      case Target::other: break;
    }
    frames_.push_back({role});
    return true;
  }

  bool close() {
    if (frames_.back().role == Role::mergePair && mergeList_.back().parts != 2) mergeList_.back().form = MergeEntry::neither;
    frames_.pop_back();
    return true;
  }

  // One element of a merge written as a list; `text` null when not a text.
  void pairPart(const std::string* text) {
    MergeEntry& merge = mergeList_.back();
    if (!text) merge.form = MergeEntry::neither;
    if (text && merge.parts < 2) (merge.parts == 0 ? merge.left : merge.right) = keepMerge(*text);
    ++merge.parts;
  }

  static Id idOf(const Scalar& value) { return {value.number, value.kind == Scalar::Kind::integer}; }

  void resetModel(Shape shape) {
    model_ = shape;
    hasType_ = typeIsBPE_ = false;
    resetVocabulary(Shape::absent);
    resetMerges(Shape::absent);
  }
  void resetVocabulary(Shape shape) {
    vocab_ = shape;
    vocabulary_.clear();
  }
  void resetMerges(Shape shape) {
    merges_ = shape;
    mergeList_.clear();
    mergeText_.clear();
  }
  void resetAdded(Shape shape) {
    added_ = shape;
    addedList_.clear();
  }

  Text keep(std::string_view text) {
    const Text kept{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_.append(text);
    return kept;
  }
  Text keepMerge(std::string_view text) {
    const Text kept{static_cast<std::uint32_t>(mergeText_.size()), static_cast<std::uint32_t>(text.size())};
    mergeText_.append(text);
    return kept;
  }
  std::string_view textOf(Text text) const { return std::string_view(text_).substr(text.at, text.length); }
  std::string_view mergeTextOf(Text text) const { return std::string_view(mergeText_).substr(text.at, text.length); }
  std::string_view tokenAt(std::int32_t entry) const { return textOf(vocabulary_[static_cast<std::size_t>(entry)].token); }

  template <class Where>
  static int checkedId(const Id& id, Where&& where) {
    if (!id.integer) throw malformed(where() + " has an id that is not an integer");
    if (id.value < 0 || id.value > maxTokenId) {
      throw malformed(where() + " has an id out of range: " + std::to_string(id.value));
    }
    return static_cast<int>(id.value);
  }

  // The id of a vocabulary token, or -1.
  int modelId(std::string_view token) const {
    const std::int32_t slot = slotOf(index_, token, [&](std::int32_t at) { return tokenAt(at); });
    return slot < 0 ? -1 : static_cast<int>(vocabulary_[static_cast<std::size_t>(slot)].id);
  }

  // The tables, from the vocabulary entries in `order`. Changes nothing the
  // checks read before it has checked all.
  BPETokenizer finish(const std::vector<std::uint32_t>& order) {
    // The id table is sized once, and only for ids that the file's own
    // token count can justify, so a few huge ids cannot claim much memory.
    std::size_t count = order.size();
    int largestId = -1;
    for (const std::uint32_t i : order) {
      const auto& entry = vocabulary_[i];
      const auto where = [&] { return "vocabulary entry \"" + std::string(textOf(entry.token)) + "\""; };
      largestId = std::max(largestId, checkedId(entry.idOf(), where));
    }
    if (hasAdded_) {
      count += addedList_.size();
      for (const auto& token : addedList_) {
        if (!token.object || !token.hasId) throw malformed("an added token lacks \"id\"");
        largestId = std::max(largestId, checkedId(token.id, [] { return std::string("an added token"); }));
      }
    }
    if (static_cast<std::size_t>(largestId) + 1 > 2 * count + 1024) {
      throw malformed("ids up to " + std::to_string(largestId) + " for only " + std::to_string(count) + " tokens");
    }

    BPETokenizer tokenizer;
    auto& entries = tokenizer.entries_;
    entries.resize(static_cast<std::size_t>(largestId + 1));
    for (const std::uint32_t i : order) {
      const auto& listed = vocabulary_[i];
      const int id = static_cast<int>(listed.id);
      Entry& entry = entries[static_cast<std::size_t>(id)];
      if (entry.kind != Kind::none) throw malformed("id " + std::to_string(id) + " is used twice");
      entry.kind = Kind::model;
      entry.token = entry.bytes = listed.token.at;
      entry.tokenLength = entry.bytesLength = listed.token.length;
      // Most tokens decode to their own spelling (printable ASCII).
      const std::size_t at = text_.size();
      // The token is read from the text its bytes are appended to: make room
      // for them first (never more than its own length), so it does not move.
      text_.reserve(at + listed.token.length);
      if (appendTokenBytes(textOf(listed.token), text_)) {
        if (std::string_view(text_).substr(at) == textOf(listed.token)) {
          text_.resize(at);
        } else {
          entry.bytes = static_cast<std::uint32_t>(at);
          entry.bytesLength = static_cast<std::uint32_t>(text_.size() - at);
        }
      }
    }

    const auto& alphabet = byteAlphabet();
    std::string token;
    for (int b = 0; b < 256; ++b) {
      token.clear();
      platform::unicode::appendUtf8(token, alphabet.charOfByte[b]);
      const int id = modelId(token);
      if (id < 0) throw malformed("the vocabulary lacks the token of byte " + std::to_string(b));
      tokenizer.byteIds_[b] = id;
    }

    if (merges_ != Shape::absent && merges_ != Shape::null) {
      if (merges_ != Shape::array) throw malformed("\"model.merges\" is not a list");
      tokenizer.merges_ = openTable<MergeSlot>(mergeList_.size(), MergeSlot{});
      const std::size_t mask = tokenizer.merges_.size() - 1;
      int rank = 0;
      for (const auto& merge : mergeList_) {
        std::string_view left, right;
        if (merge.form == MergeEntry::text) {
          const std::string_view text = mergeTextOf(merge.left);
          const auto space = text.find(' ');
          if (space == std::string_view::npos || text.find(' ', space + 1) != std::string_view::npos) {
            throw malformed("merge \"" + std::string(text) + "\" is not two tokens");
          }
          left = text.substr(0, space);
          right = text.substr(space + 1);
        } else if (merge.form == MergeEntry::pair) {
          left = mergeTextOf(merge.left);
          right = mergeTextOf(merge.right);
        } else {
          throw malformed("merge " + std::to_string(rank) + " is neither \"a b\" nor [\"a\", \"b\"]");
        }
        token.assign(left).append(right);
        const int leftId = modelId(left), rightId = modelId(right), mergedId = modelId(token);
        if (leftId < 0 || rightId < 0 || mergedId < 0) {
          throw malformed("merge \"" + std::string(left) + " " + std::string(right) + "\" names a token the vocabulary lacks");
        }
        // The first listing of a pair decides its rank.
        const std::uint64_t pair = pairKey(leftId, rightId);
        for (std::size_t s = PairHash{}(pair) & mask;; s = (s + 1) & mask) {
          MergeSlot& slot = tokenizer.merges_[s];
          if (slot.pair == pair) break;
          if (slot.pair == MergeSlot{}.pair) {
            slot = {pair, {rank, mergedId}};
            break;
          }
        }
        ++rank;
      }
    }

    if (hasAdded_) {
      tokenizer.addedIds_ = openTable<std::int32_t>(addedList_.size(), -1);
      for (const auto& added : addedList_) {
        if (!added.object) throw malformed("an added token is not an object");
        if (!added.hasContent || !added.contentIsText || !added.hasId) {
          throw malformed("an added token lacks \"id\" or \"content\"");
        }
        const std::string_view text = textOf(added.content);
        const int id = checkedId(added.id, [&] { return "added token \"" + std::string(text) + "\""; });
        Entry& entry = entries[static_cast<std::size_t>(id)];
        if (entry.kind == Kind::model && textOf({entry.token, entry.tokenLength}) != text) {
          throw malformed("added token \"" + std::string(text) + "\" reuses id " + std::to_string(id));
        }
        if (entry.kind == Kind::added || entry.kind == Kind::addedSpecial) {
          throw malformed("id " + std::to_string(id) + " is used twice");
        }
        entry = {added.content.at, added.content.length, added.content.at, added.content.length,
                 added.special ? Kind::addedSpecial : Kind::added};
        std::int32_t& slot = slotOf(tokenizer.addedIds_, text, [&](std::int32_t at) {
          const Entry& e = entries[static_cast<std::size_t>(at)];
          return textOf({e.token, e.tokenLength});
        });
        if (slot < 0) slot = id;
      }
    }

    // Checked: the index of vocabulary entries becomes the table of ids.
    for (auto& slot : index_) {
      if (slot >= 0) slot = static_cast<std::int32_t>(vocabulary_[static_cast<std::size_t>(slot)].id);
    }
    tokenizer.modelIds_ = std::move(index_);
    tokenizer.text_ = std::move(text_);
    return tokenizer;
  }

  std::vector<Frame> frames_;
  bool rootIsObject_ = false, hasType_ = false, typeIsBPE_ = false, hasAdded_ = false;
  Shape model_ = Shape::absent, vocab_ = Shape::absent, merges_ = Shape::absent, added_ = Shape::absent;
  std::string text_;       // vocabulary tokens and added tokens' contents, then what tokens decode to
  std::string mergeText_;  // merges
  Text pendingToken_;
  std::vector<VocabularyEntry> vocabulary_;
  std::vector<MergeEntry> mergeList_;
  std::vector<AddedEntry> addedList_;
  std::vector<std::int32_t> index_;  // vocabulary entries by token, then ids by token
};

BPETokenizer BPETokenizer::fromJSON(std::string_view jsonText) {
  if (jsonText.size() > maxFileBytes) {
    throw WhisperError::tokenizerUnavailable("Tokenizer data is " + std::to_string(jsonText.size()) +
                                             " bytes, above the limit of " + std::to_string(maxFileBytes));
  }
  // Counted while parsing, so that a file of many small values or deep
  // nesting stops early instead of reading all of it.
  platform::json::JsonLimits limits;
  limits.maxValues = maxJsonValues;
  limits.stop = TaskCancellation::token();
  Builder builder(jsonText.size());
  try {
    platform::json::parseBounded(jsonText, "Tokenizer data", limits, builder);
  } catch (const platform::json::JsonError& e) {
    if (e.kind() == platform::json::JsonError::Kind::stopped) throw CancellationError();
    throw WhisperError::tokenizerUnavailable(e.what());
  }
  return builder.build();
}

std::uint64_t BPETokenizer::PairHash::seed() noexcept {
  static const std::uint64_t drawn = []() -> std::uint64_t {
    try {
      std::random_device device;
      return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception&) {  // no entropy source: the clock still differs per process
      return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
  }();
  return drawn;
}

const BPETokenizer::Merge* BPETokenizer::findMerge(int left, int right) const {
  if (merges_.empty()) return nullptr;
  const std::uint64_t pair = pairKey(left, right);
  const std::size_t mask = merges_.size() - 1;
  for (std::size_t i = PairHash{}(pair) & mask;; i = (i + 1) & mask) {
    const MergeSlot& slot = merges_[i];
    if (slot.pair == pair) return &slot.merge;
    if (slot.pair == MergeSlot{}.pair) return nullptr;
  }
}

int BPETokenizer::findId(const std::vector<std::int32_t>& index, std::string_view token) const {
  if (index.empty()) return -1;
  return slotOf(index, token, [&](std::int32_t id) { return tokenOf(entries_[static_cast<std::size_t>(id)]); });
}

void BPETokenizer::mergePiece(std::string_view piece, std::vector<int>& out) const {
  // Short pieces (nearly all words) merge fastest with a plain scan; long
  // ones go through a queue so a long run cannot take quadratic time.
  if (piece.size() > 48) {
    mergeLongPiece(piece, out);
    return;
  }
  int parts[48];
  std::size_t count = piece.size();
  for (std::size_t i = 0; i < count; ++i) parts[i] = byteIds_[static_cast<unsigned char>(piece[i])];
  while (count > 1) {
    const Merge* best = nullptr;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
      const Merge* merge = findMerge(parts[i], parts[i + 1]);
      if (merge && (!best || merge->rank < best->rank)) {
        best = merge;
        at = i;
      }
    }
    if (!best) break;
    parts[at] = best->id;
    std::copy(parts + at + 2, parts + count, parts + at + 1);
    --count;
  }
  out.insert(out.end(), parts, parts + count);
}

void BPETokenizer::mergeLongPiece(std::string_view piece, std::vector<int>& out) const {
  struct Symbol {
    int id;
    int previous;
    int next;  // -1 at the ends
    bool alive;
  };
  struct Candidate {
    int rank;
    int position;  // left symbol; positions keep text order
    int leftId;
    int rightId;
    bool operator>(const Candidate& other) const {
      return rank != other.rank ? rank > other.rank : position > other.position;
    }
  };
  const int count = static_cast<int>(piece.size());
  std::vector<Symbol> symbols(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    symbols[static_cast<std::size_t>(i)] = {byteIds_[static_cast<unsigned char>(piece[static_cast<std::size_t>(i)])], i - 1,
                                            i + 1 < count ? i + 1 : -1, true};
  }
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
  const auto offer = [&](int left) {
    if (left < 0) return;
    const int right = symbols[static_cast<std::size_t>(left)].next;
    if (right < 0) return;
    const int leftId = symbols[static_cast<std::size_t>(left)].id;
    const int rightId = symbols[static_cast<std::size_t>(right)].id;
    if (const Merge* merge = findMerge(leftId, rightId)) queue.push({merge->rank, left, leftId, rightId});
  };
  for (int i = 0; i + 1 < count; ++i) offer(i);

  while (!queue.empty()) {
    const Candidate top = queue.top();
    queue.pop();
    Symbol& left = symbols[static_cast<std::size_t>(top.position)];
    if (!left.alive || left.id != top.leftId || left.next < 0) continue;
    Symbol& right = symbols[static_cast<std::size_t>(left.next)];
    if (right.id != top.rightId) continue;
    left.id = findMerge(top.leftId, top.rightId)->id;
    right.alive = false;
    left.next = right.next;
    if (right.next >= 0) symbols[static_cast<std::size_t>(right.next)].previous = top.position;
    offer(left.previous);
    offer(top.position);
  }
  for (int i = 0; i >= 0 && i < count; i = symbols[static_cast<std::size_t>(i)].next) out.push_back(symbols[static_cast<std::size_t>(i)].id);
}

std::vector<int> BPETokenizer::encode(std::string_view text) const {
  std::vector<int> ids;
  ids.reserve(text.size() / 3 + 1);
  preTokenize(text, [&](std::string_view piece) { mergePiece(piece, ids); });
  return ids;
}

std::string BPETokenizer::decode(std::span<const int> ids, bool skipSpecialTokens) const {
  std::string bytes;
  for (const int id : ids) {
    if (id < 0 || id >= vocabularySize()) continue;
    const Entry& entry = entries_[static_cast<std::size_t>(id)];
    if (entry.kind == Kind::none || (skipSpecialTokens && entry.kind == Kind::addedSpecial)) continue;
    bytes += bytesOf(entry);
  }
  return platform::unicode::toValidUtf8(bytes);
}

std::optional<int> BPETokenizer::convertTokenToId(std::string_view token) const {
  if (const int id = findId(modelIds_, token); id >= 0) return id;
  if (const int id = findId(addedIds_, token); id >= 0) return id;
  return std::nullopt;
}

std::optional<std::string> BPETokenizer::convertIdToToken(int id) const {
  if (id < 0 || id >= vocabularySize()) return std::nullopt;
  const Entry& entry = entries_[static_cast<std::size_t>(id)];
  if (entry.kind == Kind::none) return std::nullopt;
  return std::string(tokenOf(entry));
}

}  // namespace kestrun
