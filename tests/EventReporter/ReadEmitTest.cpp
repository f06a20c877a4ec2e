/*
 * Exercises the read event, sent by a direct C++ call or by a selector message whose nine
 * arguments come from one helper that the tests then alter by position. The tests cover the full
 * set of records, the two optional ones, records already standing on a tracker, and completion.
 * Completion must wait for the submission when there is one, and must still arrive, on another
 * thread, when a missing argument drops the call.
 */
#include <thread>

#include "Support/EmitFixture.h"
#include "Support/Patience.h"
#include "Support/ReaderSamples.h"
#include "lumetric/Records/OrientationData.h"

namespace lumetric::test {
namespace {

using runtime::toValue;

constexpr auto selector =
    "emitReadEventWithTracker:readingSessionData:contentData:readingSettingsData:upSellData:"
    "contentSettingsData:doNotDisturbData:startTime:completion:";

class ReadEmit : public EmitFixture {
 protected:
  /// The run-time form's arguments, without the two optional bridges.
  Array arguments(std::function<void(const Array&)> completion = [](const Array&) {}) {
    // Tests overwrite these slots by index: 0 tracker, 1 session, 2 content, 3 reading settings, 4
    // up-sell, 5 content settings, 6 do-not-disturb, 7 start time, 8 completion. Changing the
    // order here breaks them.
    return {tracker,
            toValue(sample::bridgedReadingSession),
            toValue(sample::bridgedContent),
            toValue(sample::bridgedReadingSettings),
            nullptr,
            nullptr,
            toValue(sample::doNotDisturb),
            sample::startTime,
            std::make_shared<runtime::Block>(std::move(completion))};
  }
};

TEST_F(ReadEmit, SendsItsSixRecordsWithCountsCoarsened) {
  Array all = arguments();
  // Built from raw codes rather than from the sample bridge, so the codes themselves are checked
  // against the JSON that the direct call must also give.
  all[1] =
      create("LMReadingSessionData",
             "initWithPercentCompletionStart:percentCompletionEnd:isFreeSample:deviceOrientation:",
             {12.5, 40, 1, 2});
  all[3] = create("LMReadingSettingsData",
                  "initWithScrollViewStatus:autoNightThemeStatus:backgroundColor:font:fontSize:"
                  "brightnessLevel:",
                  {2, 1, 0, "Serif", 17, 0.1});
  all[4] = toValue(sample::upSell);
  // The counts are coarsened on the way out: 1234 becomes 1200 and 1250 rounds up to 1300, while a
  // small count such as 5 is kept as it is.
  all[5] = create(
      "LMContentSettingsData", "initWithBookmarkCount:noteCount:highlightCount:", {1234, 5, 1250});

  // There are six pushes but seven records, as timedData appears in the event without a push of
  // its own.
  expectEmits({.event = "ReadEvent",
               .file = "EventReporter+Read",
               .pushes = {"ReadingSessionData",
                          "ContentData",
                          "ReadingSettingsData",
                          "UpSellData",
                          "ContentSettingsData",
                          "DoNotDisturbData"},
               .records = {{"readingSessionData", sample::readingSessionJSON},
                           {"contentData", sample::contentJSON},
                           {"readingSettingsData", sample::readingSettingsJSON},
                           {"upSellData", sample::upSellJSON},
                           {"contentSettingsData",
                            {{"bookmarkCount", 1200}, {"noteCount", 5}, {"highlightCount", 1300}}},
                           {"doNotDisturbData", sample::doNotDisturbJSON},
                           {"timedData", sample::timedJSON}}},
              {[&] {
                 reporter.emitReadEvent(*tracker,
                                        sample::bridgedReadingSession,
                                        sample::bridgedContent,
                                        sample::bridgedReadingSettings,
                                        sample::upSell,
                                        {{1234, 5, 1250}},
                                        sample::doNotDisturb,
                                        sample::startTime);
               },
               [&] { send(selector, all); }});
}

TEST_F(ReadEmit, LeavesOutAbsentBridgesAndTakesStandingRecords) {
  // Pushed on the root rather than on the tracker passed to the call, so finding it in the event
  // shows that standing records are picked up from there too.
  root->push(OrientationData{DeviceOrientation::portrait, 4, 3, 2, 1});
  send(selector, arguments());

  const JSON data = onlyEvent().data;
  EXPECT_EQ(data["orientationData"]["screenHeight"], 4);
  EXPECT_FALSE(data.contains("upSellData"));
  EXPECT_FALSE(data.contains("contentSettingsData"));
}

TEST_F(ReadEmit, CompletesOnlyAfterTheSubmission) {
  // Held by shared pointer because std::function needs a copyable callable, and a promise can only
  // be moved.
  const auto called = std::make_shared<std::promise<void>>();
  // Holds submissions back so that both pending checks below give the same result on every run.
  tallykit::AccessQueue::background().suspend();
  const auto future = reporter.emitReadEvent(*tracker,
                                             sample::bridgedReadingSession,
                                             sample::bridgedContent,
                                             sample::bridgedReadingSettings,
                                             {},
                                             {},
                                             sample::doNotDisturb,
                                             sample::startTime);
  send(selector, arguments([called](const Array&) { called->set_value(); }));
  // Taking the future after the send loses nothing, because it shares state with the promise even
  // if the value has already been set.
  const auto completed = called->get_future();
  EXPECT_EQ(future.wait_for(Seconds(0)), std::future_status::timeout);
  EXPECT_EQ(completed.wait_for(Seconds(0)), std::future_status::timeout);

  // Resume before waiting, or neither form could complete.
  tallykit::AccessQueue::background().resume();
  EXPECT_TRUE(becomesReady(future));
  EXPECT_TRUE(becomesReady(completed));
  EXPECT_THAT(events(), testing::SizeIs(2));
}

TEST_F(ReadEmit, ADroppedCallStillCompletesOnAnotherThread) {
  // Slots 4 and 5 are left out because they may be null, and slot 8 because it is the completion
  // being watched.
  for (const int required : {0, 1, 2, 3, 6, 7}) {
    const auto caller = std::make_shared<std::promise<std::thread::id>>();
    // The completion reports the thread it runs on, which the last check compares with the
    // sender's.
    Array incomplete =
        arguments([caller](const Array&) { caller->set_value(std::this_thread::get_id()); });
    incomplete[required] = nullptr;
    expectNothingFrom({[&] { send(selector, incomplete, runtime::Status::nullArgument); }});

    auto completed = caller->get_future();
    // An assertion rather than an expectation: get() below would block forever if the completion
    // never came.
    ASSERT_TRUE(becomesReady(completed));
    // A different thread id means the completion was not run inside the send, so a caller is not
    // re-entered.
    EXPECT_NE(completed.get(), std::this_thread::get_id());
  }
}

}  // namespace
}  // namespace lumetric::test
