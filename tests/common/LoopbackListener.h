#pragma once
// A listening socket on 127.0.0.1 at a port the kernel picks, for the test
// services that answer at the level of bytes.

#include <netinet/in.h>
#include <sys/socket.h>

// The socket, and its port in `port`. With a `receiveWindow`, the
// connections it accepts take in no more than that at a time.
inline int listenOnLoopback(int& port, int receiveWindow = 0) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (receiveWindow > 0) ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &receiveWindow, sizeof receiveWindow);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener, 16);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return listener;
}
