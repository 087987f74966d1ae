#pragma once
// Who may make this machine primary from a browser: a caption page of the
// event's own machines, never a request another page makes the browser send. A browser names the page that sends a cross-origin
// request in "Origin"; only a plain-http page on a local-network address
// (loopback, private IPv4 ranges, IPv4 and IPv6 link-local, IPv6 unique
// local) is such a page. A page on the internet is not, nor one with an
// opaque origin ("null").

#include <string>
#include <string_view>

#include "Platform/HttpServer/HttpRequest.h"

namespace sayline {

// Whether `origin` is "http://" followed by a numeric local-network address
// (IPv6 in brackets) and an optional port, and nothing else.
bool isLocalNetworkOrigin(std::string_view origin);

// The header our caption pages send with "inform". Set on a cross-origin
// request, it makes the browser ask first (a preflight), so a page of another
// origin can only send it in a CORS request, which names that page.
inline constexpr const char* informHeaderName = "X-Sayline-Inform";

// The names that reach this machine only through its own network, besides
// IP literals and "localhost": its host name (and, from it, its ".local"
// name) and the backup machine's name as the organizer set it (may be
// empty).
struct OwnHostNames {
  std::string machine;
  std::string backup;
};

// This machine's host name; empty when the system has none.
std::string machineHostName();

// Whether `host`, a "Host" value (a name or address and an optional port),
// names this machine as only its own network does: an IP literal (IPv6 in
// brackets), "localhost", `names.machine`, its first label followed by
// ".local", or `names.backup`. Any other name may be one that a site has
// pointed at this machine's address after its page loaded (DNS rebinding), so
// that the page counts as this server's own. Names compare without case.
bool isOwnHost(std::string_view host, const OwnHostNames& names);

// Whether an "inform" request may make this machine primary:
// - only with a "Host" that isOwnHost;
// - with "Origin": only when that is a local-network origin;
// - else with the informHeaderName header: yes (one of our own pages);
// - else where the browser sends fetch metadata: only a same-origin CORS
//   request ("Sec-Fetch-Site" "same-origin", "Sec-Fetch-Mode" "cors");
// - else a browser (user agent "Mozilla/...") is refused: an <img>,
//   <script>, frame, link or no-cors fetch of any page looks like this; any
//   other client is taken.
bool mayInform(const platform::http::HttpRequest& request, const OwnHostNames& names);

}  // namespace sayline
