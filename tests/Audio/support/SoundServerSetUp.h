#pragma once
// Fixture set-up against a private sound server (PulseAudioDaemon). Each
// step reports a failure as a fatal test failure: call it under
// ASSERT_NO_FATAL_FAILURE.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/PulseAudioDaemon.h"

// Starts a private sound server into `daemon`.
inline void startSoundServer(std::unique_ptr<PulseAudioDaemon>& daemon) {
  std::string why;
  daemon = PulseAudioDaemon::start(why);
  ASSERT_TRUE(daemon) << why;
}

// Starts a private sound server whose default input is the virtual
// microphone "virtmic" (s16le at `rate` with `channels`), fed through the
// FIFO whose path lands in `microphone`.
inline void startWithVirtualMicrophone(std::unique_ptr<PulseAudioDaemon>& daemon, std::string& microphone,
                                       int rate = 16000, int channels = 1) {
  ASSERT_NO_FATAL_FAILURE(startSoundServer(daemon));
  microphone = daemon->runtimeDir() + "/mic";
  ASSERT_TRUE(daemon->addPipeSource("virtmic", microphone, rate, channels));
}

// Makes a null sink, "speakers", the server's default output.
inline void addNullSpeakers(PulseAudioDaemon& daemon) {
  ASSERT_TRUE(daemon.pactl({"load-module", "module-null-sink", "sink_name=speakers"}));
  ASSERT_TRUE(daemon.pactl({"set-default-sink", "speakers"}));
}
