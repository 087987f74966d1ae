#pragma once
// Runs `work` on the global thread pool and hands its result to `done` on
// the thread of `context` (the main thread for the views). When `context`
// is destroyed first, `done` never runs; the work itself runs to its end.

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace sayline {

template <typename Result, typename Work, typename Done>
void runInBackground(QObject* context, Work work, Done done) {
  auto* watcher = new QFutureWatcher<Result>(context);
  QObject::connect(watcher, &QFutureWatcher<Result>::finished, context,
                   [watcher, done = std::move(done)]() mutable {
                     watcher->deleteLater();
                     done(watcher->result());
                   });
  watcher->setFuture(QtConcurrent::run(std::move(work)));
}

}  // namespace sayline
