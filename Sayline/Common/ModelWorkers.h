#pragma once
// The one worker that downloads, prewarms and loads models, for the whole
// process: two loads never write the same model files, and a cancelled one
// still ending holds up the next one only until its transfer or model step
// notices. Process exit waits for it.

#include <QString>
#include <QThreadPool>

namespace sayline {

QThreadPool& modelWorkers();

// What to say, in the interface language, when the model `model` cannot be
// had because the model repository cannot be reached at all: that the
// computer is offline, and the offline way of getting it into the model
// store `store`, naming the folder it is looked for in. The engine's own
// message goes after it.
QString offlineModelAdvice(const QString& store, const QString& model);

}  // namespace sayline
