/*
 * Exercises the purchase attempt, success and failure events through two routes: a direct C++ call
 * on the reporter, and a message sent by selector with an array of arguments. Both routes are held
 * to one expected result, so they must agree on event name, pushes and records. Further tests feed
 * the message route odd codes and nulls, and check when futures and completion blocks fire. Those
 * timing checks depend on suspending the shared background queue and resuming it before waiting on
 * anything.
 */
#include <limits>

#include "Support/EmitFixture.h"
#include "Support/Patience.h"

namespace lumetric::test {
namespace {

using runtime::toValue;

// An argument array must follow its selector's labels in order. The attempt takes four values and
// no completion, success adds a completion as the fifth, and failure puts its fail data fifth and
// the completion sixth.
constexpr auto attemptSelector =
    "emitPurchaseAttemptEventWithTracker:contentData:purchaseData:upSellData:";
constexpr auto successSelector =
    "emitPurchaseSuccessEventWithTracker:contentData:purchaseData:upSellData:completion:";
constexpr auto failSelector =
    "emitPurchaseFailEventWithTracker:contentData:purchaseData:upSellData:failData:completion:";

const BridgedPurchaseData purchase{"try-1", BridgedPurchaseMethod::redemptionCode, true, "STD"};
const JSON purchaseJSON = {{"purchaseAttemptID", "try-1"},
                           {"purchaseMethod", "redemptionCode"},
                           {"isPreorder", true},
                           {"pricingParameters", "STD"}};

const BridgedPurchaseFailData failure{BridgedPurchaseFailureReason::canceled, 402, "No", "shop"};
const JSON failureJSON = {{"purchaseFailureReason", "canceled"},
                          {"errorCode", 402},
                          {"errorDescription", "No"},
                          {"errorDomain", "shop"}};

/// A run-time completion. It throws if it is called twice.
struct Callback {
  // Shared because the block keeps its own copy: the promise then outlives a temporary Callback
  // whose block is still waiting to run.
  std::shared_ptr<std::promise<void>> promise = std::make_shared<std::promise<void>>();
  // Declared after the promise because members are initialized in order, and get_future may be
  // called only once on a promise.
  std::future<void> called = promise->get_future();
  Value block =
      std::make_shared<runtime::Block>([promise = promise](const Array&) { promise->set_value(); });
};

// Method 2 has to come out as "redemptionCode" to match purchaseJSON; passing 3 gives "unknown".
Value purchaseObject(std::int64_t method = 2) {
  return create("LMPurchaseData",
                "initWithPurchaseAttemptID:purchaseMethod:isPreorder:pricingParameters:",
                {"try-1", method, true, "STD"});
}

// The fields follow the selector's order: reason, code, description, domain. Reason 2 comes out as
// "canceled", and a null field stands for an absent value.
Value failureObject(const Array& fields = {2, 402, "No", "shop"}) {
  return create("LMPurchaseFailData",
                "initWithPurchaseFailureReason:errorCode:errorDescription:errorDomain:",
                fields);
}

class PurchaseEmit : public EmitFixture {
 protected:
  const Value content = toValue(sample::bridgedContent);
  const Value upSell = toValue(sample::upSell);
};

TEST_F(PurchaseEmit, AnAttemptAndASuccessCarryTheSameRecords) {
  Emitted expected{.event = "PurchaseAttemptEvent",
                   .file = "EventReporter+Purchase",
                   .pushes = {"ContentData", "PurchaseData", "UpSellData"},
                   .records = {{"contentData", sample::contentJSON},
                               {"purchaseData", purchaseJSON},
                               {"upSellData", sample::upSellJSON}}};
  expectEmits(expected,
              {[&] {
                 reporter.emitPurchaseAttemptEvent(
                     *tracker, sample::bridgedContent, purchase, sample::upSell);
               },
               [&] {
                 send(attemptSelector, {tracker, content, purchaseObject(), upSell});
               }});

  // Only the name changes, so the success event is held to the same pushes and records as the
  // attempt.
  expected.event = "PurchaseSuccessEvent";
  expectEmits(
      expected,
      {[&] {
         reporter.emitPurchaseSuccessEvent(
             *tracker, sample::bridgedContent, purchase, sample::upSell);
       },
       [&] {
         send(successSelector, {tracker, content, purchaseObject(), upSell, Callback().block});
       }});
}

// The push order differs from the argument order: the fail data is passed after the up-sell but
// pushed before it.
TEST_F(PurchaseEmit, AFailurePushesItsReasonBeforeTheUpSell) {
  expectEmits(
      {.event = "PurchaseFailEvent",
       .file = "EventReporter+Purchase",
       .pushes = {"ContentData", "PurchaseData", "PurchaseFailData", "UpSellData"},
       .records = {{"contentData", sample::contentJSON},
                   {"purchaseData", purchaseJSON},
                   {"purchaseFailData", failureJSON},
                   {"upSellData", sample::upSellJSON}}},
      {[&] {
         reporter.emitPurchaseFailEvent(
             *tracker, sample::bridgedContent, purchase, sample::upSell, failure);
       },
       [&] {
         send(failSelector,
              {tracker, content, purchaseObject(), upSell, failureObject(), Callback().block});
       }});
}

TEST_F(PurchaseEmit, AbsentValuesStayAbsentAndWildOnesAreBroughtWithinLimits) {
  // Each case pairs the four failure fields with the exact JSON they must give. A null field loses
  // its key while an empty string keeps it. The error code is truncated, so 7.9 gives 7; it
  // saturates, so 1e12 gives 2147483647; and NaN gives 0. Reasons 3, -1 and 0 all become
  // "unknown".
  const std::pair<Array, std::string> cases[] = {
      {{1, nullptr, nullptr, nullptr}, R"({"purchaseFailureReason":"error"})"},
      {{3, 7.9, "", nullptr},
       R"({"purchaseFailureReason":"unknown","errorCode":7,"errorDescription":""})"},
      {{-1, 1e12, nullptr, nullptr},
       R"({"purchaseFailureReason":"unknown","errorCode":2147483647})"},
      {{0, std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr},
       R"({"purchaseFailureReason":"unknown","errorCode":0})"},
  };
  for (const auto& [fields, expected] : cases) {
    // The null up-sell is an allowed absence: the event is still sent, just without that key.
    send(failSelector,
         {tracker, content, purchaseObject(3), nullptr, failureObject(fields), Callback().block});

    const JSON data = onlyEvent().data;
    // Comparing the dumped text also checks the order of the keys and that no extra key appears.
    EXPECT_EQ(data["purchaseFailData"].dump(), expected);
    EXPECT_EQ(data["purchaseData"]["purchaseMethod"], "unknown");
    EXPECT_FALSE(data.contains("upSellData"));
  }
}

TEST_F(PurchaseEmit, AnOutcomeCompletesOnlyAfterItsSubmission) {
  Callback succeeded;
  Callback failed;
  // With the queue held, none of the four submissions can finish early, so the zero-wait checks
  // below don't race with it.
  tallykit::AccessQueue::background().suspend();
  send(successSelector, {tracker, content, purchaseObject(), nullptr, succeeded.block});
  send(failSelector, {tracker, content, purchaseObject(), nullptr, failureObject(), failed.block});
  const std::future<void> futures[] = {
      std::move(succeeded.called),
      std::move(failed.called),
      reporter.emitPurchaseSuccessEvent(*tracker, sample::bridgedContent, purchase, {}),
      reporter.emitPurchaseFailEvent(*tracker, sample::bridgedContent, purchase, {}, failure)};
  for (const auto& future : futures) {
    // A zero wait only polls; timeout means the future is still pending.
    EXPECT_EQ(future.wait_for(Seconds(0)), std::future_status::timeout);
  }

  // This has to come before the waits, since the outcomes stay pending while the queue is
  // suspended.
  tallykit::AccessQueue::background().resume();
  for (const auto& future : futures) {
    EXPECT_TRUE(becomesReady(future));
  }
  EXPECT_THAT(events(), testing::SizeIs(4));
}

TEST_F(PurchaseEmit, AnOutcomeThatIsNeverSentStillCompletes) {
  application->showScreenWith(tracker);  // A purchase never falls back on it.
  // These are the positions of the tracker, content, purchase and fail data. Position 3, the
  // up-sell, may be null, and position 5 is the completion the test itself listens to.
  for (const int required : {0, 1, 2, 4}) {
    // Each round needs a fresh callback, as a promise can be fulfilled only once.
    const Callback callback;
    Array arguments = {tracker, content, purchaseObject(), upSell, failureObject(), callback.block};
    arguments[required] = nullptr;
    expectNothingFrom({[&] { send(failSelector, arguments, runtime::Status::nullArgument); }});
    EXPECT_TRUE(becomesReady(callback.called));
  }

  // With the session over, even a call with valid arguments sends nothing, yet its future must
  // still become ready.
  endSession();
  EXPECT_TRUE(becomesReady(
      reporter.emitPurchaseSuccessEvent(*tracker, sample::bridgedContent, purchase, {})));
  EXPECT_THAT(events(), testing::IsEmpty());
}

}  // namespace
}  // namespace lumetric::test
