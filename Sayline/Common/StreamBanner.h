#pragma once
// The message line both engine stream screens share: toasts (1.5 s, a
// repeated offline message left out), the upload history (longer) and the
// notices for memory pressure and the speech permission. Every message
// clears the line its own time after it was shown, whatever the line holds
// then, so an earlier message's clear can cut a later one short.
//
// Thread: GUI thread; the scheduler runs its clears there.

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Speech/SpeechAuthorization.h"
#include "Sayline/Common/Scheduler.h"

namespace sayline {

class StreamBanner : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds toastDuration{1500};
  static constexpr const char* offlineMessage =
      QT_TRANSLATE_NOOP("StreamToast", "The Internet connection appears to be offline.");

  // `scheduler` none: Qt timers. Otherwise it must outlive the banner.
  explicit StreamBanner(Scheduler* scheduler, QObject* parent = nullptr);
  ~StreamBanner() override;

  // Shows `message` for toastDuration, unless it is the offline message and
  // the last toast was that too.
  void showToast(const QString& message);
  // Shows `message` and clears the line `duration` later.
  void show(const QString& message, std::chrono::milliseconds duration);
  // As given: a catalogue key, or a text shown as it is.
  const QString& message() const { return message_; }
  // In the interface language of the moment.
  QString shownMessage() const;
  // The message of the last toast.
  const QString& lastToast() const { return lastToast_; }

 signals:
  void changed();

 private:
  std::unique_ptr<Scheduler> ownScheduler_;
  Scheduler& scheduler_;
  QString message_;
  QString lastToast_;
};

namespace StreamNotices {

// A memory-pressure event (platform::system::MemoryPressureSource bits): the
// warning when it holds one, else the critical notice, else nothing. Linux
// names: the toast names the system monitor, the printed line Linux.
void memoryPressure(unsigned levels, StreamBanner& banner, const std::function<void(const std::string&)>& print);

// Keeps a reported speech-recognition status when it is one of the four
// known ones (returns whether it was kept), then prints "PERMISSION STATUS:"
// and the kept status's number on two lines.
bool speechAuthorization(platform::speech::SpeechAuthorizationStatus reported,
                         platform::speech::SpeechAuthorizationStatus& kept,
                         const std::function<void(const std::string&)>& print);

}  // namespace StreamNotices

}  // namespace sayline
