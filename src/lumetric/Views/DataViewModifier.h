#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "lumetric/Platform/Tallykit/AccessTracker.h"
#include "lumetric/Platform/UI/ViewOperations.h"
#include "lumetric/Views/DataStacks.h"

namespace lumetric {

namespace detail {
struct DataStackKey {
  using Value = DataStacks;
};
}  // namespace detail

namespace env {
/// The records that go with every event reported from a view. At the root there are none.
inline constexpr ui::EnvironmentValue<detail::DataStackKey> _dataStack;
}  // namespace env

/// Records of any types, each of which may be absent: `{pageData, maybeSeriesData}`.
using OptionalRecords = std::vector<std::optional<StackRecord>>;

/// Adds the records that are present to the end of the stack `id`, for the view and everything
/// inside it.
[[nodiscard]] ui::ViewOperation tallykitData(OptionalRecords data, DataStackID id);

template <tallykit::DataEventType Record>
[[nodiscard]] ui::ViewOperation tallykitData(std::optional<Record> data, DataStackID id) {
  return tallykitData(OptionalRecords{std::move(data)}, std::move(id));
}

template <tallykit::DataEventType Record>
[[nodiscard]] ui::ViewOperation tallykitData(Record data, DataStackID id) {
  return tallykitData(OptionalRecords{std::move(data)}, std::move(id));
}

/// Changes the first `Record` of the stack `id`, if it has one, for the view and everything inside
/// it. `transform` runs at each evaluation.
template <tallykit::DataEventType Record>
[[nodiscard]] ui::ViewOperation transformTallykitData(DataStackID id,
                                                      std::function<void(Record&)> transform) {
  return ui::transformEnvironment(
      env::_dataStack, [id = std::move(id), transform = std::move(transform)](DataStacks& stacks) {
        stacks.transformFirst(id, transform);
      });
}

/// Reads one stack from a view's environment.
struct TallykitData {
  DataStackID id;

  /// The stack's records, outermost first; none if there is no such stack.
  [[nodiscard]] std::vector<StackRecord> wrappedValue(const ui::EnvironmentValues& values) const {
    return values[env::_dataStack][id];
  }
};

/// Pushes the records of `DataStacks::measured`, for the transaction's event only.
void pushDataStackRecords(const std::vector<tallykit::AnyRecord>& measured,
                          tallykit::AccessTracker& access);

/// Measures the stacks first. A transaction runs later than the call that opens it, so this is only
/// for sizes that do not change.
void pushDataStackRecords(const DataStacks& stacks,
                          const SizeProviding* sizeProvider,
                          tallykit::AccessTracker& access);

}  // namespace lumetric
