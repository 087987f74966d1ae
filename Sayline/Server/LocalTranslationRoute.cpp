/*
 * Answers availability questions and translation requests over HTTP. Both handlers copy what they
 * need out of the request and pass a task to `workers`; the task does the slow part and replies
 * through the captured responder. `serves` is the test both share: the GET reports its result as
 * text, while the POST goes through `readQuestion` and then `answer`, which picks the status code.
 */
#include "Sayline/Server/LocalTranslationRoute.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Json/BoundedJson.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Server/KeyedRoute.h"
#include "Sayline/Server/TextReply.h"

namespace sayline {
namespace {

using platform::http::HttpRequest;
using platform::http::HttpResponder;
using platform::http::HttpResponse;
using platform::translation::AvailabilityStatus;
using platform::translation::TranslationService;

struct Question {
  std::string sourceLanguage;
  std::string targetLanguage;
  std::string text;
};

// Parses under a limit on the number of JSON values, then copies the three texts out. A missing or
// non-string field gives nothing, other keys are ignored, and an empty string is accepted.
std::optional<Question> readQuestion(const std::string& body) {
  platform::json::JsonLimits limits;
  limits.maxValues = LocalTranslationRoute::maxBodyValues;
  nlohmann::json json;
  try {
    json = platform::json::parseBounded(body, "The body", limits);
  } catch (const platform::json::JsonError&) {
    return std::nullopt;
  }
  if (!json.is_object()) return std::nullopt;
  Question question;
  // Each pair ties a JSON key to the member it fills, so one loop checks and copies all three
  // texts.
  for (auto [key, field] : {std::pair{"sourceLanguage", &question.sourceLanguage},
                            std::pair{"targetLanguage", &question.targetLanguage}, std::pair{"text", &question.text}}) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string()) return std::nullopt;
    *field = found->get<std::string>();
  }
  return question;
}

// The null test comes first, so a missing service counts as not serving and is not dereferenced. A
// status other than `installed` counts as no.
bool serves(const TranslationService* service, const std::string& source, const std::string& target) {
  return service && service->availability().status(source, target).status == AvailabilityStatus::installed;
}

// A missing parameter becomes an empty string and goes on to the status test like a value that was
// sent.
std::string queryValue(const HttpRequest& request, const char* name) {
  const auto found = request.queryItems.find(name);
  return found == request.queryItems.end() ? std::string() : found->second;
}

HttpResponse answer(TranslationService* service, const Question& question) {
  // `serves` is also false for a null service, so testing for null first is what keeps 503 apart
  // from 404.
  if (!service) return textReply("No translator on this screen", 503);
  if (!serves(service, question.sourceLanguage, question.targetLanguage))
    return textReply("No installed language pack translates these languages", 404);
  try {
    return textReply(service->translate(question.sourceLanguage, question.targetLanguage, question.text));
  } catch (const std::exception& error) {
    return textReply(error.what(), 500);
  }
}

}  // namespace

void LocalTranslationRoute::addRoutes(platform::http::HttpRouter& router, const ControlKey& key,
                                      TranslationService* service, Workers workers) {
  // The task may run after this handler has returned, so it holds its own copies of the two
  // languages instead of a reference to the request.
  router.addDeferred("GET", path, [service, workers](const HttpRequest& request, HttpResponder responder) {
                       std::string source = queryValue(request, "sourceLanguage");
                       std::string target = queryValue(request, "targetLanguage");
                       workers([service, source = std::move(source), target = std::move(target), responder] {
                         responder.send(textReply(serves(service, source, target) ? "available" : "unavailable"));
                       });
                     }, keyedRoute(key));
  router.addDeferred("POST", path, [service, workers](const HttpRequest& request, HttpResponder responder) {
                       // The body is copied for the same reason; a reference to `request` must not
                       // be captured here.
                       workers([service, body = request.body, responder] {
                         const auto question = readQuestion(body);
                         if (!question) {
                           responder.send(textReply("Expected a JSON object with the texts sourceLanguage, targetLanguage and text", 400));
                           return;
                         }
                         responder.send(answer(service, *question));
                       });
                     }, keyedRoute(key, maxBodyBytes));
}

}  // namespace sayline
