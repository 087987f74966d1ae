/*
 * Tests the /localTranslation route against a real Apertium installation. A GET request asks
 * whether a language pair is available, and a POST request with a JSON body translates a text. The
 * fixture gives the server its translation service before starting it, and skips its tests where
 * the English-Spanish pair is not installed. Expected translations come from the apertium command
 * itself, so they follow the installed language data. A separate test runs a server that was given
 * no translation service.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <nlohmann/json.hpp>

#include "Platform/Translation/TranslationService.h"
#include "Sayline/Server/LocalTranslationRoute.h"
#include "support/LocalServerHarness.h"

namespace sayline {
namespace {

// This machine's installed pairs (scripts/setup installs English-Spanish).
platform::translation::TranslationService& apertium() {
  // Created on first use and shared by the tests in this process. The server receives only its
  // address, and a static object outlives each fixture.
  static platform::translation::TranslationService service;
  return service;
}

// What Apertium itself answers for `text` on the command line.
std::string apertiumSays(const QString& mode, const std::string& text) {
  QProcess process;
  process.start(QStringLiteral("apertium"), {mode});
  process.write(QByteArray::fromStdString(text + "\n"));
  // Closing the input tells the command that no more text follows, so it can finish. Without it
  // the wait below could run to its 30-second limit.
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(30000));
  // Trimming removes the line break that was added to the input, so that the result can be
  // compared with the route's reply.
  return process.readAllStandardOutput().trimmed().toStdString();
}

// Building the body through the JSON library escapes quotes and other special characters in the
// text.
std::string question(const std::string& source, const std::string& target, const std::string& text) {
  return nlohmann::json{{"sourceLanguage", source}, {"targetLanguage", target}, {"text", text}}.dump();
}

class LocalTranslationRouteTest : public LocalServerHarness {
 protected:
  void SetUp() override {
    // A skip in SetUp() also keeps the test body from running, so the tests may rely on the pair
    // and on a started server.
    if (apertium().availability().status("en", "es").status != platform::translation::AvailabilityStatus::installed)
      GTEST_SKIP() << "apertium-eng-spa is not installed (scripts/setup installs it)";
    server.setTranslationService(&apertium());
    startServer();
  }

  // The languages go into the query string unchanged, so a caller must pass special characters
  // already percent-encoded.
  TestReply ask(const std::string& source, const std::string& target, Headers headers) {
    return get("/localTranslation?sourceLanguage=" + source + "&targetLanguage=" + target, std::move(headers));
  }
  TestReply translate(const std::string& body, Headers headers) {
    // The headers are taken by value, so the content type is added to this call's own copy.
    headers.emplace_back("Content-Type", "application/json");
    return request("POST", "/localTranslation", std::move(headers), body);
  }
};

TEST_F(LocalTranslationRouteTest, AvailableOnlyForLanguagesAnInstalledPairServes) {
  struct Case {
    const char* source;
    const char* target;
    const char* answer;
  };
  // Region tags, an underscore and the three-letter code are accepted for a pair that is
  // installed. The two encoded values decode to "../spa" and "e$", which are not language codes
  // and count as unavailable.
  const Case cases[] = {
      {"en", "es", "available"},         {"es", "en", "available"},   {"en-US", "es-ES", "available"},
      {"en", "fr", "unavailable"},       {"es", "es", "unavailable"}, {"en", "", "unavailable"},
      {"en", "..%2Fspa", "unavailable"}, {"en", "e%24", "unavailable"},     {"eng", "es_MX", "available"},
  };
  for (const auto& c : cases) {
    const TestReply reply = ask(c.source, c.target, withKey());
    // An unavailable pair is a normal answer, so the status stays 200 and only the body differs.
    EXPECT_EQ(reply.status, 200u) << c.source << " to " << c.target;
    EXPECT_EQ(reply.body, c.answer) << c.source << " to " << c.target;
  }
}

TEST_F(LocalTranslationRouteTest, TranslatesAsApertiumDoes) {
  const std::string english = "The organizer speaks to the hall. Go forward ten meters!";
  const TestReply spanish = translate(question("en", "es-ES", english), withKey());
  EXPECT_EQ(spanish.status, 200u) << spanish.body;
  EXPECT_EQ(spanish.header("Content-Type"), "text/plain; charset=utf-8");
  // The target was given as es-ES, yet the result must equal that of the eng-spa mode: the region
  // does not change the pair used here.
  EXPECT_EQ(spanish.body, apertiumSays(QStringLiteral("eng-spa"), english));

  // Stream-format characters are the app's to escape: they arrive as written.
  const TestReply back = translate(question("es", "en", "Hola, [buenos] días."), withKey());
  EXPECT_EQ(back.status, 200u) << back.body;
  // Square brackets have a meaning of their own in Apertium's stream format. The word inside them
  // must still be translated, with the brackets kept around it.
  EXPECT_NE(back.body.find("[good]"), std::string::npos) << back.body;
}

TEST_F(LocalTranslationRouteTest, RefusesWhatItMustNotServe) {
  // Changes only the first character, so the wrong key has the right length. Choosing 'b' when the
  // key starts with 'a' makes sure that it really differs.
  std::string wrong = key.text();
  wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
  struct Case {
    const char* name;
    std::string body;
    Headers headers;
    unsigned status;
  };
  const std::string fine = question("en", "es", "Hello.");
  // The statuses separate the reasons: 403 for the key, 400 for a malformed body, 404 for a pair
  // that cannot be served and 413 for size. In the last case the text alone fills the limit, so
  // the JSON around it takes the body past it.
  const Case cases[] = {
      {"no key", fine, {}, 403},
      {"a wrong key", fine, {{"X-Sayline-Key", wrong}}, 403},
      {"not JSON", "Hello.", withKey(), 400},
      {"no text", R"({"sourceLanguage":"en","targetLanguage":"es"})", withKey(), 400},
      {"a text that is a number", R"({"sourceLanguage":"en","targetLanguage":"es","text":5})", withKey(), 400},
      {"a pair not installed", question("en", "fr", "Hello."), withKey(), 404},
      {"a path for a language", question("en", "../modes/eng-spa", "Hello."), withKey(), 404},
      {"a body past the bound",
       question("en", "es", std::string(LocalTranslationRoute::maxBodyBytes, 'a')), withKey(), 413},
  };
  for (const auto& c : cases) EXPECT_EQ(translate(c.body, c.headers).status, c.status) << c.name;
  EXPECT_EQ(ask("en", "es", {}).status, 403u) << "asking needs the key too";
  // The same valid question is sent after the refusals, to show that none of them left the server
  // unable to answer.
  EXPECT_EQ(translate(fine, withKey()).status, 200u) << "the server goes on serving";
}

TEST(LocalTranslationRouteWithoutTranslator, FindsNoPairAndTranslatesNothing) {
  LineCapture output;
  QtNoticeSender sender;
  FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
  const ControlKey key = ControlKey::generate();
  // Declared last so that it is destroyed first, before the key and the notifier it was built
  // with.
  LocalServer server{key, notifier};
  ASSERT_TRUE(serveOnLoopback(server, {}, output.printer(), [] {}));
  const Headers headers{{ControlKey::headerName, key.text()}};
  const auto port = server.port();
  const TestReply asked = whileServing([=] {
    return getOnce(port, "/localTranslation?sourceLanguage=en&targetLanguage=es", headers);
  });
  EXPECT_EQ(asked.body, "unavailable");
  const TestReply translated = whileServing([=] {
    TestClient client(port);
    return client.request("POST", "/localTranslation", headers, question("en", "es", "Hello."));
  });
  // With no translation service the answer is 503, which differs from the 404 for a pair that an
  // existing service lacks.
  EXPECT_EQ(translated.status, 503u);
}

}  // namespace
}  // namespace sayline
