/*
 * Holds the process's single model worker thread.
 */
#include "Sayline/Common/ModelWorkers.h"

namespace sayline {

QThreadPool& modelWorkers() {
  static QThreadPool pool;
  // A static's initialiser runs once, even with several first callers, so none gets the pool
  // before its limit is set.
  static const bool limited = (pool.setObjectName(QStringLiteral("ModelWorker")), pool.setMaxThreadCount(1), true);
  (void)limited;
  return pool;
}

}  // namespace sayline
