#pragma once
// The basic stream screen as the application builds it (StreamViewScreen):
// the view over a test's state, with its local server panel (the server on
// loopback, answering 127.0.0.1 as this computer's address) and its
// translation row on the real Apertium pairs.

#include <QThreadPool>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Translation/TranslationService.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/TimerScheduler.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerClient.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewState.h"
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"
#include "Server/support/LoopbackServing.h"

namespace streamview_test {

class BasicScreen {
 public:
  BasicScreen(sayline::StreamViewState& state, sayline::UserDefaults& defaults, sayline::LinePrinter print)
      : notifier_(sender_, std::chrono::steady_clock::now, print),
        server_(sayline::ControlKey::generate(), notifier_) {
    server_.setSettings(loopbackSettings());
    server_.setAddressLookup([] { return std::optional<std::string>("127.0.0.1"); });
    server_.setPrinter(std::move(print));
    sayline::attachLocalServer(server_, state);
    view_ = std::make_unique<sayline::StreamView>(state, &server_);
    row_ = new sayline::StreamViewTranslationRow(state, service_, scheduler_, defaults);
    view_->setTranslationRow(row_);
  }
  ~BasicScreen() {
    view_.reset();  // its panel stops the server
    QThreadPool::globalInstance()->waitForDone();
  }
  BasicScreen(const BasicScreen&) = delete;
  BasicScreen& operator=(const BasicScreen&) = delete;

  sayline::StreamView& view() const { return *view_; }
  sayline::StreamViewTranslationRow& row() const { return *row_; }
  sayline::LocalServer& server() { return server_; }

 private:
  sayline::QtNoticeSender sender_;
  sayline::FailoverNotifier notifier_;
  sayline::LocalServer server_;
  platform::translation::TranslationService service_;
  sayline::TimerScheduler scheduler_;
  std::unique_ptr<sayline::StreamView> view_;
  sayline::StreamViewTranslationRow* row_ = nullptr;
};

}  // namespace streamview_test
