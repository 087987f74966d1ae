#pragma once
// The shared vocabularies, loaded once per test run.

#include <memory>
#include <string>

#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"

// "multilingual" or "en".
std::shared_ptr<const kestrun::BPETokenizer> sharedBPETokenizer(const std::string& vocab);
const kestrun::WhisperTokenizerWrapper& sharedWhisperTokenizer(const std::string& vocab);
