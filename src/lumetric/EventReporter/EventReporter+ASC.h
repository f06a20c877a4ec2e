#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lumetric/EventReporter/EventReporterBase.h"
#include "lumetric/Platform/Base/Number.h"
#include "lumetric/Records/Reader/ViewSource.h"

namespace lumetric {

class Emission;

/// The operations of `EventReporter` for the supplemental content of audiobooks.
class SupplementalContentEmits : public virtual EventReporterBase {
 public:
  /// Reports that the list of a book's supplemental PDFs was shown.
  void emitPageViewEventForSupplementalContentPDF(const std::shared_ptr<LMTracker>& tracker,
                                                  const std::string& contentID,
                                                  std::optional<Number> supplementalContentCount);

  /// Reports the click that closed the list of a book's supplemental PDFs.
  void emitCloseSupplementalContentPDFPicker(const std::shared_ptr<LMTracker>& tracker,
                                             const std::string& contentID,
                                             std::optional<Number> supplementalContentCount);

  /// Reports that the user opened the supplemental content of the audiobook `contentID`.
  void emitViewSupplementalContent(const std::shared_ptr<LMTracker>& tracker,
                                   const std::string& contentID,
                                   ViewSource viewSource,
                                   std::optional<std::int32_t> supplementalContentCount);

  /// The same, from the action menu if `sourceIsAction`, and else from the table of contents.
  void emitViewSupplementalContent(const std::shared_ptr<LMTracker>& tracker,
                                   const std::string& contentID,
                                   bool sourceIsAction,
                                   std::optional<Number> supplementalContentCount);

 private:
  /// Reports an `Event` of the list of PDFs: the records of `pushContext`, then the content's.
  template <class Event>
  void emitSupplementalContentPDFEvent(const std::shared_ptr<LMTracker>& tracker,
                                       const std::string& contentID,
                                       std::optional<Number> supplementalContentCount,
                                       void (*pushContext)(Emission&));

  /// Titles with supplemental content are all reported as bought from the store.
  [[nodiscard]] static ContentFields storeBought(
      const std::string& contentID,
      ContentType contentType,
      std::optional<std::int32_t> supplementalContentCount);
};

}  // namespace lumetric
