#pragma once
// The one worker that downloads, prewarms and loads models, for the whole
// process: two loads never write the same model files, and a cancelled one
// still ending holds up the next one only until its transfer or model step
// notices. Process exit waits for it.

#include <QThreadPool>

namespace sayline {

QThreadPool& modelWorkers();

}  // namespace sayline
