#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace lumetric::test {

/// A program that runs in this process's environment, with pipes for its input and output. If it
/// is still running at the end, it is killed.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Absent at the end of its output.
  std::optional<std::string> readLine();

  /// Closes its input and waits for its end. Returns its exit status, or minus the fatal signal.
  int finish();

  void kill();

  /// Halts it, as a debugger or a frozen container would.
  void stop() const;

 private:
  pid_t id_ = 0;
  int input_ = -1;
  std::FILE* output_ = nullptr;
};

}  // namespace lumetric::test
