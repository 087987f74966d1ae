#pragma once
// A plain-text reply, as the local server's routes answer.

#include <string>
#include <utility>

#include "Platform/HttpServer/HttpResponse.h"

namespace sayline {

inline platform::http::HttpResponse textReply(std::string text, unsigned status = 200) {
  return platform::http::HttpResponse{status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(text)};
}

}  // namespace sayline
