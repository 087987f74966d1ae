#pragma once
// The live-stream screen's realtime loop with eager confirmation: a worker
// repeats passes over the engine's growing 16 kHz buffer, transcribes it from
// the last agreed time with word timestamps, and confirms the words on which
// two successive hypotheses agree, all but the last N ("agreed" words, fed to
// the decoder as its forced prefix on the next pass).
//
// Two things go beyond a plain loop. Words cut from the front of the
// confirmed list (by the "EncoderCap" setting, or by the trim of a screen
// profile that sets EagerLoopSettings::confirmedWordsTrim) are handed out as
// carried-over text, so no confirmed word leaves the published transcript. And audio
// before the agreed point (less one second the next pass may reach back to)
// is dropped from the engine's buffer, so memory and the cost of a pass stay
// flat over a long session; word times stay on the stream's time line.
//
// Threads: the loop and the final pass run on workers of their own, one pass
// at a time. The settings source is called on those workers at the start of
// each pass. The update callback is called on those workers and on the
// engine's decoder threads, one call at a time and in order, while the
// loop's lock is held: it must return quickly (post to the GUI thread) and
// must not call back into the loop; whatever it reaches must outlive the
// loop's workers. Every public operation may be called from any thread.
// Destruction cancels the engine work of a running pass and joins the
// workers; a loop owned by a shared_ptr is retired instead (retire), and its
// workers hold it until they end. A retired loop's pass on the engine whose
// stream a final pass still waits for (the pass in flight at a stop) goes on:
// its words are that stream's, and the final pass bounds it. A start or a
// final pass lets go of workers that have finished, unjoined: one may still
// be releasing what it held (its `done`), counted by outlivingwork. A final
// pass made ready with prepareFinalPass runs on whichever thread runs it (a
// stream's ended record is finished on a thread of the outbox) and holds a
// shared loop alive.
//
// Failure: engine errors are logged ("[EagerMode] Error: ..."), handed to the
// receiver in an update's engineError, and leave the loop running; a wait cancelled by stop() ends the loop ("Error: ..." on the
// print sink). Nothing here aborts.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "Kestrun/Kestrun.h"
#include "Sayline/EngineStreams/EagerLoopSettings.h"
#include "Sayline/EngineStreams/EagerLoopState.h"
#include "Sayline/EngineStreams/EagerLoopUpdate.h"

namespace sayline {

class EagerTranscriptionLoop : public std::enable_shared_from_this<EagerTranscriptionLoop> {
 public:
  using SettingsSource = std::function<EagerLoopSettings()>;
  using UpdateCallback = std::function<void(const EagerLoopUpdate&)>;
  // Sleeps for the duration unless `stop` is requested first; answers false
  // when stopped.
  using Sleep = std::function<bool(std::chrono::nanoseconds, const std::stop_token& stop)>;
  // One line for standard output.
  using Print = std::function<void(const std::string&)>;

  static constexpr const char* waitingText = "Waiting for speech...";
  static constexpr int sampleRate = 16000;
  // Audio kept before the agreed point when the buffer's front is dropped:
  // word starts can come out a little late, so the next pass may need it.
  static constexpr int keptBeforeAgreedSamples = sampleRate;

  // Defaults: a sleep on the stop token, printing to standard output.
  explicit EagerTranscriptionLoop(SettingsSource settings, UpdateCallback onUpdate = {}, Sleep sleep = {},
                                  Print print = {});
  ~EagerTranscriptionLoop();
  EagerTranscriptionLoop(const EagerTranscriptionLoop&) = delete;
  EagerTranscriptionLoop& operator=(const EagerTranscriptionLoop&) = delete;

  // The engine passes run on; none makes a pass return at once.
  void setEngine(std::shared_ptr<kestrun::Kestrun> engine);
  std::shared_ptr<kestrun::Kestrun> engine() const;

  // Starts the loop on a worker for the current generation; it ends once a
  // reset has begun another. A loop already running is stopped first; its
  // pass in flight completes before the new loop's first pass.
  void start();
  // Asks the loop to end; returns at once. The pass in flight completes
  // (its wait ends at once).
  void stop();
  bool isRunning() const;
  // The texts after the last recompute since the final pass was made ready,
  // with every word cut from the confirmed list meanwhile in
  // carriedOverText; none when nothing was recomputed or a reset came in
  // between.
  using FinalTexts = std::optional<EagerLoopUpdate>;
  // One pass over what the buffer holds, after the passes before it. With
  // `generation`, the pass is left out when a reset has started another
  // generation by then (its buffer belongs to the stream that ended).
  class FinalPass {
   public:
    ~FinalPass();
    FinalPass(const FinalPass&) = delete;
    FinalPass& operator=(const FinalPass&) = delete;
    // Runs the pass on the calling thread once the passes before it are
    // done; `stop` cancels its engine work (within a step of the model) and
    // its wait, and the engine work of a loop pass of its stream that it
    // waits behind. Once. `known` is told the texts as they stand (at once
    // when a pass before it has recomputed them) and again after each
    // recompute until run returns, so a cut-off finds every word finished by
    // then: on the thread that recomputes, with the loop's lock held (return
    // quickly, never call into the loop).
    FinalTexts run(const std::stop_token& stop, std::function<void(const EagerLoopUpdate&)> known = {});

   private:
    friend class EagerTranscriptionLoop;
    struct Collector;
    FinalPass(EagerTranscriptionLoop& loop, std::optional<std::uint64_t> generation,
              const std::function<void()>& taking);
    EagerTranscriptionLoop& loop_;
    std::shared_ptr<EagerTranscriptionLoop> keep_;  // a shared loop lives while its final pass may run
    const std::optional<std::uint64_t> generation_;
    std::shared_ptr<Collector> collector_;
  };
  // Ready now: what the loop recomputes from here on is the final pass's.
  // `taking` runs at that moment, under the lock the loop publishes under:
  // the updates published before it are the caller's alone, later ones the
  // pass's as well.
  std::shared_ptr<FinalPass> prepareFinalPass(std::optional<std::uint64_t> generation = std::nullopt,
                                              const std::function<void()>& taking = {});
  // The final pass on a worker of the loop; `done` is called on that worker
  // afterwards, and released there, perhaps after the loop has gone.
  // Cancelled with the loop (destruction or retire).
  void runFinalPass(std::function<void(const FinalTexts&)> done = {},
                    std::optional<std::uint64_t> generation = std::nullopt);
  // For a loop owned by a shared_ptr whose owner goes: stops the loop,
  // cancels the engine work of its passes and returns at once; the workers
  // wind down on their own, counted by outlivingwork. A final pass running
  // elsewhere (prepareFinalPass) goes on, and so does a loop pass of the
  // stream such a pass was made ready for, until that final pass is asked to
  // stop or goes without running.
  void retire();
  // Clears the confirmation state and the texts and starts a new
  // generation; a pass in flight then changes nothing. Returns the new
  // generation. The caller restarts capture (which empties the buffer).
  std::uint64_t reset();
  // Joins every finished or stopped worker not let go yet; blocks while a
  // loop runs.
  void join();

  // One pass on the calling thread. Throws CancellationError when `stop` is
  // requested during its wait.
  void transcribeCurrentBuffer(const std::stop_token& stop = {});

  EagerLoopState state() const;
  std::uint64_t currentGeneration() const;

 private:
  struct Worker {
    std::stop_source stop;
    std::thread thread;
    bool isLoop = false;
    std::atomic<bool> finished{false};
  };

  void realtimeLoop(std::stop_token stop, std::uint64_t generation);
  // With mutex_ held: cancels the engine work of the loop's pass on the
  // engine unless a final pass made ready for its stream is still to come.
  void cancelLoopPassUnlessOwed();
  // One pass for `generation` (none: the current one). False, having done
  // nothing, when a reset had begun another before the pass took its stream.
  bool pass(const std::stop_token& stop, std::optional<std::uint64_t> generation);
  void wait(const EagerLoopSettings& settings, const std::stop_token& stop);
  // The merge of the kept results with the confirmed words; none without
  // word timestamps or when the loop keeps no results.
  std::optional<kestrun::TranscriptionResult> transcribeEagerMode(kestrun::Kestrun& engine,
                                                                  const std::vector<float>& samples,
                                                                  const EagerLoopSettings& settings,
                                                                  std::uint64_t generation);
  std::optional<bool> decodingProgressCallback(const kestrun::TranscriptionProgress& progress,
                                               const kestrun::DecodingOptions& options, int compressionCheckWindow,
                                               std::uint64_t generation);
  // The rest run with mutex_ held.
  void reportFallback(const kestrun::TranscriptionProgress& progress);
  void updateEagerState(const std::optional<kestrun::TranscriptionResult>& result, std::size_t sampleCount,
                        const EagerLoopSettings& settings);
  void updateHypothesisText();
  void keepResult(const std::optional<kestrun::TranscriptionResult>& result, const EagerLoopSettings& settings);
  void trim(const EagerLoopSettings& settings);
  void cutConfirmedWords(const EagerLoopSettings& settings);
  void updateStatistics(const std::optional<kestrun::TranscriptionResult>& merged, std::size_t sampleCount);
  void dropAgreedAudio(kestrun::AudioProcessing& processor);
  void publish(bool textsRecomputed, const std::string& engineError = {});

  void spawn(bool isLoop, std::function<void(std::stop_token)> body);
  void letFinishedGo();
  void joinWorkers(std::vector<std::shared_ptr<Worker>> workers);

  const SettingsSource settings_;
  const UpdateCallback onUpdate_;
  const Sleep sleep_;
  const Print print_;

  mutable std::mutex mutex_;  // guards the state below and update delivery
  std::shared_ptr<kestrun::Kestrun> engine_;
  std::uint64_t generation_ = 0;
  int lastBufferSize_ = 0;
  std::int64_t droppedSamples_ = 0;
  std::optional<std::vector<kestrun::WordTiming>> prevResultWords_;
  std::vector<kestrun::WordTiming> prevWords_;
  std::vector<kestrun::WordTiming> hypothesisWords_;
  std::vector<kestrun::WordTiming> lastAgreedWords_;
  float lastAgreedSeconds_ = 0;
  std::vector<kestrun::WordTiming> confirmedWords_;
  std::string confirmedText_;
  std::string hypothesisText_;
  std::string currentText_;
  int currentFallbacks_ = 0;
  std::string carriedOverText_;  // cut words not yet handed out
  std::vector<std::optional<kestrun::TranscriptionResult>> eagerResults_;  // oldest first
  std::vector<std::shared_ptr<FinalPass::Collector>> finalCollectors_;
  // The loop's pass on the engine: the cancellation of its engine work and
  // the stream (generation) it works for.
  struct LoopPass {
    std::stop_source cancel;
    std::uint64_t generation = 0;
  };
  std::optional<LoopPass> loopPass_;

  std::mutex passMutex_;  // one pass at a time
  std::stop_source shutdown_;  // requested on destruction or retirement; cancels the workers' final passes
  mutable std::mutex workersMutex_;
  std::vector<std::shared_ptr<Worker>> workers_;
};

}  // namespace sayline
