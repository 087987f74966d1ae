#include "Sayline/Server/ControlKey.h"

// The key's checks, apart from its making and storing: they need no Qt and
// run on the server's I/O thread.

#include "Platform/HttpServer/QueryString.h"

namespace sayline {
namespace {

constexpr std::size_t kDigits = 32;

bool isKeyText(std::string_view text) {
  if (text.size() != kDigits) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::optional<ControlKey> ControlKey::fromText(std::string_view text) {
  if (!isKeyText(text)) return std::nullopt;
  return ControlKey(std::string(text));
}

bool ControlKey::matches(std::string_view candidate) const {
  // Every byte of the key is compared whatever the candidate's length, and
  // differences are gathered without branching on them.
  unsigned difference = candidate.size() == text_.size() ? 0u : 1u;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const unsigned char other = i < candidate.size() ? static_cast<unsigned char>(candidate[i]) : 0u;
    difference |= static_cast<unsigned char>(text_[i]) ^ other;
  }
  return difference == 0;
}

bool ControlKey::authorizes(std::optional<std::string_view> headerValue, std::string_view query) const {
  const bool byHeader = headerValue && matches(*headerValue);
  const auto items = platform::http::parseQuery(query);
  const auto queryValue = items.find(queryName);
  const bool byQuery = queryValue != items.end() && matches(queryValue->second);
  return byHeader || byQuery;
}

std::string ControlKey::organizerLink(std::string_view pageAddress) const {
  std::string link(pageAddress);
  link += "#key=";
  link += text_;
  return link;
}

}  // namespace sayline
