#pragma once
// Internal: one PulseAudio stream of a PulseConnection, released with its
// callbacks cleared so none runs after it. Every call, the destructor
// included, is made with the connection's loop lock held.

struct pa_context;
struct pa_sample_spec;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform::audio {

class PulseStream {
 public:
  PulseStream() = default;
  ~PulseStream();
  PulseStream(const PulseStream&) = delete;
  PulseStream& operator=(const PulseStream&) = delete;

  // Creates the stream (after releasing one made before). False when the
  // server refuses; the connection's lastError() tells why.
  bool create(pa_context* context, const char* name, const pa_sample_spec& format);
  // The stream; null before create() succeeded.
  pa_stream* get() const { return handle_; }

  // After a connect call that returned `status`: waits on the loop until the
  // stream is ready. False when the connect failed or the stream ended
  // before it was ready. The stream's state callback must signal the loop.
  bool awaitReady(int status, pa_threaded_mainloop* mainloop) const;

 private:
  void release();

  pa_stream* handle_ = nullptr;
};

}  // namespace platform::audio
