/*
 * Builds the server's web pages from their templates and checks that the addresses and values
 * placed in them are encoded correctly. The parameterized test fills the real templates of the
 * source tree with an awkward room name and looks for leftover placeholders or raw markup. The
 * last test writes its own small templates to a temporary folder, so it can control whether the
 * script library exists.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Sayline/Server/PageBuilders.h"
#include "Sayline/Server/PageTemplateError.h"
#include "common/TestPaths.h"

namespace sayline {
namespace {

const PageFolder sourcePages{std::filesystem::path(SAYLINE_SOURCE_DIR) / "pages"};

TEST(PageBuilders, AddressesPutIPv6HostsInBracketsAndEncodeTheRoomName) {
  EXPECT_EQ(serverOrigin("192.0.2.10", 8080), "http://192.0.2.10:8080");
  EXPECT_EQ(serverOrigin("::1", 8080), "http://[::1]:8080");
  // The space, quotes and ampersand must be percent-encoded. A raw "&" would end the streamName
  // parameter and turn "x" into another one.
  EXPECT_EQ(captionApiUrl("::1", 9000, "Main \"Hall\"&x"),
            "http://[::1]:9000/stream/LiteGetStream?streamName=Main%20%22Hall%22%26x");
}

struct BuiltPage {
  // Used both as the file looked up in the page folder and, without its extension, as the test's
  // name.
  const char* name;
  // Returns an empty optional when the folder has no such template.
  std::function<std::optional<std::string>(const PageFolder&)> build;
};

class SourcePage : public ::testing::TestWithParam<BuiltPage> {};

// Every page template in the source tree fills completely; one not written
// yet is reported as missing (404), never as broken.
TEST_P(SourcePage, FillsWithoutALeftoverPlaceholder) {
  const auto page = GetParam().build(sourcePages);
  if (!std::filesystem::exists(sourcePages.path() / GetParam().name)) {
    EXPECT_FALSE(page.has_value());
    return;
  }
  ASSERT_TRUE(page.has_value());
  // An opening "{{" left in the output would mean that a placeholder was never filled.
  EXPECT_EQ(page->find("{{"), std::string::npos);
  EXPECT_EQ(page->find("<b>x"), std::string::npos) << "the room name went in unescaped";
}

// Combines a tag with both kinds of quotes, so a value inserted without escaping shows up in
// markup, in attributes and in script strings alike.
const std::string room = "<b>x</b> \"q\" 'a'";

INSTANTIATE_TEST_SUITE_P(
    Table, SourcePage,
    ::testing::Values(
        BuiltPage{"index.html",
                  [](const PageFolder& f) {
                    return makeCaptionPage(f, room, captionApiUrl("192.0.2.10", 8080, room), true, "192.0.2.20", 4,
                                           8080, "https://example.test/");
                  }},
        BuiltPage{"url.html",
                  [](const PageFolder& f) {
                    return makeCaptionURLGeneratorPage(f, room, "http://192.0.2.10:8080/", 8080,
                                                       "https://example.test/");
                  }},
        BuiltPage{"translation.html", [](const PageFolder& f) { return makeTranslationPage(f, "http://a:1"); }},
        BuiltPage{"black.html",
                  [](const PageFolder& f) { return makeBlackScreenPage(f, captionApiUrl("a", 1, room)); }},
        BuiltPage{"smart.html", [](const PageFolder& f) { return makeAssistantPage(f, "http://a:1"); }},
        BuiltPage{"control.html", [](const PageFolder& f) { return makeControlPanelPage(f, "http://a:1/"); }}),
    [](const ::testing::TestParamInfo<BuiltPage>& info) {
      std::string name = info.param.name;
      // Test names cannot contain a dot, so the name is cut there: "index.html" becomes "index".
      return name.substr(0, name.find('.'));
    });

TEST(PageBuilders, WithoutAnInstalledCopyPagesComeFromTheSourceTree) {
  // Tests run from the build folder, where nothing is installed.
  EXPECT_EQ(PageFolder::defaultPath(), std::filesystem::path(SAYLINE_SOURCE_DIR) / "pages");
}

TEST(PageBuilders, ScriptLibraryIsReadFromTheFolderOnlyWhenTheTemplateInlinesIt) {
  QTemporaryDir dir;
  const PageFolder folder(dir.path().toStdString());
  std::ofstream(dir.filePath("control.html").toStdString()) << "<a>{{base|html}}</a>";
  // This template does not use the library, so the page is built although the folder has no vendor
  // directory yet.
  EXPECT_EQ(makeControlPanelPage(folder, "http://a:1/"), "<a>http://a:1/</a>");
  std::ofstream(dir.filePath("smart.html").toStdString()) << "<script>{{jquery|script}}</script>";
  // Here the template asks for the library and the file is absent, which must be an error instead
  // of a page with an empty script.
  EXPECT_THROW(makeAssistantPage(folder, "http://a:1"), PageTemplateError);
  std::filesystem::create_directories(dir.filePath("vendor").toStdString());
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next line reads it.
  std::ofstream(dir.filePath("vendor/jquery.min.js").toStdString()) << "var jq;";
  EXPECT_EQ(makeAssistantPage(folder, "http://a:1"), "<script>var jq;</script>");
}

}  // namespace
}  // namespace sayline
