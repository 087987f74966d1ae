/*
 * Keeps one replaceable, process-wide answer behind a mutex; with no provider installed, recording
 * counts as granted.
 */
#include "Platform/Audio/RecordPermission.h"

#include <mutex>

namespace platform::audio {
namespace {

std::mutex providerMutex;
std::function<bool()>& provider() {
  static std::function<bool()> current;
  return current;
}

}  // namespace

bool recordPermissionGranted() {
  // The copy is called after the lock is released, so a provider may itself replace the provider
  // without deadlock.
  std::function<bool()> current;
  {
    std::lock_guard lock(providerMutex);
    current = provider();
  }
  return current ? current() : true;
}

void setRecordPermissionProvider(std::function<bool()> newProvider) {
  std::lock_guard lock(providerMutex);
  provider() = std::move(newProvider);
}

}  // namespace platform::audio
