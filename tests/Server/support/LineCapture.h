/*
 * Hands out a callback that appends lines to a list under a mutex, and returns copies of that
 * list, so reading may overlap printing.
 */
#pragma once
// Collects the lines a unit prints, from any thread.

#include <mutex>
#include <string>
#include <vector>

#include "Sayline/StandardOutput.h"

class LineCapture {
 public:
  sayline::LinePrinter printer() {
    // The callback keeps a plain pointer to this object, which must outlive it.
    return [this](const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    };
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};
