#pragma once
// An engine stream screen over its own state type: makes and owns the state
// from the screen's environment and answers EngineStreamView's state hooks
// from it. `State` is a LocalServerClient with the engine stream screens'
// common members (isRecording, restartTapped, showToast, the transcript
// texts, the target texts, the fifth output language, the permission status,
// the message line and its signals); what the live translators read the
// screen gives in its StateProfile.
//
// Thread: GUI thread only.

#include <QScrollArea>
#include <QScrollBar>
#include <memory>
#include <utility>

#include "Platform/Speech/SpeechAuthorization.h"
#include "Sayline/EngineStreams/EngineStreamView.h"

namespace kestrun {
class Kestrun;
}
namespace platform::power {
class IdleSleepAssertion;
}

namespace sayline {

class LanguageSetting;

// Nothing of a screen's own in its environment.
struct NoScreenEnvironment {};

// What every engine stream screen's environment holds; `Own`: what only
// that screen takes.
template <typename Services, typename Own = NoScreenEnvironment>
struct EngineStreamEnvironment {
  UserDefaults& defaults;
  LanguageSetting& languageSettings;
  Tips& tips;
  platform::power::IdleSleepAssertion& idleSleepAssertion;
  platform::translation::TranslationService& translationService;
  // The translators' and the message line's clock.
  Scheduler& scheduler;
  FailoverNotifier& failoverNotifier;
  ControlKey controlKey;
  // Where and how the local server listens; its room name and flags are
  // the screen's.
  LocalServerSettings serverSettings;
  // All of them (the application gives the system's).
  Services services;
  std::function<bool(const QUrl&)> openUrl;
  // The screen's one-second beat; none: the process-wide one.
  RefreshTicker* secondTicker = nullptr;
  [[no_unique_address]] Own own = {};
};

template <typename State>
class EngineStreamScreen : public EngineStreamView {
 public:
  State& state() { return static_cast<State&>(client()); }
  const State& state() const { return static_cast<const State&>(client()); }

 protected:
  // What the live translators read, and what a copy of the transcript holds.
  struct StateProfile {
    const QString& (State::*translationSource)() const;
    // Whether a copy of the transcript starts with the earlier streams' text.
    bool copiesEarlierStreams = false;
  };

  template <typename Environment>
  EngineStreamScreen(const Environment& environment, Profile profile, StateProfile stateProfile,
                     const QString& streamName, QString description, QString outputLanguage,
                     std::shared_ptr<kestrun::Kestrun> engine, std::function<void()> leave, QWidget* parent)
      : EngineStreamView(
            Shared{environment.defaults, environment.tips, environment.translationService, environment.scheduler,
                   environment.failoverNotifier, environment.controlKey, environment.serverSettings,
                   environment.openUrl, environment.services.print, ticker(environment.secondTicker)},
            profile, streamName,
            std::make_unique<State>(
                typename State::Dependencies{environment.defaults, environment.languageSettings,
                                             environment.idleSleepAssertion, ticker(environment.secondTicker),
                                             environment.services, &environment.scheduler},
                streamName, std::move(description), std::move(outputLanguage), std::move(engine)),
            std::move(leave), parent),
        stateProfile_(stateProfile) {}

  ~EngineStreamScreen() override {
    if (hasAppeared()) state().onDisappear();
  }

  bool isRecording() const override { return state().isRecording(); }
  void toggleRecording() override { state().toggleRecording(true, false); }
  void restartTapped() override { state().restartTapped(); }
  void showToast(const QString& message) override { state().showToast(message); }
  QString apiCallHistory() const override { return state().apiCallHistory(); }
  QString targetText(int number) const override { return state().targetText(number); }
  void setTargetText(int number, const QString& text) override { state().setTargetText(number, text); }
  QString outputLanguage5() const override { return state().outputLanguage5(); }
  void setOutputLanguage5(const QString& name) override { state().setOutputLanguage5(name); }
  bool hasSpeechPermission() const override {
    return state().permissionStatus() == platform::speech::SpeechAuthorizationStatus::authorized;
  }
  QString successMessage() const override { return state().successMessage(); }
  void showForAWhile(const QString& text, std::chrono::milliseconds duration) override {
    state().showBanner(text, duration);
  }
  QString translationSource() const override { return (state().*stateProfile_.translationSource)(); }
  QString transcriptCopy() const override {
    const QString current = state().confirmedText() + state().endHypothesisText();
    return stateProfile_.copiesEarlierStreams ? state().oldConfirmedText() + current : current;
  }
  void appear() override { state().onAppearSetup(); }

  void connectState() override {
    State* watched = &state();
    connect(watched, &State::recordingChanged, this, [this] { refresh(); });
    connect(watched, &State::textsChanged, this, [this] { refreshTranscript(); });
    connect(watched, &State::successMessageChanged, this, [this] { refresh(); });
    connect(watched, &State::permissionStatusChanged, this, [this] { refresh(); });
    connect(watched, &State::scrollToBottomRequested, this, [this] {
      QScrollBar* bar = transcriptBox()->verticalScrollBar();
      bar->setValue(bar->maximum());
    });
  }

 private:
  static RefreshTicker* ticker(RefreshTicker* chosen) { return chosen ? chosen : &State::secondTicker(); }

  const StateProfile stateProfile_;
};

}  // namespace sayline
