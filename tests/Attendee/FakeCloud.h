#pragma once
// A stand-in for the cloud stream service on 127.0.0.1: "/stream/LiteGetAll"
// answers the list body set last, "/stream/LiteGetStream" the stream body set
// last (after an optional pause). Bodies may change while a test runs.

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Settings/UserDefaults.h"
#include "common/LoopbackHttpServer.h"

class FakeCloud {
 public:
  FakeCloud()
      : server_([this](const LoopbackHttpServer::Request& request) { return answer(request); }) {}

  void setList(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    list_ = std::move(body);
    listStatus_ = status;
  }
  void setStream(std::string body) {
    std::lock_guard lock(mutex_);
    stream_ = std::move(body);
  }
  void setStreamDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delay_ = delay;
  }
  void setListDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    listDelay_ = delay;
  }
  // Points the app's cloud address here (with a trailing "/", which it drops).
  void useIn(sayline::UserDefaults& defaults) const {
    defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey),
                      QString::fromStdString(server_.baseUrl() + "/"));
  }
  std::vector<std::string> targets() const { return server_.targets(); }

  // One stream record as the service sends it.
  static std::string record(const std::string& roomName, const std::string& description,
                            const std::string& transcript, bool live,
                            const std::string& timestamp = "2025-03-03T10:15:00.0000000") {
    nlohmann::json object = {{"id", "ignored"},          {"timestamp", timestamp}, {"roomName", roomName},
                             {"description", description}, {"transcript", transcript},
                             {"translation", ""},           {"inputLanguage", "en"},  {"outputLanguage", "fr"},
                             {"isActivelyStreaming", live}};
    return object.dump();
  }

 private:
  LoopbackHttpServer::Response answer(const LoopbackHttpServer::Request& request) {
    std::unique_lock lock(mutex_);
    if (request.target == "/stream/LiteGetAll") {
      const auto delay = listDelay_;
      LoopbackHttpServer::Response reply{.status = listStatus_, .body = list_, .contentType = "application/json"};
      lock.unlock();
      std::this_thread::sleep_for(delay);
      return reply;
    }
    if (request.target.rfind("/stream/LiteGetStream?", 0) == 0) {
      const auto delay = delay_;
      std::string body = stream_;
      lock.unlock();
      std::this_thread::sleep_for(delay);
      return jsonReply(std::move(body));
    }
    return {.status = 404, .body = "not found"};
  }

  mutable std::mutex mutex_;
  std::string list_ = "[]";
  int listStatus_ = 200;
  std::string stream_ = "{}";
  std::chrono::milliseconds delay_{0};
  std::chrono::milliseconds listDelay_{0};
  LoopbackHttpServer server_;  // last: it stops before the bodies go
};
