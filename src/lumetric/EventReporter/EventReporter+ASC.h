#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lumetric/EventReporter/EventReporterBase.h"
#include "lumetric/Platform/Base/Number.h"

namespace lumetric {

class Emission;

/// The operations of `EventReporter` for the supplemental content of audiobooks.
class ASCEmits : public virtual EventReporterBase {
 public:
  /// Reports that the list of a book's supplemental PDFs was shown.
  void emitPageViewEventForSupplementalContentPDF(const std::shared_ptr<LMTracker>& tracker,
                                                  const std::string& contentID,
                                                  std::optional<Number> supplementalContentCount);

  /// Reports the click that closed the list of a book's supplemental PDFs.
  void emitCloseSupplementalContentPDFPicker(const std::shared_ptr<LMTracker>& tracker,
                                             const std::string& contentID,
                                             std::optional<Number> supplementalContentCount);

 private:
  /// Reports an `Event` of the list of PDFs: the records of `pushContext`, then the content's.
  template <class Event>
  void emitSupplementalContentPDFEvent(const std::shared_ptr<LMTracker>& tracker,
                                       const std::string& contentID,
                                       std::optional<Number> supplementalContentCount,
                                       void (*pushContext)(Emission&));
};

}  // namespace lumetric
