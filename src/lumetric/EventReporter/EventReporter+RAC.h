#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for reporting an issue. Whatever `contentID` names, they
/// describe it as an audiobook from the store, of the production type `qvProduction`.
class IssueReportEmits : public virtual EventReporterBase {
 public:
  /// Reports that the user chose to report a problem with a title.
  void emitReportAnIssueEvent(const std::shared_ptr<LMTracker>& tracker,
                              const std::string& contentID,
                              std::optional<std::int32_t> supplementalContentCount);

  /// Reports that the user sent off a report, with the problems offered and the one picked.
  void emitReportAnIssueCompletionEvent(const std::shared_ptr<LMTracker>& tracker,
                                        const std::string& contentID,
                                        std::int32_t supplementalContentCount,
                                        const std::optional<std::vector<std::string>>& issueOptions,
                                        const std::string& issueSelected);

 private:
  PendingContentData reportedContent(const LMTracker& tracker,
                                     const std::string& contentID,
                                     std::optional<std::int32_t> supplementalContentCount);
};

}  // namespace lumetric
