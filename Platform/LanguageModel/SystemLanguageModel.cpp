/*
 * Hands out one process-wide model object that refuses each prompt by throwing.
 */
#include "Platform/LanguageModel/SystemLanguageModel.h"

namespace platform::languagemodel {

// Built on the first call, once even when threads race.
SystemLanguageModel& SystemLanguageModel::defaultModel() {
  static SystemLanguageModel model;
  return model;
}

std::string SystemLanguageModel::respond(const std::string&) {
  throw LanguageModelError("No on-device language model is available on this system");
}

}  // namespace platform::languagemodel
