#include "Sayline/Common/ModelWorkers.h"

#include <QCoreApplication>

namespace sayline {

QThreadPool& modelWorkers() {
  static QThreadPool pool;
  static const bool limited = (pool.setObjectName(QStringLiteral("ModelWorker")), pool.setMaxThreadCount(1), true);
  (void)limited;
  return pool;
}

QString offlineModelAdvice(const QString& store, const QString& model) {
  return QCoreApplication::translate("ModelStore",
                                     "This computer is offline, so the model cannot be downloaded. To use a model "
                                     "without internet, convert its checkpoint with the convert-model tool into the "
                                     "folder \"%2\" in %1, then choose it again.")
      .arg(store, model);
}

}  // namespace sayline
