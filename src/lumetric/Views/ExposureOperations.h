#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <utility>

#include "lumetric/Views/DataViewModifier.h"

// A view is exposed when it has been more than half visible along both axes, on a visible screen,
// for more than a second. Each exposure is reported once, when it ends.
namespace lumetric {

/// Adds `record` to the environment's `ExposureCollector` at each exposure of the view. Without a
/// record the view is left as it is.
[[nodiscard]] ui::ViewOperation collectTallykitExposure(std::optional<tallykit::AnyRecord> record);

/// Submits an `Event` at each exposure of the view, timed from its start. It takes its records from
/// the data stacks, and then from the environment's tracker.
template <tallykit::EventType Event>
[[nodiscard]] ui::ViewOperation emitTallykitExposureEvent();

/// The same, with the records that are present in `attaching` at the end of the stack `id`.
template <tallykit::EventType Event>
[[nodiscard]] ui::ViewOperation emitTallykitExposureEvent(OptionalRecords attaching,
                                                          DataStackID id);

/// For a type that is chosen at run time, with `tallykit::describe<Event>()`. Without one the view
/// reports nothing, though its records are still attached.
[[nodiscard]] ui::ViewOperation emitTallykitExposureEvent(
    const std::optional<tallykit::AnyEventType>& event);
[[nodiscard]] ui::ViewOperation emitTallykitExposureEvent(
    const std::optional<tallykit::AnyEventType>& event, OptionalRecords attaching, DataStackID id);

template <tallykit::EventType Event>
ui::ViewOperation emitTallykitExposureEvent() {
  return emitTallykitExposureEvent(tallykit::describe<Event>());
}

template <tallykit::EventType Event>
ui::ViewOperation emitTallykitExposureEvent(OptionalRecords attaching, DataStackID id) {
  return emitTallykitExposureEvent(
      tallykit::describe<Event>(), std::move(attaching), std::move(id));
}

}  // namespace lumetric
