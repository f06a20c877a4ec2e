#include "lumetric/Views/DataViewModifier.h"

namespace lumetric {

ui::ViewOperation tallykitData(OptionalRecords data, DataStackID id) {
  return ui::transformEnvironment(env::_dataStack,
                                  [data = std::move(data), id = std::move(id)](DataStacks& stacks) {
                                    for (const auto& record : data) {
                                      if (record) {
                                        stacks.append(id, *record);
                                      }
                                    }
                                  });
}

void pushDataStackRecords(const DataStacks& stacks,
                          const SizeProviding* sizeProvider,
                          tallykit::AccessTracker& access) {
  for (const auto& [id, each] : stacks.entries()) {
    if (sizeProvider != nullptr && each.needsSize()) {
      access.push(each.updating(id.key, *sizeProvider), {DataEventTrait::onlyOnce});
    } else {
      access.push(each.record(), {DataEventTrait::onlyOnce});
    }
  }
}

}  // namespace lumetric
