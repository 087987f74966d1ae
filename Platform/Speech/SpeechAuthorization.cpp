/*
 * Gives one constant answer to both calls: requestAuthorization hands the handler whatever
 * authorizationStatus returns, without waiting or prompting.
 */
#include "Platform/Speech/SpeechAuthorization.h"

namespace platform::speech {

SpeechAuthorizationStatus SpeechAuthorization::authorizationStatus() { return SpeechAuthorizationStatus::authorized; }

void SpeechAuthorization::requestAuthorization(const std::function<void(SpeechAuthorizationStatus)>& handler) {
  if (handler) handler(authorizationStatus());
}

}  // namespace platform::speech
