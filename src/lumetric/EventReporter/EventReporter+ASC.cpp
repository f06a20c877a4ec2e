#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/Emission.h"
#include "lumetric/EventReporter/EventReporter+ASC.h"
#include "lumetric/Events/Engagement/ClickEvent.h"
#include "lumetric/Events/Store/PageViewEvent.h"

namespace lumetric {
namespace {

PageData listOfPDFsPage() {
  return {.pageID = "listOfPdf", .pageType = "listOfPdf"};
}

}  // namespace

template <class Event>
void ASCEmits::emitSupplementalContentPDFEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const std::string& contentID,
                                               std::optional<Number> supplementalContentCount,
                                               void (*pushContext)(Emission&)) {
  const auto chosen = orFallback(tracker);
  if (!chosen) {
    return;
  }
  const auto content = makeContentDataLater(
      *chosen,
      {.contentID = contentID,
       .contentType = ContentType::PDF,
       .contentAcquisitionType = ContentAcquisitionType::storeBought,
       .supplementalContentCount = toNative<std::optional<std::int32_t>>(supplementalContentCount),
       .productionType = ProductionType::unknown});
  emit<Event>(*chosen, [=](Emission& event) {
    pushContext(event);
    event.push(content());
  });
}

void ASCEmits::emitPageViewEventForSupplementalContentPDF(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& contentID,
    std::optional<Number> supplementalContentCount) {
  emitSupplementalContentPDFEvent<PageViewEvent>(
      tracker, contentID, supplementalContentCount, [](Emission& event) {
        LinkData clickFromNoSection{};
        clickFromNoSection.linkActionType = LinkActionType::click;
        event.push(clickFromNoSection);
        event.push(listOfPDFsPage());
      });
}

void ASCEmits::emitCloseSupplementalContentPDFPicker(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& contentID,
    std::optional<Number> supplementalContentCount) {
  emitSupplementalContentPDFEvent<ClickEvent>(
      tracker, contentID, supplementalContentCount, [](Emission& event) {
        // A click requires a section, and the list has none.
        SectionData blankSection{};
        blankSection.sectionType = SectionType::unknown;
        event.push(blankSection);
        event.push(listOfPDFsPage());
        event.push(ClickData{.clickID = std::nullopt,
                             .linkActionType = LinkActionType::click,
                             .targetType = "closeListOfPdf",
                             .index = 0,
                             .outBoundURL = std::nullopt});
      });
}

}  // namespace lumetric
