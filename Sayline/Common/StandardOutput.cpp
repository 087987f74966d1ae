/*
 * Hands out printers that write whole lines to standard output under a lock.
 */
#include "Sayline/Common/StandardOutput.h"

#include <iostream>
#include <mutex>

namespace sayline {

LinePrinter standardOutputPrinter() {
  return [](const std::string& line) {
    // Static, so all returned printers and their copies share one lock.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::cout << line << std::endl;
  };
}

}  // namespace sayline
