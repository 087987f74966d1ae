/*
 * Turns training sentences into two files: the dictionary lines of the words used, and a bigram
 * model with absolute discounting. The input is checked first, so unreadable data or a word
 * without a pronunciation throws before either output is touched. The counts then feed the
 * probabilities and backoff weights, and the whole model is built in memory. Both files are
 * written last, the vocabulary before the language model, each through a temporary file and a
 * rename.
 */
#include "Platform/Speech/SpeechLanguageModel.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "Platform/Speech/SpeechError.h"
#include "Platform/Text/TextTransforms.h"

namespace platform::speech {

namespace {

// Taken off each seen bigram count, to be shared out among unseen words. It must stay above 0 and
// below 1: counts start at 1, and both logarithms below need a positive argument.
constexpr double discount = 0.5;

// Strips marks from the two ends only: "(Don't!)" becomes "don't". A token made of marks alone
// becomes empty, and the caller drops it.
std::string cleanedWord(const std::string& token) {
  const std::string lower = text::lowercased(token);
  std::size_t begin = 0;
  std::size_t end = lower.size();
  const auto isMark = [](char c) { return std::string_view(".,!?;:\"()[]{}'").find(c) != std::string_view::npos; };
  while (begin < end && isMark(lower[begin])) ++begin;
  while (end > begin && isMark(lower[end - 1])) --end;
  return lower.substr(begin, end - begin);
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

void writeAtomically(const std::filesystem::path& path, const std::string& content) {
  const auto fail = [&] {
    throw SpeechError(SpeechErrorCode::assetStorageFailed, "The custom language model cannot be written to " + path.string() + ".");
  };
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) fail();
  // The temporary file sits beside the target because a rename replaces a file in one step only
  // within one file system. The process id keeps two processes from writing to the same name.
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    // Flushing before the check brings buffered write errors to light while the target is still
    // untouched.
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      fail();
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    fail();
  }
}

}  // namespace

void SpeechLanguageModel::prepareCustomLanguageModel(const std::filesystem::path& dataFile, const std::string&,
                                                     const LanguageModelConfiguration& configuration,
                                                     const SpeechModelFiles& model) {
  std::ifstream data(dataFile);
  if (!data) {
    throw SpeechError(SpeechErrorCode::malformedSupplementalModel, "The training data cannot be read from " + dataFile.string() + ".");
  }
  std::vector<std::vector<std::string>> sentences;
  for (std::string line; std::getline(data, line);) {
    std::istringstream tokens(line);
    std::vector<std::string> words;
    for (std::string token; tokens >> token;) {
      std::string word = cleanedWord(token);
      if (!word.empty()) words.push_back(std::move(word));
    }
    if (!words.empty()) sentences.push_back(std::move(words));
  }
  if (sentences.empty()) {
    throw SpeechError(SpeechErrorCode::malformedSupplementalModel, "The training data in " + dataFile.string() + " holds no words.");
  }
  std::set<std::string> vocabulary;
  for (const auto& sentence : sentences) vocabulary.insert(sentence.begin(), sentence.end());

  // Pronunciations: "word PH ONES" and "word(2) PH ONES" lines of the dictionary.
  std::ifstream dictionary(model.dictionary);
  if (!dictionary) {
    throw SpeechError(SpeechErrorCode::assetsNotInstalled, "The pronunciation dictionary is missing (" + model.dictionary.string() + ").");
  }
  std::string pronunciations;
  std::set<std::string> pronounced;
  for (std::string line; std::getline(dictionary, line);) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    std::string word = line.substr(0, space);
    // A variant such as "read(2)" counts as "read", but its line is kept whole, marker included. A
    // parenthesis in first place does not start a marker.
    if (const std::size_t open = word.find('('); open != std::string::npos && open > 0) word.erase(open);
    if (!vocabulary.contains(word)) continue;
    pronunciations += line + "\n";
    pronounced.insert(word);
  }
  for (const std::string& word : vocabulary) {
    if (!pronounced.contains(word)) {
      throw SpeechError(SpeechErrorCode::malformedSupplementalModel,
                        "The word \"" + word + "\" of the training data has no pronunciation in the dictionary.");
    }
  }

  // Counts with sentence marks.
  std::map<std::string, double> unigrams;
  std::map<std::string, std::map<std::string, double>> bigrams;
  double total = 0;
  for (const auto& sentence : sentences) {
    std::string previous = "<s>";
    // Runs one step past the last word to count the end mark. The sentence "a b" gives the pairs
    // "<s> a", "a b" and "b </s>" and adds 3 to the total; the opening <s> is a history here, not
    // a counted word.
    for (std::size_t i = 0; i <= sentence.size(); ++i) {
      const std::string& word = i < sentence.size() ? sentence[i] : std::string("</s>");
      unigrams[word] += 1;
      total += 1;
      bigrams[previous][word] += 1;
      previous = word;
    }
  }
  std::size_t bigramCount = 0;
  for (const auto& [history, following] : bigrams) bigramCount += following.size();

  std::ostringstream arpa;
  // The extra unigram is <s>, which has no count of its own and gets its own line below.
  arpa << "\\data\\\nngram 1=" << unigrams.size() + 1 << "\nngram 2=" << bigramCount << "\n\n\\1-grams:\n";
  const auto unigramProbability = [&](const std::string& word) { return unigrams.at(word) / total; };
  // Backoff weight of a history: the discounted mass spread over the words not seen after it.
  const auto backoff = [&](const std::string& history) {
    const auto found = bigrams.find(history);
    if (found == bigrams.end()) return 0.0;
    double count = 0;
    double seenUnigramMass = 0;
    for (const auto& [word, n] : found->second) {
      count += n;
      seenUnigramMass += unigramProbability(word);
    }
    // If "a" is followed once by "b" and once by "c", left is 0.5 * 2 / 2 = 0.5. Should b and c
    // hold 0.4 of the unigram mass, unseen is 0.6 and the weight is log10(0.5 / 0.6) = -0.0792.
    const double left = discount * static_cast<double>(found->second.size()) / count;
    const double unseen = 1.0 - seenUnigramMass;
    // When the words seen after a history cover practically all unigram mass, the division would
    // blow up; a weight of 0, a factor of 1, is used instead.
    return unseen > 1e-9 ? std::log10(left / unseen) : 0.0;
  };
  // In ARPA files -99 stands for the logarithm of zero: <s> opens a sentence and is not predicted.
  arpa << "-99.0000 <s> " << number(backoff("<s>")) << "\n";
  for (const auto& [word, count] : unigrams) {
    arpa << number(std::log10(unigramProbability(word))) << " " << word;
    // The end mark is followed by nothing, so it carries no backoff weight.
    if (word != "</s>") arpa << " " << number(backoff(word));
    arpa << "\n";
  }
  arpa << "\n\\2-grams:\n";
  for (const auto& [history, following] : bigrams) {
    double count = 0;
    for (const auto& [word, n] : following) count += n;
    for (const auto& [word, n] : following) {
      // A pair seen once after a history counted twice gets (1 - 0.5) / 2 = 0.25, written as
      // -0.6021.
      arpa << number(std::log10((n - discount) / count)) << " " << history << " " << word << "\n";
    }
  }
  arpa << "\n\\end\\\n";

  writeAtomically(configuration.vocabulary, pronunciations);
  writeAtomically(configuration.languageModel, arpa.str());
}

}  // namespace platform::speech
