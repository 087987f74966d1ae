/*
 * Turns PulseAudio's asynchronous client interface into blocking calls. The constructor starts an
 * event thread and waits until the context is ready; a query then takes the lock, starts an
 * operation with a callback that fills a struct on the caller's stack, and waits in await() until
 * the operation is over. Callbacks run on the event thread and signal the loop to wake the waiter.
 * Since await() blocks, the queries must not be called from that thread.
 */
#include "Platform/Audio/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include "Platform/Audio/AudioError.h"

namespace platform::audio {
namespace {

void signalLoop(pa_context*, void* userdata) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(userdata), 0); }

PulseSource sourceFrom(const pa_source_info* info) {
  PulseSource source;
  source.name = info->name ? info->name : "";
  source.description = info->description ? info->description : "";
  source.channelCount = info->sample_spec.channels;
  source.sampleRate = info->sample_spec.rate;
  // Sources that replay an output name the sink they belong to; real inputs carry the invalid
  // index.
  source.isMonitor = info->monitor_of_sink != PA_INVALID_INDEX;
  return source;
}

struct SourceQuery {
  pa_threaded_mainloop* mainloop;
  std::vector<PulseSource> found;
  bool failed = false;
};

// Called once per source with eol 0, then once more with a positive eol at the end of the list or
// a negative one on an error. Only that last call wakes the waiter.
void collectSource(pa_context*, const pa_source_info* info, int eol, void* userdata) {
  auto* query = static_cast<SourceQuery*>(userdata);
  if (eol < 0) query->failed = true;
  if (eol == 0 && info) query->found.push_back(sourceFrom(info));
  if (eol != 0) pa_threaded_mainloop_signal(query->mainloop, 0);
}

}  // namespace

PulseConnection::PulseConnection(const char* clientName) {
  mainloop_ = pa_threaded_mainloop_new();
  if (!mainloop_) throw AudioError("Cannot create the sound server event loop");
  context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), clientName);
  if (!context_) {
    pa_threaded_mainloop_free(mainloop_);
    throw AudioError("Cannot create a sound server context");
  }
  pa_context_set_state_callback(context_, signalLoop, mainloop_);
  if (pa_threaded_mainloop_start(mainloop_) < 0) {
    pa_context_unref(context_);
    pa_threaded_mainloop_free(mainloop_);
    throw AudioError("Cannot start the sound server event loop");
  }
  pa_threaded_mainloop_lock(mainloop_);
  // The flag keeps the client library from launching a server when none is running, so the
  // connection fails instead.
  bool ready = pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
  // The wait releases the lock so the event thread can advance the context. The state is read
  // again after each wake, because a signal does not say what changed.
  while (ready) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) ready = false;
    else pa_threaded_mainloop_wait(mainloop_);
  }
  if (!ready) {
    // The error is read before the teardown, while the context still exists.
    const int code = pa_context_errno(context_);
    // The lock must be given up before the stop, which joins the event thread; that thread needs
    // the lock to finish.
    pa_threaded_mainloop_unlock(mainloop_);
    pa_threaded_mainloop_stop(mainloop_);
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(mainloop_);
    throw AudioError(std::string("Cannot connect to the sound server: ") + pa_strerror(code), code);
  }
  pa_threaded_mainloop_unlock(mainloop_);
}

PulseConnection::~PulseConnection() {
  pa_threaded_mainloop_lock(mainloop_);
  // Cleared first, so that disconnecting does not call back into a loop that is being taken down.
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_threaded_mainloop_unlock(mainloop_);
  pa_threaded_mainloop_stop(mainloop_);
  pa_context_unref(context_);
  pa_threaded_mainloop_free(mainloop_);
}

PulseConnection::Lock::Lock(const PulseConnection& connection) : mainloop_(connection.mainloop_) { pa_threaded_mainloop_lock(mainloop_); }
PulseConnection::Lock::~Lock() { pa_threaded_mainloop_unlock(mainloop_); }

// Requires the lock, which the wait gives up while it sleeps. True means only that the operation
// is no longer running; callers look in their query struct for the outcome.
bool PulseConnection::await(pa_operation* operation) const {
  if (!operation) return false;
  while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(mainloop_);
  pa_operation_unref(operation);
  return true;
}

std::vector<PulseSource> PulseConnection::sources() const {
  Lock lock(*this);
  SourceQuery query{mainloop_, {}, false};
  if (!await(pa_context_get_source_info_list(context_, collectSource, &query)) || query.failed)
    throw AudioError("Cannot list the sound server's sources: " + lastError(), lastErrorCode());
  // A member of a local is not moved on return by itself, so the move avoids copying the list.
  return std::move(query.found);
}

PulseSource PulseConnection::source(const std::string& name) const {
  Lock lock(*this);
  SourceQuery query{mainloop_, {}, false};
  if (!await(pa_context_get_source_info_by_name(context_, name.c_str(), collectSource, &query)) || query.failed ||
      query.found.empty())
    throw AudioError("No input device named " + name + ": " + lastError(), lastErrorCode());
  return query.found.front();
}

namespace {
struct ServerQuery {
  pa_threaded_mainloop* mainloop;
  std::optional<std::string> defaultSource;
  bool answered = false;
};
void collectServer(pa_context*, const pa_server_info* info, void* userdata) {
  auto* query = static_cast<ServerQuery*>(userdata);
  if (info) {
    query->answered = true;
    // An empty name counts as no default; the server has still answered, so this is not an error.
    if (info->default_source_name && *info->default_source_name) query->defaultSource = info->default_source_name;
  }
  pa_threaded_mainloop_signal(query->mainloop, 0);
}
}  // namespace

std::optional<std::string> PulseConnection::defaultSourceName() const {
  Lock lock(*this);
  ServerQuery query{mainloop_, std::nullopt, false};
  if (!await(pa_context_get_server_info(context_, collectServer, &query)) || !query.answered)
    throw AudioError("Cannot read the sound server's defaults: " + lastError(), lastErrorCode());
  return query.defaultSource;
}

bool PulseConnection::isConnected() const {
  Lock lock(*this);
  return pa_context_get_state(context_) == PA_CONTEXT_READY;
}

// Reads the context's latest error, so callers hold the lock from the failed call until here, or
// another operation could replace it.
std::string PulseConnection::lastError() const { return pa_strerror(pa_context_errno(context_)); }
int PulseConnection::lastErrorCode() const { return pa_context_errno(context_); }

}  // namespace platform::audio
