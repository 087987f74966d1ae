#pragma once
// Small number helpers of the engine.

#include <string>

namespace kestrun {

// `value` rounded to `places` decimals, halves away from zero, in 32-bit float.
float rounded(float value, int places);

// One stage line of the timing report: "%8.2f ms / %6.0f runs (%8.2f ms/run) %5.2f%%"
// with the time in ms, the runs, ms per run (0 when runs <= 0) and the share
// of `totalMilliseconds`. Never fails: zero totals print inf or nan.
std::string formatTimingLine(double seconds, double runs, double totalMilliseconds);

// `value`, with a NaN's sign bit cleared so printf shows "nan", not "-nan".
double printableNumber(double value);

}  // namespace kestrun
