#pragma once
// The stored settings the realtime loop reads at the start of every pass, as
// the settings store holds them (numbers as 64-bit reals). Defaults are the
// store's defaults; the screen fills `selectedModel` with the device's
// recommended model.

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
  double encoderCap = 50.0;                // "EncoderCap"
};

}  // namespace sayline
