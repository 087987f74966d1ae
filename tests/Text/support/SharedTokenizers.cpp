/*
 * Loads each vocabulary on first use and hands out the same object afterwards, so the tests share
 * the cost of parsing; each wrapper is built on the cached BPE tokenizer.
 */
#include "support/SharedTokenizers.h"

#include <map>
#include <mutex>

#include "support/ReferenceTokenizer.h"

std::shared_ptr<const kestrun::BPETokenizer> sharedBPETokenizer(const std::string& vocab) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const kestrun::BPETokenizer>> loaded;
  std::lock_guard lock(mutex);
  // A new name gets an empty pointer here. If loading throws, it stays empty and the next call
  // tries again.
  auto& tokenizer = loaded[vocab];
  if (!tokenizer) tokenizer = std::make_shared<const kestrun::BPETokenizer>(kestrun::BPETokenizer::fromFile(sharedTokenizerFile(vocab)));
  return tokenizer;
}

const kestrun::WhisperTokenizerWrapper& sharedWhisperTokenizer(const std::string& vocab) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<kestrun::WhisperTokenizerWrapper>> wrappers;
  std::lock_guard lock(mutex);
  auto& wrapper = wrappers[vocab];
  if (!wrapper) wrapper = std::make_unique<kestrun::WhisperTokenizerWrapper>(sharedBPETokenizer(vocab));
  // The reference outlives the lock, since entries are never removed or replaced once filled.
  return *wrapper;
}
