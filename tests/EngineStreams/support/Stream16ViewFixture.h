#pragma once
// The Stream16 screen's widgets over its real state (EngineStreamViewFixture):
// its translators and message line run on the fixture's hand-driven clock,
// and browser starts are caught instead of made.

#include <map>
#include <utility>

#include "Sayline/EngineStreams/Stream16View.h"
#include "support/EngineStreamViewFixture.h"
#include "support/Stream16Fixture.h"

namespace stream16 {

using enginestreams::SilentNoticeSender;

class Stream16ViewFixture : public enginestreams::EngineStreamViewFixture<Stream16Fixture, sayline::Stream16View> {
 public:
  // Browsers "installed" (by program name) and the starts asked for.
  std::map<QString, QString> installedBrowsers;
  std::vector<std::pair<QString, QStringList>> browserStarts;
  std::optional<int> backupPort;  // none: the screen's own
  std::chrono::milliseconds connectionTimeout{5000};

 protected:
  sayline::Scheduler& viewScheduler() override { return clock; }

  Own screenEnvironment() override {
    sayline::BrowserLauncher browser(
        [this](const QString& program) {
          const auto found = installedBrowsers.find(program);
          return found == installedBrowsers.end() ? QString() : found->second;
        },
        [this](const QString& program, const QStringList& arguments) {
          browserStarts.emplace_back(program, arguments);
          return true;
        });
    return {.browser = browser, .backupPort = backupPort, .connectionTimeout = connectionTimeout};
  }
};

}  // namespace stream16
