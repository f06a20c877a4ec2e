#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace lumetric::collector {

/// A request that has arrived whole.
struct Request {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;  ///< By their names in lower case.
  std::string body;
  std::size_t connection = 0;  ///< Connections are numbered from 1.
};

/// What the collector does about a request.
struct Answer {
  enum class Action {
    respond,
    drop,  ///< Closes the connection without a word.
    hang,  ///< Says nothing until the client gives up.
  };

  int status = 200;
  std::map<std::string, std::string> headers{};
  Action action = Action::respond;

  static Answer drop() { return {.action = Action::drop}; }
  static Answer hang() { return {.action = Action::hang}; }

  [[nodiscard]] bool accepts() const { return action == Action::respond && status / 100 == 2; }
};

}  // namespace lumetric::collector
