/*
 * Submits every event type once with sample records, lets the collector receive them, and checks
 * that each arrives in order and reads back into its model unchanged. The samples come from the
 * vocabulary, so one template serves all events in the compile-time list. Records filled in on
 * submission are taken over from the delivery before the comparison, because their values differ
 * from run to run.
 */
#include "Support/ControllerFixture.h"
#include "Support/SampleJSON.h"
#include "lumetric/Events/AllEvents.h"
#include "lumetric/Platform/Coding/Decode.h"

namespace lumetric::test {
namespace {

using catalogue::vocabulary;

/// Pushes the records of a model in which all are present, except those filled on submission.
struct PushRecord {
  LMTracker& tracker;

  template <class Record>
  void operator()(std::string_view /*key*/, const Record& record) const {
    // An optional record is unwrapped and passed through this operator again. value() throws if it
    // is empty, so the sample has to contain every optional record. Event and timing data are
    // skipped because submission supplies them.
    if constexpr (isInstanceOf<Record, std::optional>) {
      (*this)({}, record.value());
    } else if constexpr (!std::is_same_v<Record, EventData> && !std::is_same_v<Record, TimedData>) {
      tracker.push(record);
    }
  }
};

template <class Event>
void submitWithEveryRecord(const LMTracker& application) {
  const auto tracker = application.chain("Screen");
  const JSON sample = sampleJSON(vocabulary().events.at(coding::typeName<Event>));
  const auto model = decodeJSON<typename Event::Model>(sample.dump());
  coding::forEachField(model, PushRecord{*tracker});
  // Timing starts for every event, whether or not its model has timed data, and has to come before
  // the submission that ends it.
  tracker->time<Event>(/*submitAndRestartWithSession=*/false);
  tracker->submit<Event>();
}

template <class... Events>
std::vector<std::string> submitEach(const LMTracker& application, TypeList<Events...> /*events*/) {
  (submitWithEveryRecord<Events>(application), ...);
  // The fold above submits from left to right and the names expand in the same order, so the test
  // can compare this list with the deliveries by position.
  return {std::string(coding::typeName<Events>)...};
}

using EveryEvent = ControllerFixture;

TEST_F(EveryEvent, ReachesTheCollectorAndReadsBackIntoItsModel) {
  launch();
  startSession();
  const std::vector<std::string> submitted = submitEach(*tracker(), AllEvents());
  endSession();

  const std::vector<DeliveredEvent> events = delivered();
  ASSERT_EQ(namesOf(events), submitted);

  int timed = 0;
  for (const DeliveredEvent& event : events) {
    SCOPED_TRACE(event.name);
    const catalogue::Structure& model = vocabulary().events.at(event.name);
    JSON expected = sampleJSON(model);
    // The delivered values are copied in, so this only requires the key to be present; at() throws
    // if it is not. The session ID inside is checked separately below.
    expected["eventData"] = event.data.at("eventData");
    if (expected.contains("timedData")) {
      expected["timedData"] = event.data.at("timedData");
      ++timed;
    }
    EXPECT_EQ(event.data, expected);
    EXPECT_EQ(model.recode(event.data.dump()), expected.dump());
    EXPECT_EQ(event.data["eventData"]["sessionID"], event.sessionID);
  }

  // An event that was left out of its family's list would otherwise go unnoticed.
  EXPECT_EQ(events.size(), 123);
  // Both totals are fixed by hand and must be updated when an event type is added or removed, or
  // gains or loses its timed data.
  EXPECT_EQ(timed, 37);
}

}  // namespace
}  // namespace lumetric::test
