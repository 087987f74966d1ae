/*
 * Turns page templates into finished pages. Each page function only pairs a template name with its
 * placeholder values; `build` reads the file, adds the script library if the template asks for it
 * and lets `PageTemplate::fill` insert the values. Numbers and flags become text here because the
 * value map holds strings.
 */
#include "Sayline/Server/PageBuilders.h"

#include "Sayline/Server/PageTemplate.h"
#include "Sayline/Server/PageTemplateError.h"

namespace sayline {
namespace {

// `values` is taken by value so that the library can be added to this call's own map.
std::optional<std::string> build(const PageFolder& folder, const char* name, PageTemplate::Values values) {
  const auto text = folder.read(name);
  if (!text) return std::nullopt;
  // The library is read only when the template has a placeholder for it, so other pages neither
  // pay for the read nor depend on that file.
  if (PageTemplate::uses(*text, "jquery")) {
    auto jquery = folder.read(PageFolder::jqueryFile);
    if (!jquery) throw PageTemplateError(std::string("the script library for ") + name + " is missing");
    values["jquery"] = std::move(*jquery);
  }
  return PageTemplate::fill(*text, values);
}

}  // namespace

// A colon marks the host as an IPv6 literal: "::1" is written as "[::1]", while "localhost" stays
// bare. Pass the host without brackets or a port, since its colon would cause the whole text to be
// wrapped.
std::string serverOrigin(const std::string& host, std::uint16_t port) {
  const bool v6 = host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// Encoding the room name keeps characters such as "&" from ending the parameter: "A&B" becomes
// "A%26B".
std::string captionApiUrl(const std::string& host, std::uint16_t port, const std::string& roomName) {
  return serverOrigin(host, port) + "/stream/LiteGetStream?streamName=" + PageTemplate::urlComponent(roomName);
}

std::optional<std::string> makeCaptionPage(const PageFolder& folder, const std::string& roomName,
                                           const std::string& apiUrl, bool fast, const std::string& backupIP,
                                           int maxRetries, std::uint16_t failoverPort,
                                           const std::string& cloudWebRoot) {
  // The keys must match the template's placeholder names: a placeholder without a value makes the
  // fill throw, while an extra value goes unused.
  return build(folder, "index.html",
               {{"roomName", roomName},
                {"apiUrl", apiUrl},
                {"interval", fast ? "250" : "500"},
                {"backupIP", backupIP},
                {"maxRetries", std::to_string(maxRetries)},
                {"failoverPort", std::to_string(failoverPort)},
                {"cloudWebRoot", cloudWebRoot}});
}

std::optional<std::string> makeCaptionURLGeneratorPage(const PageFolder& folder, const std::string& streamName,
                                                       const std::string& baseURL, std::uint16_t port,
                                                       const std::string& cloudWebRoot) {
  return build(folder, "url.html",
               {{"streamName", streamName},
                {"baseUrl", baseURL},
                {"port", std::to_string(port)},
                {"cloudWebRoot", cloudWebRoot}});
}

std::optional<std::string> makeTranslationPage(const PageFolder& folder, const std::string& apiUrl) {
  return build(folder, "translation.html", {{"apiUrl", apiUrl}});
}

std::optional<std::string> makeBlackScreenPage(const PageFolder& folder, const std::string& apiUrl) {
  return build(folder, "black.html", {{"apiUrl", apiUrl}});
}

std::optional<std::string> makeAssistantPage(const PageFolder& folder, const std::string& base) {
  return build(folder, "smart.html", {{"base", base}});
}

std::optional<std::string> makeControlPanelPage(const PageFolder& folder, const std::string& base) {
  return build(folder, "control.html", {{"base", base}});
}

}  // namespace sayline
