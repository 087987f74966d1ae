#pragma once
// The logic of the Stream16 screen (`Stream16View` is its widget): the
// organizer's live stream on the own engine for every model but the large
// multilingual one. It is the engine stream session (EngineStreamSession)
// with this screen's profile (the realtime loop's trims and kept results in
// Stream16Settings, a reset that also settles the end hypothesis, the busy
// guard, buffer energy), its stored options (Stream16Settings), and what
// only this screen does: translations relayed by a browser, the backup
// role (a backup device publishes nothing; becoming the primary starts the
// stream) and the backup connection check's state.
//
// The transcript: as the session's; `iOS18confirmedText` is what the upload
// sends (old + confirmed + end hypothesis, or a stopped stream's last words)
// with double quotes as apostrophes: what the local server serves and the
// translators read.
//
// Threads: a GUI-thread object; see EngineStreamSession.

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Sayline/EngineStreams/EagerLoopStatistics.h"
#include "Sayline/EngineStreams/EngineStreamSession.h"
#include "Sayline/EngineStreams/Stream16Services.h"
#include "Sayline/EngineStreams/Stream16Settings.h"
#include "Sayline/Server/BackupConnectionCheck.h"
#include "Sayline/Server/LocalTranslationModel.h"

namespace sayline {

class Stream16State : public EngineStreamSession {
  Q_OBJECT
 public:
  static constexpr double HStackSpacing = 20.0;
  static constexpr const char* multilingualModel = "openai_whisper-small";
  static const QString permissionToast;

  using Dependencies = EngineStreamDependencies<Stream16Services>;

  // The screen's creation: stores `outputLanguage` in "OutputLanguage", then
  // makes "OutputLanguage" and "InputLanguage" the codes of the selected
  // language names. `engine` may be none (then nothing records).
  Stream16State(Dependencies dependencies, QString streamName, QString description, QString outputLanguage,
                std::shared_ptr<kestrun::Kestrun> engine, QObject* parent = nullptr);
  ~Stream16State() override;

  Stream16Settings& settings() { return static_cast<Stream16Settings&>(sessionSettings()); }
  const Stream16Settings& settings() const { return static_cast<const Stream16Settings&>(sessionSettings()); }

  // --- Values for the widgets ---
  const QString& iOS18confirmedText() const { return iOS18confirmedText_; }
  QString servedTranscript() const override { return iOS18confirmedText_; }
  const EagerLoopStatistics& statistics() const { return statistics_; }
  const QString& lastErrorMessage() const { return banner().lastToast(); }
  // The fail-over settings' "Check Connection" of the backup machine.
  BackupConnectionCheck& connectionCheck() { return connectionCheck_; }
  bool isCheckingConnection() const { return connectionCheck_.isChecking(); }
  std::optional<bool> connectionSuccess() const { return connectionCheck_.succeeded(); }
  const QString& localUrl() const { return localUrl_; }

  // --- Inputs from the panels ---
  void setLocalUrl(const QString& address) override { localUrl_ = address; }
  // Stores the device role and, when it changed, runs deviceRoleChanged.
  void setDeviceRole(const QString& role) override;

  // --- Appearance ---
  // Haptics, then the session's appearance.
  void onAppearSetup() override;
  void onDisappearCleanup() { onDisappear(); }
  // A role change: to "Primary Device" while idle, the stream starts (the
  // caption page's fail-over); any other change does nothing.
  void deviceRoleChanged(const QString& newRole);

  // --- The local server panel ---
  void onTranslate(const LocalTranslationModel& model, Completion done) override;
  // A backup address that is neither a dotted IPv4 address nor a host name
  // is served as none.
  LocalServerBindings serverBindings() const override;
  // Takes the relayed translations when "UsingChrome" is on, each value
  // written only when it differs: an empty slot clears, a slot whose code's
  // language part ("pt" of "pt-BR") is not a known one is left out.
  void applyRelayedTranslations(const LocalTranslationModel& model);

  // --- Messages and set-up operations ---
  // No haptics hardware on this platform: nothing to prepare.
  void prepareHaptics() {}

 protected:
  bool readyToCapture() const override;
  void takeLoopUpdate(const EagerLoopUpdate& update) override;
  void confirmedTextsChanged(const QString& carried, bool confirmedChanged) override;
  void streamReset() override;
  // A backup device publishes nothing.
  bool mayPublish() const override;

 private:
  struct Completed {};
  // `dependencies` with every service filled in.
  Stream16State(Completed, Dependencies dependencies, QString streamName, QString description, QString outputLanguage,
                std::shared_ptr<kestrun::Kestrun> engine, QObject* parent);
  void updateServedTranscript();

  QString iOS18confirmedText_;
  EagerLoopStatistics statistics_;
  QString localUrl_;
  // On the port in "LocalServerPort", where this app's server listens.
  BackupConnectionCheck connectionCheck_;
};

}  // namespace sayline
