#pragma once
// The app's own translator for the translator page, where the browser has no
// translator that works here (Chromium's needs an on-line model download, so
// on a network without internet it never becomes ready). The page puts it
// behind the browser translator's own calls and uses it for the pairs the
// browser cannot translate.
//
// Route "/localTranslation", both methods needing the control key (403
// without it):
// - GET "?sourceLanguage=en&targetLanguage=es": text "available" when an
//   installed Apertium pair translates between the two languages, else
//   "unavailable" (also when the screen offers no translator).
// - POST, JSON body {"sourceLanguage","targetLanguage","text"} (all text):
//   the translation as text. 400 for a body that is not such an object, 413
//   for one larger than maxBodyBytes, 404 when no installed pair serves the
//   languages, 500 when the chain fails, 503 when the screen offers no
//   translator.
// Languages are identifiers as the page writes them ("en", "es-ES"); only
// their language subtags count, and only the installed pairs' names ever
// reach a process.
//
// Thread: the handlers run on the server's I/O thread and hand the work
// (reading the body, the modes folder, translating) to `workers`, which run
// it on a thread of their own (or drop it: the request then gets a 500).
// REQUIRES: `service` (may be null) outlives every task `workers` runs.

#include <cstddef>
#include <functional>

#include "Platform/HttpServer/HttpRouter.h"
#include "Sayline/Server/ControlKey.h"

namespace platform::translation {
class TranslationService;
}

namespace sayline {

struct LocalTranslationRoute {
  static constexpr const char* path = "localTranslation";
  // Far above what the page sends (a few sentences), low enough that one
  // request cannot hold a chain for long.
  static constexpr std::size_t maxBodyBytes = 32 * 1024;
  // Three texts, and room for keys a page adds that are ignored.
  static constexpr std::size_t maxBodyValues = 256;

  using Workers = std::function<void(std::function<void()> task)>;

  static void addRoutes(platform::http::HttpRouter& router, const ControlKey& key,
                        platform::translation::TranslationService* service, Workers workers);
};

}  // namespace sayline
