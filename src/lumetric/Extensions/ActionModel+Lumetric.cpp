#include <utility>

#include "lumetric/Events/Engagement/ClickEvent.h"
#include "lumetric/Extensions/ActionModel+Lumetric.h"
#include "lumetric/Views/DataViewModifier.h"

namespace lumetric {
namespace {

/// What an element's clicks report. It never changes, so all its pending clicks share it.
struct Click {
  ClickData clickData;
  DataStacks dataStack;
  std::shared_ptr<const SizeProviding> sizeProvider;
  std::vector<StackRecord> additionalData;
  std::optional<std::string> refId;

  void submit(tallykit::AccessTracker& access) const {
    access.push(clickData, {DataEventTrait::onlyOnce});
    pushDataStackRecords(dataStack, sizeProvider.get(), access);
    for (const StackRecord& each : additionalData) {
      if (each.needsSize() && sizeProvider && refId) {
        access.push(each.updating(*refId, *sizeProvider), {DataEventTrait::onlyOnce});
      } else {
        access.push(each.record(), {DataEventTrait::onlyOnce});
      }
    }
    access.submit<ClickEvent>();
  }
};

}  // namespace

skyloom::ActionModel instrumentingTallykitClickEvent(
    skyloom::ActionModel action,
    std::shared_ptr<LMTracker> tracker,
    std::optional<std::string> refId,
    DataStacks dataStack,
    std::shared_ptr<const SizeProviding> sizeProvider,
    ClickData clickData,
    std::vector<StackRecord> additionalData) {
  if (!tracker) {
    return action;
  }

  auto click = std::make_shared<const Click>(Click{std::move(clickData),
                                                   std::move(dataStack),
                                                   std::move(sizeProvider),
                                                   std::move(additionalData),
                                                   std::move(refId)});
  auto report = [tracker = std::move(tracker), click = std::move(click)] {
    if (const auto copy = tracker->copy()) {
      copy->transaction([click](tallykit::AccessTracker& access) { click->submit(access); });
    }
  };
  skyloom::ClosureAction clickAction{skyloom::ActionMetrics::notInstrumented(), std::move(report)};
  return skyloom::CompoundAction{action.actionMetrics(), {std::move(clickAction), action}};
}

}  // namespace lumetric
