/*
 * Forwards both calls to the ResponderSink that the copies share, which is how one copy learns of
 * another's send.
 */
#include "Platform/HttpServer/HttpResponder.h"

#include "Platform/HttpServer/ResponderSink.h"

namespace platform::http {

HttpResponder::HttpResponder(std::shared_ptr<ResponderSink> sink) : sink_(std::move(sink)) {}

bool HttpResponder::send(HttpResponse response) const { return sink_->deliver(std::move(response)); }

bool HttpResponder::sent() const noexcept { return sink_->delivered(); }

}  // namespace platform::http
