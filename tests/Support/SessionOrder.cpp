#include "Support/SessionOrder.h"

#include <algorithm>
#include <array>
#include <map>

#include "Support/Patience.h"

namespace lumetric::test {
namespace {

constexpr std::array<std::string_view, 4> steps = {"willStart", "didStart", "willEnd", "didEnd"};

/// Where each step of each session began, in the order of all calls.
using Positions = std::map<std::string_view, std::vector<std::size_t>>;

std::string join(const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& call : calls) {
    text += (text.empty() ? "" : " ") + call;
  }
  return text;
}

/// A callback may begin only once the one before has returned.
std::string nestingFaults(const std::vector<std::string>& calls) {
  std::string open;
  for (const std::string& call : calls) {
    const bool begins = call.front() == '+';
    const std::string name = call.substr(1);
    if (begins && !open.empty()) {
      return name + " began inside " + open + "; ";
    }
    if (!begins && name != open) {
      return name + " returned while " + (open.empty() ? "none" : open) + " ran; ";
    }
    open = begins ? name : "";
  }
  return open.empty() ? "" : open + " has not returned; ";
}

/// Session k's steps are the k-th of each kind, since sessions start and end in turn.
std::string stepFaults(const Positions& positions) {
  const auto& starts = positions.at("willStart");
  for (const std::string_view step : steps) {
    if (positions.at(step).size() != starts.size()) {
      return "there were " + std::to_string(starts.size()) + " willStart but " +
             std::to_string(positions.at(step).size()) + " " + std::string(step) + "; ";
    }
  }
  for (std::size_t session = 0; session < starts.size(); ++session) {
    const auto at = [&](std::string_view step) { return positions.at(step).at(session); };
    const bool isInOrder = at("willStart") < at("didStart") && at("didStart") < at("willEnd") &&
                           at("willEnd") < at("didEnd");
    const bool followsTheLast =
        session == 0 || positions.at("willEnd").at(session - 1) < at("willStart");
    if (!isInOrder || !followsTheLast) {
      return "session " + std::to_string(session + 1) + " was told out of order; ";
    }
  }
  return "";
}

}  // namespace

void SessionOrder::note(std::string_view edge, std::string_view call) {
  if (std::ranges::find(steps, call) == steps.end()) {
    return;  // Not one of a session's steps.
  }
  const std::lock_guard lock(mutex_);
  calls_.push_back(std::string(edge) + std::string(call));
  changed_.notify_all();
}

void SessionOrder::waitForEnds() {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, patience, [this] {
    return std::ranges::count(calls_, "-didEnd") == std::ranges::count(calls_, "+willStart");
  });
}

std::string SessionOrder::faults() const {
  const std::lock_guard lock(mutex_);
  Positions positions;
  for (const std::string_view step : steps) {
    positions[step];
  }
  for (std::size_t index = 0; index < calls_.size(); ++index) {
    const std::string_view call = calls_.at(index);
    if (call.front() == '+' && positions.contains(call.substr(1))) {
      positions.find(call.substr(1))->second.push_back(index);
    }
  }
  const std::string faults = nestingFaults(calls_) + stepFaults(positions);
  return faults.empty() ? "" : faults + "the calls: " + join(calls_);
}

std::size_t SessionOrder::sessions() const {
  const std::lock_guard lock(mutex_);
  return std::ranges::count(calls_, std::string("+willStart"));
}

}  // namespace lumetric::test
