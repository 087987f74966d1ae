/*
 * Drives a LocalServer over HTTP and checks its replies together with what reached its callbacks,
 * bindings, signals and printed output. Most suites build on LocalServerRoutes, which installs
 * counting callbacks and starts the server; the table-driven suites derive from it and add a
 * parameter. LocalServerPages and LocalServerVendorFiles instead fill a temporary folder first,
 * because the pages folder has to be set before the start. Where a handler needs the test thread,
 * the request runs on another thread while this one processes Qt events. Calling getOnce directly
 * from the test thread leaves those events unprocessed, and one test relies on exactly that.
 */
#include <gtest/gtest.h>

#include <future>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTimer>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Sayline/Server/LocalNetworkOrigin.h"
#include "Sayline/Server/StreamSnapshot.h"
#include "common/LoopbackHttpServer.h"
#include "support/LocalServerHarness.h"

namespace sayline {
namespace {

const std::string kText = "text/plain; charset=utf-8";

// Whether `text` reads "yyyy-MM-ddTHH:mm:ssZ".
bool isInternetTime(const std::string& text) {
  // In the pattern 'd' stands for a digit and the other characters stand for themselves. Only the
  // shape is checked, not the ranges, so a month of 99 would pass.
  const std::string shape = "dddd-dd-ddTdd:dd:ddZ";
  // Comparing the lengths first keeps text[i] in range in the loop below; the pattern has 20
  // characters.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // The cast is needed because std::isdigit has undefined behaviour for negative values, which a
    // plain char can hold for bytes above 127.
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
  }
  return true;
}

// `snapshot` with the value of its "timestamp" member left out.
std::string withoutTimestamp(std::string snapshot) {
  // The space after the colon belongs to the key, so this finds the member only in the spacing the
  // encoder writes. With other spacing the text comes back unchanged, which the snapshot test
  // guards against.
  const std::string key = "\"timestamp\": \"";
  const auto start = snapshot.find(key);
  if (start == std::string::npos) return snapshot;
  const auto valueStart = start + key.size();
  // Erases up to the next quote and keeps both quotes: "timestamp": "2024" becomes "timestamp":
  // "". If the closing quote were missing, the count would be huge and erase would cut to the end
  // of the string.
  return snapshot.erase(valueStart, snapshot.find('"', valueStart) - valueStart);
}

// Calls to the embedder's callbacks, answered at once.
struct CallCount {
  // The counters start at zero for each test, since GoogleTest builds a new fixture object every
  // time.
  int start = 0, stop = 0, swap = 0, restart = 0, translate = 0;
  // Empty until the translate callback has run, so a test must check the translate counter before
  // it dereferences this.
  std::optional<LocalTranslationModel> received;
};

// Base for the route tests: a started server whose five callbacks count their calls and complete
// at once.
class LocalServerRoutes : public LocalServerHarness {
 protected:
  void SetUp() override {
    // Builds a callback that counts into the given member. Capturing the reference parameter by
    // reference binds to the CallCount member itself, so the callback stays valid after this
    // lambda has returned.
    const auto counting = [](int& counter) {
      return [&counter](LocalServer::Completion done) {
        ++counter;
        // The HTTP reply waits for this call; a callback that returns without completing gives
        // 500, as a test below shows.
        done();
      };
    };
    // The callbacks go by position: start, stop, translate, swap, restart. This differs from the
    // order of the CallCount members, and as four of them have the same signature, exchanging two
    // would still compile.
    server.setCallbacks({counting(calls.start), counting(calls.stop),
                         [this](const LocalTranslationModel& model, LocalServer::Completion done) {
                           ++calls.translate;
                           calls.received = model;
                           done();
                         },
                         counting(calls.swap), counting(calls.restart)});
    startServer();
  }
  CallCount calls;
};

// A body that "/translate" accepts. It also shows what the reader tolerates: an empty fifth
// translation and an unknown member, "extra". Without "translation5" the same body is refused with
// 400.
std::string fiveTranslationsBody(bool withTranslation5 = true) {
  nlohmann::json body = {{"translation", "Hola"},          {"translation2", "Bonjour"}, {"translation3", "Hallo"},
                         {"translation4", "Ciao"},         {"outputLanguage", "es"},    {"outputLanguage2", "fr"},
                         {"outputLanguage3", "de"},        {"outputLanguage4", "it"},   {"outputLanguage5", ""},
                         {"extra", 1}};
  if (withTranslation5) body["translation5"] = "";
  return body.dump();
}

// One command route. The path has no leading slash because it serves three purposes: part of the
// target, the expected reply body and the test's name.
struct CommandCase {
  const char* path;
  // A pointer to member, so that a table row can name the counter it expects to rise before a
  // fixture object exists.
  int CallCount::*counter;
};

class LocalServerCommand : public LocalServerRoutes, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(LocalServerCommand, WithTheKeyCallsItsCallbackOnceAndRepliesWithItsName) {
  // The slash is added here, and withKey() supplies the control key in the headers.
  const TestReply reply = get(std::string("/") + GetParam().path, withKey());
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.body, GetParam().path);
  EXPECT_EQ(reply.header("Content-Type"), kText);
  // Member access binds tighter than ".*", so this reads calls.*(GetParam().counter).
  EXPECT_EQ(calls.*GetParam().counter, 1);
}

// The path becomes the test name's suffix, so a path added here must consist of characters
// GoogleTest allows in names; a slash or a dot would not do.
INSTANTIATE_TEST_SUITE_P(Table, LocalServerCommand,
                         ::testing::Values(CommandCase{"start", &CallCount::start}, CommandCase{"stop", &CallCount::stop},
                                           CommandCase{"swap", &CallCount::swap},
                                           CommandCase{"restart", &CallCount::restart}),
                         [](const auto& info) { return std::string(info.param.path); });

// Every route that changes state or publishes text, and how a key goes wrong.
struct GuardedCase {
  // Used in the test name, hence letters only.
  const char* name;
  const char* method;
  // May already carry a query, as "/prompt" does; the tests that append a key have to look for the
  // '?' first.
  const char* target;
  // Empty for the GET routes.
  std::string body;
};

// Shared by the tests for a bad key and for a key in the query. The translate row carries a
// readable body, so that a refusal can come only from the key and not from a 400 for the body.
const GuardedCase kGuarded[] = {
    {"Start", "GET", "/start", ""},        {"Stop", "GET", "/stop", ""},
    {"Swap", "GET", "/swap", ""},          {"Restart", "GET", "/restart", ""},
    {"Show", "GET", "/show", ""},          {"Hide", "GET", "/hide", ""},
    {"Translate", "POST", "/translate", fiveTranslationsBody()}, {"Prompt", "GET", "/prompt?prompt=Summarise", ""},
};

// The values serve as indexes into the name list in guardedName, so a change of order or a new
// entry has to be made there too.
enum class KeyFault { absent, wrongHeader, wrongQueryParameter, upperCaseHeader };

// Runs with a pair of route and key fault, so each combination is a test of its own.
class LocalServerGuardedRoute : public LocalServerRoutes,
                                public ::testing::WithParamInterface<std::tuple<GuardedCase, KeyFault>> {};

// Sends one guarded request with one kind of faulty key, then checks both the 403 and that none of
// the observable state has moved. With KeyFault::absent none of the branches applies and the
// request goes out with no key at all.
TEST_P(LocalServerGuardedRoute, WithoutTheRightKeyIs403AndChangesNothing) {
  const auto& [route, fault] = GetParam();
  Headers headers;
  std::string target = route.target;
  std::string wrong = key.text();
  // Changes a single character, so the wrong key keeps its length and all its other characters. A
  // '0' turns into '1' and anything else into '0', which guarantees a difference.
  wrong[31] = wrong[31] == '0' ? '1' : '0';
  if (fault == KeyFault::wrongHeader) headers.emplace_back("X-Sayline-Key", wrong);
  // Joins the key with '?' or '&' as the target requires: "/start" gets "?key=", while
  // "/prompt?prompt=Summarise" gets "&key=".
  if (fault == KeyFault::wrongQueryParameter) target += (target.find('?') == std::string::npos ? "?key=" : "&key=") + wrong;
  if (fault == KeyFault::upperCaseHeader) {
    std::string upper = key.text();
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A key made of digits alone has no upper-case form that differs; it would be the right key
    // and the request would rightly succeed, so the case is skipped.
    if (upper == key.text()) GTEST_SKIP() << "key without letters";
    headers.emplace_back("X-Sayline-Key", upper);
  }
  // Created before the request, since a spy records only the signals emitted after its
  // construction.
  QSignalSpy promptSpy(&server, &LocalServer::aiInputChanged);
  const TestReply reply = request(route.method, target, headers, route.body);
  // Runs the event loop a little longer, so that an effect queued behind the reply would still
  // show up in the checks below.
  QTest::qWait(20);
  EXPECT_EQ(reply.status, 403u);
  // Counters only rise, so a sum of zero means that none of the five callbacks ran.
  EXPECT_EQ(calls.start + calls.stop + calls.swap + calls.restart + calls.translate, 0);
  // 0 is the mode before any "show" or "hide"; those set 2 and 1, so either one slipping through
  // would be noticed.
  EXPECT_EQ(server.displayMode(), 0);
  EXPECT_EQ(server.aiInput(), "");
  EXPECT_EQ(promptSpy.count(), 0);
}

class LocalServerKeyInQuery : public LocalServerRoutes, public ::testing::WithParamInterface<GuardedCase> {};

// The key goes into the target alone and no header is sent, which is all that a link can do. The
// 200 covers the POST route as well.
TEST_P(LocalServerKeyInQuery, IsAcceptedForAPlainLink) {
  const GuardedCase& route = GetParam();
  std::string target = route.target;
  target += (target.find('?') == std::string::npos ? "?key=" : "&key=") + key.text();
  EXPECT_EQ(request(route.method, target, {}, route.body).status, 200u);
}

INSTANTIATE_TEST_SUITE_P(Table, LocalServerKeyInQuery, ::testing::ValuesIn(kGuarded),
                         [](const auto& info) { return std::string(info.param.name); });

// Names a test after its route and its fault, for example "PromptWrongHeader".
std::string guardedName(const ::testing::TestParamInfo<std::tuple<GuardedCase, KeyFault>>& info) {
  // In the order of KeyFault, whose value is the index.
  static const char* const faults[] = {"KeyAbsent", "WrongHeader", "WrongQueryParameter", "UpperCaseHeader"};
  return std::string(std::get<0>(info.param).name) + faults[static_cast<int>(std::get<1>(info.param))];
}

// Eight routes times four faults give 32 tests.
INSTANTIATE_TEST_SUITE_P(Table, LocalServerGuardedRoute,
                         ::testing::Combine(::testing::ValuesIn(kGuarded),
                                            ::testing::Values(KeyFault::absent, KeyFault::wrongHeader,
                                                              KeyFault::wrongQueryParameter,
                                                              KeyFault::upperCaseHeader)),
                         guardedName);

// Every page load asks for it: the application's icon, not a 404.
TEST_F(LocalServerRoutes, TheFaviconIsTheApplicationsIcon) {
  const TestReply reply = get("/favicon.ico");
  ASSERT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.header("Content-Type"), "image/x-icon");
  // An ICO file (reserved 0, type 1, a count) whose directory names its
  // pictures; the 32-pixel one is a PNG with the mark in its middle.
  const QByteArray file = QByteArray::fromStdString(reply.body);
  // The six header bytes must be there before they are read below.
  ASSERT_GT(file.size(), 6);
  // The length is given explicitly because the text starts with a zero byte, where a plain C
  // string would end.
  EXPECT_EQ(file.left(4), QByteArray("\0\0\1\0", 4));
  // Reads a little-endian number by starting at its last byte and shifting: the bytes 20 01 (hex)
  // give 0x01, then 0x0120, which is 288.
  const auto number = [&](int at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<quint8>(file[at + i]);
    return value;
  };
  QImage icon;
  // The count is the two bytes at offset 4, and the directory entries of 16 bytes each follow from
  // offset 6, so the second entry starts at 22.
  for (quint32 entry = 0; entry < number(4, 2); ++entry) {
    const int at = 6 + 16 * static_cast<int>(entry);
    // The first byte of an entry is the picture's width.
    if (static_cast<quint8>(file[at]) != 32) continue;
    // An entry holds the picture's length at offset 8 and its position in the file at offset 12,
    // both four bytes long.
    icon = QImage::fromData(file.mid(static_cast<int>(number(at + 12, 4)), static_cast<int>(number(at + 8, 4))), "PNG");
  }
  // An image that was not found or not decoded is null and has size 0 by 0, so the test stops here
  // before it reads a pixel.
  ASSERT_EQ(icon.size(), QSize(32, 32));
  EXPECT_EQ(icon.pixelColor(16, 16).alpha(), 255) << "the mark fills the middle";
  EXPECT_EQ(get("/favicon.png").status, 404u);
}

// Keeps the completion instead of calling it, shows that the reply is held back, then completes
// and receives it. The request runs on its own thread because the callback needs this thread's
// event loop.
TEST_F(LocalServerRoutes, CommandReplyWaitsUntilTheCallbackHasFinished) {
  LocalServer::Completion pending;
  server.setCallbacks({[&](LocalServer::Completion done) { pending = std::move(done); }, {}, {}, {}, {}});
  const auto port = server.port();
  // Port and headers are fetched here and copied into the request's lambda, so the other thread
  // works on its own copies.
  const Headers headers = withKey();
  auto reply = std::async(std::launch::async, [=] { return getOnce(port, "/start", headers); });
  // Stops the test if the callback never ran; calling an empty completion below would throw
  // instead.
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(pending); }, 10000));
  // Gives a reply sent too early the time to arrive, without which the next check would prove
  // little.
  QTest::qWait(100);
  EXPECT_EQ(reply.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  pending();
  // Waiting on the future directly would block this thread, so it is polled between events.
  ASSERT_TRUE(QTest::qWaitFor([&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(reply.get().body, "start");
}

// The start callback lets its completion be destroyed uncalled, and the stop callback throws. Both
// must end in a 500 rather than a request that hangs, and the snapshot request shows that the
// server still answers.
TEST_F(LocalServerRoutes, CallbackThatDropsItsCompletionGives500AndTheServerGoesOn) {
  server.setCallbacks({[](LocalServer::Completion) {}, [](LocalServer::Completion) { throw std::runtime_error("x"); },
                       {}, {}, {}});
  EXPECT_EQ(get("/start", withKey()).status, 500u);
  EXPECT_EQ(get("/stop", withKey()).status, 500u);
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);
}

TEST_F(LocalServerRoutes, ShowAndHideSetTheDisplayModeThatTheSnapshotServes) {
  // Fetches a fresh snapshot on each call, so the checks follow the value as clients see it.
  const auto displayMode = [this] { return nlohmann::json::parse(get("/stream/LiteGetStream").body)["displayMode"]; };
  EXPECT_EQ(displayMode(), 0);
  const TestReply hide = get("/hide", withKey());
  EXPECT_EQ(hide.body, "hide");
  EXPECT_EQ(hide.header("Content-Type"), kText);
  EXPECT_EQ(displayMode(), 1);
  EXPECT_EQ(get("/show", withKey()).body, "show");
  // "show" sets 2 and does not return to the initial 0, so the snapshot distinguishes a screen
  // explicitly shown from one never told anything.
  EXPECT_EQ(displayMode(), 2);
  EXPECT_EQ(server.displayMode(), 2);
}

TEST_F(LocalServerRoutes, TranslateHandsTheDecodedTranslationsToTheScreen) {
  const TestReply reply = request("POST", "/translate", withKey({{"Content-Type", "application/json"}}), fiveTranslationsBody());
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.body, "translate");
  // Must be an ASSERT: if the callback had not run, calls.received would be empty and
  // dereferencing it undefined.
  ASSERT_EQ(calls.translate, 1);
  EXPECT_EQ(calls.received->translation, "Hola");
  EXPECT_EQ(calls.received->translation4, "Ciao");
  EXPECT_EQ(calls.received->outputLanguage3, "de");
}

TEST_F(LocalServerRoutes, TranslateBodyThatCannotBeReadIs400AndCallsNothing) {
  // A missing member, an empty body and text that is not JSON all have to be turned down before
  // the callback.
  for (const std::string& body : {fiveTranslationsBody(false), std::string(), std::string("not json")}) {
    const TestReply reply = request("POST", "/translate", withKey(), body);
    EXPECT_EQ(reply.status, 400u) << body;
    EXPECT_FALSE(reply.body.empty());
  }
  EXPECT_EQ(calls.translate, 0);
  // The path exists for POST only; a GET finds no route and gets 404 even with the right key.
  EXPECT_EQ(get("/translate", withKey()).status, 404u);
}

// A page that POSTs bodies built to cost their reader (arrays nested four
// million deep, a million values), sixteen at once, gets 400 for each, the
// screen hears of none, and the snapshot keeps answering meanwhile.
TEST_F(LocalServerRoutes, TranslateBodiesBuiltToCostTheirReaderAreRefusedAndTheServerGoesOnAnswering) {
  std::string values = "{\"translation\": [0";
  while (values.size() < LocalTranslationModel::maxBodyBytes - 16) values += ",0";
  values += "]}";
  // Each body is paired with the message it must produce. The first is exactly maxBodyBytes long.
  const std::vector<std::pair<std::string, std::string>> bodies = {
      {std::string(LocalTranslationModel::maxBodyBytes, '['), "The body is nested deeper than 64 levels of arrays and objects"},
      {values, "The body is too large: more than 1024 values"}};
  const auto port = server.port();
  const Headers headers = withKey({{"Content-Type", "application/json"}});
  const auto replies = whileServing([&] {
    std::vector<std::future<TestReply>> pages;
    for (int i = 0; i < 16; ++i) {
      // The index is captured by value because the loop changes it while the threads run. The rest
      // is captured by reference, which holds because every future is collected before the
      // enclosing lambda returns.
      pages.push_back(std::async(std::launch::async, [&, i] {
        TestClient client(port);
        return client.request("POST", "/translate", headers, bodies[i % 2].first);
      }));
    }
    // Another client meanwhile.
    const TestReply snapshot = getOnce(port, "/stream/LiteGetStream", {});
    // The snapshot takes index 0, so page i ends up at index i + 1.
    std::vector<TestReply> all{snapshot};
    for (auto& page : pages) all.push_back(page.get());
    return all;
  });
  EXPECT_EQ(replies.at(0).status, 200u);
  for (std::size_t i = 1; i < replies.size(); ++i) {
    EXPECT_EQ(replies[i].status, 400u) << i;
    // Undoes that shift: replies[4] came from page 3, which sent bodies[1], and (4 - 1) % 2 is 1.
    EXPECT_EQ(replies[i].body, bodies[(i - 1) % 2].second) << i;
  }
  EXPECT_EQ(calls.translate, 0);
  // And a body that reads goes through after them.
  EXPECT_EQ(request("POST", "/translate", headers, fiveTranslationsBody()).body, "translate");
  // Exactly one call in total, the one for the readable body.
  EXPECT_EQ(calls.translate, 1);
}

TEST_F(LocalServerRoutes, PromptStoresTheDecodedQuestionAndAnswersThinkingAtOnce) {
  QSignalSpy promptSpy(&server, &LocalServer::aiInputChanged);
  // The query holds percent-encoded spaces, a question mark and two-byte UTF-8 letters, plus a
  // "streamName" that must not end up in the question.
  const TestReply reply = get("/prompt?prompt=What%20was%20said%3F%20%C3%A9t%C3%A9&streamName=x", withKey());
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.header("Content-Type"), kText);
  const auto answer = nlohmann::json::parse(reply.body);
  EXPECT_EQ(answer["outputResult"], "Thinking...");
  EXPECT_EQ(answer["isLoading"], true);
  EXPECT_TRUE(isInternetTime(answer["timestamp"].get<std::string>())) << answer["timestamp"];
  // Members in declaration order, one per line.
  EXPECT_LT(reply.body.find("timestamp"), reply.body.find("isLoading"));
  // Order is checked in the raw text because nlohmann::json sorts members by name, which loses the
  // order in which they were sent.
  EXPECT_LT(reply.body.find("isLoading"), reply.body.find("outputResult"));
  EXPECT_NE(reply.body.find('\n'), std::string::npos);
  // The 't' ends the hex escape before it, since it is not a hex digit; a letter from a to f there
  // would be taken into the escape.
  EXPECT_EQ(server.aiInput(), "What was said? \xC3\xA9t\xC3\xA9");
  // The same question again starts no second answer.
  get("/prompt?prompt=What%20was%20said%3F%20%C3%A9t%C3%A9", withKey());
  // Setting an equal value emits no signal, so the count stays at one although two requests were
  // answered.
  EXPECT_EQ(promptSpy.count(), 1);
}

TEST_F(LocalServerRoutes, PromptWithoutQuestionAsksNoPrompt) {
  get("/prompt", withKey());
  // A missing parameter is replaced by this literal text rather than an empty question.
  EXPECT_EQ(server.aiInput(), "No prompt");
}

// Asks without a key, first before an answer exists and then after one was set. The quotes and the
// line break in the answer show that it is escaped on the way out and survives parsing.
TEST_F(LocalServerRoutes, PromptResultIsOpenAndServesTheAssistantsAnswer) {
  auto answer = nlohmann::json::parse(get("/promptResult").body);
  EXPECT_EQ(answer["outputResult"], "");
  EXPECT_EQ(answer["isLoading"], false);
  server.setAiOutput("They spoke about \"rain\".\n");
  server.setAiIsLoading(true);
  const TestReply reply = get("/promptResult", {{"Origin", "http://elsewhere.example"}});
  EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*");
  answer = nlohmann::json::parse(reply.body);
  EXPECT_EQ(answer["outputResult"], "They spoke about \"rain\".\n");
  EXPECT_EQ(answer["isLoading"], true);
}

TEST_F(LocalServerRoutes, PromptResultThatCannotBeEncodedIs204) {
  // These two bytes cannot occur in UTF-8, so the JSON encoder fails on them.
  server.setAiOutput("\xFF\xFE");
  const TestReply reply = get("/promptResult");
  EXPECT_EQ(reply.status, 204u);
  EXPECT_EQ(reply.body, "");
  const auto lines = output.lines();
  // rfind with position 0 matches at the start of the line only, which tests the prefix and leaves
  // the rest of the message open.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Error encoding JSON: ", 0) == 0;
  }));
}

TEST_F(LocalServerRoutes, InformWithoutAddressMakesThisDevicePrimaryAndIsOpen) {
  QSignalSpy roleSpy(&server, &LocalServer::deviceRoleChanged);
  const TestReply reply = get("/inform", {{"Origin", "http://192.168.1.20:8080"}});
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.body, "Success: Device is now Primary. No email address provided");
  EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*");
  // This reply is sent without a content type, unlike the commands, which send plain text.
  EXPECT_FALSE(reply.header("Content-Type").has_value());
  ASSERT_EQ(roleSpy.count(), 1);
  // The first argument of the first recorded signal.
  EXPECT_EQ(roleSpy[0][0].toString(), "Primary Device");
  EXPECT_EQ(server.bindings().deviceRole, "Primary Device");
}

// A browser's "inform" is taken from the event's own caption pages only,
// never from a request another page makes the browser send; a client that
// is no browser may ask plainly.
struct InformOriginCase {
  // A set of request headers and whether "inform" must accept it.
  const char* name;
  Headers headers;
  bool accepted;
};

class LocalServerInformOrigin : public LocalServerRoutes, public ::testing::WithParamInterface<InformOriginCase> {};

// The status, the role and the signal are checked together, so a refusal that still switched the
// role or announced itself would fail.
TEST_P(LocalServerInformOrigin, OnlyALocalNetworkPageOrNoBrowserMakesThisDevicePrimary) {
  QSignalSpy informSpy(&server, &LocalServer::informReceived);
  const TestReply reply = get("/inform", GetParam().headers);
  if (GetParam().accepted) {
    EXPECT_EQ(reply.status, 200u);
    EXPECT_EQ(reply.body, "Success: Device is now Primary. No email address provided");
    EXPECT_EQ(server.bindings().deviceRole, "Primary Device");
    EXPECT_EQ(informSpy.count(), 1);
  } else {
    EXPECT_EQ(reply.status, 403u);
    EXPECT_EQ(server.bindings().deviceRole, "");
    EXPECT_EQ(informSpy.count(), 0);
  }
}

// Shortens the rows whose request differs only in its "Origin" header.
InformOriginCase fromOrigin(const char* name, const char* origin, bool accepted) {
  return {name, {{"Origin", origin}}, accepted};
}

// Marks a request as a browser's. In the table, one with this name but no "Origin", fail-over
// header or fetch metadata is refused, while a command-line client's name with nothing else
// passes.
const char* const kBrowser = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0";

// Accepted origins are plain http with a numeric local address. Several rows sit next to a limit:
// a class B second octet of 31 is private and 32 is not, and port 80800 exceeds 65535. An origin
// with a path, a host name or https is refused even if it mentions a local address. For requests
// without "Origin", the fetch mode decides: "cors" from the same origin passes, "no-cors" does
// not, even from this server's own page.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalServerInformOrigin,
    ::testing::Values(
        InformOriginCase{"NoBrowser", {}, true}, InformOriginCase{"NoBrowserNamingItself", {{"User-Agent", "curl/7.88.1"}}, true},
        fromOrigin("PrivateClassC", "http://192.168.1.20:8080", true),
        fromOrigin("PrivateClassA", "http://10.4.0.7:8080", true), fromOrigin("PrivateClassB", "http://172.31.255.1", true),
        fromOrigin("Loopback", "http://127.0.0.1:8080", true), fromOrigin("LinkLocal", "http://169.254.10.2:8080", true),
        fromOrigin("IPv6Loopback", "http://[::1]:8080", true),
        fromOrigin("IPv6UniqueLocal", "http://[fd12:3456::7]:8080", true),
        fromOrigin("IPv6LinkLocal", "http://[fe80::1]:8080", true), fromOrigin("InternetSite", "https://example.com", false),
        fromOrigin("InternetHostOverHttp", "http://example.com", false),
        fromOrigin("PublicAddress", "http://8.8.8.8:8080", false),
        fromOrigin("DocumentationRange", "http://192.0.2.20:8080", false),
        fromOrigin("JustOutsideClassB", "http://172.32.0.1", false),
        fromOrigin("LocalAddressOverHttps", "https://192.168.1.20:8080", false),
        fromOrigin("LocalAddressAsSubdomain", "http://192.168.1.20.attacker.example", false),
        fromOrigin("HostNameLocalhost", "http://localhost:8080", false), fromOrigin("OpaqueOrigin", "null", false),
        fromOrigin("WithAPath", "http://192.168.1.20:8080/index.html", false),
        fromOrigin("BadPort", "http://192.168.1.20:80800", false),
        fromOrigin("PublicIPv6", "http://[2001:db8::1]:8080", false),
        // Cross-origin from a local page, as the failing primary's caption page asks.
        InformOriginCase{"CaptionPageOfThePrimary",
                         {{"User-Agent", kBrowser}, {"Origin", "http://192.168.1.20:8080"}, {"X-Sayline-Inform", "1"},
                          {"Sec-Fetch-Site", "cross-site"}, {"Sec-Fetch-Mode", "cors"}},
                         true},
        InformOriginCase{"InternetPageWithTheHeader",
                         {{"User-Agent", kBrowser}, {"Origin", "https://example.com"}, {"X-Sayline-Inform", "1"}},
                         false},
        // The moved page asks its own machine: over plain http to a network
        // address the browser sends no fetch metadata, only the header.
        InformOriginCase{"OwnPageOverPlainHttp", {{"User-Agent", kBrowser}, {"X-Sayline-Inform", "1"}}, true},
        InformOriginCase{"OwnPageWithFetchMetadata",
                         {{"User-Agent", kBrowser}, {"Sec-Fetch-Site", "same-origin"}, {"Sec-Fetch-Mode", "cors"}},
                         true},
        // What another page makes the browser send: no "Origin" at all.
        InformOriginCase{"ImageOverPlainHttp", {{"User-Agent", kBrowser}, {"Accept", "image/avif,image/webp,*/*"}}, false},
        InformOriginCase{"ImageOfAnotherSite",
                         {{"User-Agent", kBrowser}, {"Sec-Fetch-Site", "cross-site"}, {"Sec-Fetch-Mode", "no-cors"},
                          {"Sec-Fetch-Dest", "image"}},
                         false},
        InformOriginCase{"FrameOfAnotherSite",
                         {{"User-Agent", kBrowser}, {"Sec-Fetch-Site", "cross-site"}, {"Sec-Fetch-Mode", "navigate"},
                          {"Sec-Fetch-Dest", "iframe"}},
                         false},
        InformOriginCase{"NoCorsFetchOfASameSitePage",
                         {{"User-Agent", kBrowser}, {"Sec-Fetch-Site", "same-site"}, {"Sec-Fetch-Mode", "no-cors"}},
                         false},
        InformOriginCase{"ScriptOnAPageOfThisServer",
                         {{"User-Agent", kBrowser}, {"Sec-Fetch-Site", "same-origin"}, {"Sec-Fetch-Mode", "no-cors"}},
                         false}),
    [](const auto& info) { return std::string(info.param.name); });

// A page of a site whose name now leads to this machine (DNS rebinding) is
// same-origin with it: it sends no "Origin" and may set the fail-over header.
// Only the name it asked for tells it apart, so "inform" is taken only for
// names that reach this machine through its own network.
struct InformHostCase {
  // Names the test; the host below cannot, as it contains dots and colons.
  const char* name;
  std::string host;  // empty: no "Host" at all
  bool accepted;
};

class LocalServerInformHost : public LocalServerRoutes, public ::testing::WithParamInterface<InformHostCase> {};

TEST_P(LocalServerInformHost, OnlyThisNetworksOwnNamesMakeThisDevicePrimary) {
  LocalServerBindings bindings;
  // Set in mixed case while the table asks for it in lower case, so the comparison has to ignore
  // case.
  bindings.backupIPAddress = "Stage-Backup.lan";
  server.setBindings(bindings);
  QSignalSpy informSpy(&server, &LocalServer::informReceived);
  const std::string host = GetParam().host;
  // Written out by hand to control the "Host" line exactly. The case without one uses HTTP/1.0,
  // because HTTP/1.1 requires the header. Both forms carry the fail-over header, which leaves the
  // host to decide the outcome.
  const std::string request = host.empty() ? "GET /inform HTTP/1.0\r\nX-Sayline-Inform: 1\r\n\r\n"
                                           : "GET /inform HTTP/1.1\r\nHost: " + host +
                                                 "\r\nX-Sayline-Inform: 1\r\nConnection: close\r\n\r\n";
  const auto port = server.port();
  const TestReply reply = whileServing([=] {
    TestClient client(port);
    client.sendRaw(request);
    return client.readReply();
  });
  EXPECT_EQ(reply.status, GetParam().accepted ? 200u : 403u);
  EXPECT_EQ(informSpy.count(), GetParam().accepted ? 1 : 0);
  EXPECT_EQ(server.bindings().deviceRole, GetParam().accepted ? "Primary Device" : "");
}

std::string machineName() { return machineHostName(); }
// Cuts the name at its first dot and appends ".local": "stage.lan" becomes "stage.local". Without
// a dot, find returns npos and substr keeps the whole name.
std::string machineLocalName() { return machineName().substr(0, machineName().find('.')) + ".local"; }

// The host is compared as a whole, with its port optional: a name that merely contains an address
// or starts with "localhost" is refused. A port beyond 65535 spoils even a loopback address, and
// so does a missing host. Two rows are built from the name of the machine that runs the test.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalServerInformHost,
    ::testing::Values(InformHostCase{"IPv4Address", "192.168.1.21:8080", true},
                      InformHostCase{"IPv4AddressWithoutPort", "10.0.0.7", true},
                      InformHostCase{"IPv6Address", "[fe80::1]:8080", true},
                      InformHostCase{"Localhost", "LocalHost:8080", true},
                      InformHostCase{"ThisMachinesName", machineName() + ":8080", true},
                      InformHostCase{"ThisMachinesLocalName", machineLocalName() + ":8080", true},
                      InformHostCase{"TheBackupNameTheOrganizerSet", "stage-backup.lan:8080", true},
                      InformHostCase{"ARebindableName", "rebind.example:8080", false},
                      InformHostCase{"AnAddressInsideAName", "192.168.1.21.nip.io:8080", false},
                      InformHostCase{"LocalhostAsASubdomain", "localhost.attacker.example", false},
                      InformHostCase{"AnotherLocalName", "someone-else.local:8080", false},
                      InformHostCase{"BadPort", "127.0.0.1:80800", false},
                      InformHostCase{"NoHost", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A backup machine whose notices go to `cloudAddress` for `email`, serving.
struct BackupWithNotices {
  BackupWithNotices(const QString& cloudAddress, const std::string& email) {
    server.setSettings(loopbackSettings());
    // A fixed answer keeps the tests independent of the network of the machine they run on.
    server.setAddressLookup([] { return std::optional<std::string>("192.0.2.10"); });
    server.setPrinter(output.printer());
    server.setCloudServiceAddress(cloudAddress);
    LocalServerBindings bindings;
    bindings.notificationEmailAddress = email;
    // Starts in the backup role, so that "Primary Device" afterwards proves a switch.
    bindings.deviceRole = "Backup Device";
    server.setBindings(bindings);
    server.start();
  }
  // Sends the request through whileServing, because the server lives on this thread and would not
  // get to answer if the thread blocked. The port is read beforehand and copied into the lambda.
  TestReply inform() {
    const auto port = server.port();
    return whileServing([=] { return getOnce(port, "/inform"); });
  }
  // The declaration order matters: the notifier is built from the sender and this output, and the
  // server from the notifier. Members are constructed in this order and destroyed in reverse, so
  // what is used outlives its user.
  LineCapture output;
  QtNoticeSender sender;
  FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
  // The generated key is not kept, since "inform" asks for none.
  LocalServer server{ControlKey::generate(), notifier};
};

// The role changes although the notice cannot be sent: failing to send mail must not stop the
// backup from taking over. The reply reports only the notice's failure.
TEST(LocalServerInform, AnUnusableNoticeAddressStillMakesThisDevicePrimary) {
  BackupWithNotices backup("cloud.example without a scheme", "ana@example.org");
  EXPECT_EQ(backup.inform().body, "Failure: Invalid URL");
  EXPECT_EQ(backup.server.bindings().deviceRole, "Primary Device");
}

TEST(LocalServerInform, SendsTheNoticeToTheConfiguredCloudAndRepliesWithItsOutcome) {
  // Declared before the backup, so it is still listening for as long as the backup exists.
  LoopbackHttpServer cloud(LoopbackHttpServer::Response{200, "{}", {}, {}, "application/json"});
  BackupWithNotices backup(QString::fromStdString(cloud.baseUrl()), "ana+hall@example.org");
  EXPECT_EQ(backup.inform().body, "Success");
  // Stops before the indexing below if no request arrived.
  ASSERT_EQ(cloud.requests().size(), 1u);
  EXPECT_EQ(cloud.requests()[0].method, "POST");
  // The address "ana+hall" has to arrive with its plus as %2B, because a bare plus in a query is
  // commonly read as a space.
  EXPECT_EQ(cloud.targets()[0],
            "/email/sendemail?body=Main%20and%20Backup%20devices%20switched&subject=Orlendo-Swap%20Notification"
            "&recipient=ana%2Bhall%40example.org");
  EXPECT_EQ(backup.server.bindings().deviceRole, "Primary Device");
}

TEST_F(LocalServerRoutes, SnapshotServesTheBytesOfTheCurrentValues) {
  LocalServerBindings bindings;
  // Contains double quotes, a backslash and a line break; the snapshot turns the double quotes
  // into single ones and keeps the others, as the parsed value below shows.
  bindings.transcript = "She said \"yes\" \\ then\nleft";
  bindings.translation = "Ella dijo \"s\xC3\xAD\"";
  bindings.inputLanguage = "en_US";
  bindings.outputLanguage = "el_GR";
  bindings.outputLanguage2 = "zh_TW";
  bindings.backupIPAddress = "192.0.2.30";
  bindings.maxRetriesBeforeFailover = 7;
  server.setBindings(bindings);
  const TestReply reply = get("/stream/LiteGetStream?streamName=another");

  // Repeats the room name and streaming state the harness's server reports, so that encoding these
  // values gives the bytes the reply should hold.
  StreamSnapshotValues values;
  values.roomName = "Main Hall";
  values.isActivelyStreaming = true;
  values.bindings = bindings;
  // The timestamp is the only member that differs from the expected bytes.
  const std::string expected = StreamSnapshot::encode(values, std::chrono::system_clock::now());
  EXPECT_EQ(withoutTimestamp(reply.body), withoutTimestamp(expected));
  // Proves that the timestamp really was found and removed; otherwise the comparison above would
  // have depended on the clock.
  EXPECT_NE(withoutTimestamp(reply.body), reply.body);
  EXPECT_EQ(reply.status, 200u);
  const Headers expectedHeaders = {{"Content-Type", "application/json"},
                                   {"Access-Control-Allow-Origin", "*"},
                                   {"Access-Control-Allow-Headers", "*"},
                                   {"Access-Control-Allow-Methods", "GET, OPTIONS, POST"},
                                   {"Access-Control-Allow-Credentials", "false"}};
  Headers served;
  for (const auto& header : reply.headers) {
    // Leaves out the headers that belong to the transport. The remaining ones are compared as a
    // list, so an extra header or a changed order fails too.
    if (header.first != "Content-Length" && header.first != "Connection") served.push_back(header);
  }
  EXPECT_EQ(served, expectedHeaders);
  EXPECT_EQ(reply.header("Content-Length"), std::to_string(reply.body.size()));
  const auto json = nlohmann::json::parse(reply.body);
  EXPECT_EQ(json["transcript"], "She said 'yes' \\ then\nleft");
  EXPECT_EQ(json["canSwapLanguage1"], false);
}

// Counts the header instead of only reading it, because browsers reject a reply that carries it
// twice.
TEST_F(LocalServerRoutes, SnapshotWithOriginKeepsOneAllowOriginHeader) {
  const TestReply reply = get("/stream/LiteGetStream", {{"Origin", "http://192.0.2.40"}});
  int allowOrigin = 0;
  for (const auto& header : reply.headers) allowOrigin += header.first == "Access-Control-Allow-Origin";
  EXPECT_EQ(allowOrigin, 1);
  EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*");
}

// A preflight is answered by its "Origin" header before routing: even an unknown path gets 204,
// and no key is asked for. Without "Origin", the same method gets 404, as the unmatched table
// shows.
TEST_F(LocalServerRoutes, PreflightIsAnsweredWithTheAllowListsAndReachesNoHandler) {
  for (const char* target : {"/translate", "/start", "/stream/LiteGetStream", "/nothing"}) {
    const TestReply reply = request("OPTIONS", target, {{"Origin", "http://192.0.2.40"}});
    EXPECT_EQ(reply.status, 204u) << target;
    EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*");
    // The server's own two headers must be listed here, or a browser would not let a page of
    // another origin send them.
    EXPECT_EQ(reply.header("Access-Control-Allow-Headers"),
              "Content-Type, Authorization, X-Content-Type-Options, X-Sayline-Key, X-Sayline-Inform");
    EXPECT_EQ(reply.header("Access-Control-Allow-Methods"), "GET, POST, OPTIONS, HEAD");
    EXPECT_FALSE(reply.header("Access-Control-Allow-Credentials").has_value());
    EXPECT_FALSE(reply.header("Access-Control-Max-Age").has_value());
  }
  EXPECT_EQ(calls.translate + calls.start, 0);
}

// The command runs, as the key is right, but the reply names no allowed origin, so a browser
// withholds it from a page of another origin.
TEST_F(LocalServerRoutes, RoutesThatChangeStateAllowNoOtherOrigin) {
  const TestReply reply = get("/start", withKey({{"Origin", "http://192.0.2.40"}}));
  EXPECT_EQ(reply.status, 200u);
  EXPECT_FALSE(reply.header("Access-Control-Allow-Origin").has_value());
}

class LocalServerUnmatched : public LocalServerRoutes, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// Sends the right key, so that the 404 is about the route and cannot be confused with a refused
// key.
TEST_P(LocalServerUnmatched, Is404) {
  EXPECT_EQ(request(GetParam().first, GetParam().second, withKey()).status, 404u);
}

// The names go by index and must stay in step with the eight rows below; a row added without a
// name would read past the array.
std::string unmatchedName(const ::testing::TestParamInfo<std::pair<const char*, const char*>>& info) {
  static const char* const names[] = {"UnknownPath",   "PageWithCapital", "CommandWithCapital",  "TrailingSlash",
                                      "HeadOfAPage",   "PostOfACommand",  "SnapshotInLowerCase", "OptionsWithoutOrigin"};
  return names[info.index];
}

// Paths match exactly, including case and a trailing slash. A known path with a method it does not
// serve also gives 404, not 405.
INSTANTIATE_TEST_SUITE_P(Table, LocalServerUnmatched,
                         ::testing::Values(std::pair{"GET", "/nothing"}, std::pair{"GET", "/Index.html"},
                                           std::pair{"GET", "/Start"}, std::pair{"GET", "/start/"},
                                           std::pair{"HEAD", "/index.html"}, std::pair{"POST", "/start"},
                                           std::pair{"GET", "/stream/litegetstream"}, std::pair{"OPTIONS", "/start"}),
                         unmatchedName);

// The templates are read when the server starts: each test writes its own
// before it starts the server.
class LocalServerPages : public LocalServerHarness {
 protected:
  // Deliberately leaves the server stopped, so that a test can still add or replace templates;
  // each test calls startServer() itself.
  void SetUp() override {
    auto settings = loopbackSettings();
    settings.pagesFolder = folder.path().toStdString();
    server.setSettings(settings);
    write("index.html", "<html>captions</html>");
  }
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // server reads it.
  void write(const char* page, const char* text) { std::ofstream(folder.filePath(page).toStdString()) << text; }
  QTemporaryDir folder;
};

TEST_F(LocalServerPages, PageThatExistsIsServedAsHtmlToAnyOrigin) {
  startServer();
  const TestReply reply = get("/index.html", {{"Origin", "http://192.0.2.40"}});
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.body, "<html>captions</html>");
  EXPECT_EQ(reply.header("Content-Type"), "text/html");
  EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*");
}

// The fixture writes index.html alone. The absent templates do not keep the server from starting;
// just their own pages are missing.
TEST_F(LocalServerPages, PageNotYetInTheFolderIs404) {
  startServer();
  for (const char* page : {"/translation.html", "/black.html", "/url.html", "/smart.html", "/control.html"}) {
    EXPECT_EQ(get(page).status, 404u) << page;
  }
}

TEST_F(LocalServerPages, PageWhoseAddressIsLostIs503UntilItIsBackButTheLoopbackPageAndTheServerGoOn) {
  write("control.html", "<p>{{base|html}}</p>");
  startServer();
  ASSERT_EQ(get("/index.html").status, 200u);
  // The address is looked up again once a second.
  hasAddress = false;
  // Polls, because the loss shows only after the next lookup; five seconds leave room for several.
  ASSERT_TRUE(QTest::qWaitFor([&] { return get("/index.html").status == 503u; }, 5000));
  const TestReply reply = get("/control.html");
  EXPECT_EQ(reply.status, 503u);
  EXPECT_EQ(reply.body, "Unable to retrieve local IP address");
  // The loopback page does not contain the looked-up address and therefore survives its loss.
  EXPECT_EQ(get("/index2.html").body, "<html>captions</html>");
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);
  localAddress = "192.0.2.11";
  hasAddress = true;
  const std::string port = std::to_string(server.port());
  ASSERT_TRUE(QTest::qWaitFor([&] { return get("/control.html").status == 200u; }, 5000));
  // The new address appears without a restart, so the page is not fixed to the one known at the
  // start.
  EXPECT_EQ(get("/control.html").body, "<p>http://192.0.2.11:" + port + "/</p>");
}

TEST_F(LocalServerPages, PagesAreFilledWithThisMachinesAddressAndTheBoundPort) {
  write("control.html", "<p>{{base|html}}</p>");
  startServer();
  // Asked of the running server, because the port is known for certain only once it is bound.
  const std::string port = std::to_string(server.port());
  EXPECT_EQ(get("/control.html").body, "<p>http://192.0.2.10:" + port + "/</p>");
}

TEST_F(LocalServerPages, PagesAreServedWhileTheGuiThreadIsBusy) {
  write("control.html", "<p>{{base|html}}</p>");
  startServer();
  // This (the GUI) thread waits for the replies without running its events.
  const std::string port = std::to_string(server.port());
  for (const char* page : {"/index.html", "/index2.html", "/control.html"}) {
    // Called straight from this thread, unlike get() elsewhere. A page that needed an event
    // processed here would leave the request waiting.
    const TestReply reply = getOnce(server.port(), page);
    EXPECT_EQ(reply.status, 200u) << page;
  }
  EXPECT_EQ(getOnce(server.port(), "/control.html").body, "<p>http://192.0.2.10:" + port + "/</p>");
}

TEST_F(LocalServerPages, CaptionPagesReadTheCurrentFailoverBindingsAndTheLoopbackPageItsOwnDefaults) {
  // The filters after the bar choose how a value is written: as HTML text or as a number.
  write("index.html", "{{apiUrl|html}} {{backupIP|html}} {{maxRetries|number}} {{interval|number}}");
  write("index2.html", "unused");  // index2 shares index.html
  startServer();
  LocalServerBindings bindings;
  // Set after the start, so the page can show these values only if it reads them for each request.
  bindings.backupIPAddress = "192.0.2.20";
  bindings.maxRetriesBeforeFailover = 7;
  server.setBindings(bindings);
  const std::string port = std::to_string(server.port());
  EXPECT_EQ(get("/index.html").body,
            "http://192.0.2.10:" + port + "/stream/LiteGetStream?streamName=Main%20Hall 192.0.2.20 7 500");
  // The two spaces surround an empty backup address. The loopback page also keeps 4 retries
  // although the bindings now say 7, and uses the IPv6 loopback address.
  EXPECT_EQ(get("/index2.html").body, "http://[::1]:" + port + "/stream/LiteGetStream?streamName=Main%20Hall  4 500");
}

// An unknown placeholder and a script library that is not there each spoil their own page only.
// The server starts all the same, and the snapshot still answers.
TEST_F(LocalServerPages, BrokenTemplateAnswers500AndTheServerGoesOn) {
  write("smart.html", "<p>{{nothing|html}}</p>");
  write("black.html", "<script>{{jquery|script}}</script>");
  startServer();
  EXPECT_EQ(get("/smart.html").status, 500u);
  EXPECT_EQ(get("/black.html").status, 500u);  // no script library in the folder
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);
}

// Builds a folder tree with files that may be served, one of an unlisted kind, and one outside the
// pages folder that is also linked from within.
class LocalServerVendorFiles : public LocalServerHarness {
 protected:
  void SetUp() override {
    auto settings = loopbackSettings();
    settings.pagesFolder = (root.path() + "/pages").toStdString();
    server.setSettings(settings);
    // Creates the whole chain of folders, which std::ofstream would not do; without it the writes
    // below would silently fail.
    QDir(root.path()).mkpath("pages/vendor/lib/css");
    write("pages/vendor/lib/css/style.css", "body{}");
    write("pages/vendor/lib/app.js", "var a;");
    write("pages/vendor/font.woff2", "wOF2");
    write("pages/vendor/font.ttf", "ttf");
    write("pages/vendor/notes.txt", "notes");
    write("pages/index.html", "<html></html>");
    // Has an extension that is served, so a 404 for it must come from its place and not from its
    // kind.
    write("secret.css", "outside");
    // A link whose own path lies inside the folder; it is refused because of where it leads.
    QFile::link(root.path() + "/secret.css", root.path() + "/pages/vendor/link.css");
    startServer();
  }
  void write(const char* name, const char* text) {
    std::ofstream(root.filePath(name).toStdString()) << text;
  }
  QTemporaryDir root;
};

// The content type follows from the file's extension, and nested folders work as well as the top
// one.
TEST_F(LocalServerVendorFiles, FilesInsideTheFolderAreServedWithTheirTypeToAnyOrigin) {
  const std::pair<const char*, const char*> cases[] = {
      {"/vendor/lib/css/style.css", "text/css; charset=utf-8"},
      {"/vendor/lib/app.js", "text/javascript; charset=utf-8"},
      {"/vendor/font.woff2", "font/woff2"},
      {"/vendor/font.ttf", "font/ttf"},
  };
  for (const auto& [path, type] : cases) {
    const TestReply reply = get(path, {{"Origin", "http://192.0.2.40"}});
    EXPECT_EQ(reply.status, 200u) << path;
    EXPECT_EQ(reply.header("Content-Type"), type) << path;
    EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*") << path;
  }
  EXPECT_EQ(get("/vendor/lib/app.js").body, "var a;");
}

TEST_F(LocalServerVendorFiles, PathsLeavingTheFolderOrNamingOtherKindsAre404) {
  // Some of these would resolve to files that exist and are served under their plain path, such as
  // the ones with "//" or "/./"; they are refused all the same. The others climb out with dots,
  // plain or percent-encoded, follow the link, use a backslash, or name a folder, a missing file,
  // an unlisted kind or a differently cased prefix.
  for (const char* path :
       {"/vendor/../secret.css", "/vendor/lib/../../secret.css", "/vendor/%2e%2e/secret.css", "/vendor/link.css",
        "/vendor//lib/app.js", "/vendor/./lib/app.js", "/vendor/lib\\app.js", "/vendor/notes.txt", "/vendor/",
        "/vendor/lib", "/vendor/missing.js", "/vendor/../index.html", "/Vendor/lib/app.js"}) {
    EXPECT_EQ(get(path).status, 404u) << path;
  }
}

}  // namespace
}  // namespace sayline
