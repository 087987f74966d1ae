#pragma once
// Diagnostic lines on standard output, behind a seam so tests can read them.

#include <functional>
#include <string>

namespace sayline {

// Writes one line. Implementations may be called from any thread.
using LinePrinter = std::function<void(const std::string& line)>;

// Writes each line followed by a line break to standard output and flushes;
// lines from different threads never interleave.
LinePrinter standardOutputPrinter();

}  // namespace sayline
