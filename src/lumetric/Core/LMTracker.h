#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lumetric/Core/TrackerSessionOperationDelegate.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/Value.h"
#include "lumetric/Platform/Tallykit/Tracker.h"

namespace lumetric {

enum class BridgedEndReasonType : std::int64_t;
enum class BridgedTabType : std::int64_t;
struct BridgedLinkData;
struct BridgedSessionListeningData;
struct BridgedSessionReadingData;
struct BridgedUserEventStorageData;

/// The properties of a raw event, by key. Each is a dictionary in which "type" names the record
/// that fills it, and "required" is the Boolean true if the event cannot do without.
using PropertySpecifications = std::map<std::string, Dictionary>;

/// The tracker through which a host reports. It holds the records that describe where the user is,
/// and every event submitted on it, or on a tracker chained from it, takes those that it declares.
///
/// Any thread may call it. Pushes, timings and submissions take effect in call order, in the
/// background.
class LMTracker final : public TrackerSessionOperationDelegate {
 public:
  LMTracker(tallykit::Tracker tracker,
            std::weak_ptr<TrackerSessionOperationDelegate> sessionOperationDelegate);

  /// Takes effect in call order too: a session that was ended before still gets this tracker's
  /// timed events.
  ~LMTracker() override;

  /// A new tracker that belongs to no controller and sends nothing, for previews and tests.
  [[nodiscard]] static std::shared_ptr<LMTracker> mock();

  // Records, timing and submission

  /// The record stands until it is popped. Pushes of one type stack.
  void push(tallykit::AnyRecord data,
            tallykit::DataEventTraits traits = {},
            SourceLocation location = SourceLocation::current());

  /// Removes this tracker's latest push of the type, if there is one.
  template <tallykit::DataEventType Record>
  void pop() {
    pop(coding::typeName<Record>);
  }

  /// Runs `block` once, in the background. What it pushes or times ends with it.
  void transaction(Function<tallykit::AccessTracker&> block) const;

  /// Times the event from `startTime`. Without one it is timed from now, submitted when the session
  /// ends, and timed again when the next one starts.
  template <tallykit::EventType Event>
  void time(std::optional<Date> startTime = std::nullopt) const {
    if (startTime) {
      tkTracker_.explicitTime(tallykit::describe<Event>(), *startTime);
    } else {
      time<Event>(/*submitAndRestartWithSession=*/true);
    }
  }

  /// Times the event from now.
  template <tallykit::EventType Event>
  void time(bool submitAndRestartWithSession) const {
    tkTracker_.time(tallykit::describe<Event>(), submitAndRestartWithSession);
  }

  /// Makes the event from the standing records. It fails if a required one is missing.
  template <tallykit::EventType Event>
  void submit(const tallykit::SubmitCompletion& completion = {}) const {
    tkTracker_.submit(tallykit::describe<Event>(), /*onlyIfTimed=*/false, completion);
  }

  // The app session's first and last events, and the records that they and others take. Each push
  // and pop is the one above, for one type of record.

  void submitAppSessionStartEvent() const;

  /// One call is enough: from then on the event is submitted at the end of every session.
  void timeAppSessionEndEvent() const;

  /// Reads the device, the screen and the key window, so call it on the main thread.
  void pushOrientationData(SourceLocation location = SourceLocation::current());
  void pushSessionReadingData(const BridgedSessionReadingData& data,
                              SourceLocation location = SourceLocation::current());
  void pushSessionListeningData(const BridgedSessionListeningData& data,
                                SourceLocation location = SourceLocation::current());
  void pushUserEventStorageData(const BridgedUserEventStorageData& data,
                                SourceLocation location = SourceLocation::current());
  void pushSessionEndReasonData(BridgedEndReasonType reason,
                                SourceLocation location = SourceLocation::current());
  void pushLinkData(const BridgedLinkData& data,
                    SourceLocation location = SourceLocation::current());
  void pushTabData(BridgedTabType type, SourceLocation location = SourceLocation::current());

  void popOrientationData();
  void popSessionReadingData();
  void popSessionListeningData();
  void popUserEventStorageData();

  // Trackers

  /// A new child with the same delegate. It sees this tracker's records, and has its own.
  [[nodiscard]] std::shared_ptr<LMTracker> chain(std::string name) const;

  /// A new sibling on which every `push` and `pop` made here is repeated; null for a root tracker.
  /// An `onlyOnce` record that an event has taken by now, here or on a copy, is left out.
  [[nodiscard]] std::shared_ptr<LMTracker> copy() const;

  [[nodiscard]] std::string name() const;

  /// The names from below the root down to this tracker, joined with slashes.
  [[nodiscard]] std::string path() const;

  /// Whether the device's owner allows diagnostic submission.
  [[nodiscard]] bool optedIn() const;

  /// `block` is called in the background, for as long as this tracker lives.
  void onSessionChange(std::function<void(tallykit::SessionChange)> block) const;

  [[nodiscard]] const tallykit::Tracker& tkTracker() const { return tkTracker_; }

  // Session operations. Each is the delegate's; without one the answer is absent, and a block is
  // dropped.

  [[nodiscard]] std::shared_ptr<TrackerSessionOperationDelegate> sessionOperationDelegate() const;
  void setSessionOperationDelegate(std::weak_ptr<TrackerSessionOperationDelegate> delegate);

  [[nodiscard]] std::optional<Date> sessionStartTime() const override;
  [[nodiscard]] std::optional<std::string> contentPrivateID(
      const std::string& contentID) const override;
  [[nodiscard]] std::optional<std::string> contentUserID(
      const std::string& contentID) const override;
  [[nodiscard]] PendingPseudonyms pseudonymsAsOfNow(const std::string& contentID) const override;
  void performAfterPrivateDataFetched(std::function<void()> block) override;
  [[nodiscard]] std::shared_ptr<leaftools::LTAssertion> newSessionAssertion() override;
  [[nodiscard]] std::shared_ptr<leaftools::LTAssertion> newSessionExtendingAssertion() override;

  // Raw events and records, which scripts give by name. A copy does not repeat these.

  /// Times the event from `startTime`, but from no earlier than the session's start; else from now.
  void timeRawEvent(const std::string& name,
                    const PropertySpecifications& properties,
                    std::optional<Date> startTime) const;

  /// Submits the event as of `endTime`; else as of now.
  void submitRawEvent(const std::string& name,
                      const PropertySpecifications& properties,
                      std::optional<Date> endTime = std::nullopt) const;
  void submitRawEvent(const std::string& name,
                      const PropertySpecifications& properties,
                      bool onlyIfTimed) const;

  void pushRawDataEvent(std::string name,
                        Dictionary data,
                        tallykit::DataEventTraits traits = {},
                        SourceLocation location = SourceLocation::current()) const;
  void popRawDataEvent(const std::string& name) const;

 private:
  struct Push {
    tallykit::AnyRecord record;
    tallykit::DataEventTraits traits;
    tallykit::TakenFlag isTaken;
  };
  struct Pop {
    std::string_view recordType;
  };
  using Operation = std::variant<Push, Pop>;

  void pop(std::string_view recordType);
  void perform(Operation operation, SourceLocation location);

  const tallykit::Tracker tkTracker_;
  Guarded<std::vector<Operation>> operationHistory_;  // Only ever grows.
  Guarded<std::weak_ptr<TrackerSessionOperationDelegate>> sessionOperationDelegate_;
};

}  // namespace lumetric
