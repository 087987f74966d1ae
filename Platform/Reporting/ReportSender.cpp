/*
 * Posts one report with libcurl and blocks until the server answers or the transfer fails. The
 * address is checked before any curl call, and a failure comes back as a message in the result
 * rather than as an exception.
 */
#include "Platform/Reporting/ReportSender.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "Platform/System/CloseOnExecCurlSocket.h"

namespace platform::reporting {
namespace {

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Returning the full size tells curl the data was taken; a smaller number would abort the
// transfer. Without this callback curl would write the reply to standard output.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

bool hasHttpScheme(const std::string& address) {
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

}  // namespace

SendResult sendReport(const std::string& address, const std::string& body) {
  SendResult result;
  if (!hasHttpScheme(address)) {
    result.message = "Reporting address is not an http or https address: " + address;
    return result;
  }
  static std::once_flag globalInit;
  // Global set-up is done once, before the first handle, even when several threads send at the
  // same time.
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.message = "Unable to create an HTTP client";
    return result;
  }
  std::unique_ptr<curl_slist, SlistDeleter> headers(
      curl_slist_append(nullptr, "Content-Type: text/plain; charset=utf-8"));
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  // Curl keeps only the pointer, so `body` must live until the transfer ends. The explicit size
  // below lets the body contain zero bytes.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
  // Keeps curl from using signals for its time-outs, which is unsuitable in a process with several
  // threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_OPENSOCKETFUNCTION, platform::system::openCloseOnExecSocket);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardBody);

  CURLcode code = curl_easy_perform(curl.get());
  if (code != CURLE_OK) {
    result.message = curl_easy_strerror(code);
    return result;
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.httpStatus);
  // Redirects are not followed, since curl does so only on request: 204 is a success, 302 a
  // failure.
  result.ok = result.httpStatus >= 200 && result.httpStatus < 300;
  if (!result.ok) result.message = "The reporting server answered with HTTP status " + std::to_string(result.httpStatus);
  return result;
}

}  // namespace platform::reporting
