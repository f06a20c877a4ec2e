/*
 * Wraps actions so that performing them also sends a click event, and checks the order of events,
 * the records they carry and when cell sizes are measured. The fixture puts standing page and
 * section records on the root, and its sample action reports itself with a tool tip event, so
 * clicks and action runs can be read from one ordered list. Records reach the click from the
 * tracker, from stacks and from additional data, with later ones taking precedence. Some tests
 * suspend the background queue or destroy the button during the tap to show what must happen at
 * once.
 */
#include "Support/TrackerFixture.h"
#include "lumetric/Events/Engagement/ToolTipEvent.h"
#include "lumetric/Extensions/ActionModel+Lumetric.h"
#include "lumetric/Records/SectionData.h"

namespace lumetric::test {
namespace {

using skyloom::ActionMetrics;
using skyloom::ActionModel;
using skyloom::ClosureAction;
using skyloom::CompoundAction;
using testing::ElementsAre;

ClickData clickOn(std::string target) {
  return {"c1", LinkActionType::click, std::move(target), 2, std::nullopt};
}

SectionData section(std::string name) {
  SectionData data{};
  data.name = std::move(name);
  // This marker stays in the event when no size could be measured, so a test can tell that case
  // from a measured one.
  data.cellSize = "unmeasured";
  return data;
}

struct CellSizes final : SizeProviding {
  std::optional<ui::Size> size(std::string_view identifier) const override {
    // Stands for a cell that is no longer on screen: once this is set, measuring too late yields
    // no size.
    if (isRecycled) {
      return std::nullopt;
    }
    // The stack's name and any other identifier have different sizes, so the size in the event
    // reveals which identifier was looked up.
    return identifier == "shelf" ? ui::Size{390, 120} : ui::Size{44, 30};
  }

  bool isRecycled = false;
};

class ClickInstrumentation : public TrackerFixture {
 protected:
  ClickInstrumentation() {
    root->push(PageData{std::nullopt, "store"});
    root->push(section("standing"));
  }

  ActionModel instrument(ActionModel inner, std::shared_ptr<LMTracker> with, std::string target) {
    return instrumentingTallykitClickEvent(
        std::move(inner), std::move(with), std::nullopt, {}, nullptr, clickOn(std::move(target)));
  }

  /// The target of each click, and "action" for each run of `action`, in order.
  std::vector<std::string> happenings() {
    std::vector<std::string> found;
    for (const SentEvent& event : events()) {
      found.push_back(event.name == "ClickEvent" ? event.data["clickData"]["targetType"]
                                                 : event.data["toolTipData"]["tipFeature"]);
    }
    return found;
  }

  // Must be declared before the action, whose initializer copies it; members are initialized in
  // the order of their declaration.
  const ActionMetrics metrics{{{"kind", "buy"}}};
  const ActionModel action = ClosureAction{metrics, [this] {
                                             // The action reports on the root and not on the
                                             // instrumented tracker, so its event is sent even in
                                             // tests that pass no tracker.
                                             root->push(ToolTipData{"action", ""});
                                             root->submit<ToolTipEvent>();
                                           }};
};

TEST_F(ClickInstrumentation, EveryPerformanceSendsItsClickBeforeTheActionRuns) {
  const ActionModel button = instrument(action, tracker, "buy");
  EXPECT_THAT(happenings(), testing::IsEmpty());

  button.perform();
  button.perform();
  EXPECT_THAT(happenings(), ElementsAre("buy", "action", "buy", "action"));

  // Wrapping an instrumented button again adds a click in front and keeps the inner one, so one
  // tap sends both clicks before the action runs.
  instrument(button, tracker, "outer").perform();
  EXPECT_THAT(happenings(), ElementsAre("outer", "buy", "action"));
}

TEST_F(ClickInstrumentation, WithoutATrackerOrWithTheRootOnlyTheActionRuns) {
  const ActionModel unwrapped = instrument(action, nullptr, "buy");
  // The pointers are compared, so without a tracker the very same closure must come back and not a
  // wrapper with equal behaviour.
  EXPECT_EQ(unwrapped.as<ClosureAction>(), action.as<ClosureAction>());

  unwrapped.perform();
  // The root is a tracker, but it must not produce a click either, so this tap adds only a second
  // "action".
  instrument(action, root, "buy").perform();
  EXPECT_THAT(happenings(), ElementsAre("action", "action"));
}

TEST_F(ClickInstrumentation, TheWrapperHasTheActionsMetricsAndTheClickHasNone) {
  const ActionModel button = instrument(action, tracker, "buy");
  EXPECT_EQ(button.actionMetrics(), metrics);
  ASSERT_NE(button.as<CompoundAction>(), nullptr);
  // The first subaction is the one that sends the click. Marking it as not instrumented leaves the
  // action's metrics on the wrapper alone.
  EXPECT_EQ(button.as<CompoundAction>()->subactions.at(0).actionMetrics(),
            ActionMetrics::notInstrumented());
}

TEST_F(ClickInstrumentation, PushesTheClickThenTheStacksThenTheAdditionalRecords) {
  // The fixture's constructor has already pushed records, so those are waited for and removed from
  // the log before the pushes of this tap are listed.
  settle();
  log->clear();
  instrumentingTallykitClickEvent(ClosureAction{},
                                  tracker,
                                  std::nullopt,
                                  {{"shelf", {section("stacked"), PageData{"p1", "room"}}}},
                                  nullptr,
                                  clickOn("buy"),
                                  {section("additional")})
      .perform();

  EXPECT_THAT(pushes(),
              ElementsAre("ClickData onlyOnce from Extensions/ActionModel+Lumetric.cpp",
                          "SectionData onlyOnce from Views/DataViewModifier.cpp",
                          "PageData onlyOnce from Views/DataViewModifier.cpp",
                          "SectionData onlyOnce from Extensions/ActionModel+Lumetric.cpp"));
  const JSON data = onlyEvent().data;
  EXPECT_EQ(data["clickData"].dump(),
            R"({"clickID":"c1","linkActionType":"click","targetType":"buy","index":2})");
  // The stack's page replaces the standing "store". For the section, "standing" gives way to
  // "stacked" and that to "additional", because the last record pushed wins.
  EXPECT_EQ(data["pageData"]["pageType"], "room");
  EXPECT_EQ(data["sectionData"]["name"], "additional");
}

TEST_F(ClickInstrumentation, MeasuresAtTheTapStacksByTheirNameAndOtherRecordsByTheElement) {
  const auto sizes = std::make_shared<CellSizes>();
  // With no additional data the event shows the stacked section, measured as "shelf". Additional
  // data replaces it and is measured by the element's own identifier, 44 by 30 for "button".
  // Without an identifier or without a provider there is nothing to measure, and the marker stays.
  const struct {
    std::shared_ptr<CellSizes> provider;
    std::optional<std::string> refId;
    std::vector<StackRecord> additionalData;
    const char* cellSize;
  } cases[] = {{sizes, "button", {}, "390.0,120.0"},
               {sizes, "button", {section("additional")}, "44.0,30.0"},
               {sizes, std::nullopt, {section("additional")}, "unmeasured"},
               {nullptr, "button", {section("additional")}, "unmeasured"}};

  for (const auto& each : cases) {
    // The action itself makes the cell unavailable, so a size is found only if it is measured
    // before the action runs.
    const ClosureAction recycle{{}, [&] { sizes->isRecycled = true; }};
    const ActionModel button = instrumentingTallykitClickEvent(recycle,
                                                               tracker,
                                                               each.refId,
                                                               {{"shelf", {section("stacked")}}},
                                                               each.provider,
                                                               clickOn("buy"),
                                                               each.additionalData);
    // The previous pass left this set, so from the second pass on the button is built while no
    // size is available, and measuring has to wait until the tap.
    sizes->isRecycled = false;
    // Background work is held back until the tap is over and the cell is recycled, so a
    // measurement left to the queue would find no size.
    tallykit::AccessQueue::background().suspend();
    button.perform();
    tallykit::AccessQueue::background().resume();
    EXPECT_EQ(onlyEvent().data["sectionData"]["cellSize"], each.cellSize);
  }
}

TEST_F(ClickInstrumentation, TakesTheTrackersRecordsAsOfTheTapAndLeavesThemThere) {
  const ActionModel button = instrument(ClosureAction{}, tracker, "buy");
  // Pushed after the button was made, so the click can contain it only if the records are read at
  // the tap.
  tracker->push(PageData{std::nullopt, "once"}, {DataEventTrait::onlyOnce});
  button.perform();
  EXPECT_EQ(onlyEvent().data["pageData"]["pageType"], "once");

  tracker->push(ToolTipData{"", ""});
  // An event on the tracker itself still finds the record meant for one use, so the click must
  // have read it without using it up.
  tracker->submit<ToolTipEvent>();
  EXPECT_EQ(onlyEvent().data["pageData"]["pageType"], "once");
}

TEST_F(ClickInstrumentation, AnActionMayDestroyItsOwnButton) {
  std::optional<ActionModel> button;
  // Resetting the button destroys the model whose perform() is still running. The rest of the
  // compound must stay alive long enough for the second action to run.
  const ClosureAction close{{}, [&] { button.reset(); }};
  button = instrument(CompoundAction{{}, {close, action}}, tracker->chain("Sheet"), "close");

  button->perform();
  EXPECT_THAT(happenings(), ElementsAre("close", "action"));
}

}  // namespace
}  // namespace lumetric::test
