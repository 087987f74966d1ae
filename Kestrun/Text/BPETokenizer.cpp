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
using Json = nlohmann::json;

WhisperError malformed(const std::string& what) { return WhisperError::tokenizerUnavailable("Tokenizer data is malformed: " + what); }

// The byte-level alphabet: every byte maps to one printable character, so
// vocabulary and merges can be written as text.
struct ByteAlphabet {
  char32_t charOfByte[256] = {};
  std::unordered_map<char32_t, unsigned char> byteOfChar;
  ByteAlphabet() {
    char32_t extra = 0;
    for (int b = 0; b < 256; ++b) {
      const bool printable = (b >= 33 && b <= 126) || (b >= 161 && b <= 172) || (b >= 174 && b <= 255);
      charOfByte[b] = printable ? static_cast<char32_t>(b) : 256 + extra++;
      byteOfChar.emplace(charOfByte[b], static_cast<unsigned char>(b));
    }
  }
};

const ByteAlphabet& byteAlphabet() {
  static const ByteAlphabet alphabet;
  return alphabet;
}

// Raw bytes of a byte-level token; a token with a character outside the
// alphabet decodes as its own UTF-8 text.
std::string tokenBytes(std::string_view token) {
  const auto& alphabet = byteAlphabet();
  std::string bytes;
  bytes.reserve(token.size());
  for (std::size_t i = 0; i < token.size();) {
    const auto decoded = platform::unicode::decodeUtf8(token, i);
    const auto found = decoded.valid ? alphabet.byteOfChar.find(decoded.scalar) : alphabet.byteOfChar.end();
    if (found == alphabet.byteOfChar.end()) return std::string(token);
    bytes.push_back(static_cast<char>(found->second));
    i += decoded.length;
  }
  return bytes;
}

std::uint64_t pairKey(int left, int right) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left)) << 32) | static_cast<std::uint32_t>(right);
}

int checkedId(const Json& value, const std::string& where) {
  if (!value.is_number_integer()) throw malformed(where + " has an id that is not an integer");
  const auto id = value.get<std::int64_t>();
  if (id < 0 || id > BPETokenizer::maxTokenId) throw malformed(where + " has an id out of range: " + std::to_string(id));
  return static_cast<int>(id);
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

BPETokenizer BPETokenizer::fromJSON(std::string_view jsonText) {
  if (jsonText.size() > maxFileBytes) {
    throw WhisperError::tokenizerUnavailable("Tokenizer data is " + std::to_string(jsonText.size()) +
                                             " bytes, above the limit of " + std::to_string(maxFileBytes));
  }
  // Counted while parsing, so that a file of many small values or deep
  // nesting stops early instead of building all of it.
  platform::json::JsonLimits limits;
  limits.maxValues = maxJsonValues;
  limits.stop = TaskCancellation::token();
  Json root;
  try {
    root = platform::json::parseBounded(jsonText, "Tokenizer data", limits);
  } catch (const platform::json::JsonError& e) {
    if (e.kind() == platform::json::JsonError::Kind::stopped) throw CancellationError();
    throw WhisperError::tokenizerUnavailable(e.what());
  }
  try {
    if (!root.is_object()) throw malformed("the top level is not an object");
    const auto model = root.find("model");
    if (model == root.end() || !model->is_object()) throw malformed("\"model\" is missing");
    if (const auto type = model->find("type"); type != model->end() && *type != "BPE") {
      throw malformed("the model type is not BPE");
    }
    const auto vocab = model->find("vocab");
    if (vocab == model->end() || !vocab->is_object()) throw malformed("\"model.vocab\" is missing");

    const auto added = root.find("added_tokens");
    const bool hasAdded = added != root.end() && !added->is_null();
    if (hasAdded && !added->is_array()) throw malformed("\"added_tokens\" is not a list");
    const auto merges = model->find("merges");
    const auto tooMany = [](const char* what, std::size_t count, std::size_t limit) {
      return malformed(std::to_string(count) + " " + what + ", above the limit of " + std::to_string(limit));
    };
    if (vocab->size() > maxVocabularyEntries) throw tooMany("vocabulary entries", vocab->size(), maxVocabularyEntries);
    if (merges != model->end() && merges->is_array() && merges->size() > maxMerges) {
      throw tooMany("merges", merges->size(), maxMerges);
    }
    if (hasAdded && added->size() > maxAddedTokens) throw tooMany("added tokens", added->size(), maxAddedTokens);

    // The id table is sized once, and only for ids that the file's own
    // token count can justify, so a few huge ids cannot claim much memory.
    std::size_t count = vocab->size();
    int largestId = -1;
    for (const auto& [token, value] : vocab->items()) largestId = std::max(largestId, checkedId(value, "vocabulary entry \"" + token + "\""));
    if (hasAdded) {
      count += added->size();
      for (const auto& token : *added) {
        if (!token.is_object() || !token.contains("id")) throw malformed("an added token lacks \"id\"");
        largestId = std::max(largestId, checkedId(token.at("id"), "an added token"));
      }
    }
    if (static_cast<std::size_t>(largestId) + 1 > 2 * count + 1024) {
      throw malformed("ids up to " + std::to_string(largestId) + " for only " + std::to_string(count) + " tokens");
    }

    BPETokenizer tokenizer;
    tokenizer.entries_.resize(static_cast<std::size_t>(largestId + 1));
    const auto place = [&](int id) -> Entry& { return tokenizer.entries_[static_cast<std::size_t>(id)]; };
    tokenizer.modelIds_.reserve(vocab->size());
    for (const auto& [token, value] : vocab->items()) {
      const int id = checkedId(value, "vocabulary entry \"" + token + "\"");
      Entry& entry = place(id);
      if (entry.kind != Kind::none) throw malformed("id " + std::to_string(id) + " is used twice");
      entry = {Kind::model, token, tokenBytes(token)};
      tokenizer.modelIds_.emplace(token, id);
    }

    const auto& alphabet = byteAlphabet();
    for (int b = 0; b < 256; ++b) {
      std::string token;
      platform::unicode::appendUtf8(token, alphabet.charOfByte[b]);
      const auto found = tokenizer.modelIds_.find(token);
      if (found == tokenizer.modelIds_.end()) throw malformed("the vocabulary lacks the token of byte " + std::to_string(b));
      tokenizer.byteIds_[b] = found->second;
    }

    if (merges != model->end() && !merges->is_null()) {
      if (!merges->is_array()) throw malformed("\"model.merges\" is not a list");
      tokenizer.merges_.reserve(merges->size());
      int rank = 0;
      for (const auto& merge : *merges) {
        std::string left, right;
        if (merge.is_string()) {
          const auto& text = merge.get_ref<const std::string&>();
          const auto space = text.find(' ');
          if (space == std::string::npos || text.find(' ', space + 1) != std::string::npos) {
            throw malformed("merge \"" + text + "\" is not two tokens");
          }
          left = text.substr(0, space);
          right = text.substr(space + 1);
        } else if (merge.is_array() && merge.size() == 2 && merge[0].is_string() && merge[1].is_string()) {
          left = merge[0].get<std::string>();
          right = merge[1].get<std::string>();
        } else {
          throw malformed("merge " + std::to_string(rank) + " is neither \"a b\" nor [\"a\", \"b\"]");
        }
        const auto leftId = tokenizer.modelIds_.find(left);
        const auto rightId = tokenizer.modelIds_.find(right);
        const auto mergedId = tokenizer.modelIds_.find(left + right);
        if (leftId == tokenizer.modelIds_.end() || rightId == tokenizer.modelIds_.end() || mergedId == tokenizer.modelIds_.end()) {
          throw malformed("merge \"" + left + " " + right + "\" names a token the vocabulary lacks");
        }
        // The first listing of a pair decides its rank.
        tokenizer.merges_.try_emplace(pairKey(leftId->second, rightId->second), Merge{rank, mergedId->second});
        ++rank;
      }
    }

    if (hasAdded) {
      for (const auto& token : *added) {
        if (!token.is_object()) throw malformed("an added token is not an object");
        const auto content = token.find("content");
        const auto idValue = token.find("id");
        if (content == token.end() || !content->is_string() || idValue == token.end()) {
          throw malformed("an added token lacks \"id\" or \"content\"");
        }
        const auto& text = content->get_ref<const std::string&>();
        const int id = checkedId(*idValue, "added token \"" + text + "\"");
        const auto special = token.find("special");
        const bool isSpecial = special != token.end() && special->is_boolean() && special->get<bool>();
        Entry& entry = place(id);
        if (entry.kind == Kind::model && entry.token != text) {
          throw malformed("added token \"" + text + "\" reuses id " + std::to_string(id));
        }
        if (entry.kind == Kind::added || entry.kind == Kind::addedSpecial) {
          throw malformed("id " + std::to_string(id) + " is used twice");
        }
        entry = {isSpecial ? Kind::addedSpecial : Kind::added, text, text};
        tokenizer.addedIds_.emplace(text, id);
      }
    }
    return tokenizer;
  } catch (const Json::exception& e) {
    throw malformed(e.what());
  }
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
  const auto found = merges_.find(pairKey(left, right));
  return found == merges_.end() ? nullptr : &found->second;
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
    bytes += entry.bytes;
  }
  return platform::unicode::toValidUtf8(bytes);
}

std::optional<int> BPETokenizer::convertTokenToId(std::string_view token) const {
  const std::string key(token);
  if (const auto found = modelIds_.find(key); found != modelIds_.end()) return found->second;
  if (const auto found = addedIds_.find(key); found != addedIds_.end()) return found->second;
  return std::nullopt;
}

std::optional<std::string> BPETokenizer::convertIdToToken(int id) const {
  if (id < 0 || id >= vocabularySize()) return std::nullopt;
  const Entry& entry = entries_[static_cast<std::size_t>(id)];
  if (entry.kind == Kind::none) return std::nullopt;
  return entry.token;
}

}  // namespace kestrun
