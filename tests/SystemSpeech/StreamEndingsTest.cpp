// Every stream screen at the end of a talk, as an organizer ends it: Stop
// while the screen's recognizer still has words to finish (a backlog of
// heard speech, or a pass on the engine and the stop's final pass), then
// Back, Start again, or Quit; Restart and Swap with a backlog; an outage
// around the Stop; a logout's SIGTERM or a Ctrl+C with the screen (and its
// local server) open or after Back; a final pass slower than the quit
// allows; and a new stream while the stopped one's words are held. All four screens: Stream16 and the multilingual screen on
// a scripted engine, the Rapid screen (Stream26) and the basic screen on a
// scripted recognizer; a fake cloud stream service on loopback. A private
// sound server serves the recognizer screens' capture, and the engine
// screens' own where a row holds it.
//
// Every row checks that the words on screen at the Stop and every word
// finished after it reach the stream's ended record (or, when the service
// does not take it by the end of quitting, the printed line names the
// stream), that each stream has one ended record and the stopped stream's
// records reach the service before the new stream's, and that the window
// never waits for that work (each row prints its longest stall).
//
// Work (passes, decoding) runs on a clock the test moves; it follows real
// time only where the application times something itself (quitting's
// deadline, the service's back-off). Quitting goes through the
// application's own exit: File > Quit ends the event loop, the screen goes
// with its window, then the quit's wait.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <fcntl.h>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "EngineStreams/support/ScriptedEngine.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Platform/Audio/InputDevices.h"
#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/StreamLifecycle.h"
#include "Sayline/EngineStreams/MultilingualStreamState.h"
#include "Sayline/EngineStreams/Stream16State.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerClient.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/Settings/SettingsArray.h"
#include "Sayline/Shell/SaylineApp.h"
#include "Sayline/SystemSpeech/Stream26ViewState.h"
#include "Sayline/SystemSpeech/StreamViewState.h"
#include "common/CrashReport.h"
#include "common/SanitizerTiming.h"
#include "common/TemporaryFolder.h"
#include "common/qt/EventLoopWait.h"
#include "common/qt/GuiStallMeter.h"
#include "common/qt/LineCapture.h"
#include "common/qt/RecordingStreamCloud.h"
#include "common/qt/TempSettings.h"
#include "common/qt/WorkClock.h"
#include "support/PulseAudioDaemon.h"
#include "support/ScriptedSpeech.h"

namespace {

using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

// The table waits with the window answering (common/qt/EventLoopWait.h).
using sayline_test::passTime;
using sayline_test::waitUntil;

// How long a row waits for words the screen will show: the sanitizers slow
// the screens' work several times on a loaded machine.
constexpr int wordsShownWithin = 10000 * sayline_test::kSanitizerTimeScale;

enum class ScreenKind { stream16, multilingual, stream26, basic };
enum class Scenario {
  stopThenBack,
  stopThenASecond,  // the window as it is in the second after the Stop
  stopThenStart,
  stopThenQuit,
  restart,
  swap,
  outageStopQuit,            // the service still refuses at quit
  outageStopQuitServiceBack, // the service takes records again at quit
  outageStopStartServiceBack,
  signalWithTheScreenOpen,  // Stop, then a stop signal
  signalAfterBack,          // Stop, Back, then a stop signal
  quitDuringASlowFinalPass, // the final pass would outlast the quit's cut-off; the quit comes `gap` after the Stop
  quitDuringASlowPassAndFinalPass,  // so would the pass on the engine at the Stop
  heldEndThenNewStream,     // Stop, Start: the new stream speaks while the stopped one's words are held
  twoStops,  // the start/stop button's Stop, then the panel's "stop"
  stopThenStartSoundServerHeld,  // the sound server answers nothing for a while from the Stop on
  startThenBackSoundServerHeld,  // a Start after the Stop waits for the held sound server, and the screen goes
};

struct Row {
  ScreenKind screen;
  Scenario scenario;
  ms gap{0};  // Stop then Start / quit: the time between them, on the work clock
  int signal = 0;         // the signal rows' signal
  bool slowDisk = false;  // each write of a settings file takes a second
};

const char* screenName(ScreenKind screen) {
  switch (screen) {
    case ScreenKind::stream16: return "Stream16";
    case ScreenKind::multilingual: return "Multilingual";
    case ScreenKind::stream26: return "Rapid";
    case ScreenKind::basic: return "Basic";
  }
  return "";
}

std::string scenarioOf(const Row& row) {
  const std::string gap = std::to_string(row.gap.count()) + "ms";
  switch (row.scenario) {
    case Scenario::stopThenBack: return "StopThenBack";
    case Scenario::stopThenASecond: return "StopThenASecond";
    case Scenario::stopThenStart: return "StopThenStartAfter" + gap;
    case Scenario::stopThenQuit: return "StopThenQuitAfter" + gap;
    case Scenario::restart: return "RestartWithABacklog";
    case Scenario::swap: return "SwapWithABacklog";
    case Scenario::outageStopQuit: return "OutageStopQuit";
    case Scenario::outageStopQuitServiceBack: return "OutageStopQuitServiceBack";
    case Scenario::outageStopStartServiceBack: return "OutageStopStartServiceBack";
    case Scenario::signalWithTheScreenOpen:
      return std::string(row.signal == SIGTERM ? "Sigterm" : "Sigint") + "WithTheScreenOpen";
    case Scenario::signalAfterBack: return std::string(row.signal == SIGTERM ? "Sigterm" : "Sigint") + "AfterBack";
    case Scenario::quitDuringASlowFinalPass: return "QuitAfter" + gap + "DuringASlowFinalPass";
    case Scenario::quitDuringASlowPassAndFinalPass: return "QuitAfter" + gap + "DuringASlowPassAndFinalPass";
    case Scenario::heldEndThenNewStream: return "HeldEndThenNewStream";
    case Scenario::twoStops: return "TwoStopsInARow";
    case Scenario::stopThenStartSoundServerHeld: return "StopThenStartWithTheSoundServerHeld";
    case Scenario::startThenBackSoundServerHeld: return "StopStartThenBackWithTheSoundServerHeld";
  }
  return "";
}

std::string scenarioName(const Row& row) { return scenarioOf(row) + (row.slowDisk ? "OnASlowDisk" : ""); }

void PrintTo(const Row& row, std::ostream* os) { *os << screenName(row.screen) << "_" << scenarioName(row); }

// Words as a listener counts them: letter case and punctuation aside.
std::string wordsOf(const std::string& text) {
  std::string words;
  bool space = true;
  for (const unsigned char c : text) {
    if (std::isalnum(c)) {
      if (space && !words.empty()) words += ' ';
      words += static_cast<char>(std::tolower(c));
      space = false;
    } else {
      space = true;
    }
  }
  return words;
}

bool contains(const std::string& text, const std::string& word) {
  return (" " + wordsOf(text) + " ").find(" " + word + " ") != std::string::npos;
}

// The engine's own audio processor, with capture replaced by the test's feed.
class TestMicrophone : public kestrun::AudioProcessor {
 public:
  void startRecordingLive(std::optional<kestrun::DeviceID>, kestrun::AudioBufferCallback) override {
    purgeAudioSamples(0);  // a capture start empties the buffer
  }
  void stopRecording() override {}
};

constexpr const char* micName = "Test Microphone";
const QString streamName = QStringLiteral("Main Hall");

// A press of the window's button that may not return until scripted work
// is done (a window that freezes for the recognizer): 300 ms on, the work
// clock runs free, so the press ends, and the stall shows on the meter. One
// thread watches every press of a row, so a press never waits for it.
class PressWatch {
 public:
  explicit PressWatch(WorkClock& clock)
      : thread_([this, &clock](std::stop_token stop) {
          while (!stop.stop_requested()) {
            std::int64_t until = deadline_.load();
            if (until != 0 && std::chrono::steady_clock::now().time_since_epoch().count() > until &&
                deadline_.compare_exchange_strong(until, 0))
              clock.runFree();
            std::this_thread::sleep_for(5ms);
          }
        }) {}
  void operator()(const std::function<void()>& action) {
    deadline_ = (std::chrono::steady_clock::now() + 300ms).time_since_epoch().count();
    action();
    deadline_ = 0;
  }

 private:
  std::atomic<std::int64_t> deadline_{0};
  std::jthread thread_;
};

// What every row runs in: the settings, the service on loopback, the work
// clock, the stall meter, a sound server for capture where a screen takes
// its audio from one, and the application whose exit path quitting takes.
struct World {
  // `sendingAtQuit`: how long before the quit's deadline the work still
  // finishing an ended record is cut off.
  explicit World(ms sendingAtQuit) : sendingAtQuit(sendingAtQuit) {
    settings.defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey),
                               QString::fromStdString(cloud.baseUrl()));
    holdFileWrites(settings.defaults);
  }
  // A slow disk: each write of the store's file takes settingsFileWrite.
  void holdFileWrites(sayline::UserDefaults& store) {
    store.setBeforeFileWrite([this] { std::this_thread::sleep_for(ms(settingsFileWrite.load())); });
  }

  const ms sendingAtQuit;
  // Every write of a settings file waits this long (on the stores' writers,
  // up to their last write as they go).
  std::atomic<ms::rep> settingsFileWrite{0};
  TemporaryFolder folder;
  TempSettings settings;
  TempSettings appSettings;
  sayline::LanguageSetting language;
  platform::power::IdleSleepAssertion assertion{
      [](const platform::power::InhibitRequest&, std::string*) -> std::optional<platform::power::InhibitLock> {
        return platform::power::InhibitLock(::open("/dev/null", O_RDONLY | O_CLOEXEC));
      }};
  sayline::RefreshTicker ticker;
  RecordingStreamCloud cloud;
  LineCapture output;
  WorkClock clock;
  GuiStallMeter stalls;
  PressWatch press{clock};
  std::unique_ptr<PulseAudioDaemon> daemon;
  // For a screen's local server, as its panel runs it.
  sayline::QtNoticeSender noticeSender;
  sayline::FailoverNotifier notifier{noticeSender, std::chrono::steady_clock::now, output.printer()};
  // Its outbox is the screens'.
  sayline::SaylineApp app{sayline::SaylineApp::Configuration{
      .settingsFile = appSettings.path(),
      .startReporting = false,
      .reportsFolder = folder.path / "reports",
      .helpContacts = std::nullopt,
      .print = output.printer(),
      .cloudRetries = {.firstRetryDelay = 200ms, .longestRetryDelay = 6400ms, .sendingAtQuit = sendingAtQuit}}};
};

// --- Each screen, as the rows drive it ---

class EndingScreen {
 public:
  explicit EndingScreen(World& world) : w(world) {}
  virtual ~EndingScreen() = default;

  virtual void make() = 0;
  // Presses Start; waitUntilRecording waits until the screen records.
  virtual void pressStart() = 0;
  virtual void waitUntilRecording() = 0;
  void start() {
    pressStart();
    waitUntilRecording();
  }
  // Words on screen, then more speech the recognizer is still working
  // through when the Stop comes (held on the work clock).
  virtual void speakWithABacklog() = 0;
  // Everything the stopped stream said.
  virtual std::string everyWord() const = 0;
  // Presses Stop: the screen's start/stop button.
  virtual void stop() = 0;
  virtual void leave() = 0;
  virtual bool isRecording() const = 0;
  // Where the stream stands; stopping while a stopped stream's words are still out.
  virtual sayline::StreamPhase phase() const = 0;
  virtual void tick() = 0;
  virtual std::string shown() const = 0;
  // After a start: the new stream's own word, shown before its first tick.
  virtual void speakAsTheNewStream() = 0;
  static constexpr const char* newStreamWord = "golf";
  virtual bool canRestart() const { return false; }
  virtual bool canSwap() const { return false; }
  virtual void restart() {}
  virtual void swap() {}
  // After a restart or swap: more speech, and then every word of the stream.
  virtual void speakAfterTheRestart() {}
  virtual std::string everyWordAfterTheRestart() const { return {}; }
  // The restart keeps what was said (else it starts the transcript afresh).
  virtual bool restartKeepsTheWords() const { return true; }
  // A Start while the stopped stream's words are still out waits for them.
  virtual bool holdsAStartForTheLastWords() const { return false; }
  // What its local server serves (the screen's state).
  virtual sayline::LocalServerClient& client() = 0;
  // Engine screens: the stop's final pass will take 10 s on the work clock;
  // the words the loop finishes before it (the pass in flight at the Stop).
  virtual void holdTheFinalPass() {}
  // Engine screens, before speakWithABacklog: the pass on the engine at the
  // Stop will take 10 s on the work clock too.
  virtual void holdThePassOnTheEngine() {}
  virtual std::string everyWordBeforeTheFinalPass() const { return {}; }
  // Recognizer screens, after a Stop with a backlog and a Start: the new
  // stream's word shown while the stopped stream's backlog is held, one
  // phrase of it finished; the stopped stream's words on screen at the Stop.
  virtual void speakAsTheNewStreamWhileTheOldWordsAreHeld() {}
  virtual std::string wordsShownAtTheStop() const { return {}; }
  // The local server panel's "stop", and the history of stops it keeps
  // (screens that keep one).
  virtual void stopFromThePanel() {}
  virtual QStringList history() const { return {}; }

 protected:
  World& w;
};

// With a sound server in the row, the engine's own audio processor captures
// from its virtual microphone (which stays silent: the words come as fed);
// else the test's feed is all its capture.
template <class State, class Services>
class EngineEndingScreen : public EndingScreen {
 public:
  EngineEndingScreen(World& world, const char* model, std::function<void(Services&, const std::string&)> placeModel)
      : EndingScreen(world),
        model_(model),
        placeModel_(std::move(placeModel)),
        microphone_(world.daemon ? std::make_shared<kestrun::AudioProcessor>() : std::make_shared<TestMicrophone>()) {
    engine_->setAudioProcessor(microphone_);
    engine_->microphone = microphone_;
  }
  ~EngineEndingScreen() override {
    state_.reset();
    w.clock.runFree();  // passes still on the engine end
  }

  void make() override {
    QString input = QString::fromLatin1(micName);
    for (const auto& device : w.daemon ? kestrun::AudioProcessor::getAudioDevices() : std::vector<kestrun::AudioDevice>())
      if (device.id == platform::audio::inputDeviceId("virtmic")) input = QString::fromStdString(device.name);
    w.settings.defaults.setValue("selectedAudioInput", input);
    w.settings.defaults.setValue("selectedModel", model_);
    Services services;
    services.print = w.output.printer();
    services.requestRecordPermission = [] { return true; };
    services.requestSpeechAuthorization = [](sayline::EngineStreamServices::AuthorizationHandler handler) {
      handler(platform::speech::SpeechAuthorizationStatus::denied);
    };
    if (w.daemon) {
      services.listInputDevices = [] { return kestrun::AudioProcessor::getAudioDevices(); };
    } else {
      services.listInputDevices = [] { return std::vector<kestrun::AudioDevice>{{11, micName}}; };
    }
    services.preferredLanguages = [] { return QStringList{QStringLiteral("en-US")}; };
    services.memoryPressureFile = "/nonexistent/pressure";
    services.customLanguageModelData = "/nonexistent/customMLData.bin";
    placeModel_(services, (w.folder.path / "models").string());
    services.loopSleep = [](std::chrono::nanoseconds, const std::stop_token& stop) {
      std::this_thread::sleep_for(1ms);
      return !stop.stop_requested();
    };
    state_ = std::make_unique<State>(makeDependencies(std::move(services)), streamName, QStringLiteral("Keynote"),
                                     QStringLiteral("fr"), engine_);
  }
  void pressStart() override { state_->toggleRecording(true, false); }
  void waitUntilRecording() override {
    ASSERT_TRUE(waitUntil([&] { return state_->isRecording(); }, 20000)) << "the stream records";
  }
  // " a" confirmed and " b c d" on screen; the pass on the engine and the
  // final pass make it " a b c d e f". Passes last 1 s on the work clock;
  // the Stop comes 0.5 s into the one on the engine.
  void speakWithABacklog() override {
    hearByTheAudio({"a", "b", "c", "d", "e", "f"});
    hear(" a b c");
    hear(" b c d");
    auto passes = passes_;
    auto finalPass = finalPass_;
    auto passOnTheEngine = passOnTheEngine_;
    engine_->onTranscribe = [passes, finalPass, passOnTheEngine] {
      const auto cancelled = [] {
        kestrun::TaskCancellation::checkCancellation();
        return false;
      };
      if (finalPass->held.exchange(false)) {
        finalPass->worker.work(cancelled);
      } else if (passOnTheEngine->held.exchange(false)) {
        passOnTheEngine->worker.work(cancelled);
      } else {
        passes->work(cancelled);
      }
    };
    const std::size_t before = engine_->sampleCounts().size();
    engine_->feed(17600);
    ASSERT_TRUE(waitUntil([&] { return engine_->sampleCounts().size() > before && w.clock.waiting() > 0; }, 10000))
        << "a pass is on the engine";
    engine_->feed(17600);  // what the final pass finds
    w.clock.advanceBy(500ms);
  }
  std::string everyWord() const override { return " a b c d e f"; }
  void stop() override { state_->toggleRecording(true, false); }
  void leave() override { state_.reset(); }
  bool isRecording() const override { return state_ && state_->isRecording(); }
  sayline::StreamPhase phase() const override { return state_->phase(); }
  void tick() override { w.ticker.fire(); }
  std::string shown() const override {
    return (state_->oldConfirmedText() + state_->confirmedText() + state_->hypothesisText()).toStdString();
  }
  void speakAsTheNewStream() override {
    w.clock.runFree();
    engine_->onTranscribe = nullptr;
    hearByTheAudio({"golf", "hotel", "india", "juliett"});
    hear(" golf hotel india");
    hear(" hotel india juliett");
  }
  bool canRestart() const override { return true; }
  bool canSwap() const override { return true; }
  void restart() override { state_->restartTapped(); }
  void swap() override { state_->swapLanguagesAndRestart(); }
  void speakAfterTheRestart() override { speakAsTheNewStream(); }
  // The engine screens' restart and swap begin the transcript afresh.
  bool restartKeepsTheWords() const override { return false; }
  bool holdsAStartForTheLastWords() const override { return true; }
  std::string everyWordAfterTheRestart() const override { return " golf hotel india juliett"; }
  sayline::LocalServerClient& client() override { return *state_; }
  // The next pass to begin is the stop's final pass (the loop's is on the engine).
  void holdTheFinalPass() override { finalPass_->held = true; }
  std::string everyWordBeforeTheFinalPass() const override { return " a b c d e"; }
  void holdThePassOnTheEngine() override { passOnTheEngine_->held = true; }
  std::string wordsShownAtTheStop() const override { return " a b c d"; }

 private:
  void hear(const std::string& hypothesis) {
    engine_->feed(17600);
    ASSERT_TRUE(waitUntil([&] { return state_->hypothesisText().toStdString() == hypothesis; }, wordsShownWithin))
        << "hypothesis \"" << state_->hypothesisText().toStdString() << "\", expected \"" << hypothesis << "\"";
  }
  typename State::Dependencies makeDependencies(Services services);
  // Each pass hears as many of `words` as its audio holds: three in one
  // pass's worth, one more for each further one (whichever passes run).
  void hearByTheAudio(std::vector<std::string> words) {
    engine_->answer = [words](const std::vector<float>& samples, const kestrun::DecodingOptions&) {
      const std::size_t count = std::min(words.size(), samples.size() / 17600 + 2);
      return enginestreams::words(std::vector<std::string>(words.begin(), words.begin() + std::ptrdiff_t(count)));
    };
  }

  const char* model_;
  std::function<void(Services&, const std::string&)> placeModel_;
  std::shared_ptr<enginestreams::ScriptedEngine> engine_ = std::make_shared<enginestreams::ScriptedEngine>();
  std::shared_ptr<kestrun::AudioProcessor> microphone_;
  std::shared_ptr<WorkClock::Worker> passes_ = std::make_shared<WorkClock::Worker>(w.clock, 1000ms);
  struct SlowPass {
    explicit SlowPass(WorkClock& clock) : worker(clock, 10000ms) {}
    std::atomic<bool> held{false};
    WorkClock::Worker worker;
  };
  std::shared_ptr<SlowPass> finalPass_ = std::make_shared<SlowPass>(w.clock);
  std::shared_ptr<SlowPass> passOnTheEngine_ = std::make_shared<SlowPass>(w.clock);
  std::unique_ptr<State> state_;
};

// Both system-recognizer screens hear the same speech: "alpha" on screen,
// then "bravo charlie delta" still to decode (0.4 s a phrase on the work
// clock) when the Stop comes.
class RecognizerEndingScreen : public EndingScreen {
 public:
  using EndingScreen::EndingScreen;
  void speakWithABacklog() override {
    speech_->hear("alpha");
    w.clock.advanceBy(400ms);
    ASSERT_TRUE(waitUntil([&] { return contains(shown(), "alpha"); }, wordsShownWithin)) << "shown: " << shown();
    for (const char* phrase : {"bravo", "charlie", "delta"}) speech_->hear(phrase);
  }
  std::string everyWord() const override { return "alpha bravo charlie delta"; }
  void speakAsTheNewStream() override {
    w.clock.runFree();
    speech_->hear(newStreamWord);
    ASSERT_TRUE(waitUntil([&] { return contains(shown(), newStreamWord); }, wordsShownWithin)) << "shown: " << shown();
  }
  void speakAfterTheRestart() override {
    speech_->hear("echo");
    ASSERT_TRUE(waitUntil([&] { return contains(shown(), "echo"); }, wordsShownWithin)) << "shown: " << shown();
  }
  std::string everyWordAfterTheRestart() const override { return "alpha bravo charlie delta echo"; }
  // "golf" is heard as the stopped stream's "bravo" begins to decode: both
  // are done 0.4 s on, "charlie" and "delta" wait for the clock.
  void speakAsTheNewStreamWhileTheOldWordsAreHeld() override {
    speech_->hear(newStreamWord);
    w.clock.advanceBy(400ms);
    ASSERT_TRUE(waitUntil([&] { return contains(shown(), newStreamWord); }, wordsShownWithin)) << "shown: " << shown();
  }
  std::string wordsShownAtTheStop() const override { return "alpha"; }

 protected:
  std::shared_ptr<ScriptedSpeech> speech_ = std::make_shared<ScriptedSpeech>(w.clock, 400ms);
};

class Stream26EndingScreen : public RecognizerEndingScreen {
 public:
  explicit Stream26EndingScreen(World& world) : RecognizerEndingScreen(world) {}
  ~Stream26EndingScreen() override {
    w.clock.runFree();
    state_.reset();
  }
  void make() override {
    // The swap's other language: English as the dictation fallback hears it.
    w.settings.defaults.setValue("SelectedStream26OutputLanguage", "en_GB");
    sayline::Stream26ViewState::Services services;
    services.print = w.output.printer();
    services.pipeline.console = w.output.printer();
    services.pipeline.reservationsFile = w.folder.path / "reserved";
    services.pipeline.makeAnalyzer = speech_->factory();
    services.copyText = [](const QString&) {};
    services.openUrl = [](const QUrl&) {};
    services.memoryPressureFile = w.folder.path / "no-pressure-file";
    state_ = makeState(std::move(services));
  }
  void pressStart() override { state_->startStopPressed(); }
  void waitUntilRecording() override {
    ASSERT_TRUE(waitUntil([&] { return state_->isRecording(); }, 20000)) << "the stream records";
  }
  void stop() override { state_->startStopPressed(); }
  void leave() override { state_.reset(); }
  bool isRecording() const override { return state_ && state_->isRecording(); }
  sayline::StreamPhase phase() const override { return state_->phase(); }
  void tick() override { state_->translationTick(); }
  std::string shown() const override { return state_->transcript().toStdString(); }
  bool canRestart() const override { return true; }
  bool canSwap() const override { return true; }
  void restart() override { state_->restartIfRecording(); }
  void swap() override { state_->swapLanguagesAndRestart(); }
  sayline::LocalServerClient& client() override { return *state_; }

 private:
  std::unique_ptr<sayline::Stream26ViewState> makeState(sayline::Stream26ViewState::Services services);
  std::unique_ptr<sayline::Stream26ViewState> state_;
};

class BasicEndingScreen : public RecognizerEndingScreen {
 public:
  explicit BasicEndingScreen(World& world) : RecognizerEndingScreen(world) {}
  ~BasicEndingScreen() override {
    w.clock.runFree();
    state_.reset();
  }
  void make() override {
    sayline::StreamViewServices services;
    services.print = w.output.printer();
    services.requestRecordPermission = [] { return true; };
    services.customLanguageModelData = "/nonexistent/customMLData.bin";
    services.applicationSupportFolder = w.folder.path / "support";
    services.setClipboardText = [](const QString&) {};
    services.makeAnalyzer = speech_->factory();
    w.holdFileWrites(widgetSuite_);
    state_ = makeState(std::move(services));
  }
  void pressStart() override { state_->toggleRecording(); }
  void waitUntilRecording() override {
    ASSERT_TRUE(waitUntil([&] { return state_->isRecording() && !state_->isBusy(); }, 20000))
        << "the stream records: " << state_->errorMessage().toStdString();
  }
  void stop() override { state_->toggleRecording(); }
  void leave() override { state_.reset(); }
  bool isRecording() const override { return state_ && state_->isRecording(); }
  sayline::StreamPhase phase() const override { return state_->phase(); }
  void tick() override { w.ticker.fire(); }
  std::string shown() const override { return state_->displayedTranscript().toStdString(); }
  bool canRestart() const override { return true; }
  void restart() override { state_->restartIfRecording(); }
  void stopFromThePanel() override { state_->localServerStop(); }
  QStringList history() const override {
    return sayline::SettingsArray::fromRawValue(w.settings.defaults.stringValue("TranscriptionHistory", "[]"))
        .value_or(QStringList());
  }
  void speakAfterTheRestart() override {
    // The restart starts recognition again a moment after its stop.
    ASSERT_TRUE(waitUntil([&] { return state_->isRecording() && !state_->isBusy(); }, 10000));
    RecognizerEndingScreen::speakAfterTheRestart();
  }
  sayline::LocalServerClient& client() override { return *state_; }

 private:
  std::unique_ptr<sayline::StreamViewState> makeState(sayline::StreamViewServices services);
  sayline::UserDefaults widgetSuite_{w.settings.dir.filePath(QStringLiteral("group.conf"))};
  std::unique_ptr<sayline::StreamViewState> state_;
};

// --- How the screens are made and the application quits (one place) ---

template <class State, class Services>
typename State::Dependencies EngineEndingScreen<State, Services>::makeDependencies(Services services) {
  return typename State::Dependencies{w.settings.defaults, w.language,         w.assertion, w.app.outbox(),
                                      &w.ticker,          std::move(services), nullptr};
}

std::unique_ptr<sayline::Stream26ViewState> Stream26EndingScreen::makeState(sayline::Stream26ViewState::Services services) {
  return std::make_unique<sayline::Stream26ViewState>(
      sayline::Stream26ViewState::Dependencies{w.settings.defaults, w.assertion, w.app.outbox(), std::move(services)},
      streamName,
      QStringLiteral("Keynote"));
}

std::unique_ptr<sayline::StreamViewState> BasicEndingScreen::makeState(sayline::StreamViewServices services) {
  return std::make_unique<sayline::StreamViewState>(
      sayline::StreamViewState::Dependencies{w.settings.defaults, &widgetSuite_, w.language, w.assertion,
                                             w.app.outbox(), &w.ticker, std::move(services)},
      streamName, QStringLiteral("Keynote"), QStringLiteral("fr"));
}

// Work the screens left behind uses the row's clock and engine: it ends
// before they go.
void waitForWhatTheScreensLeft() { EXPECT_TRUE(sayline::outlivingwork::waitUntilDone(20s)); }

// Work a screen left still running at the quit's deadline ends the process
// there (without its teardown): here that would end the run with status 0,
// the rows after it unrun. It fails the run instead, with the row's failure
// in the lines GoogleTest gives one.
void failTheRunAtTheQuitsDeadline() {
  sayline_test::failTheRunAt(__FILE__, __LINE__,
                             "Work a screen left ran on past the quit's deadline, which ended the process");
}

// File > Quit (or `signal` sent to the process, as at a logout): the event
// loop ends, the screen goes (as with its window; `leave` for one still
// open), and the application's exit waits for what the screen left. The
// time that took.
qint64 quitTheApplication(World& w, const std::function<void()>& leave, int signal = 0) {
  static const bool watched = std::at_quick_exit(failTheRunAtTheQuitsDeadline) == 0;
  EXPECT_TRUE(watched);
  QObject guard;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &guard, [&] { leave(); });
  w.stalls.pause();
  w.clock.runFree();  // quitting's deadline is real time
  QTimer::singleShot(0, &w.app, [&] {
    if (signal) {
      ::kill(::getpid(), signal);
    } else {
      w.app.quit();
    }
  });
  QElapsedTimer clock;
  clock.start();
  w.app.exec();
  return clock.elapsed();
}

// --- The rows ---

std::unique_ptr<EndingScreen> makeScreen(ScreenKind kind, World& w) {
  switch (kind) {
    case ScreenKind::stream16:
      return std::make_unique<EngineEndingScreen<sayline::Stream16State, sayline::Stream16Services>>(
          w, "openai_whisper-small",
          [](sayline::Stream16Services& services, const std::string& folder) { services.userDataFolder = folder; });
    case ScreenKind::multilingual:
      return std::make_unique<EngineEndingScreen<sayline::MultilingualStreamState, sayline::MultilingualStreamServices>>(
          w, sayline::MultilingualStreamState::multilingualModel,
          [](sayline::MultilingualStreamServices& services, const std::string& folder) {
            services.cachesFolder = folder;
          });
    case ScreenKind::stream26: return std::make_unique<Stream26EndingScreen>(w);
    case ScreenKind::basic: return std::make_unique<BasicEndingScreen>(w);
  }
  return nullptr;
}

class StreamEndings : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    const Row row = GetParam();
    if (row.screen == ScreenKind::stream26 || row.screen == ScreenKind::basic ||
        row.scenario == Scenario::stopThenStartSoundServerHeld ||
        row.scenario == Scenario::startThenBackSoundServerHeld) {
      std::string why;
      w.daemon = PulseAudioDaemon::start(why);
      ASSERT_TRUE(w.daemon) << why;
      ASSERT_TRUE(w.daemon->addPipeSource("virtmic", w.daemon->runtimeDir() + "/mic"));
    }
    if (row.slowDisk) w.settingsFileWrite = 1000;
    screen = makeScreen(row.screen, w);
  }
  void TearDown() override {
    w.clock.runFree();
    server.reset();
    screen.reset();
    waitForWhatTheScreensLeft();
  }

  // The ended records (isActivelyStreaming false) the service took, in order.
  std::vector<sayline::LiteAddRequestModel> endedRecords() const {
    std::vector<sayline::LiteAddRequestModel> ended;
    for (const auto& record : w.cloud.records())
      if (!record.isActivelyStreaming) ended.push_back(record);
    return ended;
  }
  // Waits until the service has an ended record holding every word.
  bool endedRecordArrives(int milliseconds = 10000) {
    return waitUntil(
        [&] {
          const auto ended = endedRecords();
          return !ended.empty() && wordsOf(ended.back().transcript) == wordsOf(screen->everyWord());
        },
        milliseconds);
  }
  std::string endedTranscripts() const {
    std::string all;
    for (const auto& record : endedRecords()) all += "\"" + record.transcript + "\" ";
    return all;
  }
  // Records the service took from the new stream (they hold its word) come
  // after the stopped stream's ended record, and none of the stopped
  // stream's after them.
  void expectTheStoppedStreamFirst() const {
    const auto records = w.cloud.records();
    std::optional<std::size_t> ended;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (!records[i].isActivelyStreaming) ended = i;
      if (contains(records[i].transcript, EndingScreen::newStreamWord)) {
        EXPECT_TRUE(ended.has_value()) << "record " << i << " of the new stream comes before the ended record";
      } else if (ended && i > *ended) {
        EXPECT_FALSE(records[i].isActivelyStreaming)
            << "record " << i << " (\"" << records[i].transcript << "\") of the stopped stream comes after its end";
      }
    }
  }
  void expectNoStall(const char* during, ms bound = 250ms) {
    const ms longest = w.stalls.longest();
    std::cout << "[ figures  ] " << screenName(GetParam().screen) << ", " << scenarioName(GetParam())
              << ": the window's longest stall " << during << " " << longest.count() << " ms ("
              << w.stalls.longestWall().count() << " ms with the machine's other work)" << std::endl;
    // A window that waits for the work stalls as long as the work (a second
    // or more here; a held press frees the work clock after 300 ms): the
    // bound leaves room for a loaded machine's scheduling, three times as
    // much in a sanitizer build (559 ms seen there once, with six programs
    // on six cores). On a slow disk a window that waits for a settings file
    // stalls a second a write: those rows hold the window to 100 ms.
    const ms limit = GetParam().slowDisk ? std::min(bound, ms(100)) : bound;
    EXPECT_LE(longest.count(), limit.count() * sayline_test::kSanitizerTimeScale)
        << "the window stopped answering " << during;
  }

  // Starts, speaks, has the first words published, then leaves the backlog
  // on the work clock.
  void streamWithABacklog() {
    ASSERT_NO_FATAL_FAILURE(screen->make());
    screen->pressStart();
    ASSERT_NO_FATAL_FAILURE(screen->waitUntilRecording());
    ASSERT_NO_FATAL_FAILURE(screen->speakWithABacklog());
    screen->tick();
    w.stalls.restart();
  }

  // The screen's local server, as its panel runs it (on loopback).
  void serveTheScreen() {
    server = std::make_unique<sayline::LocalServer>(sayline::ControlKey::generate(), w.notifier);
    sayline::attachLocalServer(*server, screen->client());
    sayline::LocalServerSettings settings = server->settings();
    settings.port = 0;
    settings.bindAddress = "127.0.0.1";
    server->setSettings(settings);
    server->setAddressLookup([] { return std::optional<std::string>("127.0.0.1"); });
    server->setPrinter(w.output.printer());
    server->start();
    ASSERT_EQ(server->state(), sayline::LocalServer::State::running);
  }
  // Back: the screen goes, and its panel with the server.
  void leaveWithTheServer() {
    server.reset();
    screen->leave();
  }

  // A pass cut off at quit has 500 ms to end (the sanitizers' time where
  // they slow it: 520 ms seen there on a loaded machine); one that ignores
  // the cut-off runs to the quit's deadline, which fails the run. The other
  // rows' work must end before the cut-off, which stays 2.5 s into the quit.
  static ms sendingAtQuitOf(const Row& row) {
    const bool cutsOffAPass = row.scenario == Scenario::quitDuringASlowFinalPass ||
                              row.scenario == Scenario::quitDuringASlowPassAndFinalPass;
    return cutsOffAPass ? 500ms * sayline_test::kSanitizerTimeScale : 500ms;
  }

  World w{sendingAtQuitOf(GetParam())};
  std::unique_ptr<EndingScreen> screen;
  std::unique_ptr<sayline::LocalServer> server;
};

TEST_P(StreamEndings, KeepsEveryWordAndFreezesNothing) {
  const Row row = GetParam();
  const bool outage = row.scenario == Scenario::outageStopQuit ||
                      row.scenario == Scenario::outageStopQuitServiceBack ||
                      row.scenario == Scenario::outageStopStartServiceBack;
  if (outage) w.cloud.status = 500;
  if (row.scenario == Scenario::quitDuringASlowPassAndFinalPass) screen->holdThePassOnTheEngine();
  ASSERT_NO_FATAL_FAILURE(streamWithABacklog());

  switch (row.scenario) {
    case Scenario::stopThenBack: {
      w.press([&] { screen->stop(); });
      screen->leave();
      expectNoStall("at Stop and Back");
      w.clock.runFree();
      EXPECT_TRUE(endedRecordArrives()) << "ended records: " << endedTranscripts();
      break;
    }
    case Scenario::startThenBackSoundServerHeld: {
      w.press([&] { screen->stop(); });
      if (screen->holdsAStartForTheLastWords()) {
        w.clock.runFree();
        ASSERT_TRUE(waitUntil([&] { return screen->phase() == sayline::StreamPhase::idle; }, 10000));
      }
      // The Start's capture waits for the server; a screen that waits for
      // its capture as it goes stalls the window as long as it is held.
      w.daemon->hold();
      std::jthread resume([&] {
        std::this_thread::sleep_for(400ms);
        w.daemon->resume();
      });
      w.press([&] { screen->pressStart(); });
      passTime(50);
      screen->leave();
      expectNoStall("from Stop to Back", 100ms);
      resume.join();
      w.clock.runFree();
      EXPECT_TRUE(endedRecordArrives()) << "ended records: " << endedTranscripts();
      break;
    }
    case Scenario::stopThenASecond: {
      w.press([&] { screen->stop(); });
      passTime(1000);
      expectNoStall("in the second after Stop");
      w.clock.runFree();
      EXPECT_TRUE(endedRecordArrives()) << "ended records: " << endedTranscripts();
      break;
    }
    case Scenario::stopThenStart:
    case Scenario::stopThenStartSoundServerHeld: {
      const bool held = row.scenario == Scenario::stopThenStartSoundServerHeld;
      // A window that waits for the sound server stalls as long as it is
      // held: 400 ms from the Start (a window waiting at the Stop already
      // waits 2 s at most for it).
      std::atomic<bool> resumed{!held};
      std::atomic<bool> started{false};
      std::jthread resume;
      if (held) {
        w.daemon->hold();
        resume = std::jthread([&] {
          const auto latest = std::chrono::steady_clock::now() + 2s;
          while (!started && std::chrono::steady_clock::now() < latest) std::this_thread::sleep_for(1ms);
          std::this_thread::sleep_for(400ms);
          w.daemon->resume();
          resumed = true;
        });
      }
      w.press([&] { screen->stop(); });
      w.clock.advanceBy(row.gap);
      if (held && screen->holdsAStartForTheLastWords()) {
        // The stopped stream's words come in first, so that the Start goes
        // to the held server at once.
        w.clock.runFree();
        ASSERT_TRUE(waitUntil([&] { return screen->phase() == sayline::StreamPhase::idle; }, 10000));
      }
      w.press([&] { screen->pressStart(); });
      started = true;
      // Waited for with the window answering: the wait is no stall.
      ASSERT_TRUE(waitUntil([&] { return resumed.load(); }, 10000));
      w.clock.runFree();
      ASSERT_NO_FATAL_FAILURE(screen->waitUntilRecording());
      ASSERT_NO_FATAL_FAILURE(screen->speakAsTheNewStream());
      expectNoStall("from Stop to the new stream's words", held ? 100ms : 250ms);
      EXPECT_TRUE(waitUntil(
          [&] {
            screen->tick();
            const auto records = w.cloud.records();
            return !records.empty() && contains(records.back().transcript, EndingScreen::newStreamWord);
          },
          10000))
          << "the new stream publishes";
      EXPECT_TRUE(endedRecordArrives(0)) << "ended records: " << endedTranscripts();
      expectTheStoppedStreamFirst();
      break;
    }
    case Scenario::stopThenQuit:
    case Scenario::signalWithTheScreenOpen:
    case Scenario::signalAfterBack: {
      // A signal comes with the screen's local server running, or after it went.
      if (row.signal) {
        ASSERT_NO_FATAL_FAILURE(serveTheScreen());
        // The panel's server starts as the screen opens, not at the Stop.
        w.stalls.restart();
      }
      w.press([&] { screen->stop(); });
      w.clock.advanceBy(row.gap);
      if (row.scenario == Scenario::signalAfterBack) leaveWithTheServer();
      expectNoStall(row.scenario == Scenario::signalAfterBack ? "at Stop and Back" : "at Stop");
      const qint64 took = quitTheApplication(w, [&] { leaveWithTheServer(); }, row.signal);
      const bool kept = endedRecordArrives(0);
      std::cout << "[ figures  ] " << screenName(row.screen) << ", " << scenarioName(row) << ": quit took " << took
                << " ms; the ended record " << (kept ? "holds every word" : "is lost or short: " + endedTranscripts())
                << std::endl;
      EXPECT_TRUE(kept) << "ended records: " << endedTranscripts() << "; printed: "
                        << ::testing::PrintToString(w.output.lines());
      EXPECT_EQ(w.output.count("Not delivered at quit"), 0);
      EXPECT_LE(took, (sayline::SaylineApp::quitWaitLimit + 500ms).count());
      break;
    }
    case Scenario::restart:
    case Scenario::swap: {
      w.clock.runFree();  // the backlog decodes meanwhile
      w.press([&] {
        if (row.scenario == Scenario::restart) {
          screen->restart();
        } else {
          screen->swap();
        }
      });
      passTime(50);
      expectNoStall(row.scenario == Scenario::restart ? "at Restart" : "at Swap");
      ASSERT_NO_FATAL_FAILURE(screen->waitUntilRecording());
      ASSERT_NO_FATAL_FAILURE(screen->speakAfterTheRestart());
      const std::string expected = screen->everyWordAfterTheRestart();
      if (screen->restartKeepsTheWords()) {
        EXPECT_TRUE(waitUntil([&] { return wordsOf(screen->shown()) == wordsOf(expected); }, 10000))
            << "shown: " << screen->shown();
      }
      w.press([&] { screen->stop(); });
      EXPECT_TRUE(waitUntil(
          [&] {
            const auto ended = endedRecords();
            return !ended.empty() && wordsOf(ended.back().transcript) == wordsOf(expected);
          },
          10000))
          << "ended records: " << endedTranscripts();
      break;
    }
    case Scenario::quitDuringASlowFinalPass:
    case Scenario::quitDuringASlowPassAndFinalPass: {
      const bool slowPass = row.scenario == Scenario::quitDuringASlowPassAndFinalPass;
      screen->holdTheFinalPass();
      w.press([&] { screen->stop(); });
      // The pass on the engine ends 0.5 s on (or 9.5 s on); the final pass
      // would take 10 s. Quitting at once, the screen goes while that pass is
      // on the engine: its words are the stopped stream's all the same, if
      // they come before the cut-off; and the quit ends in time (a pass
      // still running at its deadline would end the process here).
      w.clock.advanceBy(row.gap);
      expectNoStall("at Stop");
      const qint64 took = quitTheApplication(w, [&] { screen->leave(); });
      const auto ended = endedRecords();
      const std::string transcript = ended.empty() ? std::string("(none)") : ended.back().transcript;
      std::cout << "[ figures  ] " << screenName(row.screen) << ", " << scenarioName(row) << ": quit took " << took
                << " ms; the ended record holds \"" << transcript << "\"" << std::endl;
      ASSERT_FALSE(ended.empty());
      EXPECT_EQ(wordsOf(transcript),
                wordsOf(slowPass ? screen->wordsShownAtTheStop() : screen->everyWordBeforeTheFinalPass()))
          << "every word the loop finished before the cut-off";
      EXPECT_EQ(w.output.count("Not delivered at quit"), 0);
      EXPECT_LE(took, (sayline::SaylineApp::quitWaitLimit + 500ms).count());
      break;
    }
    case Scenario::heldEndThenNewStream: {
      w.press([&] { screen->stop(); });
      w.press([&] { screen->pressStart(); });
      ASSERT_NO_FATAL_FAILURE(screen->waitUntilRecording());
      ASSERT_NO_FATAL_FAILURE(screen->speakAsTheNewStreamWhileTheOldWordsAreHeld());
      expectNoStall("from Stop to the new stream's words");
      const auto newStreamTaken = [&] {
        for (const auto& record : w.cloud.records())
          if (contains(record.transcript, EndingScreen::newStreamWord)) return true;
        return false;
      };
      screen->tick();  // the new stream publishes
      QElapsedTimer sincePublished;
      sincePublished.start();
      const bool taken = waitUntil(newStreamTaken, 10000);
      const qint64 took = sincePublished.elapsed();
      const auto ended = endedRecords();
      std::cout << "[ figures  ] " << screenName(row.screen) << ", " << scenarioName(row)
                << ": the new stream's first record reached the service " << took
                << " ms after it was published; the ended record before it: " << endedTranscripts() << std::endl;
      EXPECT_TRUE(taken) << "the new stream is held back";
      // One held-back second and two requests on loopback; held for good, it never goes.
      EXPECT_LE(took, 1000 + 1000 * sayline_test::kSanitizerTimeScale);
      ASSERT_EQ(ended.size(), 1u) << endedTranscripts();
      // The words known then: those on screen at the Stop and what the
      // screen had told of its backlog, in order.
      const std::string known = wordsOf(ended.front().transcript);
      const std::string every = wordsOf(screen->everyWord());
      EXPECT_TRUE((known + " ").rfind(wordsOf(screen->wordsShownAtTheStop()) + " ", 0) == 0 &&
                  (every + " ").rfind(known + " ", 0) == 0)
          << "the stopped stream's words known then: \"" << known << "\"";
      // The rest of the backlog finishes and goes nowhere.
      w.clock.runFree();
      passTime(1500);
      expectTheStoppedStreamFirst();
      break;
    }
    case Scenario::outageStopQuit:
    case Scenario::outageStopQuitServiceBack: {
      w.press([&] { screen->stop(); });
      w.clock.runFree();
      // The service refused the ended record once its words were all in.
      ASSERT_TRUE(endedRecordArrives()) << "ended records: " << endedTranscripts();
      expectNoStall("at Stop");
      const bool back = row.scenario == Scenario::outageStopQuitServiceBack;
      if (back) w.cloud.status = 200;
      const std::size_t before = w.cloud.requests().size();
      const qint64 took = quitTheApplication(w, [&] { screen->leave(); });
      std::cout << "[ figures  ] " << screenName(row.screen) << ", " << scenarioName(row) << ": quit took " << took
                << " ms" << std::endl;
      EXPECT_LE(took, (sayline::SaylineApp::quitWaitLimit + 500ms).count());
      const auto records = w.cloud.records();
      if (back) {
        ASSERT_GT(records.size(), before) << "nothing was sent at quit";
        EXPECT_FALSE(records.back().isActivelyStreaming);
        EXPECT_EQ(wordsOf(records.back().transcript), wordsOf(screen->everyWord()));
        EXPECT_EQ(w.output.count("Not delivered at quit"), 0) << ::testing::PrintToString(w.output.lines());
      } else {
        EXPECT_EQ(w.output.count("Not delivered at quit: stream \"Main Hall\": HTTP status 500"), 1)
            << ::testing::PrintToString(w.output.lines());
      }
      break;
    }
    case Scenario::outageStopStartServiceBack: {
      w.clock.runFree();
      // The outage lasts until the stream's back-off has grown to 8 times
      // its first delay: four refusals of its record.
      ASSERT_TRUE(waitUntil([&] { return w.cloud.requests().size() >= 4; }, 60000));
      w.press([&] { screen->stop(); });
      // The stopped stream's words are all in before the new stream speaks:
      // its ended record is held by the outage alone (a new stream's record
      // waits at most heldBehindAnEnd for words still out, then the ended
      // record goes with the words known then; see HeldEndThenNewStream).
      ASSERT_TRUE(waitUntil([&] { return screen->phase() != sayline::StreamPhase::stopping; }, 20000))
          << "the stopped stream's words are in";
      w.press([&] { screen->pressStart(); });
      ASSERT_NO_FATAL_FAILURE(screen->waitUntilRecording());
      ASSERT_NO_FATAL_FAILURE(screen->speakAsTheNewStream());
      // The new stream publishes, and the service comes back, just after the
      // service refused the stopped stream's record once more (a sixth time
      // or later): that record's next try is then the longest back-off
      // (6.4 s) away, which a new stream waiting it out would show.
      const std::size_t refused = std::max<std::size_t>(w.cloud.requests().size(), 5);
      ASSERT_TRUE(waitUntil([&] { return w.cloud.requests().size() > refused; }, 20000));
      screen->tick();
      passTime(100);
      expectNoStall("from Stop to the new stream's words");
      w.cloud.status = 200;
      QElapsedTimer sinceBack;
      sinceBack.start();
      const auto newStreamTaken = [&] {
        const auto records = w.cloud.records();
        for (std::size_t i = 0; i < records.size(); ++i)
          if (contains(records[i].transcript, EndingScreen::newStreamWord)) return true;
        return false;
      };
      const bool taken = waitUntil(
          [&] {
            screen->tick();
            return newStreamTaken();
          },
          40000);
      const qint64 took = sinceBack.elapsed();
      std::cout << "[ figures  ] " << screenName(row.screen) << ", " << scenarioName(row)
                << ": the new stream's first record reached the service " << took << " ms after it was back"
                << std::endl;
      EXPECT_TRUE(taken);
      // It waits heldBehindAnEnd (1 s) at most, the stopped stream's record
      // then goes once more; a loaded machine under the sanitizers took
      // 2.8 s for all that. Waiting out that record's back-off takes 6 s.
      EXPECT_LE(took, 4000) << "the new stream waited out the stopped one's back-off";
      EXPECT_TRUE(endedRecordArrives(0)) << "ended records: " << endedTranscripts();
      expectTheStoppedStreamFirst();
      break;
    }
    case Scenario::twoStops: {
      // The second stop comes while the first one's last words are still
      // being worked out: each stop's entry has the run's every word, in
      // the order of the stops.
      w.press([&] { screen->stop(); });
      w.press([&] { screen->stopFromThePanel(); });
      expectNoStall("at two stops");
      w.clock.runFree();
      EXPECT_TRUE(endedRecordArrives()) << "ended records: " << endedTranscripts();
      ASSERT_TRUE(waitUntil([&] { return screen->history().size() >= 2; }, 10000))
          << screen->history().join(" | ").toStdString();
      const QStringList history = screen->history();
      ASSERT_EQ(history.size(), 2) << history.join(" | ").toStdString();
      for (const QString& entry : history)
        EXPECT_EQ(wordsOf(entry.toStdString()), wordsOf(screen->everyWord())) << history.join(" | ").toStdString();
      break;
    }
  }
  // Sent again after a refusal, a record is still one record.
  std::set<std::string> ended;
  for (const auto& request : w.cloud.requests())
    if (!sayline::LiteAddRequestModel::decode(request.body).isActivelyStreaming) ended.insert(request.body);
  EXPECT_LE(ended.size(), 1u) << "one ended record per stream: " << endedTranscripts();
}

std::vector<Row> everyRow() {
  std::vector<Row> rows;
  for (ScreenKind screen : {ScreenKind::stream16, ScreenKind::multilingual, ScreenKind::stream26, ScreenKind::basic}) {
    rows.push_back({screen, Scenario::stopThenBack});
    for (ms gap : {0ms, 700ms, 3000ms}) rows.push_back({screen, Scenario::stopThenStart, gap});
    for (ms gap : {0ms, 300ms, 1000ms, 3000ms}) rows.push_back({screen, Scenario::stopThenQuit, gap});
    rows.push_back({screen, Scenario::restart});
    if (screen != ScreenKind::basic) rows.push_back({screen, Scenario::swap});
    if (screen == ScreenKind::basic) rows.push_back({screen, Scenario::twoStops});
    rows.push_back({screen, Scenario::stopThenStartSoundServerHeld});
    rows.push_back({screen, Scenario::startThenBackSoundServerHeld});
    rows.push_back({screen, Scenario::outageStopQuit});
    rows.push_back({screen, Scenario::outageStopQuitServiceBack});
    rows.push_back({screen, Scenario::outageStopStartServiceBack});
    for (const int signal : {SIGTERM, SIGINT}) {
      rows.push_back({screen, Scenario::signalWithTheScreenOpen, 300ms, signal});
      rows.push_back({screen, Scenario::signalAfterBack, 300ms, signal});
    }
    if (screen == ScreenKind::stream16 || screen == ScreenKind::multilingual) {
      for (ms gap : {0ms, 1000ms}) rows.push_back({screen, Scenario::quitDuringASlowFinalPass, gap});
      rows.push_back({screen, Scenario::quitDuringASlowPassAndFinalPass});
    } else {
      rows.push_back({screen, Scenario::heldEndThenNewStream});
    }
  }
  // The settings a Stop and a Start write (the widgets' state, the
  // interrupted-stream flag, the rating count) never hold the window on the disk.
  rows.push_back({.screen = ScreenKind::basic, .scenario = Scenario::stopThenASecond, .slowDisk = true});
  for (ms gap : {0ms, 700ms})
    rows.push_back({.screen = ScreenKind::multilingual, .scenario = Scenario::stopThenStart, .gap = gap, .slowDisk = true});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryStreamScreen, StreamEndings, ::testing::ValuesIn(everyRow()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(screenName(info.param.screen)) + "_" + scenarioName(info.param);
                         });

}  // namespace
