/*
 * Runs a loopback server with one thread that accepts connections and one more for each
 * connection. A connection's thread reads a request, has `record` choose the answer and update the
 * counts under the mutex, and then sends that answer. Callers on other threads read the same state
 * under that mutex or wait on its condition variable. Destruction wakes and joins the acceptor
 * first, then the connection threads.
 */
#include "collector/Collector.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

#include "collector/Connection.h"

namespace lumetric::collector {
namespace {

int checked(int result) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category(), "The collector cannot listen");
  }
  return result;
}

/// Without parsing, so that a benchmark measures the uploader. A text cannot hold the mark, since
/// its quotes would be escaped.
std::size_t countEvents(std::string_view body) {
  constexpr std::string_view mark = R"("eventData":{"eventID":")";
  std::size_t count = 0;
  // Each match is cut off together with all before it, so a body with the mark in two places gives
  // 2.
  while (const void* found = memmem(body.data(), body.size(), mark.data(), mark.size())) {
    body.remove_prefix(static_cast<const char*>(found) - body.data() + mark.size());
    ++count;
  }
  return count;
}

}  // namespace

Collector::Collector(Options options)
    : options_(std::move(options)),
      listener_(checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is still 0 here, which asks the system for a free one; `getsockname` then reads back
  // which it chose.
  checked(bind(listener_, reinterpret_cast<sockaddr*>(&address), size));
  checked(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size));
  port_ = ntohs(address.sin_port);
  if (options_.listens) {
    listen();
  }
}

Collector::~Collector() {
  // Wakes the acceptor from `accept4`, which then fails and ends its loop. Once it is joined,
  // nothing adds to `servers_` or `sockets_`.
  shutdown(listener_, SHUT_RDWR);
  if (acceptor_.joinable()) {
    acceptor_.join();
  }
  {
    const std::lock_guard lock(mutex_);
    // Ends any blocked read. The lock must be released before the joins below, since each server
    // takes it to remove its socket.
    for (const int socket : sockets_) {
      shutdown(socket, SHUT_RDWR);
    }
  }
  for (std::thread& server : servers_) {
    server.join();
  }
  // Closed only now, so that the descriptor's number cannot be reused while the acceptor still
  // holds it.
  close(listener_);
}

void Collector::listen() {
  checked(::listen(listener_, SOMAXCONN));
  acceptor_ = std::thread([this] { acceptConnections(); });
}

std::string Collector::url() const {
  const std::string scheme = options_.certificate ? "https" : "http";
  return scheme + "://127.0.0.1:" + std::to_string(port_) + "/events";
}

void Collector::answerWith(Script script) {
  const std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

void Collector::answerNext(std::vector<Answer> answers) {
  // The script keeps its place in `next`, which needs no lock of its own because `record` calls it
  // under the mutex. After two answers, a third request gets the default, status 200.
  answerWith([answers = std::move(answers), next = std::size_t{0}](const Request&) mutable {
    return next < answers.size() ? answers[next++] : Answer();
  });
}

std::vector<Request> Collector::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> Collector::batches() const {
  const std::lock_guard lock(mutex_);
  return batches_;
}

std::size_t Collector::eventCount() const {
  const std::lock_guard lock(mutex_);
  return eventCount_;
}

bool Collector::waitForEvents(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return recorded_.wait_for(lock, timeout, [&] { return eventCount_ >= count; });
}

bool Collector::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return recorded_.wait_for(lock, timeout, [&] { return requestCount_ >= count; });
}

void Collector::acceptConnections() {
  // The servers inherit this: answering a client that has gone must not raise SIGPIPE.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  for (;;) {
    const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket >= 0) {
      const std::lock_guard lock(mutex_);
      sockets_.insert(socket);
      // The size is read before the thread is added, so the first connection is number 1. Finished
      // threads stay in the list, so numbers do not repeat.
      servers_.emplace_back(&Collector::serve, this, socket, servers_.size() + 1);
    } else if (errno != EINTR && errno != ECONNABORTED) {
      return;
    }
  }
}

void Collector::serve(int socket, std::size_t number) {
  Connection connection(socket, options_.certificate);
  while (std::optional<Request> request = connection.receive()) {
    request->connection = number;
    const Answer answer = record(std::move(*request));
    // A hanging answer neither leaves the loop nor sends anything: the thread goes back to
    // `receive` and waits there for the client.
    if (answer.action == Answer::Action::drop) {
      break;
    }
    if (answer.action == Answer::Action::respond) {
      connection.send(answer);
    }
  }
  // Removal and closing share one lock, because a closed number may be given to a new connection,
  // which the destructor or this erase would then mistake for the old one.
  const std::lock_guard lock(mutex_);
  sockets_.erase(socket);
  close(socket);
}

Answer Collector::record(Request request) {
  const std::lock_guard lock(mutex_);
  // The script runs with the mutex held, so a call from it to a method that locks would deadlock.
  Answer answer = script_ ? script_(request) : Answer();
  ++requestCount_;
  if (answer.accepts()) {
    eventCount_ += countEvents(request.body);
  }
  if (options_.keepsRequests) {
    if (answer.accepts()) {
      batches_.push_back(request.body);
    }
    // Moved last, since the body is still needed above.
    requests_.push_back(std::move(request));
  }
  // This comes before the answer is sent, so a waiter may wake before the client has its reply.
  recorded_.notify_all();
  return answer;
}

}  // namespace lumetric::collector
