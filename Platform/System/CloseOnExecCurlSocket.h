#pragma once
// libcurl's connections, opened close-on-exec: libcurl itself opens them
// without, and a program the app starts meanwhile (a browser) would hold
// them. Only for sources that use libcurl (header only).
//
//   curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, platform::system::openCloseOnExecSocket);

#include <curl/curl.h>
#include <sys/socket.h>

namespace platform::system {

inline curl_socket_t openCloseOnExecSocket(void*, curlsocktype, curl_sockaddr* address) {
  return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace platform::system
