#pragma once

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Tallykit/EventProcessor.h"

namespace lumetric::test {

/// Keys keep their order, and it counts in a comparison.
using JSON = nlohmann::ordered_json;

struct SentEvent : tallykit::ProcessEvent {
  JSON data;  ///< The parsed `json`.

  /// `data` without its "eventData", which differs each time.
  [[nodiscard]] JSON records() const;

  friend std::ostream& operator<<(std::ostream& stream, const SentEvent& event) {
    return stream << event.name << ' ' << event.json;
  }
};

/// Keeps what the processors are told.
class RecordingProcessor final : public tallykit::EventProcessorType {
 public:
  void process(const tallykit::ProcessEvent& event) override;
  void didStartSession(const tallykit::Session& session) override;
  void didUpdateSession(const tallykit::Session& session) override;
  void didEndSession(const tallykit::Session& session, Date endDate) override;

  // Each of these first waits for the work that the access queue has been given so far.

  /// The events since the last call.
  std::vector<SentEvent> takeEvents();

  /// Every call so far: an event's name, or "start", "update" or "end" and the session identifier.
  std::vector<std::string> calls();

  /// The context of the latest session.
  JSON context();

 private:
  void note(const char* call, const tallykit::Session& session);

  Guarded<std::vector<SentEvent>> events_;
  Guarded<std::vector<std::string>> calls_;
  Guarded<tallykit::Session> session_;
};

/// Waits for the work that the access queue has been given so far.
void settle();

}  // namespace lumetric::test
