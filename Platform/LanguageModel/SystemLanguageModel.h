#pragma once
// The system's default on-device language model. No such model exists on
// Linux desktops, so it always reports itself unavailable and never answers.

#include "Platform/LanguageModel/LanguageModel.h"

namespace platform::languagemodel {

class SystemLanguageModel final : public LanguageModel {
 public:
  static SystemLanguageModel& defaultModel();

  bool isAvailable() const override { return false; }
  Unavailability unavailability() const { return Unavailability::deviceNotEligible; }
  // Always throws LanguageModelError.
  std::string respond(const std::string& prompt) override;
};

}  // namespace platform::languagemodel
