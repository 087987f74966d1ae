// Load and latency clients on loopback for bench/local-server-churn, where a
// client needs source addresses of its own (127.0.0.x), which wrk cannot
// choose.
//
//   loopback_load load --port P --sources FIRST:COUNT --per-source N --seconds S [--threads T]
//       N keep-alive connections from each of COUNT addresses starting at
//       FIRST (e.g. 127.0.0.2:110), each sending GET TARGET as soon as the
//       last reply is in and reconnecting at once when the server closes.
//       Prints "replies R ok O refused F other X errors E".
//   loopback_load probe --port P --source A --seconds S [--interval-ms I]
//       One GET TARGET on a fresh connection every I ms (default 20) from A:
//       what a new client sees. Prints "requests N failures F p50 X p99 Y
//       max Z" (milliseconds; a failure is anything but a 200 within 10 s).
//   loopback_load stall --port P --sources FIRST:COUNT --per-source N --bytes B --seconds S [--framing F]
//       With F "length" (the default): POSTs to TARGET announcing a B-byte
//       body and sends all of it but the last byte. With F "extension": GETs
//       TARGET with a chunked body whose first chunk-size line carries an
//       extension of B bytes that never ends; with F "trailer", a chunked
//       body that ends at once, then a trailer field of B bytes that never
//       ends. Then holds every connection
//       for S seconds and closes them. Prints "connections C answered A"
//       (answered: the server replied or closed before all was sent).
// Common options: --host (default 127.0.0.1), --target (default
// /stream/LiteGetStream).

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::string mode;
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;
  std::string target = "/stream/LiteGetStream";
  std::string firstSource = "127.0.0.2";
  int sourceCount = 1;
  int perSource = 1;
  double seconds = 10;
  int threads = 1;
  int intervalMs = 20;
  std::size_t bytes = 0;
  std::string framing = "length";
};

[[noreturn]] void usage() {
  std::cerr << "usage: loopback_load load|probe|stall --port P [--host H] [--target T] [--sources A:N] [--source A]\n"
               "       [--per-source N] [--seconds S] [--threads T] [--interval-ms I] [--bytes B]\n"
               "       [--framing length|extension|trailer]\n";
  std::exit(2);
}

Options parse(int argc, char** argv) {
  if (argc < 2) usage();
  Options options;
  options.mode = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--port") {
      options.port = static_cast<std::uint16_t>(std::stoi(value));
    } else if (flag == "--host") {
      options.host = value;
    } else if (flag == "--target") {
      options.target = value;
    } else if (flag == "--sources") {
      const auto colon = value.find(':');
      options.firstSource = value.substr(0, colon);
      options.sourceCount = colon == std::string::npos ? 1 : std::stoi(value.substr(colon + 1));
    } else if (flag == "--source") {
      options.firstSource = value;
    } else if (flag == "--per-source") {
      options.perSource = std::stoi(value);
    } else if (flag == "--seconds") {
      options.seconds = std::stod(value);
    } else if (flag == "--threads") {
      options.threads = std::max(1, std::stoi(value));
    } else if (flag == "--interval-ms") {
      options.intervalMs = std::stoi(value);
    } else if (flag == "--bytes") {
      options.bytes = std::stoull(value);
    } else if (flag == "--framing") {
      options.framing = value;
    } else {
      usage();
    }
  }
  if (options.port == 0 || (options.mode != "load" && options.mode != "probe" && options.mode != "stall") ||
      (options.framing != "length" && options.framing != "extension" && options.framing != "trailer")) {
    usage();
  }
  return options;
}

// The address `index` places after `first` (127.0.0.2 + 3 = 127.0.0.5).
in_addr nthAddress(const std::string& first, int index) {
  in_addr address{};
  if (::inet_pton(AF_INET, first.c_str(), &address) != 1) {
    std::cerr << "not an IPv4 address: " << first << "\n";
    std::exit(2);
  }
  address.s_addr = htonl(ntohl(address.s_addr) + static_cast<std::uint32_t>(index));
  return address;
}

// A non-blocking socket from `source` with its connect to host:port begun;
// -1 on failure.
int startConnect(const Options& options, in_addr source) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  from.sin_addr = source;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(options.port);
  ::inet_pton(AF_INET, options.host.c_str(), &to.sin_addr);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string getRequest(const Options& options) {
  return "GET " + options.target + " HTTP/1.1\r\nHost: " + options.host + "\r\n\r\n";
}

// Where a reply in `data` ends and its status; end 0 while it is incomplete.
struct ReplyEnd {
  std::size_t end = 0;
  int status = 0;
};

ReplyEnd replyEnd(const std::string& data) {
  const auto headEnd = data.find("\r\n\r\n");
  if (headEnd == std::string::npos) return {};
  ReplyEnd reply;
  if (data.size() > 12) reply.status = std::atoi(data.c_str() + 9);
  std::size_t length = 0;
  for (std::size_t line = data.find("\r\n") + 2; line < headEnd; line = data.find("\r\n", line) + 2) {
    if (strncasecmp(data.c_str() + line, "Content-Length:", 15) == 0) length = std::strtoull(data.c_str() + line + 15, nullptr, 10);
  }
  if (data.size() < headEnd + 4 + length) return {};
  reply.end = headEnd + 4 + length;
  return reply;
}

struct Counts {
  std::atomic<long> replies{0}, ok{0}, refused{0}, other{0}, errors{0};
};

// Keep-alive loops on `connections` sockets until `until`; one thread.
void loadLoop(const Options& options, std::vector<in_addr> sources, Clock::time_point until, Counts& counts) {
  struct Connection {
    int fd = -1;
    in_addr source{};
    std::string in;
  };
  const std::string request = getRequest(options);
  const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
  std::vector<Connection> connections(sources.size());
  auto open = [&](std::size_t index) {
    Connection& c = connections[index];
    c.in.clear();
    c.fd = startConnect(options, c.source);
    if (c.fd < 0) {
      counts.errors++;
      return;
    }
    epoll_event event{};
    event.events = EPOLLOUT;
    event.data.u64 = index;
    ::epoll_ctl(epoll, EPOLL_CTL_ADD, c.fd, &event);
  };
  auto reopen = [&](std::size_t index) {
    ::close(connections[index].fd);
    connections[index].fd = -1;
    open(index);
  };
  for (std::size_t i = 0; i < connections.size(); ++i) {
    connections[i].source = sources[i];
    open(i);
  }
  std::vector<epoll_event> events(1024);
  char buffer[65536];
  while (Clock::now() < until) {
    // Connections that could not even be opened are tried again.
    for (std::size_t i = 0; i < connections.size(); ++i) {
      if (connections[i].fd < 0) open(i);
    }
    const int n = ::epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 50);
    for (int e = 0; e < n; ++e) {
      const std::size_t index = events[e].data.u64;
      Connection& c = connections[index];
      if (c.fd < 0) continue;
      if (events[e].events & EPOLLOUT) {
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0 || ::send(c.fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
          counts.errors++;
          reopen(index);
          continue;
        }
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = index;
        ::epoll_ctl(epoll, EPOLL_CTL_MOD, c.fd, &event);
        continue;
      }
      const ssize_t got = ::recv(c.fd, buffer, sizeof buffer, 0);
      if (got <= 0) {
        if (got < 0 && errno == EAGAIN) continue;
        counts.errors++;
        reopen(index);
        continue;
      }
      c.in.append(buffer, static_cast<std::size_t>(got));
      const ReplyEnd reply = replyEnd(c.in);
      if (reply.end == 0) continue;
      counts.replies++;
      if (reply.status == 200) {
        counts.ok++;
      } else if (reply.status == 503) {
        counts.refused++;
      } else {
        counts.other++;
      }
      c.in.erase(0, reply.end);
      const bool closing = c.in.empty() && reply.status != 200;
      if (closing || ::send(c.fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) reopen(index);
    }
  }
  for (const Connection& c : connections) {
    if (c.fd >= 0) ::close(c.fd);
  }
  ::close(epoll);
}

int runLoad(const Options& options) {
  std::vector<std::vector<in_addr>> perThread(static_cast<std::size_t>(options.threads));
  int next = 0;
  for (int s = 0; s < options.sourceCount; ++s) {
    for (int c = 0; c < options.perSource; ++c) perThread[static_cast<std::size_t>(next++ % options.threads)].push_back(nthAddress(options.firstSource, s));
  }
  Counts counts;
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
  std::vector<std::thread> threads;
  for (auto& sources : perThread) threads.emplace_back([&, sources] { loadLoop(options, sources, until, counts); });
  for (auto& thread : threads) thread.join();
  std::cout << "replies " << counts.replies << " ok " << counts.ok << " refused " << counts.refused << " other "
            << counts.other << " errors " << counts.errors << std::endl;
  return 0;
}

// One GET on a fresh connection; its status (0: failed) within `timeout`.
int probeOnce(const Options& options, in_addr source, const std::string& request, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  const int fd = startConnect(options, source);
  if (fd < 0) return 0;
  auto waitFor = [&](short what) {
    pollfd entry{fd, what, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 && ::poll(&entry, 1, static_cast<int>(left)) == 1;
  };
  int status = 0;
  int error = 0;
  socklen_t length = sizeof error;
  if (waitFor(POLLOUT) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 &&
      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    std::string in;
    char buffer[16384];
    while (waitFor(POLLIN)) {
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      in.append(buffer, static_cast<std::size_t>(got));
      const ReplyEnd reply = replyEnd(in);
      if (reply.end != 0) {
        status = reply.status;
        break;
      }
    }
  }
  ::close(fd);
  return status;
}

int runProbe(const Options& options) {
  const in_addr source = nthAddress(options.firstSource, 0);
  const std::string request = getRequest(options);
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
  std::vector<double> latencies;
  long failures = 0;
  while (Clock::now() < until) {
    const auto started = Clock::now();
    const int status = probeOnce(options, source, request, std::chrono::seconds(10));
    const auto took = Clock::now() - started;
    latencies.push_back(std::chrono::duration<double, std::milli>(took).count());
    if (status != 200) failures++;
    std::this_thread::sleep_until(started + std::chrono::milliseconds(options.intervalMs));
  }
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double fraction) {
    if (latencies.empty()) return 0.0;
    return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(latencies.size())))];
  };
  std::printf("requests %zu failures %ld p50 %.1f p99 %.1f max %.1f\n", latencies.size(), failures, at(0.5), at(0.99),
              latencies.empty() ? 0.0 : latencies.back());
  return 0;
}

int runStall(const Options& options) {
  const bool chunked = options.framing != "length";
  const std::string head =
      chunked ? "GET " + options.target + " HTTP/1.1\r\nHost: " + options.host +
                    "\r\nTransfer-Encoding: chunked\r\n\r\n" +
                    (options.framing == "extension" ? "1;x=" : "0\r\nX-Trailer: ")
                : "POST " + options.target + " HTTP/1.1\r\nHost: " + options.host +
                      "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(options.bytes) +
                      "\r\n\r\n";
  const std::string body(chunked ? options.bytes : options.bytes > 0 ? options.bytes - 1 : 0, 'a');
  struct Stalled {
    int fd;
    std::size_t sent;
    bool answered;
  };
  std::vector<Stalled> stalled;
  for (int s = 0; s < options.sourceCount; ++s) {
    for (int c = 0; c < options.perSource; ++c) {
      const int fd = startConnect(options, nthAddress(options.firstSource, s));
      if (fd >= 0) stalled.push_back({fd, 0, false});
    }
  }
  const std::string all = head + body;
  // Sends what each socket takes until every body is in, or the server has
  // answered or closed (an early refusal), or 30 s have passed.
  const auto giveUp = Clock::now() + std::chrono::seconds(30);
  for (bool pending = true; pending && Clock::now() < giveUp;) {
    pending = false;
    std::vector<pollfd> waiting;
    for (Stalled& one : stalled) {
      if (one.answered || one.sent == all.size()) continue;
      pending = true;
      waiting.push_back({one.fd, POLLOUT | POLLIN, 0});
    }
    if (!pending) break;
    ::poll(waiting.data(), waiting.size(), 100);
    for (Stalled& one : stalled) {
      if (one.answered || one.sent == all.size()) continue;
      char peek;
      const ssize_t answer = ::recv(one.fd, &peek, 1, MSG_DONTWAIT | MSG_PEEK);
      if (answer > 0 || answer == 0 || (answer < 0 && errno != EAGAIN && errno != ENOTCONN)) {
        one.answered = true;
        continue;
      }
      const ssize_t put = ::send(one.fd, all.data() + one.sent, all.size() - one.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (put > 0) one.sent += static_cast<std::size_t>(put);
      if (put < 0 && errno != EAGAIN && errno != ENOTCONN) one.answered = true;
    }
  }
  const long answered = std::count_if(stalled.begin(), stalled.end(), [](const Stalled& one) { return one.answered; });
  std::cout << "connections " << stalled.size() << " answered " << answered << std::endl;
  std::this_thread::sleep_for(std::chrono::duration<double>(options.seconds));
  for (const Stalled& one : stalled) ::close(one.fd);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  if (options.mode == "load") return runLoad(options);
  if (options.mode == "probe") return runProbe(options);
  return runStall(options);
}
