#pragma once
// Fills a page template: each placeholder `{{name|context}}` is replaced by
// the value of that name, escaped for where it lands.
//
// Contexts:
//   html    HTML text: & < > " ' become character references.
//   attr    inside a double-quoted attribute: as html.
//   js      inside a JavaScript string literal (either quote): \ ' " < > &,
//           every control character and U+2028/U+2029 become \uXXXX, so a
//           value can end neither the string nor the script element.
//   url     one URL component: percent-encoded, RFC 3986 unreserved kept.
//   number  a decimal integer made by the caller; anything else is refused.
//   script  a trusted script library as the content of a <script> element;
//           refused when it contains "</script" (any case).
// A placeholder is two braces, a name of letters, digits and "_", "|", a
// context and two closing braces. Any other "{{" in the template, an unknown
// context or a name without a value throws PageTemplateError, so no page is
// ever served with a raw placeholder. Values are inserted once: text inside
// a value is never read as a placeholder.
//
// Thread: pure functions; any thread.

#include <map>
#include <string>
#include <string_view>

namespace sayline {

class PageTemplate {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  static std::string fill(std::string_view text, const Values& values);
  // Whether the template names `name` in any context.
  static bool uses(std::string_view text, std::string_view name);

  static std::string htmlEscaped(std::string_view value);
  static std::string jsEscaped(std::string_view value);
  static std::string urlComponent(std::string_view value);
};

}  // namespace sayline
