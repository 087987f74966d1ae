#pragma once
// The basic stream screen as the organizer set-up opens it: owns the screen's
// state, its one-second beat, its local caption server and the widget suite,
// and shows the StreamView widget. Leaving (the widget's back button) goes
// through `leave`; destruction removes the widget first, so its panel stops
// the server, then the state.
//
// Thread: main thread. The references given outlive the screen.

#include <QWidget>
#include <functional>
#include <memory>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewState.h"
#include "Sayline/Common/TimerScheduler.h"

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class StreamViewScreen : public QWidget {
  Q_OBJECT
 public:
  struct Dependencies {
    UserDefaults& defaults;
    LanguageSetting& languageSettings;
    platform::power::IdleSleepAssertion& idleSleepAssertion;
    StreamOutbox& outbox;
    FailoverNotifier& notifier;
    // The translation row's translator; none: the screen has no translation row.
    platform::translation::TranslationService* translationService = nullptr;
    StreamViewServices services = StreamViewServices::system();
  };

  StreamViewScreen(Dependencies dependencies, const QString& streamName, const QString& description,
                   const QString& outputLanguage, std::function<void()> leave, QWidget* parent = nullptr);
  ~StreamViewScreen() override;

  StreamViewState& state() const { return *state_; }
  LocalServer& server() const { return *server_; }
  StreamView* view() const { return view_; }

  // The application group's suite beside the settings file.
  static QString widgetSuitePath(const UserDefaults& defaults);

 private:
  UserDefaults widgetSuite_;
  TimerScheduler scheduler_;
  RefreshTicker ticker_;
  std::unique_ptr<LocalServer> server_;
  std::unique_ptr<StreamViewState> state_;
  StreamView* view_ = nullptr;
};

}  // namespace sayline
