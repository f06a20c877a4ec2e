#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <optional>
#include <string>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric::tallykit {

/// An event that has been made.
struct ProcessEvent {
  std::string name;
  std::string json;       ///< An object with the event's records, as its `Model` encodes.
  std::string sessionID;  ///< Empty outside a session.

  /// A JSON object with the `onlyOnce` session records that this event took; empty if it took none.
  std::string sessionData;

  bool isRaw = false;  ///< Its name and keys were given at run time, as by a script.
};

struct Session {
  std::string identifier;

  /// A JSON object with the records of the session's context, by their keys.
  std::string sessionData = "{}";
};

/// Receives every event and every change of session, in order, on the access queue. It should
/// return quickly, since other events wait for it. If it throws, that is logged.
///
/// Go by the identifiers: a session's last context, its timed events and its end may come after
/// events that were submitted later, and after the start of the next session.
class EventProcessorType : public virtual Object {
 public:
  virtual void process(const ProcessEvent& event) = 0;

  virtual void didEnterGroup(SessionGroup /*group*/) {}
  virtual void didLeaveGroup(SessionGroup /*group*/) {}

  /// The session has no context yet.
  virtual void didStartSession(const Session& /*session*/) {}

  /// The context has arrived, or has been pushed again. It holds for the events that follow.
  virtual void didUpdateSession(const Session& /*session*/) {}

  /// No more events of this session follow. Its end is reported once every processor has returned.
  virtual void didEndSession(const Session& /*session*/, Date /*endDate*/) {}
};

/// What became of a submission.
struct EventSubmitResult {
  enum class Status { success, failed };

  Status status;
  std::optional<ProcessEvent> event{};  ///< Present on success.
  std::string reason;                   ///< Why it failed.
};

/// Called once, on the access queue.
using SubmitCompletion = std::function<void(const EventSubmitResult&)>;

}  // namespace lumetric::tallykit
