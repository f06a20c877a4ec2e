/*
 * Formats log lines as text, keeps them under a mutex and wakes the threads that wait for one.
 * Lookups share `matching`, which expects its caller to hold the mutex.
 */
#include "Support/CapturedLog.h"

#include "Support/Patience.h"
#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric::test {

void CapturedLog::write(const LogLine& line) {
  std::string text(rawValue(line.level));
  text.append(" ").append(line.category).append(": ").append(line.message);
  const std::lock_guard lock(mutex_);
  lines_.push_back(std::move(text));
  written_.notify_all();
}

std::vector<std::string> CapturedLog::lines(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  return matching(text);
}

// `patience` bounds the whole wait, and the predicate rescans all the kept lines, so a `clear` in
// between makes the count start again.
bool CapturedLog::waitFor(std::string_view text, std::size_t count) const {
  std::unique_lock lock(mutex_);
  return written_.wait_for(lock, patience, [&] { return matching(text).size() >= count; });
}

void CapturedLog::clear() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
}

std::vector<std::string> CapturedLog::matching(std::string_view text) const {
  std::vector<std::string> found;
  for (const std::string& line : lines_) {
    if (line.find(text) != std::string::npos) {
      found.push_back(line);
    }
  }
  return found;
}

}  // namespace lumetric::test
