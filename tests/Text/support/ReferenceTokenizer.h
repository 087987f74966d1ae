#pragma once
// Runs the shared Whisper reference tokenizer once for a whole table of
// texts and id lists, for both vocabularies, in one Python process.

#include <map>
#include <string>
#include <vector>

struct ReferenceRequest {
  std::vector<std::string> texts;                          // encoded with both vocabularies
  std::map<std::string, std::vector<std::vector<int>>> ids;  // per vocabulary, decoded
};

struct ReferenceAnswer {
  std::vector<std::vector<int>> encoded;
  std::vector<std::string> decoded;
};

// Keys "multilingual" and "en". Throws std::runtime_error when the reference
// cannot be run.
std::map<std::string, ReferenceAnswer> runReferenceTokenizer(const ReferenceRequest& request);

// The shared tokenizer file of a vocabulary ("multilingual" or "en").
std::string sharedTokenizerFile(const std::string& vocab);
