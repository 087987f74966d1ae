/*
 * Turns Qt's reachability changes into one yes-or-no signal, with a first report queued at the
 * start. Cancelling is final: start() does nothing afterwards.
 */
#include "Sayline/Organizer/NetworkPathMonitor.h"

#include <QNetworkInformation>
#include <QTimer>

namespace sayline {

NetworkPathMonitor::NetworkPathMonitor(QObject* parent) : QObject(parent) {}

void NetworkPathMonitor::start() {
  if (started_ || cancelled_) return;
  started_ = true;
  hasBackend_ = QNetworkInformation::instance() != nullptr || QNetworkInformation::loadDefaultBackend();
  if (auto* information = QNetworkInformation::instance()) {
    connection_ = connect(information, &QNetworkInformation::reachabilityChanged, this, [this] { report(); });
  }
  // Queued, so a listener connected just after start() still gets the first report.
  QTimer::singleShot(0, this, [this] { report(); });
}

void NetworkPathMonitor::cancel() {
  cancelled_ = true;
  disconnect(connection_);
}

void NetworkPathMonitor::report() {
  // Disconnecting does not stop the report queued by start(), so this check keeps it silent.
  if (cancelled_) return;
  const auto* information = QNetworkInformation::instance();
  // Unknown reachability is not evidence of being offline.
  const bool satisfied =
      information == nullptr || information->reachability() != QNetworkInformation::Reachability::Disconnected;
  emit pathUpdated(satisfied);
}

}  // namespace sayline
