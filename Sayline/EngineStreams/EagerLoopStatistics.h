#pragma once
// Speed figures of the realtime loop's latest transcribed pass, from the
// timings of the merged result of the kept results (zeros when none). Only
// loops that keep results (EagerLoopSettings::keptResults) report them.

namespace sayline {

struct EagerLoopStatistics {
  double tokensPerSecond = 0;
  double firstTokenTime = 0;
  double pipelineStart = 0;
  double currentLag = 0;
  int currentEncodingLoops = 0;
  double totalInferenceTime = 0;
  double effectiveRealTimeFactor = 0;  // inference seconds per audio second
  double effectiveSpeedFactor = 0;     // audio seconds per inference second
};

}  // namespace sayline
