/*
 * Keeps one message line that a scheduled call clears. Toasts go through show() like any other
 * message: set the text, emit changed(), schedule the clear. The text is stored as given and
 * turned into display text only in shownMessage(). The notices below turn a memory-pressure event
 * into a toast and a printed line, and a permission report into printed lines alone.
 */
#include "Sayline/Common/StreamBanner.h"

#include <QPointer>

#include "Platform/System/MemoryPressureSource.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/Common/TimerScheduler.h"

namespace sayline {

// ownScheduler_ is declared before scheduler_, so it is built first and the reference can bind to
// it.
StreamBanner::StreamBanner(Scheduler* scheduler, QObject* parent)
    : QObject(parent),
      ownScheduler_(scheduler ? nullptr : std::make_unique<TimerScheduler>()),
      scheduler_(scheduler ? *scheduler : *ownScheduler_) {}

StreamBanner::~StreamBanner() = default;

void StreamBanner::showToast(const QString& message) {
  // lastToast_ survives the clear, so a second offline toast stays hidden until a different toast
  // has been shown; show() alone doesn't reset it.
  if (message == lastToast_ && message == QLatin1String(offlineMessage)) return;
  show(message, toastDuration);
  lastToast_ = message;
}

void StreamBanner::show(const QString& message, std::chrono::milliseconds duration) {
  message_ = message;
  emit changed();
  // The clear may come due after the banner is gone; the pointer is then null and nothing is
  // touched.
  QPointer<StreamBanner> self(this);
  scheduler_.schedule(duration, [self] {
    if (!self) return;
    self->message_.clear();
    emit self->changed();
  });
}

QString StreamBanner::shownMessage() const { return StreamToast::shown(message_); }

namespace StreamNotices {

void memoryPressure(unsigned levels, StreamBanner& banner, const std::function<void(const std::string&)>& print) {
  if (levels & platform::system::MemoryPressureSource::warning) {
    banner.showToast(StreamToast::memoryWarningText);
    print("Received Linux memory warning!");
  } else if (levels & platform::system::MemoryPressureSource::critical) {
    banner.showToast(StreamToast::memoryCriticalText);
    print("Received Linux memory pressure critical event!");
  }
}

bool speechAuthorization(platform::speech::SpeechAuthorizationStatus reported,
                         platform::speech::SpeechAuthorizationStatus& kept,
                         const std::function<void(const std::string&)>& print) {
  using Status = platform::speech::SpeechAuthorizationStatus;
  bool known = false;
  // A value outside the four leaves kept as it was, so the number printed below is then the
  // earlier status.
  switch (reported) {
    case Status::notDetermined:
    case Status::denied:
    case Status::restricted:
    case Status::authorized:
      kept = reported;
      known = true;
      break;
  }
  print("PERMISSION STATUS:");
  print(std::to_string(static_cast<std::int32_t>(kept)));
  return known;
}

}  // namespace StreamNotices

}  // namespace sayline
