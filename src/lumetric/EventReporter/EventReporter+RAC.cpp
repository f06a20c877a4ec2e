/*
 * Sends the events for opening and for submitting an issue report. Both methods first settle on a
 * tracker through orFallback and give up silently if there is none. They then describe the title
 * through the same helper, whose result their recipes call to obtain the content record.
 */
#include "lumetric/EventReporter/EventReporter+RAC.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/Store/ReportAnIssueCompletionEvent.h"
#include "lumetric/Events/Store/ReportAnIssueEvent.h"

namespace lumetric {

void IssueReportEmits::emitReportAnIssueEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& contentID,
    std::optional<std::int32_t> supplementalContentCount) {
  // The local shared pointer keeps the tracker alive for the rest of the method, and the null
  // check must precede the dereferences below.
  const auto resolved = orFallback(tracker);
  if (!resolved) {
    return;
  }
  emit<ReportAnIssueEvent>(
      *resolved,
      [content = reportedContent(*resolved, contentID, supplementalContentCount)](Emission& event) {
        event.push(content());
      });
}

void IssueReportEmits::emitReportAnIssueCompletionEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& contentID,
    std::int32_t supplementalContentCount,
    const std::optional<std::vector<std::string>>& issueOptions,
    const std::string& issueSelected) {
  const auto resolved = orFallback(tracker);
  if (!resolved) {
    return;
  }
  // The count is a plain integer here, so the optional that reportedContent takes is always
  // filled, even for 0. In the other method it may be empty.
  auto recipe = [content = reportedContent(*resolved, contentID, supplementalContentCount),
                 issueOptions = issueOptions,
                 issueSelected = issueSelected](Emission& event) {
    event.push(content());
    event.push(OptionListData{.optionIdentifier = issueOptions, .optionSelected = issueSelected});
  };
  emit<ReportAnIssueCompletionEvent>(*resolved, std::move(recipe));
}

IssueReportEmits::PendingContentData IssueReportEmits::reportedContent(
    const LMTracker& tracker,
    const std::string& contentID,
    std::optional<std::int32_t> supplementalContentCount) {
  // The content type, acquisition type and production type are fixed; the ID and count come from
  // the caller. No series type is given, so that field keeps its default.
  return makeContentDataLater(tracker,
                              {.contentID = contentID,
                               .contentType = ContentType::audiobook,
                               .contentAcquisitionType = ContentAcquisitionType::storeBought,
                               .supplementalContentCount = supplementalContentCount,
                               .productionType = ProductionType::qvProduction});
}

}  // namespace lumetric
