#pragma once
// Collects the lines a unit prints, from any thread; a printer may outlive
// the capture (a thread the unit left behind), and its lines then go nowhere.

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Sayline/Common/StandardOutput.h"

class LineCapture {
 public:
  sayline::LinePrinter printer() {
    return [lines = lines_](const std::string& line) {
      std::lock_guard lock(lines->mutex);
      lines->all.push_back(line);
    };
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(lines_->mutex);
    return lines_->all;
  }
  long count(const std::string& prefix) const {
    std::lock_guard lock(lines_->mutex);
    return std::count_if(lines_->all.begin(), lines_->all.end(),
                         [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  }
  void clear() {
    std::lock_guard lock(lines_->mutex);
    lines_->all.clear();
  }

 private:
  struct Lines {
    std::mutex mutex;
    std::vector<std::string> all;
  };
  const std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
};
