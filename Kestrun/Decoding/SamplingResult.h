#pragma once
// What a token sampler hands back after one step.

#include <vector>

namespace kestrun {

struct SamplingResult {
  std::vector<int> tokens;       // the token ids so far, newest last
  std::vector<float> logProbs;   // one natural-log probability per token
  bool completed = false;        // the sequence has ended

  friend bool operator==(const SamplingResult&, const SamplingResult&) = default;
};

}  // namespace kestrun
