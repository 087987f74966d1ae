#pragma once
// An output file stream whose file is opened close-on-exec, for files held
// open while the app may start another program (a browser): std::ofstream
// cannot ask for that, and the program would inherit the file.
//
// Behaves like std::ofstream for open (modes out, binary, trunc, app), write,
// flush, close and the stream state. Not thread-safe.

#include <fcntl.h>

#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <optional>
#include <ostream>

namespace platform::system {

class OutputFile : public std::ostream {
 public:
  OutputFile() : std::ostream(nullptr) {}
  OutputFile(const std::filesystem::path& path, std::ios::openmode mode) : OutputFile() { open(path, mode); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() override { rdbuf(nullptr); }

  void open(const std::filesystem::path& path, std::ios::openmode mode) {
    if (is_open()) {
      setstate(std::ios::failbit);
      return;
    }
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (mode & std::ios::app) flags |= O_APPEND;
    if ((mode & std::ios::trunc) || !(mode & std::ios::app)) flags |= O_TRUNC;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
      setstate(std::ios::failbit);
      return;
    }
    buffer_.emplace(fd, mode | std::ios::out);  // owns fd from here on
    rdbuf(&*buffer_);
    clear();
  }

  bool is_open() const { return buffer_ && buffer_->is_open(); }

  void close() {
    if (!is_open() || buffer_->close() == nullptr) setstate(std::ios::failbit);
  }

 private:
  std::optional<__gnu_cxx::stdio_filebuf<char>> buffer_;
};

}  // namespace platform::system
