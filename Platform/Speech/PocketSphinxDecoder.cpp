#include "Platform/Speech/PocketSphinxDecoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/err.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "Platform/Speech/SpeechError.h"

namespace platform::speech {

namespace {

struct SegmentDeleter {
  void operator()(ps_seg_t* segment) const { ps_seg_free(segment); }
};
using SegmentIterator = std::unique_ptr<ps_seg_t, SegmentDeleter>;

// Silence, sentence marks and noises ("<s>", "<sil>", "[NOISE]", "++UM++").
bool isFiller(const std::string& word) {
  return word.empty() || word.front() == '<' || word.front() == '[' || word.starts_with("++");
}

// "meters(2)" names the second pronunciation of "meters".
std::string withoutPronunciationMark(std::string word) {
  if (word.size() > 2 && word.back() == ')') {
    const std::size_t open = word.rfind('(');
    if (open != std::string::npos && open > 0) word.erase(open);
  }
  return word;
}

bool isFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The words of an ARPA text model's unigrams; none for another format.
std::optional<std::set<std::string>> arpaWords(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line) && line.find_first_not_of(" \t\r") == std::string::npos) {
  }
  if (line.rfind("\\data\\", 0) != 0) return std::nullopt;
  while (std::getline(in, line) && line.rfind("\\1-grams:", 0) != 0) {
  }
  std::set<std::string> words;
  while (std::getline(in, line) && !line.empty() && line.front() != '\\') {
    std::istringstream fields(line);
    std::string probability;
    std::string word;
    if (fields >> probability >> word) words.insert(word);
  }
  return words;
}

// A file in the temporary folder, removed with the object.
struct TemporaryFile {
  std::filesystem::path path;
  ~TemporaryFile() {
    std::error_code error;
    if (!path.empty()) std::filesystem::remove(path, error);
  }
};

// The dictionary entries of `words` and the vocabulary's entries: a custom
// model's own small dictionary. Loading the whole dictionary beside a small
// model takes seconds; this takes milliseconds.
bool writeSmallDictionary(const SpeechModelFiles& files, const std::set<std::string>& words, TemporaryFile& out) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  out.path = std::filesystem::temp_directory_path(error) /
             ("sayline-dict-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  if (error) return false;
  std::ofstream dictionary(out.path, std::ios::trunc);
  std::ifstream full(files.dictionary);
  for (std::string line; std::getline(full, line);) {
    std::string word = line.substr(0, line.find(' '));
    if (const std::size_t open = word.find('('); open != std::string::npos && open > 0) word.erase(open);
    if (words.contains(word)) dictionary << line << '\n';
  }
  std::ifstream vocabulary(files.custom->vocabulary);
  for (std::string line; std::getline(vocabulary, line);) dictionary << line << '\n';
  dictionary.flush();
  return static_cast<bool>(dictionary);
}

}  // namespace

void PocketSphinxDecoder::ConfigDeleter::operator()(cmd_ln_s* config) const { cmd_ln_free_r(config); }
void PocketSphinxDecoder::DecoderDeleter::operator()(ps_decoder_s* decoder) const { ps_free(decoder); }

PocketSphinxDecoder::PocketSphinxDecoder(const SpeechModelFiles& files) {
  if (!files.isInstalled()) {
    throw SpeechError(SpeechErrorCode::assetsNotInstalled,
                      "The speech model is not installed (" + files.acousticModel.string() + ").");
  }
  const std::string hmm = files.acousticModel.string();
  // A custom language model takes the general one's place from the start, so
  // the search is built once.
  const bool customModel = files.custom && isFile(files.custom->languageModel);
  const std::string lm = (customModel ? files.custom->languageModel : files.languageModel).string();
  std::string dict = files.dictionary.string();
  TemporaryFile smallDictionary;
  if (customModel) {
    if (const auto words = arpaWords(files.custom->languageModel);
        words && writeSmallDictionary(files, *words, smallDictionary)) {
      dict = smallDictionary.path.string();
    }
  }
  // No log at all, rather than a log file: the library opens that without
  // close-on-exec, and every program the app starts would inherit it.
  err_set_logfp(nullptr);
  // One search pass: the passes that follow it at the end of an utterance
  // decode it anew and drop or change words its partial hypotheses showed,
  // so the final would take back words the attendees have already read.
  config_.reset(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm", lm.c_str(), "-dict", dict.c_str(),
                            "-fwdflat", "no", "-bestpath", "no", static_cast<char*>(nullptr)));
  if (!config_) {
    throw SpeechError(SpeechErrorCode::assetsNotInstalled, "The speech model settings were refused (" + hmm + ").");
  }
  // ps_init keeps its own reference to the configuration.
  decoder_.reset(ps_init(config_.get()));
  if (!decoder_ && customModel) {
    throw SpeechError(SpeechErrorCode::malformedSupplementalModel, "The custom language model cannot be loaded (" + lm + ").");
  }
  if (!decoder_) throw SpeechError(SpeechErrorCode::assetsNotInstalled, "The speech model cannot be loaded (" + hmm + ").");
  sampleRate_ = static_cast<int>(cmd_ln_float32_r(config_.get(), "-samprate"));
  const int frameRate = static_cast<int>(cmd_ln_int32_r(config_.get(), "-frate"));
  if (sampleRate_ <= 0 || frameRate <= 0 || sampleRate_ % frameRate != 0) {
    throw SpeechError(SpeechErrorCode::assetsNotInstalled, "The speech model has an unusable frame rate (" + hmm + ").");
  }
  samplesPerFrame_ = sampleRate_ / frameRate;
  if (files.custom) loadVocabulary(*files.custom);
}

PocketSphinxDecoder::~PocketSphinxDecoder() {
  if (utteranceOpen_ && decoder_) ps_end_utt(decoder_.get());
}

void PocketSphinxDecoder::loadVocabulary(const LanguageModelConfiguration& custom) {
  if (isFile(custom.vocabulary)) {
    std::ifstream in(custom.vocabulary);
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string word;
      if (!(fields >> word)) continue;
      std::string phones;
      for (std::string phone; fields >> phone;) phones += (phones.empty() ? "" : " ") + phone;
      if (phones.empty()) {
        throw SpeechError(SpeechErrorCode::malformedSupplementalModel,
                          "The vocabulary entry \"" + word + "\" has no pronunciation (" + custom.vocabulary.string() + ").");
      }
      entries.emplace_back(std::move(word), std::move(phones));
    }
    // Words the dictionary has already keep their pronunciations.
    std::erase_if(entries, [&](const auto& entry) {
      const std::unique_ptr<char, void (*)(void*)> known(ps_lookup_word(decoder_.get(), entry.first.c_str()), ckd_free);
      return known != nullptr;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const bool last = i + 1 == entries.size();
      if (ps_add_word(decoder_.get(), entries[i].first.c_str(), entries[i].second.c_str(), last ? TRUE : FALSE) < 0) {
        throw SpeechError(SpeechErrorCode::malformedSupplementalModel,
                          "The vocabulary entry \"" + entries[i].first + "\" cannot be added (" +
                              custom.vocabulary.string() + ").");
      }
    }
  }
}

void PocketSphinxDecoder::startStream() {
  if (utteranceOpen_) endUtterance();
  ps_start_stream(decoder_.get());
  startUtterance();
}

void PocketSphinxDecoder::startUtterance() {
  if (utteranceOpen_) return;
  if (ps_start_utt(decoder_.get()) < 0) throw SpeechError(SpeechErrorCode::internalServiceError, "The recognizer cannot start an utterance.");
  utteranceOpen_ = true;
}

void PocketSphinxDecoder::process(std::span<const std::int16_t> samples) {
  if (samples.empty()) return;
  if (!utteranceOpen_) startUtterance();
  if (ps_process_raw(decoder_.get(), samples.data(), samples.size(), FALSE, FALSE) < 0) {
    throw SpeechError(SpeechErrorCode::audioReadFailed, "The recognizer could not read the audio.");
  }
}

bool PocketSphinxDecoder::inSpeech() const { return ps_get_in_speech(decoder_.get()) != 0; }

std::string PocketSphinxDecoder::hypothesis() const {
  const char* text = ps_get_hyp(decoder_.get(), nullptr);
  return text ? std::string(text) : std::string();
}

void PocketSphinxDecoder::endUtterance() {
  if (!utteranceOpen_) return;
  utteranceOpen_ = false;
  ps_end_utt(decoder_.get());
}

std::vector<PocketSphinxDecoder::Segment> PocketSphinxDecoder::segments() const {
  std::vector<Segment> words;
  for (SegmentIterator segment(ps_seg_iter(decoder_.get())); segment;) {
    const char* word = ps_seg_word(segment.get());
    int start = 0;
    int end = 0;
    ps_seg_frames(segment.get(), &start, &end);
    if (word && !isFiller(word)) words.push_back({withoutPronunciationMark(word), start, end});
    // ps_seg_next frees the iterator it is given at the end of the list.
    segment.reset(ps_seg_next(segment.release()));
  }
  return words;
}

}  // namespace platform::speech
