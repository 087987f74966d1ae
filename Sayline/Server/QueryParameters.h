#pragma once
// The parameters of a request's query, the text after "?".
//
// Items are separated by "&"; each item's name ends at its first "=". Names
// and values are percent-decoded: "%" and two hex digits give that byte,
// any other "%" stays as it is, and "+" stays a plus sign. An item without
// "=" has a name but no value. Decoded texts are bytes as sent: they need
// not be valid UTF-8.
//
// Thread: an immutable value once built; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sayline {

class QueryParameters {
 public:
  using Item = std::pair<std::string, std::optional<std::string>>;

  // `query` without the "?"; the empty text has no items.
  explicit QueryParameters(std::string_view query);

  // The value of the first item named exactly `name` (case-sensitive), or
  // nothing when there is no such item or it has no "=".
  std::optional<std::string> value(std::string_view name) const;
  bool contains(std::string_view name) const;
  const std::vector<Item>& items() const { return items_; }

  // `text` with every valid "%XX" replaced by its byte.
  static std::string percentDecoded(std::string_view text);
  // `text` with every byte but the unreserved ones (letters, digits, "-",
  // ".", "_", "~") written as "%XX" (upper-case hex): safe as a query value.
  static std::string percentEncoded(std::string_view text);

 private:
  std::vector<Item> items_;
};

}  // namespace sayline
