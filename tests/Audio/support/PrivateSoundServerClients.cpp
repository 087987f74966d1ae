// Linked into the programs whose own code plays or records through the
// private sound servers (PulseAudioDaemon): points their clients at them
// before main, while no other thread can read the environment.

#include "support/PulseAudioDaemon.h"

namespace {

[[maybe_unused]] const bool pointed = [] {
  PulseAudioDaemon::pointClientsAtPrivateServers();
  return true;
}();

}  // namespace
