#pragma once
// One diagnostic event (crash, hang, processor or disk-write exception).

#include <QString>
#include <QUuid>

namespace sayline {

struct DiagnosticReport {
  enum class ReportType { crash, hang, cpuException, diskWrite };

  QUuid id = QUuid::createUuid();
  ReportType type = ReportType::crash;
  QString timestamp;
  QString details;
};

}  // namespace sayline
