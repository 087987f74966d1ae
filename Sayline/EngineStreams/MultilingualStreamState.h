#pragma once
// The logic of the multilingual engine stream screen (`MultilingualStreamView`
// is its widget): the engine stream session (EngineStreamSession) with this
// screen's profile, its stored options (MultilingualStreamSettings), and what
// only this screen does: it loads an engine when it was given none, shows
// the loop's engine errors.
//
// The transcript: as the session's; the local server serves the confirmed
// text alone (`servedTranscript`): neither earlier streams' text nor words
// the confirmed list let go of, nor the hypothesis.
//
// Threads: a GUI-thread object. The engine loader runs on a worker of its
// own and posts back through the session's link. Destruction never waits for
// it: it is cancelled (a download, conversion or model load ends at its next
// check, leaving no half-installed model) and ends in the background holding
// only its own things.
//
// Failure: engine failures end in a toast and a printed line; the rest is
// the session's.

#include <QString>
#include <memory>
#include <optional>
#include <stop_token>

#include "Kestrun/Kestrun.h"
#include "Sayline/Common/ModelFailure.h"
#include "Sayline/EngineStreams/EngineStreamSession.h"
#include "Sayline/EngineStreams/MultilingualStreamServices.h"
#include "Sayline/EngineStreams/MultilingualStreamSettings.h"

namespace sayline {

class MultilingualStreamState : public EngineStreamSession {
  Q_OBJECT
 public:
  static constexpr const char* multilingualModel = "openai_whisper-large-v3-v20240930";

  using Dependencies = EngineStreamDependencies<MultilingualStreamServices>;

  // The construction of the screen: stores `outputLanguage` in
  // "OutputLanguage", then makes "OutputLanguage" and "InputLanguage" the
  // codes of the selected language names. `engine` may be none.
  MultilingualStreamState(Dependencies dependencies, QString streamName, QString description, QString outputLanguage,
                          std::shared_ptr<kestrun::Kestrun> engine, QObject* parent = nullptr);
  ~MultilingualStreamState() override;

  MultilingualStreamSettings& settings() { return static_cast<MultilingualStreamSettings&>(sessionSettings()); }
  const MultilingualStreamSettings& settings() const {
    return static_cast<const MultilingualStreamSettings&>(sessionSettings());
  }

  // --- Values for the widgets ---
  bool isLoadingEngine() const { return loading_; }
  QString servedTranscript() const override { return confirmedText(); }
  // Also the upload itself: this screen always publishes.
  using EngineStreamSession::uploadTranscript;
  const QString& lastErrorMessage() const { return lastErrorMessage_; }

  // --- Session control ---
  // Sets the recording flag back (a screen shown anew records nothing),
  // then the session's appearance.
  void onAppearSetup() override;
  // Answers the panel at once; the restart follows on its own.
  void onStart(Completion done) override;
  // This screen translates by itself: received translations are ignored.
  void onTranslate(const LocalTranslationModel& model, Completion done) override;

  // --- Engine loading ---
  // Loads an engine on the loader's worker unless one is loading: the stored
  // copy of "selectedModel" when listed in "LocallyStoredModels", else a
  // download; prewarm (a failure retries once with a fresh download); load.
  void loadModel(bool retry = false);

 signals:
  void loadingChanged(bool loading);
  void engineChanged();

 protected:
  void engineMissing() override;
  void takeLoopUpdate(const EagerLoopUpdate& update) override;
  void confirmedTextsChanged(const QString& carried, bool confirmedChanged) override;

 private:
  struct Completed {};
  // `dependencies` with every service filled in.
  MultilingualStreamState(Completed, Dependencies dependencies, QString streamName, QString description,
                          QString outputLanguage, std::shared_ptr<kestrun::Kestrun> engine, QObject* parent);
  void setLoading(bool loading);
  void finishLoad(std::shared_ptr<kestrun::Kestrun> engine, const std::optional<ModelFailure>& failure, bool retry,
                  bool prewarmFailed);

  MultilingualStreamServices services_;
  QString lastErrorMessage_;
  bool loading_ = false;
  std::stop_source loaderStop_;
};

}  // namespace sayline
