#pragma once
// The local server's control key: the secret that a request must carry to
// change state or publish text (start, stop, swap, restart, show, hide,
// translate, prompt). 128 random bits made once per install, kept in the
// user-defaults store as 32 lower-case hex digits.
//
// A request carries it in the header "X-Sayline-Key" or, for plain links, in
// the query parameter "key". Comparison takes the same time whatever the
// candidate holds, so a wrong guess tells nothing about the right one.
//
// Thread: loadOrCreate on the main thread (it uses the store); a ControlKey
// is an immutable value that may then be copied to and read on any thread.

#include <optional>
#include <string>
#include <string_view>

#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class ControlKey {
 public:
  static constexpr const char* settingsKey = "LocalServerControlKey";
  static constexpr const char* headerName = "X-Sayline-Key";
  static constexpr const char* queryName = "key";

  // The stored key; when none is stored, or the stored text is not 32
  // lower-case hex digits, a fresh one is made and stored.
  static ControlKey loadOrCreate(UserDefaults& defaults);
  // A fresh random key from the system's random source (not stored).
  static ControlKey generate();
  // A key from its 32 lower-case hex digits; nothing for any other text.
  static std::optional<ControlKey> fromText(std::string_view text);

  // 32 lower-case hex digits.
  const std::string& text() const { return text_; }

  // Whether `candidate` is exactly the key, in constant time.
  bool matches(std::string_view candidate) const;
  // Whether a request may act: its "X-Sayline-Key" header value (nothing when
  // absent) or the "key" parameter of its query (the text after "?") is the
  // key. A wrong header with a right query parameter is let through.
  bool authorizes(std::optional<std::string_view> headerValue, std::string_view query) const;

  // The address of an organizer's page (control, translator, assistant) with
  // the key in its fragment ("#key=" and the key), which those pages read and
  // send back. A fragment never travels to the server, so the key stays out
  // of request lines and logs. `pageAddress` must not hold a fragment.
  std::string organizerLink(std::string_view pageAddress) const;

 private:
  explicit ControlKey(std::string text) : text_(std::move(text)) {}

  std::string text_;
};

}  // namespace sayline
