#include <chrono>
#include <thread>

#include "Scenes/Scenes.h"
#include <lumetric/Events/Exposure/ContentExposureEvent.h>
#include <lumetric/Events/Search/SearchEvent.h>
#include <lumetric/Views/Instrumentation.h>

namespace reader::scenes {
namespace {

using namespace lumetric;

constexpr ui::Size cellSize{130, 200};

struct CellSizes final : SizeProviding {
  std::optional<ui::Size> size(std::string_view /*identifier*/) const override { return cellSize; }
};

/// A row of books, each of which reports when the user has seen it.
ui::View shelf(const LMTracker& tracker, const std::vector<std::string>& ids) {
  std::vector<ui::View> cells;
  for (const std::string& id : ids) {
    const ContentData book = title(tracker, id).nativeValue();
    cells.push_back(ui::View(id) | emitTallykitExposureEvent<ContentExposureEvent>({book}, id));
  }

  SectionData section{};
  section.sectionType = SectionType::swoosh;
  section.sectionID = "top-results";
  return ui::View::scrolling("shelf", std::move(cells)) | tallykitData({section}, "section");
}

}  // namespace

void searchAndScrollAShelf(const LMTracker& application) {
  const auto screen = application.chain("Search");
  screen->push(SearchData{.searchString = "lighthouses", .searchSessionID = "search-1"});
  screen->submit<SearchEvent>();

  screen->push(PageData{.pageID = std::nullopt, .pageType = "searchResults"});
  screen->push(LinkData{});

  const std::vector<std::string> results{"7654321", "7654322", bookID, "7654323"};
  const auto visibility = std::make_shared<HostingControllerVisibilityStateManager>();
  ui::ViewTree tree;
  tree.update(shelf(*screen, results) | observeAnalyticsVisibility() | tracker(screen) |
              tallykitSizeProvider(std::make_shared<CellSizes>()) |
              ui::environment(env::analyticsVisibilityManager, visibility));

  // A real host copies these from its toolkit's layout. Two cells fit on the screen.
  tree.root().setFrame({{0, 0}, {2 * cellSize.width, cellSize.height}});
  double x = 0;
  for (const std::string& id : results) {
    tree.root()[id].setFrame({{x, 0}, cellSize});
    x += cellSize.width;
  }

  // The user flicks past the first two books and lingers on the others, so only those are reported.
  using Hosting = HostingControllerVisibilityStateManager::HostingControllerLifeCycleEvent;
  visibility->signal(Hosting::hostViewDidAppear);
  tree.root().setScrollOffset({2 * cellSize.width, 0});
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  visibility->signal(Hosting::hostViewDidDisappear);
}

}  // namespace reader::scenes
