/*
 * Follows events from a tracker, through the background queue, to the JSON that a processor
 * receives. Records are pushed on a tracker or its root and looked up by type when an event is
 * built, while session records go through manager and arrive apart from the event's own. The clock
 * moves only when a test advances it, so times can be stated exactly. Reading events() or
 * onlyEvent() takes what has arrived, and the next reading starts from there.
 */
#include <cmath>
#include <set>

#include "Support/TrackerFixture.h"
#include "lumetric/Platform/Coding/Decode.h"
#include "lumetric/Platform/Tallykit/LoggingEventProcessor.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/TabData.h"

namespace lumetric::test {

// Its double can hold NaN or infinity, which JSON has no number for, so a test can make an event
// fail at this record.
struct GaugeData {
  double level;
};

// The records are built and written in this order. Without a page an event fails at its first
// record, and with a bad gauge it fails after the page and the tab.
struct VisitEvent {
  LUMETRIC_EVENT(required(PageData, pageData),
                 optional(TabData, tabData),
                 optional(GaugeData, gaugeData),
                 required(EventData, eventData),
                 optional(TimedData, timedData));
};

// Needs nothing pushed: a submission that was never timed still gets its timedData, with a
// duration of 0.
struct StayEvent {
  LUMETRIC_EVENT(required(EventData, eventData), required(TimedData, timedData));
};

namespace {

using tallykit::AccessTracker;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum DataEventTrait;

constexpr std::int64_t start = TestClock::startMilliseconds;

PageData page(std::string type) {
  return {std::nullopt, std::move(type)};
}

JSON timed(std::int64_t startTime, std::int64_t duration) {
  return {{"startTime", startTime}, {"duration", duration}};
}

class Tallykit : public TrackerFixture {
 protected:
  /// The page that an event submitted now would carry.
  std::string visiblePage() {
    // The probe is a real event, so it uses up onlyOnce records and takes along any events not yet
    // read. Without a page it fails and nothing arrives, which gives "none".
    tracker->submit<VisitEvent>();
    const auto sent = events();
    return sent.empty() ? "none" : sent.back().data["pageData"]["pageType"].get<std::string>();
  }
};

TEST_F(Tallykit, AnEventGoesFromAChainedTrackerToTheProcessors) {
  root->push(TabData{TabType::library});
  tracker->push(page("shelf"));
  tracker->time<VisitEvent>(false);
  clock->advance(Seconds(1.5));

  // The time is read at the call, and pending work keeps a released tracker alive.
  tallykit::AccessQueue::background().suspend();
  tracker->submit<VisitEvent>();
  tracker->chain("Gone")->submit<VisitEvent>();
  // Were the time read when the queue resumes, the timestamp would be 1000000101500 and not
  // 1000000001500.
  clock->advance(Seconds(100));
  tallykit::AccessQueue::background().resume();

  const auto sent = events();
  ASSERT_THAT(sent, SizeIs(2));
  // The ID differs in every run, so it is taken from the event and put into the expected text; its
  // form, that of a version 4 UUID, is checked on its own.
  const std::string eventID = decodeJSON<VisitEvent::Model>(sent[0].json).eventData.eventID;
  EXPECT_EQ(sent[0].name, "VisitEvent");
  EXPECT_EQ(sent[0].json,
            R"({"pageData":{"pageType":"shelf"},"tabData":{"tabType":"library"},"eventData":)"
            R"({"eventID":")" +
                eventID +
                R"(","sessionID":"S1","timestamp":1000000001500},)"
                R"("timedData":{"startTime":1000000000000,"duration":1500}})");
  EXPECT_THAT(
      eventID,
      testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
  EXPECT_NE(sent[1].data["eventData"]["eventID"], eventID);
  EXPECT_FALSE(sent[1].data.contains("timedData"));
}

TEST_F(Tallykit, TheNearestAndLatestPushWins) {
  root->push(page("root"));
  tracker->push(page("first"));
  tracker->push(page("second"));
  tracker->transaction([](AccessTracker& access) {
    access.push(page("transaction"));
    access.submit<VisitEvent>();
  });
  EXPECT_EQ(onlyEvent().data["pageData"]["pageType"], "transaction");
  // The page pushed in the transaction ended with it, so the tracker's own latest page is seen
  // again.
  EXPECT_EQ(visiblePage(), "second");

  tracker->pop<PageData>();
  EXPECT_EQ(visiblePage(), "first");

  tracker->push(page("unique"), {unique});
  tracker->pop<PageData>();
  tracker->pop<PageData>();
  // After two pops the tracker has no page of its own, and the lookup goes on to root.
  EXPECT_EQ(visiblePage(), "root");
}

TEST_F(Tallykit, AnOnlyOnceRecordLeavesWithTheFirstEventThatCarriesIt) {
  root->push(page("once"), {onlyOnce});
  // StayEvent has no pageData, so it leaves the record for the first VisitEvent.
  tracker->submit<StayEvent>();
  EXPECT_EQ(visiblePage(), "once");
  EXPECT_EQ(visiblePage(), "none");
}

TEST_F(Tallykit, OnlyOnceRecordsLeaveWithAFailedEventButTheSessionsWait) {
  manager.push({{{"once", page("referral")}, {onlyOnce}}});

  // This one fails at its first record, and the next in the middle of its records.
  root->push(TabData{TabType::library}, {onlyOnce});
  tracker->submit<VisitEvent>();
  tracker->push(page("standing"));
  tracker->push(page("once"), {onlyOnce});
  root->push(GaugeData{NAN}, {onlyOnce});
  tracker->submit<VisitEvent>();

  tracker->submit<VisitEvent>();
  const SentEvent event = onlyEvent();
  // The tab left with the first event, though that one failed before reaching it, and the page
  // "once" and the bad gauge left with the second. Only the standing page remains. The session's
  // referral was kept until an event succeeded.
  EXPECT_EQ(event.records().dump(), R"({"pageData":{"pageType":"standing"}})");
  EXPECT_EQ(event.sessionData, R"({"once":{"pageType":"referral"}})");
}

TEST_F(Tallykit, AnEventAboveFourMebibytesFailsAloneAndIsNotBuiltToItsEnd) {
  constexpr std::size_t mebibyte = std::size_t{1024} * 1024;
  // Leaves 200 bytes for the rest of the event, which is enough; the next page fills the four
  // mebibytes by itself and fails.
  tracker->push(page(std::string(4 * mebibyte - 200, 'x')), {onlyOnce});
  tracker->submit<VisitEvent>();
  tracker->push(page(std::string(4 * mebibyte, 'x')), {onlyOnce});
  tracker->submit<VisitEvent>();
  // JSON writes each of these 699050 control characters as an escape of six bytes, 4194300 in all,
  // so the name nearly fills the limit of 4194304 and the rest of the event exceeds it. Counted
  // unescaped, it would be far below.
  tracker->submitRawEvent(std::string(4 * mebibyte / 6, '\x01'), {});

  // Built to its end, this one would fail for want of its last record.
  PropertySpecifications keys = {{"last", {{"type", "NoData"}, {"required", true}}}};
  // Each property repeats the same record of one mebibyte, so the fourth already passes the limit,
  // long before the fiftieth.
  for (int key = 0; key < 50; ++key) {
    keys[std::to_string(key)] = {{"type", "BigData"}};
  }
  tracker->pushRawDataEvent("BigData", {{"text", std::string(mebibyte, 'x')}});
  tracker->submitRawEvent("Big", keys);
  tracker->submit<StayEvent>();

  EXPECT_THAT(processor->calls(), ElementsAre("start S1", "VisitEvent", "StayEvent"));
  EXPECT_THAT(log->lines("error Tallykit: Could not make"), SizeIs(3));
  EXPECT_THAT(log->lines("was pushed"), IsEmpty());
}

TEST_F(Tallykit, NoTextOfAScriptReachesTheLog) {
  // The line break would let such a name start a line of its own in the log.
  const std::string forged = "x\nforged";
  manager.processorManager().add(
      std::make_shared<tallykit::LoggingEventProcessor>(tallykit::LogFormat::compactJSON, "app"));
  const PropertySpecifications properties = {{forged, {{"type", forged}, {"required", true}}}};
  tracker->submitRawEvent(forged, properties);
  for (const double level : {1.0, std::nan("")}) {
    tracker->pushRawDataEvent(forged, {{forged, level}});
    tracker->submitRawEvent(forged, properties);
  }
  // The name VisitEvent comes from the code and may be logged, but the path to the bad value stops
  // at pageData, since the key below it is the script's.
  tracker->pushRawDataEvent("PageData", {{forged, std::nan("")}});
  tracker->submit<VisitEvent>();
  endSession();
  tracker->submitRawEvent(forged, {});

  EXPECT_THAT(events(), SizeIs(1));
  // Of the four submissions under the forged name only the one with level 1.0 succeeds. The others
  // fail for a missing record, for NaN and for want of a session.
  EXPECT_THAT(log->lines("error Tallykit: Could not make <private>"), SizeIs(3));
  EXPECT_THAT(log->lines("Could not make VisitEvent: invalidValue at pageData:"), SizeIs(1));
  EXPECT_THAT(log->lines("forged"), IsEmpty());
}

TEST_F(Tallykit, AFaultFailsItsOwnEventAndIsLogged) {
  std::vector<tallykit::EventSubmitResult::Status> results;
  const auto note = [&](const tallykit::EventSubmitResult& result) {
    results.push_back(result.status);
  };
  tracker->submit<VisitEvent>(note);
  tracker->push(page("shelf"));
  tracker->push(GaugeData{INFINITY});
  tracker->submit<VisitEvent>(note);
  // The gauge was not pushed as onlyOnce, so it would fail every later VisitEvent until it is
  // popped.
  tracker->pop<GaugeData>();
  tracker->submit<VisitEvent>(note);

  EXPECT_THAT(events(), SizeIs(1));
  using enum tallykit::EventSubmitResult::Status;
  EXPECT_THAT(results, ElementsAre(failed, failed, success));
  EXPECT_THAT(log->lines("error"),
              ElementsAre(testing::ContainsRegex("VisitEvent.*no PageData"),
                          testing::ContainsRegex("VisitEvent.*gaugeData.level")));
}

TEST_F(Tallykit, SubmittingClearsTheTimingAndATransactionKeepsItsOwn) {
  tracker->time<StayEvent>(TestClock::start - std::chrono::seconds(2));
  // This timing stays inside the transaction and ends unused. The tracker's own, begun two seconds
  // before, is the one submitted next.
  tracker->transaction([](AccessTracker& access) { access.explicitTime<StayEvent>(Date()); });
  tracker->submit<StayEvent>();
  EXPECT_EQ(onlyEvent().data["timedData"], timed(start - 2000, 2000));

  // The submission above has cleared the timing, so with onlyIfTimed nothing is sent.
  tracker->transaction(
      [](AccessTracker& access) { access.submit<StayEvent>(/*onlyIfTimed=*/true); });
  EXPECT_THAT(events(), IsEmpty());
  tracker->submit<StayEvent>();
  EXPECT_EQ(onlyEvent().data["timedData"], timed(start, 0));

  // A start that lies in the future gives a duration of 0, not a negative one.
  tracker->time<StayEvent>(Date::max());
  tracker->submit<StayEvent>();
  EXPECT_EQ(onlyEvent().data["timedData"]["duration"], 0);
}

TEST_F(Tallykit, ARestartingTimingIsSubmittedInsideEachSession) {
  tracker->time<StayEvent>();
  clock->advance(Seconds(1));
  endSession();
  clock->advance(Seconds(10));
  startSession("S2");
  clock->advance(Seconds(2));
  // S2 is still running, so starting S3 ends it first. The timing was begun anew with S2, at 1 +
  // 10 seconds after start, and is sent with the 2 seconds since then before "end S2".
  startSession("S3");

  EXPECT_THAT(
      processor->calls(),
      ElementsAre(
          "start S1", "StayEvent", "end S1", "start S2", "StayEvent", "end S2", "start S3"));
  const auto sent = events();
  EXPECT_EQ(sent.at(0).data["timedData"], timed(start, 1000));
  EXPECT_EQ(sent.at(1).data["timedData"], timed(start + 11'000, 2000));
}

TEST_F(Tallykit, SessionRecordsStandOrGoWithTheNextEvent) {
  manager.push(
      {{{"a", page("old")}}, {{"once", page("referral")}, {onlyOnce}}, {{"bad", GaugeData{NAN}}}});
  manager.push({{{"a", page("new")}}});
  tracker->submit<StayEvent>();
  tracker->submit<StayEvent>();

  // The later record under "a" has replaced the earlier one. "bad" cannot be written as JSON and
  // is left out without harm to the records pushed with it.
  EXPECT_EQ(processor->context().dump(), R"({"a":{"pageType":"new"}})");
  const auto sent = events();
  EXPECT_EQ(sent.at(0).sessionData, R"({"once":{"pageType":"referral"}})");
  EXPECT_EQ(sent.at(1).sessionData, "");

  startSession("S2");
  manager.push({});
  // The standing record belonged to S1 and does not pass to S2.
  EXPECT_EQ(processor->context(), JSON::object());
}

TEST_F(Tallykit, OutsideASessionAnEventFails) {
  endSession();
  tracker->submit<StayEvent>();
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(log->lines("no session is running"), SizeIs(1));
}

TEST_F(Tallykit, AProcessorThatThrowsDoesNotStopTheOthers) {
  struct Throwing final : tallykit::EventProcessorType {
    // Throws an int, so a handler for std::exception alone would not catch it. It is added before
    // the logging processor, which must still get the event.
    void process(const tallykit::ProcessEvent& /*event*/) override { throw 1; }
  };
  manager.processorManager().add(std::make_shared<Throwing>());
  manager.processorManager().add(
      std::make_shared<tallykit::LoggingEventProcessor>(tallykit::LogFormat::compactJSON, "app"));
  tracker->push(page("secret"));
  tracker->submit<VisitEvent>();
  settle();

  EXPECT_THAT(log->lines("Ignored an exception"), SizeIs(1));
  EXPECT_THAT(
      log->lines("Tallykit.Events"),
      ElementsAre(R"(debug Tallykit.Events: VisitEvent {"pageData":{"pageType":"<private>"},)"
                  R"("eventData":{"eventID":"<private>","sessionID":"<private>",)"
                  R"("timestamp":1000000000000}})"));
}

// Starts the fixture with two settings changed: events outside a session are let through, and
// times are shifted by a random 10 to 30 seconds.
class GracefulAndJittered : public TrackerFixture {
 protected:
  GracefulAndJittered()
      : TrackerFixture({.options = {.gracefulNoSessionEventSubmission = true},
                        .timestampJitter = tallykit::TimestampJitter::enabled(30, 10)}) {}
};

TEST_F(GracefulAndJittered, EachSessionShiftsAllItsTimesByOneOffset) {
  std::set<std::int64_t> offsets;
  for (int session = 0; session < 20; ++session) {
    startSession("S");
    tracker->time<StayEvent>(TestClock::start - std::chrono::seconds(5));
    tracker->submit<StayEvent>();
    tracker->submit<StayEvent>();

    const auto sent = events();
    const std::int64_t offset =
        sent.at(1).data["eventData"]["timestamp"].get<std::int64_t>() - start;
    EXPECT_THAT(offset, testing::AllOf(testing::Ge(10'000), testing::Le(30'000)));
    // The start moves with the timestamp, so the duration stays 5000. The offset was taken from
    // the second event and is checked on the first, which shows that the session's events share
    // it.
    EXPECT_EQ(sent.at(0).data["timedData"], timed(start - 5000 + offset, 5000));
    offsets.insert(offset);
  }
  // Asks for more than ten, not twenty, so that chance repeats do not fail the test, while an
  // offset kept across sessions would.
  EXPECT_GT(offsets.size(), 10);
}

TEST_F(GracefulAndJittered, ADateInARawRecordIsShiftedToo) {
  tracker->pushRawDataEvent("SeenData", {{"at", TestClock::start}});
  tracker->submitRawEvent("E", {{"seenData", {{"type", "SeenData"}}}});
  const JSON data = onlyEvent().data;
  // The clock has not moved, so both times are the same moment and stay equal only if they are
  // shifted alike.
  EXPECT_EQ(data["seenData"]["at"], data["eventData"]["timestamp"]);
}

TEST_F(GracefulAndJittered, OutsideASessionAnEventHasAnEmptySessionID) {
  endSession();
  tracker->submit<StayEvent>();
  EXPECT_EQ(onlyEvent().data["eventData"]["sessionID"], "");
}

}  // namespace
}  // namespace lumetric::test
