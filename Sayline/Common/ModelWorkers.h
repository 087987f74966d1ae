#pragma once
// The one worker that downloads, prewarms and loads models, for the whole
// process: two loads never write the same model files, and a cancelled one
// still ending holds up the next one only until its transfer or model step
// notices. Process exit waits for it.

#include <QString>
#include <QThreadPool>

namespace sayline {

QThreadPool& modelWorkers();

// What to say, in the interface language, when a model cannot be had because
// the model repository cannot be reached at all: that the computer is
// offline, and the offline way of getting a model into the model store
// `store`. The engine's own message goes after it.
QString offlineModelAdvice(const QString& store);

}  // namespace sayline
