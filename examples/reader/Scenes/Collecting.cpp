#include "Scenes/Scenes.h"
#include <lumetric/EventReporter/EventReporter.h>
#include <lumetric/Extensions/ActionModel+Lumetric.h>
#include <lumetric/Records/PageData.h>
#include <lumetric/Records/SectionData.h>

namespace reader::scenes {

using namespace lumetric;

void addABookToACollection(const LMTracker& application) {
  const auto tracker = application.chain("Library");
  tracker->push(PageData{.pageID = std::nullopt, .pageType = "library"});
  tracker->push(SectionData{});

  const auto add = [tracker] {
    EventReporter::shared().emitAddToCollectionEvent(tracker, "holidays", title(*tracker, bookID));
  };
  const ClickData click{.clickID = "add-to-collection",
                        .linkActionType = LinkActionType::click,
                        .targetType = "button",
                        .index = 0,
                        .outBoundURL = std::nullopt};
  const skyloom::ActionModel button =
      instrumentingTallykitClickEvent(skyloom::ClosureAction{.actionMetrics = {}, .body = add},
                                      tracker,
                                      /*refId=*/std::nullopt,
                                      /*dataStack=*/{},
                                      /*sizeProvider=*/nullptr,
                                      click);

  // The user taps it: first the click is reported, and then the action runs.
  button.perform();
}

}  // namespace reader::scenes
