/*
 * Runs the logic of one stream screen. Pipeline results arrive in pipelineStateChanged, which
 * keeps the run's words in runWords_; the widgets, the local server's bindings and the upload
 * records all read them from there. Translations come the other way, from the local page through
 * applyLocalTranslations into targetText_. translationTick compares both with what was last
 * submitted and hands a record to the outbox when something differs. A start is deferred by one
 * turn of the event loop, while a stop acts at once and, through stopAndPublish, leaves the ended
 * record to be completed in the outbox. Settings changes come back through storeChanged, which can
 * itself start a recording.
 */
#include "Sayline/SystemSpeech/Stream26ViewState.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "Platform/Speech/DictationTranscriber.h"
#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechTranscriber.h"
#include "Sayline/Cloud/CloudStreamSender.h"
#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/Common/AppMetrics.h"
#include "Sayline/Common/ChildProcess.h"
#include "Sayline/Language/SystemLanguage.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Translation/LanguageNames.h"

namespace sayline {

namespace sp = platform::speech;

namespace {

std::vector<std::string> identifiers(const std::vector<sp::SpeechLocale>& locales) {
  std::vector<std::string> out;
  out.reserve(locales.size());
  for (const auto& locale : locales) out.push_back(locale.identifier());
  return out;
}

// Turns a locale identifier into the form the upload record carries: "en_US" becomes "en-US".
QString withHyphens(QString identifier) { return identifier.replace(QLatin1Char('_'), QLatin1Char('-')); }

// Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing; "my talk" becomes
// "my%20talk".
QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

Stream26ViewState::Stream26ViewState(Dependencies dependencies, QString streamName, QString description,
                                     QObject* parent)
    : LocalServerClient(parent),
      defaults_(dependencies.defaults),
      idleSleepAssertion_(dependencies.idleSleepAssertion),
      services_(std::move(dependencies.services)),
      settings_(defaults_),
      streamName_(std::move(streamName)),
      description_(std::move(description)),
      outbox_(dependencies.outbox),
      banner_(dependencies.scheduler) {
  // The later methods call these functions without testing them, so each one left empty gets its
  // default here. An empty print or displayLocale is instead handled where it is used.
  if (!services_.transcriberLocales)
    services_.transcriberLocales = [] { return identifiers(sp::SpeechTranscriber::supportedLocales()); };
  if (!services_.dictationLocales)
    services_.dictationLocales = [] { return identifiers(sp::DictationTranscriber::supportedLocales()); };
  if (!services_.translationLanguages)
    services_.translationLanguages = [](const QString& source) {
      return reachableLanguages(platform::translation::LanguageAvailability(), source);
    };
  if (!services_.copyText)
    services_.copyText = [](const QString& text) {
      if (auto* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
      }
    };
  if (!services_.openUrl) services_.openUrl = [](const QUrl& url) { openWithDesktopHandler(url); };
  // The pipeline receives this object as its host while pipeline_ is still null, so a host
  // callback that reads the pipeline has to allow for that, as pipelineStateChanged does.
  pipeline_ = std::make_unique<Stream26Pipeline>(*this, services_.pipeline);
  connect(&defaults_, &UserDefaults::valueChanged, this, &Stream26ViewState::storeChanged);
  connect(&banner_, &StreamBanner::changed, this, [this] { emit successMessageChanged(banner_.message()); });
}

Stream26ViewState::~Stream26ViewState() {
  // Cut first, because storeChanged can reach isRecording(), which dereferences pipeline_ and must
  // not run once the pipeline is gone.
  disconnect(&defaults_, nullptr, this, nullptr);
  memoryPressureSource_.reset();
  // Destroyed here and not with the members: pipeline_ is declared before runWords_ and banner_,
  // so it would outlive them, and a late host callback would touch destroyed objects. reset() also
  // nulls the pointer before it deletes, which pipelineStateChanged tests.
  pipeline_.reset();
}

void Stream26ViewState::print(const std::string& line) const {
  if (services_.print) services_.print(line);
}

// --- Values ---

QString Stream26ViewState::displayedTranscript() const {
  const QString words = transcript();
  const std::string& text = pipeline_->transcribedText();
  // Text that is no progress line has already reached runWords_ through pipelineStateChanged, so
  // the words alone are enough.
  if (!Stream26Pipeline::isProgressText(text)) return words;
  // The pipeline's progress text doubles as the key into its translation catalogue. With the words
  // "Hello" the card then shows "Hello", a line break and the translated progress line.
  const QString progress = QCoreApplication::translate("Stream26Pipeline", text.c_str());
  return words.isEmpty() ? progress : words + QLatin1String(runSeparator) + progress;
}

QString Stream26ViewState::targetText(int index) const {
  // Callers count from 1 and the array from 0, so index 1 reads targetText_[0]. An index outside 1
  // to 4 gives an empty string and no out-of-range read.
  return index >= 1 && index <= 4 ? targetText_[index - 1] : QString();
}

QString Stream26ViewState::submittedTranslation(int index) const {
  return index >= 1 && index <= 4 ? submittedTranslation_[index - 1] : QString();
}

QString Stream26ViewState::startStopLabel() const {
  const bool backup = settings_.deviceRole() == QLatin1String(Stream26Settings::backupDevice);
  if (isRecording()) return backup ? tr("Stop Backup Streaming") : tr("Stop Streaming");
  return backup ? tr("Start Backup Streaming") : tr("Start Live Streaming");
}

bool Stream26ViewState::isTranscriptRightToLeft() const {
  // Only the language part decides: "he_IL" gives "he", which Qt lays out right to left. An
  // identifier without a language code counts as left to right.
  const sp::SpeechLocale locale(settings_.selectedInputLanguage().toStdString());
  const auto language = locale.languageCode();
  if (!language || language->empty()) return false;
  return QLocale(QString::fromStdString(*language)).textDirection() == Qt::RightToLeft;
}

// Lower-cased just as makeUploadRecord does for roomName, so the page address and the published
// record name the same stream.
QString Stream26ViewState::publicStreamURL() const { return settings_.webRoot() + encoded(streamName_.toLower()); }

QString Stream26ViewState::qrCodeAddress() const {
  return StreamPageAddress::qrCodeAddress(defaults_, publicStreamURL(), localUrl_, localPort());
}

QString Stream26ViewState::shareText() const {
  static const char* const invitationText =
      QT_TRANSLATE_NOOP("sayline::Stream26ViewState", "Hi! Follow along my stream in real-time at: ");
  // The class name is the lookup context at run time, so it must stay equal to the context string
  // marked above; after a rename of only one of them the invitation would no longer find its
  // translation.
  const QString invitation =
      SystemLanguage::translate(staticMetaObject.className(), invitationText) + qrCodeAddress();
  // Slashes escaped as the platform's encoder writes them.
  QString json = QString::fromUtf8(QJsonDocument(QJsonArray{invitation}).toJson(QJsonDocument::Compact));
  // Every slash in this compact JSON lies inside the string, so a plain replace keeps the text
  // valid: "a/b" is written as "a\/b" and decodes to the same value.
  json.replace(QLatin1String("/"), QLatin1String("\\/"));
  return json;
}

QString Stream26ViewState::questionsPageAddress() const {
  return settings_.webRoot() + QLatin1String("questions/?uid=") + encoded(settings_.uid()) +
         QLatin1String("&streamName=") + encoded(streamName_.toLower());
}

QString Stream26ViewState::tutorialAddress() const { return settings_.productSite() + QLatin1String("/tutorial"); }

QString Stream26ViewState::tipsMessage() const {
  QStringList lines{tr("Text in red is the confirmed text that is displayed to users."),
                    tr("Tap on the QR code to expand it."),
                    tr("Tap on the transcript to copy it to your clipboard at any time."),
                    tr("If there is no speech detected, try to restart the app.")};
  if (!localUrl_.isEmpty())
    lines << tr("Local webpage url: ") + QLatin1Char('\n') + StreamPageAddress::localCaptionPage(localUrl_, localPort());
  else
    lines << tr("To enable offline captions using a local url, connect to a router");
  return lines.join(QLatin1Char('\n'));
}

QString Stream26ViewState::chromeAlertMessage() const {
  // The page posts translations back, which needs the control key.
  const std::string page =
      "http://" + localUrl_.toStdString() + ":" + std::to_string(localPort()) + "/translation.html";
  return tr("Download the latest version from ") + QLatin1String(browserDownloadAddress) +
         tr(". If you already have it installed, go to this URL in your Chrome browser:  ") +
         QString::fromStdString(ControlKey::loadOrCreate(defaults_).organizerLink(page));
}

// --- Lifecycle ---

void Stream26ViewState::onAppearAction() {
  // Recognition runs on this machine: the answer comes at once.
  sp::SpeechAuthorization::requestAuthorization(
      [this](sp::SpeechAuthorizationStatus status) { handleSpeechAuthorization(status); });
  pipeline_->setUpAudioInput();
  // All three settings must hold for a restart by itself. In this class didAppQuitWhileStreaming
  // is set when toggleRecordingWithMetrics starts a run and cleared when it stops one.
  if (settings_.isShowingStream16View() && settings_.didAppQuitWhileStreaming() && settings_.autoRestartSwitch()) {
    // A screen already recording keeps its stream.
    if (!isRecording()) toggleRecordingWithMetrics(true);
  }
  setupMemoryPressureSource();

  const QString output = settings_.selectedOutputLanguage();
  // A value of up to three characters is taken for a bare language code and widened to a speech
  // identifier: "de" becomes the first German entry of the table. This needs
  // loadAvailableLanguages to have filled the table; until then the stored value stays as it is.
  if (!output.isEmpty() && output.size() <= 3 && !availableLanguages_.empty())
    settings_.setSelectedOutputLanguage(
        mapSpeechLanguage(output, availableLanguages_).value_or(QStringLiteral("es_ES")));
}

void Stream26ViewState::onDisappearAction() {
  // Leaving the screen does not stop a recording. The assertion is shared with other stream
  // screens, so it is asked first whether it is held at all.
  if (idleSleepAssertion_.isHeld()) idleSleepAssertion_.release();
  memoryPressureSource_.reset();
}

void Stream26ViewState::handleSpeechAuthorization(sp::SpeechAuthorizationStatus status) {
  StreamNotices::speechAuthorization(status, permissionStatus_, [this](const std::string& line) { print(line); });
  emit permissionStatusChanged();
}

// The dictation locales alone decide which languages are listed. The transcriber's locales only
// add a "*" to the names of those it supports too, so a locale known just to the transcriber does
// not appear.
void Stream26ViewState::loadAvailableLanguages() {
  const std::vector<std::string> transcriber = services_.transcriberLocales();
  const std::vector<std::string> dictation = services_.dictationLocales();
  std::map<QString, QString> table;
  const std::string displayLocale =
      services_.displayLocale.empty() ? QLocale::system().name().toStdString() : services_.displayLocale;
  for (const std::string& identifier : dictation) {
    const QString id = QString::fromStdString(identifier);
    if (id.contains(QLatin1String("he_IL"))) {
      table[id] = QStringLiteral("Hebrew (United States)");
      continue;
    }
    const sp::SpeechLocale speechLocale(identifier);
    QString name = QString::fromStdString(speechLocale.displayName(displayLocale).value_or(identifier));
    if (std::any_of(transcriber.begin(), transcriber.end(),
                    [&](const std::string& other) { return sp::SpeechLocale(other) == speechLocale; }))
      name += QLatin1Char('*');
    table[id] = name;
  }
  availableLanguages_ = std::move(table);
  // A stored speaker language that the table lacks is replaced by the first identifier in
  // ascending order. With an empty table the stored value is kept, since there is nothing to
  // choose from.
  if (!availableLanguages_.empty() && !availableLanguages_.contains(settings_.selectedInputLanguage()))
    settings_.setSelectedInputLanguage(availableLanguages_.begin()->first);
  // Comes last because it reads the speaker language that may just have been replaced; its
  // languagesChanged signal then announces both tables.
  loadTranslationLanguages();
}

void Stream26ViewState::loadTranslationLanguages() {
  // Translation is not the recognizer's: its reach is the language packs'.
  std::map<QString, QString> table;
  for (const ReachableLanguage& language : services_.translationLanguages(settings_.selectedInputLanguage())) {
    QString name = displayName(language.code);
    // A language whose pack is not installed yet shows the pack's name, so "German" with a package
    // "x" reads "German (x)". An installed one, or one without a package name, keeps its plain
    // name.
    if (language.status != platform::translation::AvailabilityStatus::installed && !language.package.isEmpty())
      name += QStringLiteral(" (") + language.package + QLatin1Char(')');
    table[language.code] = name;
  }
  translationLanguages_ = std::move(table);
  emit languagesChanged();
}

QString Stream26ViewState::translationLanguageItem(const QString& identifier) const {
  // An exact match wins over the bare language, so a regional item is kept when the table has one.
  // When neither is found the result is empty.
  if (translationLanguages_.contains(identifier)) return identifier;
  const auto code = sp::SpeechLocale(identifier.toStdString()).languageCode();
  if (code && translationLanguages_.contains(QString::fromStdString(*code))) return QString::fromStdString(*code);
  return {};
}

std::optional<QString> Stream26ViewState::mapSpeechLanguage(const QString& code,
                                                            const std::map<QString, QString>& languages) {
  const auto language = sp::SpeechLocale(code.toStdString()).languageCode();
  const QString target = language ? QString::fromStdString(*language).toLower() : code.toLower();
  // The map runs in ascending order and the first hit returns, so "de" against "de_AT" and "de_DE"
  // gives "de_AT". An identifier without a language code of its own is matched by its prefix
  // instead.
  for (const auto& [identifier, name] : languages) {
    const auto own = sp::SpeechLocale(identifier.toStdString()).languageCode();
    const bool matches =
        own ? QString::fromStdString(*own).toLower() == target : identifier.toLower().startsWith(target);
    if (matches) return identifier;
  }
  return std::nullopt;
}

void Stream26ViewState::setupMemoryPressureSource() {
  // The old source goes before a new one starts, so a screen that appears twice does not keep two
  // of them.
  memoryPressureSource_.reset();
  // The callback holds a weak pointer and queues its work to this object's thread. The pointer is
  // tested again there, because the state may be destroyed between the queuing and the call.
  QPointer<Stream26ViewState> self(this);
  memoryPressureSource_ = platform::system::MemoryPressureSource::start(
      [self](unsigned levels) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, levels] {
              if (self) self->handleMemoryPressure(levels);
            },
            Qt::QueuedConnection);
      },
      services_.memoryPressureFile);
}

void Stream26ViewState::handleMemoryPressure(unsigned levels) {
  StreamNotices::memoryPressure(levels, banner_, [this](const std::string& line) { print(line); });
}

// --- Recording ---

void Stream26ViewState::startNewRun() {
  // Each recording starts with an empty transcript.
  runWords_.clear();
}

void Stream26ViewState::openStream() {
  // Replaces the previous stream object, so the signals below have to be connected anew for each
  // stream.
  stream_ = outbox_.openStream(streamName_);
  connect(stream_->events(), &OutboxStreamEvents::finished, this, &Stream26ViewState::uploadFinishedHere);
  // The service's failures are retried by the outbox; the banner tells of each outage once.
  connect(stream_->events(), &OutboxStreamEvents::outageBegan, this, [this](const QString& error) { showToast(error); });
}

// A stop here drops the backlog that stopRecording returns, so no ended record is made.
// stopAndPublish is the path that sends one.
void Stream26ViewState::toggleRecording() {
  if (isRecording()) {
    // The run's last words still show; nothing is owed to the service.
    pipeline_->stopRecording();
    return;
  }
  // A stop (or another start) before the next turn of the event loop voids it.
  const std::uint64_t ticket = pipeline_->announceStart();
  QTimer::singleShot(0, this, [this, ticket] {
    if (!pipeline_->isCurrentStart(ticket)) return;
    // The new stream has to exist before recording starts, or the run's first record would go to
    // the previous stream. The words are cleared before the start too, so the pipeline's first
    // results are not wiped.
    openStream();
    startNewRun();
    pipeline_->startRecording();
  });
}

void Stream26ViewState::startStopPressed() {
  // A stop from the button also tells the service the stream has ended, as
  // on the other stream screens: else attendees see it live for good.
  if (isRecording()) {
    stopAndPublish(false);
  } else {
    toggleRecording();
  }
}

void Stream26ViewState::toggleRecordingWithMetrics(bool isActivelyStreaming) {
  if (isRecording()) {
    settings_.setDidAppQuitWhileStreaming(false);
    stopAndPublish(isActivelyStreaming);
  } else {
    // Written before the start, so an app that quits during the run leaves it true for the next
    // onAppearAction.
    settings_.setDidAppQuitWhileStreaming(true);
    const auto& metrics = appMetricsLogHandle();
    metrics.beginInterval("recordStart");
    toggleRecording();
    metrics.endInterval("recordStart");
  }
}

void Stream26ViewState::deviceRoleChanged(const QString& role) {
  // Taking over as primary starts streaming. The recording test matters because toggleRecording
  // would stop a running stream; a change to any other role leaves the recording as it is.
  if (role == QLatin1String(Stream26Settings::primaryDevice) && !isRecording()) toggleRecording();
}

void Stream26ViewState::swapLanguages() {
  const QString input = settings_.selectedInputLanguage();
  const QString output = settings_.selectedOutputLanguage();
  // Without an output language there is nothing to swap with.
  if (output.isEmpty()) return;
  // Both values were read before either is written, so "en_US" to "es_ES" becomes "es_ES" to
  // "en_US". The translation languages are reloaded afterwards because they depend on the new
  // speaker language.
  settings_.setSelectedOutputLanguage(input);
  settings_.setSelectedInputLanguage(output);
  loadTranslationLanguages();
  // A restart does not pass through startNewRun, so runWords_ keeps the text so far.
  if (isRecording()) pipeline_->restartRecording();
}

void Stream26ViewState::restartIfRecording() {
  if (isRecording()) pipeline_->restartRecording();
}

void Stream26ViewState::stopAndPublish(bool isActivelyStreaming) {
  const bool backup = settings_.deviceRole() == QLatin1String(Stream26Settings::backupDevice);
  const std::optional<QUrl> url = backup ? std::nullopt : CloudStreamSender::address(defaults_);
  // Taken before the stop, so the record keeps the words, translations and settings of that moment
  // even if they change while the backlog is finished.
  const LiteAddRequestModel atStop = makeUploadRecord(isActivelyStreaming);
  // Called before the test below, so recording ends even when nothing can be sent: on a backup
  // device, without a service address, or without a backlog.
  const std::shared_ptr<RecognizerBacklog> backlog = pipeline_->stopRecording();
  if (!url || !backlog) return;
  // The recognizer finishes its backlog off this thread (in the outbox); the
  // record goes when it is done and holds every word it finished.
  if (!stream_) openStream();
  // Holds its own copy of the record and does not touch this object, since it runs off the GUI
  // thread and possibly later than the next run's start. Only the transcript is replaced.
  const auto record = [atStop](const std::string& words) {
    LiteAddRequestModel made = atStop;
    made.transcript = words;
    return QByteArray::fromStdString(made.encode());
  };
  // The outbox first gets the record with the words known at the stop. The function then finishes
  // the backlog, passes on a fuller record whenever more words are reported, and returns the final
  // one; its shared pointer keeps the backlog alive after this method returns.
  stream_->end(*url, record(atStop.transcript),
               [backlog, record](std::stop_token stop, const std::function<void(const QByteArray&)>& known) {
                 return record(backlog->finish(stop, [&](const std::string& words) { known(record(words)); }));
               });
  print(url->toString().toStdString());
}

// --- Publishing ---

void Stream26ViewState::translationTick() {
  if (!isRecording()) return;
  const QString text = transcript();
  // Five texts are compared, the transcript and four translations, and the loop ends at the first
  // difference. A tick without any change publishes nothing.
  bool changed = text != submittedTranscript_;
  for (int i = 0; i < 4 && !changed; ++i) changed = targetText_[i] != submittedTranslation_[i];
  if (changed) {
    // Stored before publishUnlessBackup checks the role, so a backup device also updates its
    // submitted texts and scrolls, though it sends nothing.
    submittedTranscript_ = text;
    for (int i = 0; i < 4; ++i) submittedTranslation_[i] = targetText_[i];
    emit scrollToBottomRequested();
    publishUnlessBackup(true);
  }
}

void Stream26ViewState::publishUnlessBackup(bool isActivelyStreaming) {
  if (settings_.deviceRole() == QLatin1String(Stream26Settings::backupDevice)) return;
  uploadTranscript(isActivelyStreaming);
}

LiteAddRequestModel Stream26ViewState::makeUploadRecord(bool isActivelyStreaming) const {
  LiteAddRequestModel record;
  record.roomName = streamName_.toLower().toStdString();
  record.description = description_.toStdString();
  record.transcript = transcript().toStdString();
  record.inputLanguage = withHyphens(settings_.selectedInputLanguage()).toStdString();
  record.outputLanguage = withHyphens(settings_.selectedOutputLanguage()).toStdString();
  std::string* outputs[3] = {&record.outputLanguage2, &record.outputLanguage3, &record.outputLanguage4};
  std::string* translations[3] = {&record.translation2, &record.translation3, &record.translation4};
  // The loop fills the second to fourth translation: i = 0 pairs output language 2 with
  // targetText_[1]. A slot lacking either its text or its language is left out whole, so the
  // record does not carry one without the other.
  for (int i = 0; i < 3; ++i) {
    const QString language = settings_.outputLanguage(i + 2);
    if (targetText_[i + 1].isEmpty() || language.isEmpty()) continue;
    *outputs[i] = language.toStdString();
    *translations[i] = targetText_[i + 1].toStdString();
  }
  record.isActivelyStreaming = isActivelyStreaming;
  record.uid = settings_.uid().toStdString();
  // Unlike the other three, the first translation is written even when it is empty.
  record.translation = targetText_[0].toStdString();
  if (settings_.isQuestionsEnabled()) {
    // An empty prompt becomes a standard one. With questions switched off the field is not set at
    // all.
    const QString prompt = settings_.customQuestionPrompt();
    record.customQuestionPrompt = prompt.isEmpty() ? "Ask a question" : prompt.toStdString();
  }
  record.isProximityEnabled = settings_.isProximityEnabled();
  return record;
}

void Stream26ViewState::uploadTranscript(bool isActivelyStreaming) {
  // One at a time, in order, after the stopped streams' records; a record
  // handed in meanwhile goes next.
  if (!stream_) openStream();
  // The record is handed over as a function that captures by reference, so it may run only while
  // send() has not returned.
  const auto sent =
      CloudStreamSender::send(defaults_, *stream_, [&] { return makeUploadRecord(isActivelyStreaming); });
  if (sent) print(sent->toString().toStdString());
}

void Stream26ViewState::uploadFinishedHere(bool succeeded, const QString& error) {
  // A failure is just printed here. The banner learns of it through outageBegan, connected in
  // openStream, which does not repeat for every failed attempt.
  if (!succeeded) print(error.toStdString());
  emit uploadFinished(succeeded, error);
}

// --- Local server panel ---

void Stream26ViewState::onStart(Completion done) {
  // The start itself waits for the next turn of the event loop, so done() is called before
  // recording has begun.
  localServerStart();
  done();
}

void Stream26ViewState::onStop(Completion done) {
  localServerStop();
  done();
}

void Stream26ViewState::onTranslate(const LocalTranslationModel& model, Completion done) {
  applyLocalTranslations(model);
  done();
}

void Stream26ViewState::onSwap(Completion done) {
  swapLanguagesAndRestart();
  done();
}

void Stream26ViewState::onRestart(Completion done) {
  restartIfRecording();
  done();
}

LocalServerBindings Stream26ViewState::serverBindings() const {
  LocalServerBindings bindings;
  bindings.setTexts(transcript(), {targetText_[0], targetText_[1], targetText_[2], targetText_[3]});
  bindings.setLanguages(settings_.selectedInputLanguage(), {settings_.selectedOutputLanguage(), settings_.outputLanguage(2),
                                                            settings_.outputLanguage(3), settings_.outputLanguage(4)});
  bindings.setFailover(settings_.store());
  return bindings;
}

LocalServerSettings Stream26ViewState::serverSettings(LocalServerSettings base) const {
  // The settings come in by value and only these four fields are replaced; all others pass through
  // as the caller gave them.
  base.roomName = streamName_.toLower().toStdString();
  base.isActivelyStreaming = true;
  base.speedPlus = false;
  base.cloudWebRoot = settings_.webRoot().toStdString();
  return base;
}

void Stream26ViewState::setDeviceRole(const QString& role) {
  // An unchanged role is not written again. A changed one comes back through storeChanged, so
  // setting the primary role here can start a recording.
  if (settings_.deviceRole() != role) settings_.setDeviceRole(role);
}

void Stream26ViewState::setLocalUrl(const QString& address) {
  if (address == localUrl_) return;
  localUrl_ = address;
  emit localUrlChanged(localUrl_);
}

void Stream26ViewState::localServerStart() {
  // toggleRecording would stop a running stream, so the test makes a repeated start harmless;
  // localServerStop guards itself the same way.
  if (!isRecording()) toggleRecording();
}

void Stream26ViewState::localServerStop() {
  // Goes through the metrics variant, which clears the restart flag and publishes the ended record
  // with isActivelyStreaming false.
  if (isRecording()) toggleRecordingWithMetrics(false);
}

void Stream26ViewState::applyLocalTranslations(const LocalTranslationModel& model) {
  const std::string* received[4] = {&model.translation, &model.translation2, &model.translation3, &model.translation4};
  bool changed = false;
  for (int i = 0; i < 4; ++i) {
    const QString text = QString::fromStdString(*received[i]);
    // The received text replaces the old one even when it is empty, so the page can clear a
    // translation.
    if (targetText_[i] != text) {
      targetText_[i] = text;
      changed = true;
    }
  }
  const std::string* languages[3] = {&model.outputLanguage2, &model.outputLanguage3, &model.outputLanguage4};
  // Only output languages 2 to 4 are taken from the page; the first one keeps its stored setting.
  // Equal values are skipped, so the page's regular posts do not rewrite the settings.
  for (int i = 0; i < 3; ++i) {
    const QString language = QString::fromStdString(*languages[i]);
    if (settings_.outputLanguage(i + 2) != language) settings_.setOutputLanguage(i + 2, language);
  }
  // Sent after the languages are stored, so a listener reads texts and languages that belong
  // together. A change of language alone is announced by storeChanged.
  if (changed) {
    emit translationsChanged();
    emit bindingsChanged();
  }
}

void Stream26ViewState::swapLanguagesAndRestart() { swapLanguages(); }

// --- Banner, copies, cards ---

void Stream26ViewState::showToast(const QString& message) {
  // Kept as given: fixed texts are catalogue keys the view translates when it shows them.
  banner_.showToast(message);
}

void Stream26ViewState::copyTranscript() {
  services_.copyText(transcript());
  showToast(QString::fromLatin1(QT_TR_NOOP("Transcript Copied Successfully")));
}

bool Stream26ViewState::offerShare() {
  if (!qrCodeAddress().isEmpty()) return true;
  showToast(QString::fromLatin1(QT_TR_NOOP("To enable offline captions using a local url, connect to a router")));
  return false;
}

void Stream26ViewState::copyStreamURL() {
  // With no address to share, offerShare has already put the advice in the banner, and the
  // clipboard is left untouched.
  if (!offerShare()) return;
  services_.copyText(qrCodeAddress());
  showToast(QString::fromLatin1(QT_TR_NOOP("URL Copied Successfully")));
}

void Stream26ViewState::setQRCodeExpanded(bool expanded) {
  if (isQRCodeExpanded_ == expanded) return;
  isQRCodeExpanded_ = expanded;
  emit layoutChanged();
}

void Stream26ViewState::openQuestionsPage() {
  // Strict parsing turns a malformed address into an invalid URL, which is then not opened, where
  // tolerant parsing would try to repair it.
  const QUrl url(questionsPageAddress(), QUrl::StrictMode);
  if (url.isValid()) services_.openUrl(url);
}

void Stream26ViewState::openTutorial() {
  const QUrl url(tutorialAddress(), QUrl::StrictMode);
  if (url.isValid()) services_.openUrl(url);
}

void Stream26ViewState::openTranslatorPage() {
  // The page on this machine's own server, which may listen on another port than the default one.
  const std::string page = "http://localhost:" + std::to_string(localPort()) + "/translation.html";
  const QUrl url(QString::fromStdString(ControlKey::loadOrCreate(defaults_).organizerLink(page)));
  // When the launcher reports failure, the alert is shown instead; its text from
  // chromeAlertMessage gives a link the user can open by hand.
  if (services_.browser.open(url, defaults_)) return;
  showChromeAlert_ = true;
  emit layoutChanged();
}

void Stream26ViewState::dismissChromeAlert() {
  if (!showChromeAlert_) return;
  showChromeAlert_ = false;
  emit layoutChanged();
}

void Stream26ViewState::checkConnection() { connectionCheck_.check(settings_.backupIPAddress()); }

// --- Pipeline host ---

std::string Stream26ViewState::selectedAudioInput() const { return settings_.selectedAudioInput().toStdString(); }

std::string Stream26ViewState::selectedInputLanguage() const {
  return settings_.selectedInputLanguage().toStdString();
}

void Stream26ViewState::showToast(const std::string& message) { showToast(QString::fromStdString(message)); }

void Stream26ViewState::pipelineStateChanged() {
  // pipeline_ is null while the constructor builds the pipeline and while the destructor deletes
  // it; both count as not recording.
  const bool recording = pipeline_ && pipeline_->isRecording();
  if (recording != wasRecording_) {
    wasRecording_ = recording;
    emit recordingChanged(recording);
  }
  if (pipeline_) {
    // A restart shows nothing until its first result: the words so far stay.
    const std::string& text = pipeline_->transcribedText();
    // The text replaces the run's words whole, so the pipeline has to deliver the full running
    // text and not just the newest piece. With "Hello" stored, an empty text or a progress line
    // after a restart leaves "Hello" in place until a real result comes.
    if (!text.empty() && !Stream26Pipeline::isProgressText(text)) runWords_ = QString::fromStdString(text);
  }
  emit transcriptChanged();
  const QString served = transcript();
  // transcriptChanged goes out on every call, because a progress line can change the display
  // without changing the words. The server's bindings hold only the words, so they are announced
  // just when those differ.
  if (served != lastServedTranscript_) {
    lastServedTranscript_ = served;
    emit bindingsChanged();
  }
}

void Stream26ViewState::storeChanged(const QString& key) {
  // The role is acted on before the signals go out. Both signals follow for any key, including
  // those this screen does not use.
  if (key == QLatin1String(SettingKeys::deviceRole)) deviceRoleChanged(settings_.deviceRole());
  emit settingsChanged();
  emit bindingsChanged();
}

}  // namespace sayline
