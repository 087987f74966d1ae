// Tokenizer throughput on a 10,000-word English text, in tokens per second:
// encoding text to ids and decoding ids to text with the multilingual
// vocabulary, as the engine does for prompts and for every decoded window.

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/BenchSupport.h"

namespace {

const kestrun::WhisperTokenizer& tokenizer() { return *benchsupport::tokenizer(); }

// Speech-like English: common words, some rarer ones, numbers, contractions
// and punctuation, drawn with a fixed seed so every run measures the same text.
const std::string& englishText() {
  static const std::string text = [] {
    const std::vector<std::string> words{
        "the", "and", "of", "to", "a", "in", "that", "is", "was", "he", "for", "it", "with", "as", "his", "on", "be",
        "at", "by", "I", "this", "had", "not", "are", "but", "from", "or", "have", "an", "they", "which", "one", "you",
        "were", "her", "all", "she", "there", "would", "their", "we", "him", "been", "has", "when", "who", "will",
        "more", "no", "if", "out", "so", "said", "what", "up", "its", "about", "into", "than", "them", "can", "only",
        "other", "new", "some", "could", "time", "these", "two", "may", "then", "do", "first", "any", "my", "now",
        "such", "like", "our", "over", "man", "me", "even", "most", "made", "after", "also", "did", "many", "before",
        "must", "through", "back", "years", "where", "much", "your", "way", "well", "down", "should", "because",
        "each", "just", "those", "people", "how", "too", "little", "state", "good", "very", "make", "world", "still",
        "country", "Americans", "fellow", "conference", "captioning", "translation", "microphone", "transcript",
        "accessibility", "presentation", "questions", "audience", "speaker", "tomorrow", "morning", "university",
        "don't", "it's", "we're", "they've", "I'm", "you'll", "2024", "15", "3.5", "100,000"};
    const std::vector<std::string> punctuation{",", ".", "?", "!", ";", " -"};
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> pickWord(0, words.size() - 1);
    std::uniform_int_distribution<std::size_t> pickPunctuation(0, punctuation.size() - 1);
    std::uniform_int_distribution<int> chance(0, 9);
    std::ostringstream out;
    for (int i = 0; i < 10'000; ++i) {
      if (i > 0) out << ' ';
      std::string word = words[pickWord(random)];
      if (chance(random) == 0) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
      out << word;
      if (chance(random) < 2) out << punctuation[pickPunctuation(random)];
    }
    return out.str();
  }();
  return text;
}

void BM_TokenizerEncode(benchmark::State& state) {
  const auto& text = englishText();
  std::size_t tokens = 0;
  for (auto _ : state) {
    const auto ids = tokenizer().encode(text);
    tokens = ids.size();
    benchmark::DoNotOptimize(ids.data());
  }
  state.counters["tokens"] = static_cast<double>(tokens);
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokenizerEncode)->Unit(benchmark::kMillisecond);

void BM_TokenizerDecode(benchmark::State& state) {
  const auto ids = tokenizer().encode(englishText());
  for (auto _ : state) {
    const auto text = tokenizer().decode(ids);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["tokens"] = static_cast<double>(ids.size());
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(ids.size() * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokenizerDecode)->Unit(benchmark::kMillisecond);

// The word split of one decoding window's worth of tokens (224), as word
// timing does once per segment.
void BM_TokenizerSplitIntoWords(benchmark::State& state) {
  auto ids = tokenizer().encode(englishText());
  ids.resize(224);
  for (auto _ : state) benchmark::DoNotOptimize(tokenizer().splitIntoWords(ids).words.data());
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(ids.size() * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokenizerSplitIntoWords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
