#pragma once
// One long-lived, null-flushing Apertium chain: its processes stay up between
// requests. A request is the escaped text, a format block that numbers it,
// and "\n\0"; its answer is everything the chain prints up to the next "\0",
// and counts only when it ends in that block.
//
// Thread: not thread-safe; the owner serialises calls. Ownership: the pipeline
// owns its processes and descriptors; stop() and the destructor kill and reap
// them.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Translation/ChildProcess.h"
#include "Platform/System/FileDescriptor.h"
#include "Platform/Translation/PipelineScript.h"

namespace platform::translation {

class ApertiumPipeline {
 public:
  // `stages` come from nullFlushingStages(); nothing starts until the first
  // translate(). `timeout` bounds one request.
  ApertiumPipeline(std::string name, std::vector<StageArguments> stages,
                   std::chrono::milliseconds timeout);
  ~ApertiumPipeline();
  ApertiumPipeline(const ApertiumPipeline&) = delete;
  ApertiumPipeline& operator=(const ApertiumPipeline&) = delete;

  // Translates one text; starts the chain when it is not running. When the
  // chain has died (before or during the request), or an answer did not come
  // through every stage, it is restarted and the request sent once more. Throws TranslationError when the chain cannot be
  // started, dies again, or does not answer within the timeout (it is then
  // stopped, to be started afresh by the next request).
  std::string translate(std::string_view text);

  // Kills and reaps every process; the next translate() starts them again.
  void stop();

  bool isRunning() const { return !processes_.empty(); }
  // Process ids of the running chain, first stage first (empty when stopped).
  std::vector<pid_t> processIds() const;
  // How many times the chain has been started.
  int startCount() const { return startCount_; }

 private:
  enum class Exchange { answered, broken, timedOut };
  void start();
  bool everyStageRuns();
  Exchange exchange(const std::string& request, std::string& response);

  std::string name_;
  std::vector<StageArguments> stages_;
  std::chrono::milliseconds timeout_;
  std::vector<ChildProcess> processes_;
  system::FileDescriptor toChain_;    // our end of the first stage's standard input
  system::FileDescriptor fromChain_;  // read end of the last stage's standard output
  std::string pending_;       // bytes read past the last answer
  int startCount_ = 0;
  unsigned long long requestCount_ = 0;  // numbers each request's end marker
};

}  // namespace platform::translation
