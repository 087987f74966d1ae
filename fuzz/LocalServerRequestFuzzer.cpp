// A request to the local caption server, as its routes see it. The input is
//   METHOD "\n" TARGET "\n" BODY
// (a missing line is empty). The target is split at its first "?" as the
// server does, the query parsed (parseQuery, percentDecode), the route looked
// up in an HttpRouter holding the kinds of route the app has, and the route
// run: "translate" decodes the body as a LocalTranslationModel, "/vendor/..."
// resolves a file in a vendor folder.
//
// Besides crashes, it checks what callers rely on: the router finds exactly
// the registered method and path; decoding never grows a text and leaves one
// without "%" as it is; no query item has an empty name; the body decoder
// fails only with TranslationBodyError, and what it accepts survives being
// written back as JSON and read again; a vendor path never resolves to a file
// outside its folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "Platform/HttpServer/HttpRequest.h"
#include "Platform/HttpServer/HttpResponse.h"
#include "Platform/HttpServer/HttpRouter.h"
#include "Platform/HttpServer/QueryString.h"
#include "Sayline/Server/LocalTranslationModel.h"
#include "Sayline/Server/TranslationBodyError.h"
#include "Sayline/Server/VendorFiles.h"

namespace {

using platform::http::HttpRequest;
using platform::http::HttpResponse;
using platform::http::HttpRouter;
using sayline::LocalTranslationModel;

void check(bool condition) {
  if (!condition) std::abort();
}

std::string_view nextLine(std::string_view& rest) {
  const auto end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return line;
}

HttpResponse text(unsigned status, std::string body) { return HttpResponse{status, {}, std::move(body)}; }

void checkRoundTrip(const LocalTranslationModel& model) {
  const nlohmann::json json = {
      {"translation", model.translation},         {"translation2", model.translation2},
      {"translation3", model.translation3},       {"translation4", model.translation4},
      {"translation5", model.translation5},       {"outputLanguage", model.outputLanguage},
      {"outputLanguage2", model.outputLanguage2}, {"outputLanguage3", model.outputLanguage3},
      {"outputLanguage4", model.outputLanguage4}, {"outputLanguage5", model.outputLanguage5}};
  check(LocalTranslationModel::decode(json.dump()) == model);
}

// A vendor folder with a file, and beside it a file that a link inside
// points to: no request path may resolve to anything outside the folder.
struct VendorFolder {
  std::filesystem::path root;
  std::filesystem::path vendor;
  VendorFolder() {
    char pattern[] = "/tmp/fuzz-vendor-XXXXXX";
    root = mkdtemp(pattern);
    vendor = root / "vendor";
    std::filesystem::create_directories(vendor / "css");
    std::ofstream(vendor / "css" / "a.css") << "a{}";
    std::ofstream(root / "secret.css") << "outside";
    std::filesystem::create_symlink(root / "secret.css", vendor / "link.css");
    vendor = std::filesystem::canonical(vendor);
  }
  ~VendorFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

const VendorFolder& vendorFolder() {
  static const VendorFolder folder;
  return folder;
}

const HttpRouter& router() {
  static const HttpRouter table = [] {
    HttpRouter r;
    r.addPrefix("GET", "/vendor/", [](const HttpRequest& request) {
      const auto file = sayline::VendorFiles(vendorFolder().vendor).resolve(request.path.substr(8));
      if (!file) return text(404, "");
      const std::string inside = vendorFolder().vendor.string() + "/";
      check(file->string().compare(0, inside.size(), inside) == 0);
      return text(200, "");
    });
    r.add("GET", "/stream/LiteGetStream", [](const HttpRequest&) { return text(200, "{}"); });
    r.add("GET", "promptResult", [](const HttpRequest& request) {
      const auto id = request.queryItems.find("id");
      return id == request.queryItems.end() ? text(400, "Missing id") : text(200, id->second);
    });
    r.add("GET", "/inform", [](const HttpRequest& request) {
      const auto email = request.queryItems.find("email");
      return text(email == request.queryItems.end() || email->second.empty() ? 400 : 200, "");
    });
    r.add("POST", "/translate", [](const HttpRequest& request) {
      try {
        const auto model = LocalTranslationModel::decode(request.body);
        checkRoundTrip(model);
        return text(200, "Success");
      } catch (const sayline::TranslationBodyError& error) {
        return text(400, error.what());
      }
    });
    return r;
  }();
  return table;
}

bool registered(std::string_view method, std::string_view path) {
  return (method == "GET" && (path == "/stream/LiteGetStream" || path == "/promptResult" || path == "/inform" ||
                              path.substr(0, 8) == "/vendor/")) ||
         (method == "POST" && path == "/translate");
}

void checkDecoded(std::string_view encoded) {
  const std::string decoded = platform::http::percentDecode(encoded);
  check(decoded.size() <= encoded.size());
  if (encoded.find('%') == std::string_view::npos) check(decoded == encoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  HttpRequest request;
  request.method = nextLine(rest);
  request.target = nextLine(rest);
  request.body = rest;

  const auto question = request.target.find('?');
  request.path = request.target.substr(0, question);
  if (question != std::string::npos) request.query = request.target.substr(question + 1);
  request.queryItems = platform::http::parseQuery(request.query);
  for (const auto& [name, value] : request.queryItems) check(!name.empty());
  checkDecoded(request.query);
  checkDecoded(request.path);

  const HttpRouter::Route* route = router().find(request.method, request.path);
  check((route != nullptr) == registered(request.method, request.path));
  if (route != nullptr && route->handler) {
    const HttpResponse response = route->handler(request);
    check(response.status >= 200 && response.status < 600);
  }

  // The decoder on the whole input too, so bodies need no framing to reach it.
  try {
    checkRoundTrip(LocalTranslationModel::decode(std::string_view(reinterpret_cast<const char*>(data), size)));
  } catch (const sayline::TranslationBodyError&) {
  }
  return 0;
}
