// What the Rapid and the basic stream screens share: Copy and the invitation
// carry what their QR codes carry (the public stream page with a cloud
// stream service; without one, where nothing is uploaded and that page never
// gets the stream, this computer's caption page on the port its server
// listens on), and the invitation reads in the language the system chose for
// the app, whatever interface language the first screen's menu set.

#include <gtest/gtest.h>

#include <QTest>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/Settings/SettingsArray.h"
#include "Sayline/SystemSpeech/Stream26ViewState.h"
#include "Sayline/SystemSpeech/StreamViewState.h"
#include "Server/support/LoopbackServing.h"
#include "common/TemporaryFolder.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"
#include "support/EnglishSession.h"

namespace {

using namespace sayline;

enum class Screen { rapid, basic };
enum class Link { publicPage, localPage, notYetKnown };

struct ShareCase {
  Screen screen;
  Link link;  // what the QR codes carry
  bool japaneseSession;  // else an English one
};

// Every screen and link, for one session.
std::vector<ShareCase> shareCases(bool japaneseSession) {
  std::vector<ShareCase> cases;
  for (const Screen screen : {Screen::rapid, Screen::basic})
    for (const Link link : {Link::publicPage, Link::localPage, Link::notYetKnown})
      cases.push_back({screen, link, japaneseSession});
  return cases;
}

std::string caseName(const ::testing::TestParamInfo<ShareCase>& info) {
  static const char* const links[] = {"WithACloudService", "WithoutOne", "BeforeTheAddressIsKnown"};
  return std::string(info.param.screen == Screen::rapid ? "Rapid" : "Basic") + links[int(info.param.link)];
}

// The words before the link as the session's catalogue has them; none when
// this run's session is not the case's.
std::optional<QString> sessionInvitation(bool japaneseSession) {
  if (japaneseSession) {
    if (qEnvironmentVariable("LANGUAGE") != QLatin1String("ja")) return std::nullopt;
    return QString::fromUtf8("こんにちは！私のストリームをリアルタイムでご覧ください: ");
  }
  if (!inAnEnglishSession()) return std::nullopt;
  return QStringLiteral("Hi! Follow along my stream in real-time at: ");
}

class ShareTexts : public ::testing::TestWithParam<ShareCase> {
 protected:
  void TearDown() override {
    language.setLocale(QLocale(QStringLiteral("en")));
    server.reset();
    rapid.reset();
    basic.reset();
  }

  // The screen's state, served by a local server on a free loopback port
  // unless the address is not known yet.
  LocalServerClient& makeScreen() {
    LocalServerClient* client = nullptr;
    if (GetParam().screen == Screen::rapid) {
      Stream26ViewState::Services services;
      services.print = lines.printer();
      services.pipeline.console = lines.printer();
      services.pipeline.reservationsFile = folder.path / "reserved";
      services.copyText = [this](const QString& text) { clipboard = text; };
      rapid = std::make_unique<Stream26ViewState>(
          Stream26ViewState::Dependencies{settings.defaults, assertion, outbox, services}, QStringLiteral("Main Hall"),
          QStringLiteral("Keynote"));
      client = rapid.get();
    } else {
      StreamViewServices services;
      services.print = lines.printer();
      services.requestRecordPermission = [] { return true; };
      services.setClipboardText = [this](const QString& text) { clipboard = text; };
      basic = std::make_unique<StreamViewState>(
          StreamViewState::Dependencies{.defaults = settings.defaults,
                                        .languageSettings = language,
                                        .idleSleepAssertion = assertion,
                                        .outbox = outbox,
                                        .services = services},
          QStringLiteral("Main Hall"), QStringLiteral("Keynote"), QStringLiteral("fr"));
      client = basic.get();
    }
    if (GetParam().link != Link::notYetKnown) {
      server = std::make_unique<LocalServer>(ControlKey::generate(), notifier);
      serveOnLoopback(*server, {}, lines.printer(), [&] { attachLocalServer(*server, *client); });
    }
    return *client;
  }

  QString qrCodeAddress() const { return rapid ? rapid->qrCodeAddress() : basic->qrCodeAddress(); }
  QString shareText() const { return rapid ? rapid->shareText() : basic->shareText(); }
  void copy() { rapid ? rapid->copyStreamURL() : basic->copyStreamURL(); }
  QString banner() const { return rapid ? rapid->successMessage() : basic->successMessage(); }

  TempSettings settings;
  LanguageSetting language;
  InterfaceTranslator translator{language};
  LineCapture lines;
  TemporaryFolder folder;
  QString clipboard;
  platform::power::IdleSleepAssertion assertion{
      [](const platform::power::InhibitRequest&, std::string*) -> std::optional<platform::power::InhibitLock> {
        return platform::power::InhibitLock(::open("/dev/null", O_RDONLY | O_CLOEXEC));
      }};
  QtNoticeSender sender;
  FailoverNotifier notifier{sender, std::chrono::steady_clock::now, lines.printer()};
  StreamOutbox outbox{lines.printer()};
  std::unique_ptr<Stream26ViewState> rapid;
  std::unique_ptr<StreamViewState> basic;
  std::unique_ptr<LocalServer> server;
};

TEST_P(ShareTexts, CopyAndTheInvitationCarryWhatTheQRCodesCarryInTheSessionsLanguage) {
  const std::optional<QString> invitation = sessionInvitation(GetParam().japaneseSession);
  if (!invitation) GTEST_SKIP() << (GetParam().japaneseSession ? "needs LANGUAGE=ja" : "needs an English session (LANGUAGE=en_US:en)");
  const QString cloudKey = QString::fromLatin1(CloudServiceAddress::settingsKey);
  if (GetParam().link == Link::publicPage)
    settings.defaults.setValue(cloudKey, QStringLiteral("http://127.0.0.1:9"));  // never reached here
  else
    settings.defaults.remove(cloudKey);
  makeScreen();
  // An interface language that is neither session's.
  language.setLocale(QLocale(QStringLiteral("es")));
  ASSERT_TRUE(translator.hasCatalogue());

  QString address;
  if (GetParam().link == Link::publicPage) address = QStringLiteral("https://sayline.app/main%20hall");
  if (GetParam().link == Link::localPage)
    address = QStringLiteral("http://127.0.0.1:%1/index.html").arg(server->port());
  EXPECT_EQ(qrCodeAddress(), address);

  copy();
  if (address.isEmpty()) {
    // No link yet: nothing is copied, and the banner says how to get one.
    EXPECT_EQ(clipboard, QString());
    EXPECT_FALSE(banner().isEmpty());
    EXPECT_NE(banner(), "URL Copied Successfully");
    return;
  }
  EXPECT_EQ(clipboard, address);
  EXPECT_EQ(banner(), "URL Copied Successfully");
  const auto shared = SettingsArray::fromRawValue(shareText());
  ASSERT_TRUE(shared && shared->size() == 1) << shareText().toStdString();
  EXPECT_EQ(shared->front(), *invitation + address);
}

// Run by CTest as StreamScreens.ShareTexts.EnglishSession, with LANGUAGE=en_US:en.
INSTANTIATE_TEST_SUITE_P(EnglishSession, ShareTexts, ::testing::ValuesIn(shareCases(false)), caseName);
// Run by CTest as StreamScreens.ShareTexts.JapaneseSession, with LANGUAGE=ja.
INSTANTIATE_TEST_SUITE_P(JapaneseSession, ShareTexts, ::testing::ValuesIn(shareCases(true)), caseName);

}  // namespace
