/*
 * Checks a small template filler that replaces {{name|context}} with a value escaped for the place
 * where it lands: HTML text, attribute, JavaScript string, URL, number or whole script. One table
 * pairs values with their exact escaped form, and another lists templates and values that must
 * raise an error. Two further tests show that inserted values are not scanned again and that
 * single braces are ordinary text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Sayline/Server/PageTemplate.h"
#include "Sayline/Server/PageTemplateError.h"

namespace sayline {
namespace {

struct EscapeCase {
  const char* name;
  const char* context;
  std::string value;
  std::string expected;
};

class PageTemplateEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(PageTemplateEscaping, ValueLandsEscapedForItsContext) {
  const auto& c = GetParam();
  // For the html context this gives "[{{v|html}}]". The brackets show that the text around the
  // placeholder is left untouched.
  const std::string text = std::string("[{{v|") + c.context + "}}]";
  EXPECT_EQ(PageTemplate::fill(text, {{"v", c.value}}), "[" + c.expected + "]");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageTemplateEscaping,
    ::testing::Values(
        EscapeCase{"HtmlMarkup", "html", "<script>alert('x')</script> & \"q\"",
                   "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;q&quot;"},
        EscapeCase{"HtmlKeepsUnicode", "html", "Salle \xC3\x89t\xC3\xA9 \xE4\xBC\x9A", "Salle \xC3\x89t\xC3\xA9 \xE4\xBC\x9A"},
        EscapeCase{"AttributeQuotes", "attr", "a\" onmouseover=\"x", "a&quot; onmouseover=&quot;x"},
        EscapeCase{"JsQuotesAndBackslash", "js", "a\"b'c\\d", "a\\u0022b\\u0027c\\u005Cd"},
        EscapeCase{"JsCannotCloseTheScript", "js", "</script><b>&", "\\u003C/script\\u003E\\u003Cb\\u003E\\u0026"},
        EscapeCase{"JsControlCharacters", "js", std::string("a\nb\rc\td\x01" "e\x7F", 10),
                   "a\\u000Ab\\u000Dc\\u0009d\\u0001e\\u007F"},
        EscapeCase{"JsNulCharacter", "js", std::string("a\0b", 3), "a\\u0000b"},
        EscapeCase{"JsLineAndParagraphSeparators", "js", "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c", "a\\u2028b\\u2029c"},
        EscapeCase{"JsKeepsOtherUnicode", "js", "\xE2\x80\x94\xC3\xA9", "\xE2\x80\x94\xC3\xA9"},
        EscapeCase{"UrlSpaceQuotesAndReserved", "url", "Main Hall/\"1\"?&=#%", "Main%20Hall%2F%221%22%3F%26%3D%23%25"},
        EscapeCase{"UrlUnreservedKept", "url", "aZ09-._~", "aZ09-._~"},
        EscapeCase{"UrlUtf8Bytes", "url", "\xC3\xA9", "%C3%A9"},
        EscapeCase{"NumberAsIs", "number", "-250", "-250"},
        EscapeCase{"ScriptAsIs", "script", "if (a < b && c) { x = \"</div>\"; }",
                   "if (a < b && c) { x = \"</div>\"; }"},
        EscapeCase{"EmptyValue", "html", "", ""}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  std::string text;
  std::string value;
};

class PageTemplateRefusal : public ::testing::TestWithParam<RefusedCase> {};

// Only the name "v" is defined. A case therefore fails through its template, its context or its
// value, and in each of them fill() must throw instead of returning a partly filled page.
TEST_P(PageTemplateRefusal, IsReportedInsteadOfServingARawPlaceholder) {
  const auto& c = GetParam();
  EXPECT_THROW(PageTemplate::fill(c.text, {{"v", c.value}}), PageTemplateError);
}

// The number context accepts no other text, so "4; alert(1)" cannot bring code along. The script
// context inserts its value unescaped and therefore refuses a closing script tag, here in capitals
// and with a space before the ">".
INSTANTIATE_TEST_SUITE_P(
    Table, PageTemplateRefusal,
    ::testing::Values(RefusedCase{"UnknownName", "{{w|html}}", "x"}, RefusedCase{"UnknownContext", "{{v|css}}", "x"},
                      RefusedCase{"NoContext", "{{v}}", "x"}, RefusedCase{"EmptyContext", "{{v|}}", "x"},
                      RefusedCase{"Unclosed", "{{v|html", "x"}, RefusedCase{"StrayBraces", "if (a) {{ b; }}", "x"},
                      RefusedCase{"SpaceInside", "{{ v|html }}", "x"},
                      RefusedCase{"NumberFromText", "{{v|number}}", "4; alert(1)"},
                      RefusedCase{"EmptyNumber", "{{v|number}}", ""},
                      RefusedCase{"ScriptEndingItsElement", "<script>{{v|script}}</script>", "a</SCRIPT >b"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(PageTemplate, ValuesAreInsertedOnceAndNeverReadAsPlaceholders) {
  // The value of "a" looks like a placeholder for "b". It must come out as plain text in the first
  // position and percent-encoded in the last, and must not be replaced by "x".
  EXPECT_EQ(PageTemplate::fill("{{a|html}}-{{b|js}}-{{a|url}}", {{"a", "{{b|html}}"}, {"b", "x"}}),
            "{{b|html}}-x-%7B%7Bb%7Chtml%7D%7D");
}

TEST(PageTemplate, TextWithoutPlaceholdersIsUnchanged) {
  // Only a doubled opening brace starts a placeholder, so the single braces of ordinary CSS or
  // script need no escaping.
  EXPECT_EQ(PageTemplate::fill("<p>{ a } } {</p>", {}), "<p>{ a } } {</p>");
}

}  // namespace
}  // namespace sayline
