/*
 * Reads HTTP requests from a socket, plain or through TLS, and writes answers without a body.
 * Bytes gather in `received_` until a whole head and then its whole body are there; `receive`
 * takes out just that request and leaves the rest for the next call.
 */
#include "collector/Connection.h"

#include <openssl/ssl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace lumetric::collector {
namespace {

constexpr std::string_view endOfHead = "\r\n\r\n";

Request parseHead(const std::string& head) {
  Request request;
  std::istringstream lines(head);
  std::string version;
  lines >> request.method >> request.path >> version;

  std::string name;
  std::string value;
  // Skipping whitespace passes the line feed left after each carriage return. "Content-Length: 12"
  // becomes "content-length" and "12"; at the blank line nothing is left and the loop ends. A
  // repeated name keeps its last value.
  while (std::getline(lines >> std::ws, name, ':') && std::getline(lines >> std::ws, value, '\r')) {
    for (char& letter : name) {
      letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    request.headers[name] = value;
  }
  return request;
}

std::size_t bodySize(const Request& request) {
  const auto length = request.headers.find("content-length");
  // Without the header the request has no body.
  return length == request.headers.end() ? 0 : std::strtoul(length->second.c_str(), nullptr, 10);
}

}  // namespace

Connection::Connection(int socket, const std::optional<Certificate>& certificate)
    : socket_(socket) {
  if (certificate) {
    tls_ = SSL_new(certificate->serverContext());
    SSL_set_fd(tls_, socket);
    // The handshake itself takes place in the first `SSL_read`.
    SSL_set_accept_state(tls_);
  }
}

Connection::~Connection() {
  // Does nothing for null, and leaves the socket open for its owner.
  SSL_free(tls_);
}

std::optional<Request> Connection::receive() {
  while (received_.find(endOfHead) == std::string::npos) {
    if (!receiveMore()) {
      return std::nullopt;
    }
  }
  const std::size_t headSize = received_.find(endOfHead) + endOfHead.size();
  Request request = parseHead(received_.substr(0, headSize));

  const std::size_t size = bodySize(request);
  // The buffer holds at least the head by now, so the subtraction cannot wrap.
  while (received_.size() - headSize < size) {
    if (!receiveMore()) {
      return std::nullopt;
    }
  }
  request.body = received_.substr(headSize, size);
  // Bytes past the body belong to the next request and must stay.
  received_.erase(0, headSize + size);
  return request;
}

void Connection::send(const Answer& answer) {
  // The space before the line end is required even when the reason phrase is empty.
  std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " \r\n";
  for (const auto& [name, value] : answer.headers) {
    text.append(name).append(": ").append(value).append("\r\n");
  }
  // Tells the client that the answer is complete, so it can reuse the connection.
  text += "Content-Length: 0\r\n\r\n";

  // If the client has gone, the next `receive` finds out.
  [[maybe_unused]] const auto written =
      tls_ ? SSL_write(tls_, text.data(), static_cast<int>(text.size()))
           : write(socket_, text.data(), text.size());
}

bool Connection::receiveMore() {
  std::array<char, 65'536> chunk;
  const auto count = tls_ ? SSL_read(tls_, chunk.data(), static_cast<int>(chunk.size()))
                          : read(socket_, chunk.data(), chunk.size());
  // Zero means that the client closed, a negative count that reading failed; both end the
  // connection.
  if (count <= 0) {
    return false;
  }
  received_.append(chunk.data(), static_cast<std::size_t>(count));
  return true;
}

}  // namespace lumetric::collector
