#pragma once
// Cancellation of the engine task running on the current thread.
//
// A caller that wants to be able to cancel engine work binds a stop token to
// its thread with a Scope for as long as the work runs; engine components
// test it before each model prediction. Without a bound token nothing is ever
// cancelled. Thread-local: work handed to other threads does not see it.

#include <stop_token>

namespace kestrun {

class TaskCancellation {
 public:
  // Binds `token` to the calling thread until destruction, then restores the
  // token bound before. Scopes nest; destroy them in reverse order.
  class Scope {
   public:
    explicit Scope(std::stop_token token);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    std::stop_token token_;
    const std::stop_token* previous_;
  };

  // The token bound to this thread; one that never stops when none is.
  static std::stop_token token() noexcept;
  // True when the token bound to this thread has been asked to stop.
  static bool isCancelled() noexcept;
  // Throws CancellationError when isCancelled().
  static void checkCancellation();
};

}  // namespace kestrun
