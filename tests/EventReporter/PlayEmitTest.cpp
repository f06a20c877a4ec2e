/*
 * Exercises the play attempt and play events, which share their records except that a play adds
 * timing. The fixture holds a fake player screen and one argument array that tests edit by
 * position, so the array's order must follow the attempt selector. The later tests build a chain
 * from screen to view, window and scene, then break or change one link to see how the listening
 * source is decided.
 */
#include <stdexcept>

#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

using runtime::toValue;
using State = ui::WindowScene::ActivationState;

constexpr auto attemptSelector =
    "emitPlayAttemptEventWithTracker:viewController:contentData:listeningSessionData:bitRateData:"
    "errorData:dndData:";
constexpr auto playSelector =
    "emitPlayEventWithTracker:viewController:startTime:contentData:listeningSessionData:"
    "bitRateData:errorData:dndData:";

// The fractions are exact in binary, so they compare equal after a trip through float. The last
// field is a number, and its 0 is sent as false.
const BridgedListeningSessionData session{5, 65.5, 1.25F, "L1", false, true, 30, false, 12.5, 0};
const BridgedBitRateData bitRate{64, 128};
const BridgedErrorData error{"E7", "Stalled"};

// Stands in for the host's view controller: it returns whatever view the test set, null until
// then, or throws when isBroken is set.
struct PlayerScreen final : ui::ViewController {
  std::shared_ptr<ui::LoadedView> viewIfLoaded() const override {
    if (isBroken) {
      throw std::runtime_error("No view");
    }
    return view;
  }

  std::shared_ptr<ui::LoadedView> view;
  bool isBroken = false;
};

// Fields are matched by position, so they must follow the order of the selector's parts.
Value createSession(const Array& fields) {
  return create("LMListeningSessionData",
                "initWithStartTime:endTime:playbackSpeed:listeningID:isPreview:isStreaming:"
                "remainingBufferTime:isBackgrounded:percentCompletionEnd:isSnoozeTimeReached:",
                fields);
}

class PlayEmit : public EmitFixture {
 protected:
  void attempt() {
    reporter.emitPlayAttemptEvent(
        *tracker, *screen, sample::bridgedContent, session, bitRate, error, sample::doNotDisturb);
  }

  void play() {
    reporter.emitPlayEvent(*tracker,
                           *screen,
                           sample::startTime,
                           sample::bridgedContent,
                           session,
                           bitRate,
                           error,
                           sample::doNotDisturb);
  }

  JSON sentSource() {
    return onlyEvent().data["listeningActionSourceData"]["listeningActionSourceType"];
  }

  // Builds a new scene and a new view around the fixture's window, undoing earlier changes to
  // those links. It does not clear isBroken.
  void showScreenIn(State state) {
    window->windowScene = std::make_shared<ui::WindowScene>(ui::WindowScene{state});
    screen->view = std::make_shared<ui::LoadedView>(ui::LoadedView{window});
  }

  const std::shared_ptr<PlayerScreen> screen = std::make_shared<PlayerScreen>();
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();

  /// Of the attempt's selector.
  Array arguments{tracker,
                  screen,
                  toValue(sample::bridgedContent),
                  createSession({5, 65.5, 1.25, "L1", false, true, 30, false, 12.5, 0}),
                  create("LMBitRateData", "initWithPrevBitRate:bitRate:", {64, 128}),
                  create("LMErrorData", "initWithErrorCode:errorDescription:", {"E7", "Stalled"}),
                  toValue(sample::doNotDisturb)};
};

TEST_F(PlayEmit, BothSendSixRecordsAndOnlyThePlayIsTimed) {
  // Not const, because the play event is checked by adapting the same expectation. No view is set
  // in this test, so the source is "inApp".
  Emitted expected{
      .event = "PlayAttemptEvent",
      .file = "EventReporter",
      .pushes = {"ListeningActionSourceData",
                 "ContentData",
                 "ListeningSessionData",
                 "BitRateData",
                 "ErrorData",
                 "DoNotDisturbData"},
      .records = {{"contentData", sample::contentJSON},
                  {"listeningSessionData",
                   {{"startTime", 5},
                    {"endTime", 65.5},
                    {"playbackSpeed", 1.25},
                    {"listeningID", "L1"},
                    {"isPreview", false},
                    {"isStreaming", true},
                    {"remainingBufferTime", 30},
                    {"isBackgrounded", false},
                    {"percentCompletionEnd", 12.5},
                    {"isSnoozeTimeReached", false}}},
                  {"listeningActionSourceData",
                   {{"listeningActionSourceType", "inApp"}, {"listeningRoutedTo", "device"}}},
                  {"bitRateData", {{"prevBitRate", 64}, {"bitRate", 128}}},
                  {"errorData", {{"errorCode", "E7"}, {"errorDescription", "Stalled"}}},
                  {"doNotDisturbData", sample::doNotDisturbJSON}}};
  expectEmits(expected, {[&] { attempt(); }, [&] { send(attemptSelector, arguments); }});

  expected.event = "PlayEvent";
  // The timing is added as a record without a matching push.
  expected.records["timedData"] = sample::timedJSON;
  // The play selector takes its start time third, after tracker and view controller, hence index
  // 2. The array is changed in place, so the attempt has to be sent before this.
  arguments.insert(arguments.begin() + 2, sample::startTime);
  expectEmits(expected, {[&] { play(); }, [&] { send(playSelector, arguments); }});
}

TEST_F(PlayEmit, NullFieldsAreAbsentOrEmptyAndLargeNumbersSaturate) {
  // Indexes 3, 4 and 5 are the session, bit rate and error arguments. Null session fields and the
  // null previous bit rate must vanish from the record, while null error strings become empty
  // ones.
  arguments[3] =
      createSession({nullptr, nullptr, 1, nullptr, true, false, nullptr, true, nullptr, nullptr});
  // 1e12 is far beyond a 32-bit integer, so the bit rate is expected as INT32_MAX, 2147483647, and
  // not as a wrapped number.
  arguments[4] = create("LMBitRateData", "initWithPrevBitRate:bitRate:", {nullptr, 1e12});
  arguments[5] = create("LMErrorData", "initWithErrorCode:errorDescription:", {nullptr, nullptr});
  send(attemptSelector, arguments);

  const JSON data = onlyEvent().data;
  EXPECT_EQ(data["listeningSessionData"],
            JSON({{"playbackSpeed", 1},
                  {"isPreview", true},
                  {"isStreaming", false},
                  {"isBackgrounded", true}}));
  EXPECT_EQ(data["bitRateData"], JSON({{"bitRate", INT32_MAX}}));
  EXPECT_EQ(data["errorData"], JSON({{"errorCode", ""}, {"errorDescription", ""}}));
}

TEST_F(PlayEmit, ANullArgumentDropsTheCallDespiteAFallbackTracker) {
  // Gives the null tracker case, index 0, a fallback that it must not use.
  application->showScreenWith(tracker);
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    // Works on a copy so that each round has exactly one null argument.
    Array incomplete = arguments;
    incomplete[index] = nullptr;
    expectNothingFrom({[&] { send(attemptSelector, incomplete, runtime::Status::nullArgument); }});
  }
}

TEST_F(PlayEmit, OnlyAViewInABackgroundSceneCountsAsBackgrounded) {
  // Each case starts from a background scene and applies one change. The first changes nothing and
  // is the control; any other state or broken link must count as "inApp". The throwing case has to
  // stay last, because isBroken is never reset.
  const std::tuple<const char*, Form, const char*> cases[] = {
      {"background", [] {}, "whileAppBackgrounded"},
      {"active", [&] { showScreenIn(State::foregroundActive); }, "inApp"},
      {"inactive", [&] { showScreenIn(State::foregroundInactive); }, "inApp"},
      {"unattached", [&] { showScreenIn(State::unattached); }, "inApp"},
      {"no scene", [&] { window->windowScene = nullptr; }, "inApp"},
      {"no window", [&] { screen->view->window.reset(); }, "inApp"},
      {"no view", [&] { screen->view = nullptr; }, "inApp"},
      {"the host throws", [&] { screen->isBroken = true; }, "inApp"}};
  for (const auto& [name, change, source] : cases) {
    // Rebuilt each round, since the previous case may have removed the scene or the view.
    showScreenIn(State::background);
    change();
    attempt();
    EXPECT_EQ(sentSource(), source) << name;
  }
}

TEST_F(PlayEmit, TheSceneIsReadDuringTheCall) {
  // Both events are checked, as each has its own entry point that could read the scene late.
  for (const Form& form : std::vector<Form>{[&] { attempt(); }, [&] { play(); }}) {
    showScreenIn(State::background);
    tallykit::AccessQueue::background().suspend();
    form();
    // The scene becomes active after the call but before the queue runs. Reading it on the queue
    // would give "inApp" and fail the check below.
    window->windowScene->activationState = State::foregroundActive;
    tallykit::AccessQueue::background().resume();
    EXPECT_EQ(sentSource(), "whileAppBackgrounded");
  }
}

}  // namespace
}  // namespace lumetric::test
