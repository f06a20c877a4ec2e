#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "collector/Certificate.h"
#include "collector/Messages.h"

namespace lumetric::collector {

struct Options {
  /// When false, requests and events are only counted, and memory stays flat.
  bool keepsRequests = true;

  /// When false, connections are refused until `listen` is called.
  bool listens = true;

  /// With one, the collector speaks HTTPS.
  std::optional<Certificate> certificate{};
};

/// A real HTTP server on a free port of 127.0.0.1, which accepts every upload unless it is told
/// otherwise. Any thread may call it.
class Collector {
 public:
  using Script = std::function<Answer(const Request&)>;

  /// Throws a `std::system_error` if it cannot have a port.
  explicit Collector(Options options = {});
  ~Collector();

  void listen();

  /// Such as "http://127.0.0.1:40123/events".
  [[nodiscard]] std::string url() const;

  /// `script` decides on each request from now on, one at a time; it must not call the collector.
  void answerWith(Script script);

  /// The next requests get these answers, and those after them are accepted.
  void answerNext(std::vector<Answer> answers);

  /// Every request so far, whatever its answer.
  [[nodiscard]] std::vector<Request> requests() const;

  /// The bodies of the requests that were accepted.
  [[nodiscard]] std::vector<std::string> batches() const;

  /// The number of events in those bodies, repeats included.
  [[nodiscard]] std::size_t eventCount() const;

  /// These wait until there are at least `count`; false if `timeout` passes first.
  [[nodiscard]] bool waitForEvents(std::size_t count, std::chrono::milliseconds timeout) const;
  [[nodiscard]] bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

 private:
  void acceptConnections();
  void serve(int socket, std::size_t number);
  Answer record(Request request);

  const Options options_;
  const int listener_;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> servers_;  // The acceptor's, while it runs.

  mutable std::mutex mutex_;  // Guards everything below.
  mutable std::condition_variable recorded_;
  std::set<int> sockets_;
  Script script_;
  std::vector<Request> requests_;
  std::vector<std::string> batches_;
  std::size_t requestCount_ = 0;
  std::size_t eventCount_ = 0;
};

}  // namespace lumetric::collector
