#pragma once
// A model repository on 127.0.0.1 that lists one model folder in this
// system's format and then sends every file of it one byte every 50 ms (for
// at most a minute): a download from it is under way for as long as a test
// needs, and ends only when the client gives up or is stopped.

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "common/TricklingHttpServer.h"

class SlowModelRepository {
 public:
  SlowModelRepository(std::string repo, std::string modelId)
      : repo_(std::move(repo)), modelId_(std::move(modelId)), server_([this](const std::string& target) {
          return reply(target);
        }) {}

  std::string baseUrl() const { return server_.baseUrl(); }
  // Downloads of model files asked for so far, and those still sending.
  int fileRequests() const {
    int count = 0;
    for (const auto& target : server_.targets()) count += target.find("/resolve/") != std::string::npos;
    return count;
  }
  int activeReplies() const { return server_.activeReplies(); }
  // Bytes of model files sent so far.
  std::size_t bytesSent() const { return server_.trickled(); }

  static constexpr std::size_t fileSize = 1'000'000;

 private:
  TricklingHttpServer::Reply reply(const std::string& target) const {
    if (target.starts_with("/api/models/" + repo_ + "/tree/")) {
      auto list = nlohmann::json::array();
      for (const char* package : {"MelSpectrogram", "AudioEncoder", "TextDecoder"}) {
        for (const char* file : {"model.json", "weights.safetensors"}) {
          list.push_back({{"type", "file"},
                          {"path", modelId_ + "/" + package + ".mlmodelc/" + file},
                          {"size", fileSize}});
        }
      }
      const std::string body = list.dump();
      return {.body = body, .contentLength = body.size()};
    }
    if (target.find("/resolve/") == std::string::npos) return {.status = 404, .contentLength = 0};
    return {.contentLength = fileSize, .trickleInterval = std::chrono::milliseconds(50), .trickleCount = 1200};
  }

  std::string repo_;
  std::string modelId_;
  TricklingHttpServer server_;  // last: stops before the names it reads go
};
