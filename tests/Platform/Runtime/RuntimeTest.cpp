/*
 * Calls the library by name, with classes and selectors as text and arguments as Values, and
 * checks the Status or value that comes back. It starts with which selectors a class answers to,
 * goes on to calls that must be refused, and ends with working calls whose results serve as
 * receivers, arguments or blocks. The fixture's tracker, log and delegate show what effect a call
 * had beyond its status.
 */
#include "Support/EmitFixture.h"
#include "Support/Patience.h"
#include "Support/TemporaryHome.h"

namespace lumetric::test {
namespace {

using runtime::Status;
using Runtime = TrackerFixture;

TEST_F(Runtime, RespondsToMethodsOfEveryKindAndOnlyToThose) {
  EXPECT_TRUE(runtime::respondsTo("LMEventReporter", "sharedReporter"));
  EXPECT_TRUE(runtime::respondsTo("LMEventReporter", "init"));
  EXPECT_TRUE(runtime::respondsTo("LMTracker", "newSessionAssertion"));
  EXPECT_TRUE(runtime::respondsTo("LMTrackerJS", "timeRawEvent:::"));

  EXPECT_FALSE(runtime::respondsTo("LMTracker", "init"));
  EXPECT_FALSE(runtime::respondsTo("LMContentData", "contentID"));
  // The tracker accepts chainWithName: in the tests below, so a selector that one class knows is
  // not thereby known to another.
  EXPECT_FALSE(runtime::respondsTo("LMTrackerJS", "chainWithName:"));
  EXPECT_FALSE(runtime::respondsTo("Nothing", "init"));
}

TEST_F(Runtime, ReportsAMisuse) {
  EXPECT_EQ(runtime::send(tracker, "sharedReporter").status, Status::unknownSelector);
  EXPECT_EQ(runtime::send(tracker, "variant").status, Status::unknownSelector);
  EXPECT_EQ(runtime::send(nullptr, "name").status, Status::unknownSelector);
  EXPECT_EQ(runtime::call("LMTracker", "name").status, Status::unknownSelector);
  EXPECT_EQ(runtime::send(tracker, "chainWithName:").status, Status::wrongArgumentCount);
  // Here the count is right, so the number 7 gets as far as the check of its kind; the call above,
  // with no argument, stops at the count.
  EXPECT_EQ(runtime::send(tracker, "chainWithName:", {7}).status, Status::wrongArgumentKind);
  EXPECT_EQ(runtime::send(tracker, "onSessionChangeWithBlock:", {tracker}).status,
            Status::wrongArgumentKind);
  EXPECT_EQ(runtime::send(tracker, "onSessionChangeWithBlock:", {nullptr}).status,
            Status::nullArgument);
}

TEST_F(Runtime, NeverAnswersOkForAnArgumentThatItCannotUse) {
  // Declared before the controller, so the temporary home exists when the controller is created
  // and outlives it.
  const TemporaryHome home;
  const Value controller = create("LMAnalyticsController", "init");
  const Dictionary none;
  // Null does not give the same status everywhere: popRawDataEventWithName: answers nullArgument,
  // while submitRawEvent:: with a null first argument answers wrongArgumentKind.
  const struct {
    Value receiver;
    const char* selector;
    Array arguments;
    Status status;
  } cases[] = {
      {controller, "setReferralURL:app:", {nullptr, "app"}, Status::nullArgument},
      {controller, "setReferralURL:app:", {"terms", "app"}, Status::refusedArgument},
      {create("LMEventReporter", "init"), "addDataProvider:", {nullptr}, Status::nullArgument},
      {tracker, "pushRawDataEventWithNameData:::", {nullptr, none, nullptr}, Status::nullArgument},
      {tracker, "popRawDataEventWithName:", {nullptr}, Status::nullArgument},
      {tracker, "timeRawEvent:::", {7, none, nullptr}, Status::wrongArgumentKind},
      {tracker, "submitRawEvent::", {nullptr, none}, Status::wrongArgumentKind},
      {tracker, "submitRawEventEndTime:::", {"E", nullptr, nullptr}, Status::wrongArgumentKind},
      {tracker,
       "submitRawEventOnlyIfTimed:::",
       {"E", Dictionary{{"a", 1}}, false},
       Status::wrongArgumentKind},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.selector);
    log->clear();
    EXPECT_EQ(runtime::send(each.receiver, each.selector, each.arguments).status, each.status);
    // A wrong kind leaves no line with the selector in the log, whereas a null or refused argument
    // leaves exactly one. Clearing the log in each round keeps the lines of earlier cases out of
    // the count.
    EXPECT_EQ(log->lines(each.selector).size(), each.status == Status::wrongArgumentKind ? 0 : 1);
  }
  // Three of the cases ask for a submission, and none of them may have produced an event.
  EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(Runtime, PassesObjectsResultsAndBlocks) {
  const Value child = runtime::send(tracker, "chainWithName:", {"Cell"}).value;
  EXPECT_EQ(runtime::send(child, "path").value, "Screen/Cell");
  EXPECT_EQ(runtime::send(child, "contentUserIDForContentID:", {"b1"}).value, "user-b1");
  EXPECT_EQ(runtime::send(child, "newSessionAssertion").value, delegate->ordinary);
  EXPECT_TRUE(runtime::send(child, "sessionStartTime").value.isNull());
  // Compares addresses, so a copy of the shared reporter would not pass.
  EXPECT_EQ(create("LMEventReporter", "sharedReporter").object<EventReporter>().get(),
            &EventReporter::shared());

  Array changes;
  // The block writes to changes by reference, so the list must exist for as long as the block can
  // be called.
  const auto block = std::make_shared<runtime::Block>(
      [&](const Array& arguments) { changes.push_back(arguments.at(0)); });
  runtime::send(child, "onSessionChangeWithBlock:", {block});
  endSession();
  settle();
  EXPECT_EQ(changes, Array{runtime::toValue(tallykit::SessionChange::willEnd)});
}

}  // namespace
}  // namespace lumetric::test
