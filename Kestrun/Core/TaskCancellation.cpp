/*
 * Keeps a per-thread pointer to the stop token of the innermost live Scope, which the static
 * queries read.
 */
#include "Kestrun/Core/TaskCancellation.h"

#include "Kestrun/Core/CancellationError.h"

namespace kestrun {

namespace {
thread_local const std::stop_token* currentToken = nullptr;
}  // namespace

TaskCancellation::Scope::Scope(std::stop_token token) : token_(std::move(token)), previous_(currentToken) {
  // Points into this Scope itself, so the object must stay in place and be destroyed on the thread
  // that created it.
  currentToken = &token_;
}

TaskCancellation::Scope::~Scope() { currentToken = previous_; }

std::stop_token TaskCancellation::token() noexcept { return currentToken ? *currentToken : std::stop_token(); }

bool TaskCancellation::isCancelled() noexcept { return currentToken && currentToken->stop_requested(); }

void TaskCancellation::checkCancellation() {
  if (isCancelled()) throw CancellationError();
}

}  // namespace kestrun
