#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/EventReporter+ASC.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/Engagement/ClickEvent.h"
#include "lumetric/Events/Reader/ViewSupplementalContentEvent.h"
#include "lumetric/Events/Store/PageViewEvent.h"

namespace lumetric {
namespace {

PageData listOfPDFsPage() {
  return {.pageID = "listOfPdf", .pageType = "listOfPdf"};
}

}  // namespace

SupplementalContentEmits::ContentFields SupplementalContentEmits::storeBought(
    const std::string& contentID,
    ContentType contentType,
    std::optional<std::int32_t> supplementalContentCount) {
  return {.contentID = contentID,
          .contentType = contentType,
          .contentAcquisitionType = ContentAcquisitionType::storeBought,
          .supplementalContentCount = supplementalContentCount,
          .productionType = ProductionType::unknown};
}

template <class Event>
void SupplementalContentEmits::emitSupplementalContentPDFEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& contentID,
    std::optional<Number> supplementalContentCount,
    void (*pushContext)(Emission&)) {
  const auto chosen = orFallback(tracker);
  if (!chosen) {
    return;
  }
  const auto count = toNative<std::optional<std::int32_t>>(supplementalContentCount);
  auto content = makeContentDataLater(*chosen, storeBought(contentID, ContentType::PDF, count));
  emit<Event>(*chosen, [pushContext, content = std::move(content)](Emission& event) {
    pushContext(event);
    event.push(content());
  });
}

void SupplementalContentEmits::emitPageViewEventForSupplementalContentPDF(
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

void SupplementalContentEmits::emitCloseSupplementalContentPDFPicker(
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

void SupplementalContentEmits::emitViewSupplementalContent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& contentID,
    ViewSource viewSource,
    std::optional<std::int32_t> supplementalContentCount) {
  const auto chosen = orFallback(tracker);
  if (!chosen) {
    return;
  }
  auto content =
      makeContentDataLater(*chosen,
                           storeBought(contentID, ContentType::audiobook, supplementalContentCount),
                           SeriesTypeSource::library);
  auto recipe = [viewSource, content = std::move(content)](Emission& event) {
    event.push(ViewSourceData{viewSource});
    event.push(content());
  };
  emit<ViewSupplementalContentEvent>(*chosen, std::move(recipe));
}

void SupplementalContentEmits::emitViewSupplementalContent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& contentID,
    bool sourceIsAction,
    std::optional<Number> supplementalContentCount) {
  emitViewSupplementalContent(tracker,
                              contentID,
                              sourceIsAction ? ViewSource::actionMenu : ViewSource::toc,
                              toNative<std::optional<std::int32_t>>(supplementalContentCount));
}

}  // namespace lumetric
