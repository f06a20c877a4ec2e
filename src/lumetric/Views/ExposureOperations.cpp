#include "lumetric/Views/ExposureOperations.h"

#include "lumetric/Views/ExposureViewModifier.h"

namespace lumetric {

ui::ViewOperation collectTallykitExposure(std::optional<tallykit::AnyRecord> record) {
  if (!record) {
    return {};
  }
  return ui::modifier<ExposureViewModifier>(ExposureHandlerKind(*std::move(record)));
}

ui::ViewOperation emitTallykitExposureEvent(const std::optional<tallykit::AnyEventType>& event) {
  if (!event || !*event) {
    return {};
  }
  return ui::modifier<ExposureViewModifier>(ExposureHandlerKind(*event));
}

ui::ViewOperation emitTallykitExposureEvent(const std::optional<tallykit::AnyEventType>& event,
                                            OptionalRecords attaching,
                                            DataStackID id) {
  return emitTallykitExposureEvent(event) | tallykitData(std::move(attaching), std::move(id));
}

}  // namespace lumetric
