#pragma once
// The stored settings the realtime loop reads at the start of every pass, as
// the settings store holds them (numbers as 64-bit reals). Defaults are the
// multilingual screen's; the screen fills `selectedModel` with the device's
// recommended model.
//
// The two engine stream screens run the same loop and differ only in the
// fields under "Screen profile": Stream16Settings::loopSettings fills them
// with its own values (timestamps from a setting, no language detection
// flag, no chunking, results kept for statistics, the confirmed list trimmed
// by 100 once it passes 500 instead of cut to "EncoderCap").

#include <cstddef>
#include <optional>
#include <string>

#include "Kestrun/Core/Models.h"

namespace sayline {

struct EagerLoopSettings {
  double minNextBufferSeconds = 1.0;    // "MinNextBufferSeconds"
  double vadSleepMilliseconds = 100.0;  // "VadSleepMilliseconds"
  bool useVAD = false;                  // "useVAD"
  double silenceThreshold = 0.3;        // "silenceThreshold"
  bool enableEagerDecoding = true;      // "enableEagerDecoding"
  std::string selectedModel;            // "selectedModel"
  std::string selectedInputLanguage = "English";  // "SelectedInputLanguage"
  std::string selectedTask = "transcribe";        // "selectedTask"
  double temperatureStart = 0.0;        // "temperatureStart"
  double fallbackCount = 3.0;           // "fallbackCount"
  double sampleLength = 224.0;          // "sampleLength"
  bool enablePromptPrefill = true;      // "enablePromptPrefill"
  bool enableCachePrefill = true;       // "enableCachePrefill"
  bool enableSpecialCharacters = false;  // "enableSpecialCharacters"
  std::optional<kestrun::ChunkingStrategy> chunkingStrategy = kestrun::ChunkingStrategy::vad;  // "chunkingStrategy"
  std::string customVocabulary;         // "CustomVocabulary"
  std::string removalVocabulary;        // "RemovalVocabulary"
  double compressionCheckWindow = 60.0;    // "compressionCheckWindow"
  double tokenConfirmationsNeeded = 2.0;   // "tokenConfirmationsNeeded"
  double encoderCap = 50.0;                // "EncoderCap"; unused with confirmedWordsTrim

  // --- Screen profile ---
  bool withoutTimestamps = true;
  std::optional<bool> detectLanguage = false;
  // Set: once a confirmation leaves more than `above` confirmed words, the
  // oldest `drop` go (inside the agreement, so the texts of the same pass no
  // longer hold them). Unset: the list is cut to "EncoderCap" after each pass.
  struct ConfirmedWordsTrim {
    std::size_t above = 500;
    std::size_t drop = 100;
  };
  std::optional<ConfirmedWordsTrim> confirmedWordsTrim;
  // Results of the latest passes kept for the merged result and its
  // statistics (an empty result counts as one); 0: none kept, no statistics.
  std::size_t keptResults = 0;
};

}  // namespace sayline
