#pragma once

#include <map>
#include <memory>
#include <string>

#include "Support/TemporaryHome.h"
#include "Support/TrackerFixture.h"
#include "lumetric/Records/SectionData.h"
#include "lumetric/Views/Instrumentation.h"

namespace lumetric::test {

struct CellSizes final : SizeProviding {
  std::optional<ui::Size> size(std::string_view identifier) const override {
    const auto found = known.find(identifier);
    return found == known.end() ? std::nullopt : std::optional(found->second);
  }

  std::map<std::string, ui::Size, std::less<>> known;
};

inline SectionData sectionNamed(const std::string& name) {
  SectionData section{};
  section.name = name;
  section.cellSize = "none";
  return section;
}

/// A view tree on a screen with its own visibility manager, the tracker and a size provider.
class ViewFixture : private TemporaryHome, public TrackerFixture {
 protected:
  using Manager = HostingControllerVisibilityStateManager;

  /// Shows `children` in a scroll view of 100 by 100 points, which is the root of the tree.
  void showPage(std::vector<ui::View> children) {
    tree.update(ui::View::scrolling("page", std::move(children)) | observeAnalyticsVisibility() |
                ui::environment(env::analyticsVisibilityManager, visibility) |
                lumetric::tracker(tracker) | tallykitSizeProvider(sizes));
    tree.root().setFrame({{0, 0}, {100, 100}});
  }

  void showScreen() {
    visibility->signal(Manager::HostingControllerLifeCycleEvent::hostViewDidAppear);
  }
  void hideScreen() {
    visibility->signal(Manager::HostingControllerLifeCycleEvent::hostViewDidDisappear);
  }

  const std::shared_ptr<Manager> visibility = std::make_shared<Manager>();
  const std::shared_ptr<CellSizes> sizes = std::make_shared<CellSizes>();
  ui::ViewTree tree;
};

}  // namespace lumetric::test
