/*
 * Runs the Stream16 screen's own part on top of the engine stream session. The session's callbacks
 * feed it: changed confirmed texts rebuild the served transcript, and a reset clears it.
 * Translations posted by a browser page are checked slot by slot, then go to the session's target
 * texts and the stored output languages. The stored device role decides whether this device may
 * publish, and a change of role can start the stream.
 */
#include "Sayline/EngineStreams/Stream16State.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "Kestrun/Core/Constants.h"
#include "Sayline/Server/LocalServerSettings.h"

namespace sayline {

namespace {

// A language tag whose language part is in the engine's table ("fr",
// "fr-FR", "pt_BR", "zh-Hant-TW"); its other parts letters and digits only.
bool isKnownLanguageTag(const std::string& tag) {
  // Built once, on the first call, from the values of the engine's name-to-code table; later calls
  // only look codes up.
  static const std::set<std::string> codes = [] {
    std::set<std::string> all;
    for (const auto& [name, value] : kestrun::Constants::languages()) all.insert(value);
    return all;
  }();
  // Without a separator, `end` is npos: substr takes the whole tag and the loop below does not
  // run. The lookup is exact, so upper and lower case matter.
  const std::size_t end = tag.find_first_of("-_");
  if (codes.count(tag.substr(0, end)) == 0) return false;
  for (std::size_t start = end; start != std::string::npos;) {
    // For "zh-Hant-TW", `start` is 2 and then 7, which gives the parts "Hant" and "TW". For "fr-"
    // the part after the hyphen is empty, so the tag is refused.
    const std::size_t next = tag.find_first_of("-_", start + 1);
    const std::string part = tag.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1);
    if (part.empty() || part.size() > 8 ||
        !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalnum(c); }))
      return false;
    start = next;
  }
  return true;
}

// A code a page posted, for a printed line: quoted, with control characters
// escaped so it cannot forge lines; a language tag is short, so a long one is cut.
std::string quotedForLog(const std::string& code) {
  constexpr std::size_t longest = 40;
  // The cut counts bytes and can split a UTF-8 character; the replace handler substitutes the
  // broken bytes, where the default handler would throw.
  std::string shown =
      nlohmann::json(code.substr(0, longest)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (code.size() > longest) shown += "...";
  return shown;
}

QString withApostrophes(QString text) { return text.replace(QLatin1Char('"'), QLatin1Char('\'')); }

EagerLoopStatistics clearedStatistics() {
  EagerLoopStatistics statistics;
  statistics.pipelineStart = std::numeric_limits<double>::max();
  statistics.firstTokenTime = std::numeric_limits<double>::max();
  return statistics;
}

EngineStreamSession::Profile stream16Profile(const Stream16Services& services) {
  return {
      .multilingualModel = Stream16State::multilingualModel,
      .permissionToast = Stream16State::permissionToast,
      .permissionPrinted = "Microphone access was not granted.",
      .languageModelFolder = services.userDataFolder,
      .holdsPublicationWhileBusy = true,
      .resetClearsEndHypothesis = true,
      .reportsCapture = true,
  };
}

}  // namespace

const QString Stream16State::permissionToast = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "StreamToast",
    "Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make "
    "sure."));

Stream16State::Stream16State(Dependencies dependencies, QString streamName, QString description, QString outputLanguage,
                             std::shared_ptr<kestrun::Kestrun> engine, QObject* parent)
    : Stream16State(Completed{},
                    completed(std::move(dependencies)),
                    std::move(streamName), std::move(description), std::move(outputLanguage), std::move(engine),
                    parent) {}

// The dependencies are read for the base's arguments and again for `connectionCheck_`, so they
// must not be moved from here. `settings()` casts without a check, so the settings object handed
// to the base has to be a Stream16Settings.
Stream16State::Stream16State(Completed, Dependencies dependencies, QString streamName, QString description,
                             QString outputLanguage, std::shared_ptr<kestrun::Kestrun> engine, QObject* parent)
    : EngineStreamSession(shared(dependencies),
                          stream16Profile(dependencies.services),
                          std::make_unique<Stream16Settings>(
                              dependencies.defaults,
                              QString::fromStdString(kestrun::Kestrun::recommendedModelSupport().defaultModel)),
                          std::move(streamName), std::move(description),
                          std::move(outputLanguage), std::move(engine), parent),
      connectionCheck_(LocalServerSettings::readPort(dependencies.defaults)) {}

// Ends the session while this object is still whole: once the base destructor runs, virtual calls
// no longer reach the overrides in this class.
Stream16State::~Stream16State() { endSession(); }

// --- Inputs ---

void Stream16State::setDeviceRole(const QString& role) {
  // Storing the same role again stops here, so repeating "Primary Device" does not start a stream
  // that is off.
  if (settings().deviceRole() == role) return;
  settings().setDeviceRole(role);
  deviceRoleChanged(role);
}

// --- Extension points ---

bool Stream16State::readyToCapture() const { return kestrun() && kestrun()->audioProcessor(); }

void Stream16State::takeLoopUpdate(const EagerLoopUpdate& update) {
  // An update without statistics leaves the last ones in place.
  if (update.statistics) statistics_ = *update.statistics;
}

// Both arguments are ignored because the served text is rebuilt whole from `uploadTranscript()`.
void Stream16State::confirmedTextsChanged(const QString&, bool) { updateServedTranscript(); }

void Stream16State::streamReset() {
  statistics_ = clearedStatistics();
  iOS18confirmedText_.clear();
}

// Only the exact backup name blocks publishing; an empty or unfamiliar role publishes.
bool Stream16State::mayPublish() const {
  return settings().deviceRole() != QLatin1String(Stream16Settings::backupDevice);
}

void Stream16State::updateServedTranscript() {
  // Quotes are replaced before the comparison because the stored text already has apostrophes.
  // Comparing the raw text would signal a change on every call while it held a double quote.
  const QString served = withApostrophes(uploadTranscript());
  if (served == iOS18confirmedText_) return;
  iOS18confirmedText_ = served;
  emit bindingsChanged();
}

// --- Appearance ---

void Stream16State::onAppearSetup() {
  prepareHaptics();
  EngineStreamSession::onAppearSetup();
}

void Stream16State::deviceRoleChanged(const QString& newRole) {
  // The call toggles, so a stream that is already on must not get here.
  if (newRole == QLatin1String(Stream16Settings::primaryDevice) && !isStreamOn()) toggleRecording(true, false);
}

// --- The local server panel ---

void Stream16State::onTranslate(const LocalTranslationModel& model, Completion done) {
  // The relay is finished before `done` runs, and `done` runs even when the relay ignored the
  // post.
  applyRelayedTranslations(model);
  done();
}

LocalServerBindings Stream16State::serverBindings() const {
  LocalServerBindings bindings = EngineStreamSession::serverBindings();
  bindings.setFailover(settings().store());
  return bindings;
}

void Stream16State::applyRelayedTranslations(const LocalTranslationModel& model) {
  Stream16Settings& stored = settings();
  if (!stored.usingChrome()) return;
  // These four tables run in parallel: index i must mean the same slot in each. The pointers refer
  // into `model`, so they serve only during this call.
  const std::string* translations[4] = {&model.translation, &model.translation2, &model.translation3,
                                        &model.translation4};
  const std::string* codes[4] = {&model.outputLanguage, &model.outputLanguage2, &model.outputLanguage3,
                                 &model.outputLanguage4};
  void (EngineStreamSettings::*setters[4])(const QString&) = {
      &EngineStreamSettings::setOutputLanguage, &EngineStreamSettings::setOutputLanguage2,
      &EngineStreamSettings::setOutputLanguage3, &EngineStreamSettings::setOutputLanguage4};
  QString (EngineStreamSettings::*getters[4])() const = {
      &EngineStreamSettings::outputLanguage, &EngineStreamSettings::outputLanguage2,
      &EngineStreamSettings::outputLanguage3, &EngineStreamSettings::outputLanguage4};
  for (int i = 0; i < 4; ++i) {
    // A page on the network can post anything; only a known language (or
    // none: the page emptied the slot) reaches the settings, the translators
    // and the cloud. An unknown one empties the slot: its earlier text is in
    // another language than the page now translates into.
    QString text = QString::fromStdString(*translations[i]);
    QString code = QString::fromStdString(*codes[i]);
    // An empty code skips the check, so text posted with it is still passed on while the stored
    // language becomes empty.
    if (!code.isEmpty() && !isKnownLanguageTag(*codes[i])) {
      print("Relayed translation " + std::to_string(i + 1) + " emptied: unknown language code " +
            quotedForLog(*codes[i]));
      text.clear();
      code.clear();
    }
    // Target texts are numbered from 1 and the tables from 0, so index 0 fills text 1.
    setTargetText(i + 1, text);
    // A page that posts new text in the same language leaves the stored code untouched.
    if ((stored.*getters[i])() != code) (stored.*setters[i])(code);
  }
}

}  // namespace sayline
