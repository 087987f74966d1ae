#pragma once
// The builders of the local server's pages: each fills its template from the
// page folder with the values it names (see PageTemplate for the escaping).
//
// Every builder answers nothing when its template is missing from the folder
// (the route answers 404) and throws PageTemplateError when the template
// cannot be filled (the route answers 500). A template that inlines the
// script library ("{{jquery|script}}") reads it from the folder; without it
// the builder throws.
//
// Thread: any; each call reads the folder anew.

#include <cstdint>
#include <optional>
#include <string>

#include "Sayline/Server/PageFolder.h"

namespace sayline {

// "http://" + host + ":" + port, with an IPv6 host in brackets.
std::string serverOrigin(const std::string& host, std::uint16_t port);
// The snapshot address a caption page is given: the origin followed by
// "/stream/LiteGetStream?streamName=" and the percent-encoded room name.
std::string captionApiUrl(const std::string& host, std::uint16_t port, const std::string& roomName);

// "index.html" and "index2.html". `fast`: the page polls every 250 ms, else
// every 500 ms. `failoverPort`: the port the backup machine's server listens
// on. `cloudWebRoot`: the public stream pages' root, ending in "/".
std::optional<std::string> makeCaptionPage(const PageFolder& folder, const std::string& roomName,
                                           const std::string& apiUrl, bool fast, const std::string& backupIP,
                                           int maxRetries, std::uint16_t failoverPort,
                                           const std::string& cloudWebRoot);
// "url.html". `baseURL`: this server's origin followed by "/".
std::optional<std::string> makeCaptionURLGeneratorPage(const PageFolder& folder, const std::string& streamName,
                                                       const std::string& baseURL, std::uint16_t port,
                                                       const std::string& cloudWebRoot);
// "translation.html". `apiUrl`: this server's origin.
std::optional<std::string> makeTranslationPage(const PageFolder& folder, const std::string& apiUrl);
// "black.html". `apiUrl`: as for the caption page.
std::optional<std::string> makeBlackScreenPage(const PageFolder& folder, const std::string& apiUrl);
// "smart.html". `base`: this server's origin.
std::optional<std::string> makeAssistantPage(const PageFolder& folder, const std::string& base);
// "control.html". `base`: this server's origin followed by "/".
std::optional<std::string> makeControlPanelPage(const PageFolder& folder, const std::string& base);

}  // namespace sayline
