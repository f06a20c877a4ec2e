#pragma once

#include <optional>
#include <string>

#include "collector/Certificate.h"
#include "collector/Messages.h"

struct ssl_st;

namespace lumetric::collector {

/// As much of HTTP/1.1 as an uploader needs, on a socket that stays its caller's.
class Connection {
 public:
  /// With a certificate it speaks TLS.
  Connection(int socket, const std::optional<Certificate>& certificate);
  ~Connection();

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// Waits for the next request. Absent once the connection has ended.
  std::optional<Request> receive();

  void send(const Answer& answer);

 private:
  bool receiveMore();

  const int socket_;
  ssl_st* tls_ = nullptr;
  std::string received_;
};

}  // namespace lumetric::collector
