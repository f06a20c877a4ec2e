#include <utility>

#include "lumetric/Events/Engagement/ClickEvent.h"
#include "lumetric/Extensions/ActionModel+Lumetric.h"
#include "lumetric/Views/DataViewModifier.h"

namespace lumetric {
namespace {

/// What an element's clicks report.
struct Click {
  ClickData clickData;
  DataStacks dataStack;
  std::shared_ptr<const SizeProviding> sizeProvider;
  std::vector<StackRecord> additionalData;
  std::optional<std::string> refId;

  /// The element is measured before the transaction, since its action may well remove it.
  void submit(const LMTracker& tracker) const {
    tracker.transaction([click = clickData,
                         stacked = dataStack.measured(sizeProvider.get()),
                         additional = measuredAdditionalData()](tallykit::AccessTracker& access) {
      access.push(click, {DataEventTrait::onlyOnce});
      pushDataStackRecords(stacked, access);
      for (const tallykit::AnyRecord& record : additional) {
        access.push(record, {DataEventTrait::onlyOnce});
      }
      access.submit<ClickEvent>();
    });
  }

  [[nodiscard]] std::vector<tallykit::AnyRecord> measuredAdditionalData() const {
    std::vector<tallykit::AnyRecord> records;
    records.reserve(additionalData.size());
    for (const StackRecord& each : additionalData) {
      records.push_back(sizeProvider && refId ? each.updating(*refId, *sizeProvider)
                                              : each.record());
    }
    return records;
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

  Click click{std::move(clickData),
              std::move(dataStack),
              std::move(sizeProvider),
              std::move(additionalData),
              std::move(refId)};
  auto report = [tracker = std::move(tracker), click = std::move(click)] {
    if (const auto copy = tracker->copy()) {
      click.submit(*copy);
    }
  };
  skyloom::ClosureAction clickAction{skyloom::ActionMetrics::notInstrumented(), std::move(report)};
  return skyloom::CompoundAction{action.actionMetrics(), {std::move(clickAction), action}};
}

}  // namespace lumetric
