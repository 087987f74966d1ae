#pragma once
// A fake cloud stream service on loopback for the stream screens' tests:
// records every request and answers `status` after `delayMs`, both of which
// a test may change while requests run.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "common/LoopbackHttpServer.h"

class RecordingStreamCloud {
 public:
  RecordingStreamCloud()
      : server_([this](const LoopbackHttpServer::Request&) {
          std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
          return LoopbackHttpServer::Response{.status = status.load(), .body = "{}", .contentType = "application/json"};
        }) {}

  std::atomic<int> status{200};
  std::atomic<int> delayMs{0};

  std::string baseUrl() const { return server_.baseUrl(); }
  std::vector<LoopbackHttpServer::Request> requests() const { return server_.requests(); }
  // The upload records, decoded; the last one absent before any request.
  std::optional<sayline::LiteAddRequestModel> lastRecord() const {
    const auto requests = server_.requests();
    if (requests.empty()) return std::nullopt;
    return sayline::LiteAddRequestModel::decode(requests.back().body);
  }
  std::vector<sayline::LiteAddRequestModel> records() const {
    std::vector<sayline::LiteAddRequestModel> list;
    for (const auto& request : server_.requests()) list.push_back(sayline::LiteAddRequestModel::decode(request.body));
    return list;
  }

 private:
  LoopbackHttpServer server_;
};
