#include <gmock/gmock.h>

#include <stdexcept>

#include "Support/CapturedLog.h"
#include "lumetric/Platform/UI/ViewOperations.h"
#include "lumetric/Platform/UI/ViewTree.h"

namespace lumetric::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TrailKey {
  using Value = std::string;
};
constexpr EnvironmentValue<TrailKey> trail;

ViewOperation appending(const std::string& text) {
  return transformEnvironment(trail, [text](std::string& value) { value += text; });
}

/// Notes each clipped frame that it is told.
class Probe final : public ViewModifier {
 public:
  void update(std::vector<Rect>* frames) { frames_ = frames; }
  void onGeometryChange(const Geometry& geometry) override {
    frames_->push_back(geometry.clippedFrame);
  }

 private:
  std::vector<Rect>* frames_ = nullptr;
};

class ViewTreeTest : public testing::Test {
 protected:
  ViewAction noting(const std::string& text) {
    return [this, text](const EnvironmentValues& values) { notes.push_back(text + values[trail]); };
  }

  View noted(const std::string& id) {
    return View(id) | onAppear(noting("+" + id)) | onDisappear(noting("-" + id));
  }

  std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

  test::ScopedLog log;
  std::vector<std::string> notes;
  std::vector<Rect> frames;
  ViewTree tree;
};

TEST_F(ViewTreeTest, TheEnvironmentFlowsInwardsAndNotSideways) {
  const View first = View("first") | appending("c") | onAppear(noting("saw ")) | appending("b");
  tree.update(View("page", {first, View("second")}) | environment(trail, "a"));

  EXPECT_THAT(notes, ElementsAre("saw ab"));
  EXPECT_EQ(tree.root()["first"].environment()[trail], "abc");
  EXPECT_EQ(tree.root()["second"].environment()[trail], "a");
}

TEST_F(ViewTreeTest, ViewsAreMatchedByIdentifierAndLeaveBeforeOthersArrive) {
  tree.update(View("page", {noted("a"), View("group", {noted("b")}), noted("c"), noted("c")}) |
              appending("1"));
  EXPECT_THAT(takeNotes(), ElementsAre("+a1", "+b1", "+c1", "+c1"));
  const ViewHandle kept = tree.root()["a"];
  const ViewHandle removed = tree.root()["group"]["b"];

  tree.update(View("page", {noted("d"), noted("c"), noted("a")}) | appending("2"));
  EXPECT_THAT(takeNotes(), ElementsAre("-b1", "-c1", "+d2"));
  EXPECT_EQ(kept.environment()[trail], "2");
  EXPECT_FALSE(removed);
  removed["any"].setFrame({{0, 0}, {1, 1}});

  tree.clear();
  EXPECT_THAT(takeNotes(), ElementsAre("-d2", "-c2", "-a2"));
  EXPECT_FALSE(tree.root());
}

TEST_F(ViewTreeTest, StateSurvivesEvaluationsAndIdleOperations) {
  const auto show = [&](int value, const ViewOperation& inner) {
    tree.update(View("cell") | inner | onChange(value, noting(std::to_string(value))));
  };
  show(1, {});
  show(1, {});
  EXPECT_THAT(notes, IsEmpty());

  show(2, onAppear(noting("new")));
  show(3, onDisappear(noting("gone")));
  show(3, {});
  EXPECT_THAT(notes, ElementsAre("2", "new", "3", "gone"));
}

TEST_F(ViewTreeTest, FramesAreClippedByEveryScrollViewAndByNothingElse) {
  const View group("group", {View("cell") | modifier<Probe>(&frames)});
  tree.update(View::scrolling("page", {View::scrolling("shelf", {group})}));
  const ViewHandle page = tree.root();
  const ViewHandle shelf = page["shelf"];
  page.setFrame({{0, 20}, {400, 300}});
  shelf.setFrame({{10, 250}, {200, 100}});
  shelf["group"].setFrame({{100, 0}, {1, 1}});

  shelf["group"]["cell"].setFrame({{50, 0}, {80, 100}});
  EXPECT_EQ(frames.back(), (Rect{{160, 270}, {50, 50}}));
  shelf.setScrollOffset({160, 0});
  EXPECT_EQ(frames.back(), (Rect{{10, 270}, {70, 50}}));
  page.setScrollOffset({0, 100});
  EXPECT_EQ(frames.back(), (Rect{{10, 170}, {70, 100}}));
  page.setScrollOffset({0, 400});
  EXPECT_EQ(frames.back().size.height, 0);
}

TEST_F(ViewTreeTest, ABatchShowsOnlyItsResultAndMovingEvaluatesNothing) {
  int evaluations = 0;
  tree.batch([&] {
    tree.update(View::scrolling("page", {View("cell") | modifier<Probe>(&frames)}) |
                transformEnvironment(trail, [&](std::string&) { ++evaluations; }));
    tree.root()["cell"].setFrame({{0, 0}, {50, 50}});
    tree.root().setFrame({{0, 0}, {100, 100}});
  });
  tree.root().setScrollOffset({0, 10});

  EXPECT_THAT(frames, ElementsAre(Rect{{0, 0}, {50, 50}}, Rect{{0, 0}, {50, 40}}));
  EXPECT_EQ(evaluations, 1);
}

TEST_F(ViewTreeTest, AnActionMayUpdateOrDestroyItsTree) {
  const auto replace = [&](const EnvironmentValues&) { tree.update(noted("next")); };
  tree.update(View("page", {View("first") | onAppear(replace), noted("second")}));
  EXPECT_THAT(takeNotes(), ElementsAre("+second", "-second", "+next"));

  auto doomed = std::make_unique<ViewTree>();
  const auto destroy = [&](const EnvironmentValues&) { doomed.reset(); };
  doomed->update(View("page", {View("first") | onAppear(destroy), noted("second")}));
  EXPECT_THAT(takeNotes(), ElementsAre("+second", "-second"));
}

TEST_F(ViewTreeTest, ALayoutThatFollowsItsOwnGeometrySettles) {
  struct Layout final : ViewModifier {
    void update(std::function<void()> theAction) { action = std::move(theAction); }
    void onGeometryChange(const Geometry& /*geometry*/) override { action(); }
    std::function<void()> action;
  };
  int passes = 0;
  const auto layOut = [&] {
    if (++passes < 100) {
      tree.root()["cell"].setFrame({{0, 0}, {50, 50}});
      tree.root().setScrollOffset({0, 10});
    }
  };
  tree.update(View::scrolling("page", {View("cell")}) | modifier<Layout>(layOut));
  EXPECT_EQ(passes, 2);
  tree.clear();
}

TEST_F(ViewTreeTest, HostCodeThatThrowsStopsNothingElse) {
  const auto fail = [](auto&) { throw std::runtime_error("host"); };
  tree.update(noted("cell") | onAppear(fail) | transformEnvironment(trail, fail) | appending("1"));

  EXPECT_THAT(notes, ElementsAre("+cell1"));
  EXPECT_THAT(log->lines("error"), testing::SizeIs(2));
}

}  // namespace
}  // namespace lumetric::ui
