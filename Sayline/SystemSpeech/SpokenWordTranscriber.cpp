/*
 * Turns audio buffers into the text of a story, with the time range of each recognized word
 * attached as character formats. Set-up builds a transcriber and an analyzer, makes sure the model
 * is installed, and starts a results thread and an analysis thread. Buffers handed over afterwards
 * are converted, stamped with a start time and queued for the analyzer; results come back on the
 * results thread, where interim text replaces itself and final text is appended to the story.
 * Finishing closes the input, finalizes the analyzer and waits for the last results. One mutex
 * guards the state the getters share with the results thread, and it is never held across a join.
 */
#include "Sayline/SystemSpeech/SpokenWordTranscriber.h"

#include <QLocale>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>
#include <set>

#include <pthread.h>

#include "Platform/Speech/AssetInventory.h"
#include "Platform/Speech/SpeechError.h"
#include "Sayline/SystemSpeech/TranscriptionError.h"

namespace sayline {

namespace sp = platform::speech;
namespace audio = platform::audio;

namespace {

// Makes the two spellings of a locale comparable: "en_US" becomes "en-US". Letter case is left as
// it is.
std::string bcp47(const sp::SpeechLocale& locale) {
  std::string identifier = locale.identifier();
  std::replace(identifier.begin(), identifier.end(), '_', '-');
  return identifier;
}

// `start` and `length` count QString's UTF-16 units, not bytes of the recognizer's UTF-8 text. The
// times are stored in seconds.
QTextLayout::FormatRange timeRangeFormat(int start, int length, const sp::MediaTimeRange& range) {
  QTextCharFormat format;
  format.setProperty(SpokenWordTranscriber::audioTimeRangeStartProperty, range.start.seconds());
  format.setProperty(SpokenWordTranscriber::audioTimeRangeDurationProperty, range.duration.seconds());
  return QTextLayout::FormatRange{start, length, format};
}

// The result's text with the time range of each recognized word on it (of
// the whole text for interim results, which carry no words).
AttributedText attributedText(const sp::SpeechTranscriptionResult& result) {
  AttributedText text;
  text.characters = QString::fromStdString(result.text);
  if (result.words.empty()) {
    if (!text.characters.isEmpty()) {
      text.formats.append(timeRangeFormat(0, static_cast<int>(text.characters.size()), result.range));
    }
    return text;
  }
  // Searching on from the end of the previous match gives a repeated word its own place: in "the
  // cat the" the words land at 0, 4 and 8, not at 0, 4 and 0.
  qsizetype cursor = 0;
  for (const sp::TranscribedWord& word : result.words) {
    const QString characters = QString::fromStdString(word.text);
    // An empty word would match right at the cursor, so it counts as not found. A word that is not
    // found gets no format and leaves the cursor where it was for the next one.
    const qsizetype at = characters.isEmpty() ? -1 : text.characters.indexOf(characters, cursor, Qt::CaseInsensitive);
    if (at < 0) continue;
    text.formats.append(timeRangeFormat(static_cast<int>(at), static_cast<int>(characters.size()), word.audioTimeRange));
    cursor = at + characters.size();
  }
  return text;
}

std::int16_t toSample(float value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

QColor SpokenWordTranscriber::volatileColor() {
  QColor color(QStringLiteral("purple"));
  color.setAlphaF(0.4f);
  return color;
}

// `services` has been moved from by the time the locale is chosen, so services_ is read instead
// and must be declared before locale_.
SpokenWordTranscriber::SpokenWordTranscriber(StoryBinding story, Services services, QObject* parent)
    : QObject(parent),
      story_(std::move(story)),
      services_(std::move(services)),
      locale_(services_.locale.empty() ? QLocale::system().name().toStdString() : services_.locale) {}

SpokenWordTranscriber::~SpokenWordTranscriber() {
  std::shared_ptr<sp::SpeechAnalyzer> analyzer;
  std::shared_ptr<sp::AnalyzerInputStream> input;
  {
    // The lock covers only the copying. The results thread takes the same mutex in handleResult,
    // so joining it with the mutex held could deadlock.
    std::lock_guard lock(mutex_);
    analyzer = analyzer_;
    input = inputBuilder_;
  }
  // The analysis thread takes no stop token; closing its input and cancelling its analyzer are
  // what end it. The results threads also heed the stop requests below.
  if (input) input->finish();
  if (analyzer) analyzer->cancelAndFinishNow();
  recognizerTask_.request_stop();
  for (std::jthread& thread : retiredThreads_) thread.request_stop();
  // The threads end now; joining them before the members go keeps `this` valid for them.
  if (analysisThread_.joinable()) analysisThread_.join();
  if (recognizerTask_.joinable()) recognizerTask_.join();
  for (std::jthread& thread : retiredThreads_) {
    if (thread.joinable()) thread.join();
  }
}

// Also called from the results thread, without the mutex, so the console must accept lines from
// more than one thread.
void SpokenWordTranscriber::print(const std::string& line) const {
  if (services_.console) services_.console(line);
}

void SpokenWordTranscriber::setUpTranscriber() {
  print("setUpTranscriber");
  if (analysisThread_.joinable()) {
    // The analyzer of an earlier set-up is replaced: its analysis ends.
    std::lock_guard lock(mutex_);
    if (inputBuilder_) inputBuilder_->finish();
    if (analyzer_) analyzer_->cancelAndFinishNow();
    // Drops the earlier run's outcome, so finishTranscribing cannot take its end time for that of
    // the new analyzer.
    analysis_.reset();
    // Not waited for here: the thread holds its own analyzer and input rather than `this`, and the
    // destructor joins it.
    retiredThreads_.push_back(std::move(analysisThread_));
  }
  const sp::SpeechLocale locale(locale_);
  auto module = std::make_shared<sp::SpeechTranscriber>(locale, sp::SpeechTranscriber::Preset::progressiveTranscription,
                                                        services_.modelFiles);
  {
    std::lock_guard lock(mutex_);
    transcriber_ = module;
  }
  // Signals are emitted after the lock is released: a directly connected slot that calls a getter
  // would otherwise lock the same std::mutex twice.
  emit transcriberChanged();
  std::shared_ptr<sp::SpeechTranscriber> transcriber = this->transcriber();
  if (!transcriber) throw TranscriptionError(TranscriptionError::Case::failedToSetupRecognitionStream);

  auto analyzer = services_.makeAnalyzer ? services_.makeAnalyzer(transcriber)
                                         : std::make_shared<sp::SpeechAnalyzer>(std::vector<std::shared_ptr<sp::SpeechModule>>{transcriber});
  {
    std::lock_guard lock(mutex_);
    analyzer_ = analyzer;
  }
  emit analyzerChanged();

  // A locale no transcriber serves leaves set-up without an input: every
  // buffer handed over afterwards is refused, none is silently dropped.
  try {
    // Only a TranscriptionError ends set-up quietly; anything else thrown while the model is
    // installed goes to the caller. The transcriber and analyzer are already published by then.
    ensureModel(transcriber, locale);
  } catch (const TranscriptionError& error) {
    print(error.what());
    return;
  }

  const auto format = sp::SpeechAnalyzer::bestAvailableAudioFormat({transcriber});
  auto input = sp::AnalyzerInputStream::make();
  std::jthread earlierResults;
  {
    std::lock_guard lock(mutex_);
    // Format and input change under one lock, so streamAudioToTranscriber cannot pair the new
    // input with the old format. The frame count restarts because the new stream's time line
    // begins at zero.
    analyzerFormat_ = format;
    inputBuilder_ = input;
    queuedFrames_ = 0;
    earlierResults = std::move(recognizerTask_);
  }
  emit analyzerFormatChanged();
  emit inputSequenceChanged();
  // An earlier results task goes on until its own analyzer ends it.
  if (earlierResults.joinable()) retiredThreads_.push_back(std::move(earlierResults));

  // Started before the analysis, so a reader is in place when the first result comes. It uses
  // `this`, which is why the thread must be joined before the object goes.
  std::jthread results([this, results = transcriber->results()](std::stop_token stop) {
    pthread_setname_np(pthread_self(), "story-results");
    try {
      while (auto result = results->next(stop)) handleResult(*result);
    } catch (const sp::SpeechError&) {
      print("speech recognition failed");
    }
  });
  {
    std::lock_guard lock(mutex_);
    recognizerTask_ = std::move(results);
  }
  emit recognizerTaskChanged();

  if (!analyzer) return;
  analyzer->prepareToAnalyze();
  // Carries the time of the last input, or the exception that ended the analysis, to
  // finishTranscribing. The analyzer is finished there, not on this thread.
  std::promise<std::optional<sp::MediaTime>> outcome;
  analysis_ = outcome.get_future();
  analysisThread_ = std::jthread([analyzer, input, outcome = std::move(outcome)]() mutable {
    pthread_setname_np(pthread_self(), "story-analysis");
    try {
      outcome.set_value(analyzer->analyzeSequence(*input));
    } catch (...) {
      // Nobody reads the input any more: later buffers are dropped, not kept.
      input->finish();
      outcome.set_exception(std::current_exception());
    }
  });
}

// An unsupported locale throws before anything is fetched, and an installed one returns without
// asking the inventory.
void SpokenWordTranscriber::ensureModel(const std::shared_ptr<sp::SpeechTranscriber>& module,
                                        const sp::SpeechLocale& locale) {
  print("ensureModel");
  if (!supported(locale)) throw TranscriptionError(TranscriptionError::Case::localeNotSupported);
  std::set<std::string> installed;
  for (const sp::SpeechLocale& each : sp::SpeechTranscriber::installedLocales(services_.modelFiles)) {
    installed.insert(bcp47(each));
  }
  if (installed.contains(bcp47(locale))) return;
  downloadIfNeeded(module);
}

bool SpokenWordTranscriber::supported(const sp::SpeechLocale& locale) {
  const std::vector<sp::SpeechLocale> locales = sp::SpeechTranscriber::supportedLocales();
  print("supported");
  std::string list = "[";
  // The list starts as "[", so a size above 1 means an entry is already there and a comma is due.
  for (const sp::SpeechLocale& each : locales) list += (list.size() > 1 ? ", " : "") + each.identifier();
  print(list + "]");
  const std::string wanted = bcp47(locale);
  // The whole identifier must match, region included; another region of the same language is not
  // enough.
  return std::any_of(locales.begin(), locales.end(), [&](const sp::SpeechLocale& each) { return bcp47(each) == wanted; });
}

void SpokenWordTranscriber::downloadIfNeeded(const std::shared_ptr<sp::SpeechModule>& module) {
  // Only the installation state is asked for: nothing is reserved.
  const sp::AssetInventory inventory(sp::AssetInventory::defaultStorageFile());
  const std::optional<sp::AssetInstallationRequest> request = inventory.assetInstallationRequest({module});
  if (!request) return;
  {
    std::lock_guard lock(mutex_);
    // Published before the download begins, so a listener can follow it from the start.
    downloadProgress_ = request->progress();
  }
  emit downloadProgressChanged();
  request->downloadAndInstall();
}

// Throws until set-up has provided an input and a format. Calls must not overlap: the start time
// is taken under the lock but the buffer is queued after it, so two calls at once could queue
// their buffers out of order.
void SpokenWordTranscriber::streamAudioToTranscriber(const std::shared_ptr<const audio::PCMBuffer>& buffer) {
  std::shared_ptr<sp::AnalyzerInputStream> input;
  std::optional<audio::AudioFormat> format;
  {
    std::lock_guard lock(mutex_);
    input = inputBuilder_;
    format = analyzerFormat_;
  }
  if (!input || !format) throw TranscriptionError(TranscriptionError::Case::invalidAudioDataType);
  const std::shared_ptr<const audio::PCMBuffer> converted = converter_.convertBuffer(buffer, *format);
  sp::AnalyzerInput queued;
  queued.buffer.resize(converted->frameLength());
  const float* samples = converted->channelData(0);
  std::transform(samples, samples + converted->frameLength(), queued.buffer.begin(), toSample);
  {
    std::lock_guard lock(mutex_);
    // A buffer starts where the frames queued before it end: after buffers of 1600 and 800 frames
    // the next starts at 2400. Frames serve directly as ticks, so the converted rate has to equal
    // sampleTimescale.
    queued.bufferStartTime = sp::MediaTime(queuedFrames_, sp::MediaTime::sampleTimescale);
    queuedFrames_ += converted->frameLength();
  }
  input->yield(std::move(queued));
}

// The order matters: closing the input lets the analysis return its last time, that time finalizes
// the analyzer, and the finished analyzer ends the results. Must not be called on the results
// thread, for example from a slot connected directly to a transcript signal, as that thread would
// then join itself.
void SpokenWordTranscriber::finishTranscribing() {
  std::shared_ptr<sp::AnalyzerInputStream> input;
  std::shared_ptr<sp::SpeechAnalyzer> analyzer;
  {
    std::lock_guard lock(mutex_);
    input = inputBuilder_;
    analyzer = analyzer_;
  }
  if (input) input->finish();
  if (analyzer) {
    std::optional<sp::MediaTime> last;
    if (analysis_) {
      // A future gives its value once, so it is taken out first; a second call finds none and only
      // cancels the analyzer.
      std::future<std::optional<sp::MediaTime>> analysis = std::move(*analysis_);
      analysis_.reset();
      if (analysisThread_.joinable()) analysisThread_.join();
      // Rethrows an analysis failure to the caller. The steps below are then skipped, and the
      // results task stays for a later call or the destructor to end.
      last = analysis.get();
    }
    if (last) {
      analyzer->finalizeAndFinish(*last);
    } else {
      analyzer->cancelAndFinishNow();
    }
  }
  std::jthread results;
  {
    std::lock_guard lock(mutex_);
    // Moved out under the lock but joined outside it, because the results still arriving need the
    // mutex in handleResult.
    results = std::move(recognizerTask_);
  }
  if (results.joinable()) {
    // With the analyzer finished the results end by themselves: the last
    // final results still reach the story. Without one nothing will come.
    if (!analyzer) results.request_stop();
    results.join();
  }
  emit recognizerTaskChanged();
}

// Runs on the results thread, and so do its signals and the call into the story. Both happen
// without the mutex.
void SpokenWordTranscriber::handleResult(const sp::SpeechTranscriptionResult& result) {
  AttributedText text = attributedText(result);
  if (result.isFinal) {
    {
      std::lock_guard lock(mutex_);
      // Taken before the text is appended: behind six finalized characters, a word at 0 in the new
      // text moves to 6. The ranges are shifted as copies, since the story receives `text` with
      // its own offsets.
      const int offset = static_cast<int>(finalizedTranscript_.characters.size());
      finalizedTranscript_.characters += text.characters;
      for (QTextLayout::FormatRange range : text.formats) {
        range.start += offset;
        finalizedTranscript_.formats.append(range);
      }
      // The final text takes the place of the interim text shown for it.
      volatileTranscript_ = AttributedText{};
    }
    emit finalizedTranscriptChanged();
    emit volatileTranscriptChanged();
    story_.appendText(text);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    volatileTranscript_ = text;
    QTextCharFormat colour;
    colour.setForeground(volatileColor());
    volatileTranscript_.formats.append(
        QTextLayout::FormatRange{0, static_cast<int>(volatileTranscript_.characters.size()), colour});
  }
  emit volatileTranscriptChanged();
}

// This and the getters below return copies taken under the lock. A returned pointer still shares
// the live object, which a later set-up may replace here.
AttributedText SpokenWordTranscriber::volatileTranscript() const {
  std::lock_guard lock(mutex_);
  return volatileTranscript_;
}

AttributedText SpokenWordTranscriber::finalizedTranscript() const {
  std::lock_guard lock(mutex_);
  return finalizedTranscript_;
}

std::shared_ptr<const sp::InstallationProgress> SpokenWordTranscriber::downloadProgress() const {
  std::lock_guard lock(mutex_);
  return downloadProgress_;
}

std::optional<audio::AudioFormat> SpokenWordTranscriber::analyzerFormat() const {
  std::lock_guard lock(mutex_);
  return analyzerFormat_;
}

std::shared_ptr<sp::SpeechTranscriber> SpokenWordTranscriber::transcriber() const {
  std::lock_guard lock(mutex_);
  return transcriber_;
}

std::shared_ptr<sp::SpeechAnalyzer> SpokenWordTranscriber::analyzer() const {
  std::lock_guard lock(mutex_);
  return analyzer_;
}

std::shared_ptr<sp::AnalyzerInputStream> SpokenWordTranscriber::inputBuilder() const {
  std::lock_guard lock(mutex_);
  return inputBuilder_;
}

// Stays true after the thread's work has ended, until finishTranscribing or a new set-up moves the
// thread out.
bool SpokenWordTranscriber::hasRecognizerTask() const {
  std::lock_guard lock(mutex_);
  return recognizerTask_.joinable();
}

}  // namespace sayline
