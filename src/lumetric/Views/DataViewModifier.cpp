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

void pushDataStackRecords(const std::vector<tallykit::AnyRecord>& measured,
                          tallykit::AccessTracker& access) {
  for (const tallykit::AnyRecord& record : measured) {
    access.push(record, {DataEventTrait::onlyOnce});
  }
}

void pushDataStackRecords(const DataStacks& stacks,
                          const SizeProviding* sizeProvider,
                          tallykit::AccessTracker& access) {
  pushDataStackRecords(stacks.measured(sizeProvider), access);
}

}  // namespace lumetric
