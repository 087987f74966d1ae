#include "Platform/Speech/PocketSphinxDecoder.h"

#include <pocketsphinx.h>

#include <fstream>
#include <sstream>
#include <system_error>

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

}  // namespace

void PocketSphinxDecoder::ConfigDeleter::operator()(cmd_ln_s* config) const { cmd_ln_free_r(config); }
void PocketSphinxDecoder::DecoderDeleter::operator()(ps_decoder_s* decoder) const { ps_free(decoder); }

PocketSphinxDecoder::PocketSphinxDecoder(const SpeechModelFiles& files) {
  if (!files.isInstalled()) {
    throw SpeechError(SpeechErrorCode::assetsNotInstalled,
                      "The speech model is not installed (" + files.acousticModel.string() + ").");
  }
  const std::string hmm = files.acousticModel.string();
  const std::string lm = files.languageModel.string();
  const std::string dict = files.dictionary.string();
  config_.reset(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm", lm.c_str(), "-dict", dict.c_str(),
                            "-logfn", "/dev/null", static_cast<char*>(nullptr)));
  if (!config_) {
    throw SpeechError(SpeechErrorCode::assetsNotInstalled, "The speech model settings were refused (" + hmm + ").");
  }
  // ps_init keeps its own reference to the configuration.
  decoder_.reset(ps_init(config_.get()));
  if (!decoder_) throw SpeechError(SpeechErrorCode::assetsNotInstalled, "The speech model cannot be loaded (" + hmm + ").");
  sampleRate_ = static_cast<int>(cmd_ln_float32_r(config_.get(), "-samprate"));
  const int frameRate = static_cast<int>(cmd_ln_int32_r(config_.get(), "-frate"));
  if (sampleRate_ <= 0 || frameRate <= 0 || sampleRate_ % frameRate != 0) {
    throw SpeechError(SpeechErrorCode::assetsNotInstalled, "The speech model has an unusable frame rate (" + hmm + ").");
  }
  samplesPerFrame_ = sampleRate_ / frameRate;
  if (files.custom) loadCustomModel(*files.custom);
}

PocketSphinxDecoder::~PocketSphinxDecoder() {
  if (utteranceOpen_ && decoder_) ps_end_utt(decoder_.get());
}

void PocketSphinxDecoder::loadCustomModel(const LanguageModelConfiguration& custom) {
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
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const bool last = i + 1 == entries.size();
      if (ps_add_word(decoder_.get(), entries[i].first.c_str(), entries[i].second.c_str(), last ? TRUE : FALSE) < 0) {
        throw SpeechError(SpeechErrorCode::malformedSupplementalModel,
                          "The vocabulary entry \"" + entries[i].first + "\" cannot be added (" +
                              custom.vocabulary.string() + ").");
      }
    }
  }
  if (isFile(custom.languageModel)) {
    const std::string path = custom.languageModel.string();
    if (ps_set_lm_file(decoder_.get(), "custom", path.c_str()) != 0 || ps_set_search(decoder_.get(), "custom") != 0) {
      throw SpeechError(SpeechErrorCode::malformedSupplementalModel, "The custom language model cannot be loaded (" + path + ").");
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
