/*
 * Starts a program and joins its standard input and output to two pipes. `readLine` reads the one,
 * and `finish` closes the other, so that the program sees the end of its input. `id_` is zero once
 * the process has been waited for, which makes `kill` in the destructor do nothing then.
 */
#include "Support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace lumetric::test {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::array<int, 2> input{};
  std::array<int, 2> output{};
  if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("Could not make a pipe");
  }
  std::vector<char*> arguments;
  for (std::string& argument : command) {
    arguments.push_back(argument.data());
  }
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  const int error = posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // While the parent kept this write end open, `readLine` would not see the end of the output.
  close(output[1]);
  if (error != 0) {
    throw std::runtime_error("Could not start " + command[0]);
  }
  input_ = input[1];
  output_ = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
  kill();
  std::fclose(output_);
}

// An unfinished last line is dropped: output that ends in "ab" without a newline gives nothing for
// it.
std::optional<std::string> ChildProcess::readLine() {
  std::string line;
  for (int byte = 0; (byte = std::fgetc(output_)) != '\n'; line += static_cast<char>(byte)) {
    if (byte == EOF) {
      return std::nullopt;
    }
  }
  return line;
}

int ChildProcess::finish() {
  close(input_);
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  // An exit with status 3 gives 3, and death by SIGKILL, signal 9, gives -9.
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

void ChildProcess::stop() const {
  ::kill(id_, SIGSTOP);
}

void ChildProcess::kill() {
  if (id_ != 0) {
    ::kill(id_, SIGKILL);
    finish();
  }
}

}  // namespace lumetric::test
