#include <cmath>

#include "Support/Samples.h"
#include "Support/ViewFixture.h"
#include "lumetric/Events/ExposureEvents.h"
#include "lumetric/Platform/Base/MainQueue.h"
#include "lumetric/Platform/Base/UserDefaults.h"

namespace lumetric::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using ui::Color;
using ui::View;

constexpr ui::Rect inSight{{0, 0}, {100, 100}};
constexpr ui::Rect outOfSight{{0, 500}, {100, 100}};

/// When an event's exposure began on the test clock and how long it took, in milliseconds.
std::string periodOf(const SentEvent& event) {
  const JSON& timed = event.data.at("timedData");
  return std::to_string(timed.at("startTime").get<std::int64_t>() - TestClock::startMilliseconds) +
         "+" + timed.at("duration").dump();
}

ui::ViewOperation reportingSeries() {
  return emitTallykitExposureEvent<SeriesExposureEvent>({SeriesData{}}, "cell");
}

class Exposure : public ViewFixture {
 protected:
  /// Shows a page with one cell, which fills it.
  void showCell(const ui::ViewOperation& operation = reportingSeries()) {
    showPage({View("cell") | operation});
    cell().setFrame(inSight);
    showScreen();
  }

  ui::ViewHandle cell() { return tree.root()["cell"]; }

  void wait(Seconds time) {
    clock->advance(time);
    MainQueue::drain();
  }

  std::vector<std::string> periods() {
    std::vector<std::string> found;
    for (const SentEvent& event : events()) {
      found.push_back(periodOf(event));
    }
    return found;
  }
};

TEST_F(Exposure, ScrollingAShelfInAPageReportsExactlyWhatWasSeen) {
  const std::vector<std::string> books = {"b0", "b1", "b2", "b3", "b4"};
  std::vector<View> cells;
  for (const std::string& book : books) {
    ContentData content = sample::content;
    content.contentID = book;
    cells.push_back(View(book) | emitTallykitExposureEvent<ContentExposureEvent>(
                                     {content, ContentExposureData{}}, book));
    sizes->known[book] = {40, 60.5};
  }
  sizes->known["shelf"] = {100, 60.5};
  tracker->push(LinkData{});
  tracker->push(PageData{"p1", "store"});
  showPage({View::scrolling("shelf", cells) |
            emitTallykitExposureEvent<SectionExposureEvent>({sectionNamed("New")}, "shelf")});

  const ui::ViewHandle page = tree.root();
  const ui::ViewHandle shelf = page["shelf"];
  shelf.setFrame({{0, 120}, {100, 60.5}});
  for (int index = 0; index < 5; ++index) {
    shelf[books[index]].setFrame({{40.0 * index, 0}, {40, 60.5}});
  }
  showScreen();

  wait(5s);
  page.setScrollOffset({0, 100});  // The shelf arrives, with b0, b1 and just half of b2.
  wait(2s);
  shelf.setScrollOffset({30, 0});  // b0 leaves and b2 arrives.
  wait(500ms);
  shelf.setScrollOffset({105, 0});  // b1 leaves, and b2 too soon; b3 and b4 arrive.
  wait(3s);
  page.setScrollOffset({0, 0});
  wait(5s);
  hideScreen();

  std::vector<std::string> seen;
  for (const SentEvent& event : events()) {
    const JSON& data = event.data;
    EXPECT_EQ(data.at("sectionData").at("name"), "New");
    EXPECT_EQ(data.at("sectionData").at("cellSize"), "100.0,60.0");
    EXPECT_EQ(data.at("pageData").at("pageID"), "p1");
    if (event.name == "ContentExposureEvent") {
      EXPECT_EQ(data.at("contentExposureData").at("cellSize"), "40.0,60.5");
      seen.push_back(data.at("contentData").value("contentID", "") + " " + periodOf(event));
    } else {
      seen.push_back(event.name + " " + periodOf(event));
    }
  }
  EXPECT_THAT(seen,
              ElementsAre("b0 5000+2000",
                          "b1 5000+2500",
                          "SectionExposureEvent 5000+5500",
                          "b3 7500+3000",
                          "b4 7500+3000"));
  EXPECT_THAT(log->lines("default Lumetric.EventViewModifier: Reported "), SizeIs(5));
}

TEST_F(Exposure, NeedsMoreThanHalfOfEachAxisForMoreThanASecond) {
  struct Case {
    const char* name;
    ui::Rect frame;
    Seconds time;
    std::size_t exposures;
  };
  showCell();
  for (const Case& each : {Case{"51% of both", {{49, -49}, {100, 100}}, 2s, 1},
                           Case{"half the width", {{50, 0}, {100, 100}}, 2s, 0},
                           Case{"half the height", {{0, -50}, {100, 100}}, 2s, 0},
                           Case{"no width", {{10, 0}, {0, 100}}, 2s, 0},
                           Case{"no height", {{0, 10}, {100, 0}}, 2s, 0},
                           Case{"nowhere", {{NAN, 0}, {100, 100}}, 2s, 0},
                           Case{"one second", inSight, 1s, 0},
                           Case{"just over", inSight, 1010ms, 1}}) {
    cell().setFrame(each.frame);
    wait(each.time);
    EXPECT_THAT(events(), IsEmpty()) << each.name;
    cell().setFrame(outOfSight);
    EXPECT_THAT(events(), SizeIs(each.exposures)) << each.name;
  }
}

TEST_F(Exposure, EachShowingOfTheScreenIsAPeriodOfItsOwn) {
  showCell();
  wait(2s);
  hideScreen();
  cell().setFrame(outOfSight);
  cell().setFrame(inSight);
  wait(10s);
  showScreen();
  wait(3s);
  hideScreen();
  EXPECT_THAT(periods(), ElementsAre("0+2000", "12000+3000"));
}

TEST_F(Exposure, AViewScrolledAwayIsNotExposedWhenItsScreenReturns) {
  showCell();
  cell().setFrame(outOfSight);
  hideScreen();
  showScreen();
  wait(2s);
  hideScreen();
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Exposure, APeriodOutlastsEvaluationsAndEndsWithItsView) {
  showCell();
  wait(1s);
  SeriesData series{};
  series.seriesID = 7;
  showCell(emitTallykitExposureEvent<SeriesExposureEvent>({series}, "cell"));
  wait(1s);
  showPage({});

  const SentEvent event = onlyEvent();
  EXPECT_EQ(periodOf(event), "0+2000");
  EXPECT_EQ(event.data["seriesData"]["seriesID"], 7);
}

TEST_F(Exposure, KeepsTheSizeOfACellThatIsRecycledAsItLeaves) {
  tracker->push(LinkData{});
  tracker->push(PageData{"p1", "store"});
  const std::function<void()> departures[] = {
      [&] { cell().setFrame(outOfSight); }, [&] { hideScreen(); }, [&] { showPage({}); }};
  for (const auto& leave : departures) {
    sizes->known["cell"] = {40, 60};
    showCell(emitTallykitExposureEvent<SectionExposureEvent>({sectionNamed("A")}, "cell"));
    wait(2s);

    tallykit::AccessQueue::background().suspend();
    leave();
    sizes->known.clear();
    tallykit::AccessQueue::background().resume();
    EXPECT_EQ(onlyEvent().data["sectionData"]["cellSize"], "40.0,60.0");
  }
}

TEST_F(Exposure, FollowsTheManagerOfItsLatestEnvironment) {
  const auto hidden = std::make_shared<Manager>();
  const auto shown = std::make_shared<Manager>();
  shown->signal(Manager::HostingControllerLifeCycleEvent::hostViewDidAppear);
  shown->signal(Manager::ViewLifeCycleEvent::onAppear);
  const auto stayUnder = [&](const std::shared_ptr<Manager>& given, Seconds time) {
    showCell(reportingSeries() | ui::environment(env::analyticsVisibilityManager, given));
    wait(time);
  };

  stayUnder(visibility, 200ms);
  stayUnder(hidden, 9800ms);
  stayUnder(visibility, 1s);
  stayUnder(shown, 1s);  // Still in sight, so the period goes on.
  stayUnder(nullptr, 8s);
  stayUnder(visibility, 3s);
  hideScreen();
  wait(1s);
  EXPECT_THAT(periods(), ElementsAre("10000+2000", "20000+3000"));
}

TEST_F(Exposure, AWholeTreeMayMoveToAnotherManager) {
  const auto other = std::make_shared<Manager>();
  other->signal(Manager::HostingControllerLifeCycleEvent::hostViewDidAppear);
  showCell();
  wait(1s);
  tree.update(View::scrolling("page", {View("cell") | reportingSeries()}) |
              observeAnalyticsVisibility() |
              ui::environment(env::analyticsVisibilityManager, other) | lumetric::tracker(tracker));
  EXPECT_EQ(visibility->state(), Manager::State::hidden);
  wait(4s);
  other->signal(Manager::HostingControllerLifeCycleEvent::hostViewDidDisappear);
  EXPECT_THAT(periods(), ElementsAre("0+5000"));
}

TEST_F(Exposure, FollowsTheScreenWhenASubscriberUndoesASignal) {
  std::function<void()> reaction = [&] { hideScreen(); };
  const ui::Subscription first = visibility->statePublisher().sink([&](Manager::State) {
    if (const auto react = std::exchange(reaction, nullptr)) {
      react();
    }
  });
  Manager::State lastHeard{};
  const ui::Subscription second =
      visibility->statePublisher().sink([&](Manager::State state) { lastHeard = state; });

  showCell();
  EXPECT_EQ(lastHeard, Manager::State::hidden);
  wait(10s);
  cell().setFrame(outOfSight);
  EXPECT_THAT(periods(), IsEmpty());

  showCell();
  reaction = [&] { showScreen(); };
  hideScreen();
  EXPECT_EQ(lastHeard, Manager::State::visible);
  wait(2s);
  hideScreen();
  EXPECT_THAT(periods(), ElementsAre("10000+2000"));
}

TEST_F(Exposure, IsSilentWithoutATrackerToCopyOrACollector) {
  for (const ui::ViewOperation& operation :
       {reportingSeries() | lumetric::tracker(nullptr),
        reportingSeries() | lumetric::tracker(root),
        collectTallykitExposure(SeriesData{}) | exposureCollecting({})}) {
    showCell(operation);
    wait(2s);
    hideScreen();
  }
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(log->lines("EventViewModifier"), IsEmpty());
  EXPECT_THAT(log->lines("error"), IsEmpty());
}

TEST_F(Exposure, AFailedSubmissionIsLogged) {
  showCell(emitTallykitExposureEvent<SeriesExposureEvent>());
  wait(2s);
  hideScreen();
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(
      log->lines("EventViewModifier"),
      ElementsAre("error Lumetric.EventViewModifier: Unable to submit <private>: <private>"));
}

TEST_F(Exposure, CollectsOneRecordForEachExposureAndSubmitsNothing) {
  const auto collector = std::make_shared<ExposureCollector>();
  skyloom::BaseObjectGraph graph;
  graph.add(collector);
  for (const auto& [name, time] : {std::pair{"A", 2s}, {"too short", 1s}, {"B", 2s}}) {
    showCell(collectTallykitExposure(sectionNamed(name)) | exposureCollecting(graph));
    wait(time);
    hideScreen();
  }

  ASSERT_THAT(collector->storage(), SizeIs(2));
  EXPECT_EQ(collector->storage()[0].as<SectionData>()->name, "A");
  EXPECT_EQ(collector->storage()[1].as<SectionData>()->name, "B");
  EXPECT_THAT(events(), IsEmpty());
}

class ExposureOverlay : public Exposure {
 protected:
  ExposureOverlay() { UserDefaults::standard().set("LumetricOverlayImpressions", true); }

  Color tint() { return cell().overlays().at(0).color; }
};

TEST_F(ExposureOverlay, IsGreenFromAPeriodsFirstSecondToItsEnd) {
  showCell();
  EXPECT_THAT(cell().overlays(), ElementsAre(ui::Overlay{Color::red, 0.15, false}));
  clock->advance(1s);
  EXPECT_EQ(tint(), Color::red);
  MainQueue::drain();
  EXPECT_EQ(tint(), Color::green);
  hideScreen();
  EXPECT_EQ(tint(), Color::red);
}

TEST_F(ExposureOverlay, TurnsGreenOnlyForThePeriodThatScheduledIt) {
  showCell();
  wait(250ms);
  hideScreen();
  wait(1s);
  EXPECT_EQ(tint(), Color::red);

  showScreen();
  wait(500ms);
  hideScreen();
  showScreen();
  wait(750ms);
  EXPECT_EQ(tint(), Color::red);

  tree.clear();
  showCell();
  wait(500ms);
  EXPECT_EQ(tint(), Color::red);
}

TEST_F(ExposureOverlay, NeedsTheSettingAndSomethingToReport) {
  showCell(collectTallykitExposure(std::nullopt) | emitTallykitExposureEvent(std::nullopt));
  EXPECT_THAT(cell().overlays(), IsEmpty());

  UserDefaults::standard().set("LumetricOverlayImpressions", nullptr);
  showCell();
  EXPECT_THAT(cell().overlays(), IsEmpty());
  EXPECT_EQ(clock->pendingTimers(), 0);
}

}  // namespace
}  // namespace lumetric::test
