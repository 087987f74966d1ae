/*
 * Owns one PulseAudio stream: create replaces any earlier handle, awaitReady blocks until the
 * stream is ready or has ended, and the destructor releases it.
 */
#include "Platform/Audio/PulseStream.h"

#include <pulse/pulseaudio.h>

namespace platform::audio {

PulseStream::~PulseStream() { release(); }

void PulseStream::release() {
  if (!handle_) return;
  // Cleared before the disconnect, which changes the stream's state and could otherwise call back
  // into an owner being destroyed.
  pa_stream_set_read_callback(handle_, nullptr, nullptr);
  pa_stream_set_write_callback(handle_, nullptr, nullptr);
  pa_stream_set_state_callback(handle_, nullptr, nullptr);
  pa_stream_disconnect(handle_);
  pa_stream_unref(handle_);
  handle_ = nullptr;
}

bool PulseStream::create(pa_context* context, const char* name, const pa_sample_spec& format) {
  release();
  handle_ = pa_stream_new(context, name, &format, nullptr);
  return handle_ != nullptr;
}

bool PulseStream::awaitReady(int status, pa_threaded_mainloop* mainloop) const {
  if (status < 0 || !handle_) return false;
  for (;;) {
    const pa_stream_state_t state = pa_stream_get_state(handle_);
    if (state == PA_STREAM_READY) return true;
    if (!PA_STREAM_IS_GOOD(state)) return false;
    // The wait gives up the loop lock so the event thread can advance the state. Another signal
    // may end it, so the loop reads the state again.
    pa_threaded_mainloop_wait(mainloop);
  }
}

}  // namespace platform::audio
