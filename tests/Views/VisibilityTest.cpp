#include "Support/ViewFixture.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::View;

class Visibility : public ViewFixture {
 protected:
  Visibility() {
    const auto note = [this](auto value) { published_.emplace_back(rawValue(value)); };
    subscriptions_.push_back(visibility->statePublisher().sink(note));
    subscriptions_.push_back(visibility->viewEventPublisher().sink(note));
    subscriptions_.push_back(visibility->hostingControllerEventPublisher().sink(note));
  }

  /// The states and events since the last look.
  std::vector<std::string> published() { return std::exchange(published_, {}); }

 private:
  std::vector<std::string> published_;
  std::vector<ui::Subscription> subscriptions_;
};

TEST_F(Visibility, NeedsBothSidesAndPublishesOnlyChangesAheadOfTheirEvents) {
  showScreen();
  EXPECT_THAT(published(), ElementsAre("hostViewDidAppear"));
  showPage({});
  visibility->signal(Manager::ViewLifeCycleEvent::onAppear);
  EXPECT_THAT(published(), ElementsAre("visible", "onAppear", "onAppear"));
  EXPECT_EQ(visibility->state(), Manager::State::visible);

  hideScreen();
  tree.clear();
  EXPECT_THAT(published(), ElementsAre("hidden", "hostViewDidDisappear", "onDisappear"));

  showPage({});
  showScreen();
  tree.clear();
  EXPECT_THAT(published(),
              ElementsAre("onAppear", "visible", "hostViewDidAppear", "hidden", "onDisappear"));
}

TEST_F(Visibility, LogsEachSignalAfterItsRecomputation) {
  const std::string prefix = "default Lumetric.HostingControllerVisibilityStateManager: ";
  showScreen();
  EXPECT_THAT(log->lines(prefix),
              ElementsAre(prefix + "Did recompute state: <private>, viewIsVisible: false, "
                                   "hostingControllerViewIsVisible:true",
                          prefix + "Did signal HostingControllerLifeCycleEvent.<private>"));
}

TEST_F(Visibility, AGivenStateSignalsItsChangesButNotItsFirstDisplay) {
  const auto show = [&](Manager::State state) {
    tree.update(View("tab") | analyticsVisibilityState(state) |
                ui::environment(env::analyticsVisibilityManager, visibility));
  };
  show(Manager::State::visible);
  show(Manager::State::visible);
  EXPECT_THAT(published(), IsEmpty());

  show(Manager::State::hidden);
  show(Manager::State::visible);
  EXPECT_THAT(published(), ElementsAre("onDisappear", "onAppear"));
}

TEST_F(Visibility, TreesWithoutAManagerShareOne) {
  const auto shared = ui::EnvironmentValues()[env::analyticsVisibilityManager];
  shared->signal(Manager::HostingControllerLifeCycleEvent::hostViewDidAppear);
  tree.update(View("first") | observeAnalyticsVisibility());
  ui::ViewTree other(View("second") | observeAnalyticsVisibility());
  EXPECT_EQ(shared->state(), Manager::State::visible);

  other.clear();
  EXPECT_EQ(shared->state(), Manager::State::hidden);
}

}  // namespace
}  // namespace lumetric::test
