#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Bridge/BridgedContentData.h"
#include "lumetric/Bridge/Library/BridgedEditActionType.h"
#include "lumetric/Bridge/Reader/BridgedMarkedData.h"
#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for collections, the want list and the state of books.
class CollectionsEmits : public virtual EventReporterBase {
 public:
  /// Reports an action on the selected titles; a false `result` means that the user cancelled it.
  /// The tracker's delegate is asked for their pseudonyms in the background.
  void emitLibraryDataEditEvent(const std::shared_ptr<LMTracker>& tracker,
                                const std::vector<std::string>& contentIDs,
                                BridgedEditActionType actionType,
                                bool result);

  /// Reports that a title was put into a collection.
  void emitAddToCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                const std::string& collectionID,
                                const ContentData& contentData);
  void emitAddToCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                const std::string& collectionID,
                                const BridgedContentData& contentData);

  /// The same from the title's fields, to which the reporter adds its length and pseudonyms.
  void emitAddToCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                const std::string& collectionID,
                                const std::string& contentID,
                                ContentAcquisitionType contentAcquisitionType,
                                ContentType contentType,
                                std::optional<std::int32_t> supplementalContentCount,
                                std::optional<SeriesType> seriesType,
                                ProductionType productionType);
  void emitAddToCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                const std::string& collectionID,
                                const std::string& contentID,
                                BridgedContentAcquisitionType contentAcquisitionType,
                                BridgedContentType contentType,
                                std::optional<Number> supplementalContentCount,
                                BridgedSeriesType seriesType,
                                BridgedProductionType productionType);

  /// Reports that a title was taken out of a collection.
  void emitRemoveFromCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                     const std::string& collectionID,
                                     const ContentData& contentData);
  void emitRemoveFromCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                     const std::string& collectionID,
                                     const BridgedContentData& contentData);

  /// The same from the title's fields, to which the reporter adds its length and pseudonyms.
  void emitRemoveFromCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                     const std::string& collectionID,
                                     const std::string& contentID,
                                     ContentAcquisitionType contentAcquisitionType,
                                     ContentType contentType,
                                     std::optional<std::int32_t> supplementalContentCount,
                                     std::optional<SeriesType> seriesType,
                                     ProductionType productionType);
  void emitRemoveFromCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                     const std::string& collectionID,
                                     const std::string& contentID,
                                     BridgedContentAcquisitionType contentAcquisitionType,
                                     BridgedContentType contentType,
                                     std::optional<Number> supplementalContentCount,
                                     BridgedSeriesType seriesType,
                                     BridgedProductionType productionType);

  /// Reports a new collection. `itemCount`, an integer of any type, is sent coarsened.
  void emitCollectionAddEvent(const std::shared_ptr<LMTracker>& tracker,
                              const std::string& collectionID,
                              Number itemCount);

  /// Reports a deleted collection. `itemCount`, an integer of any type, is sent coarsened.
  void emitCollectionRemoveEvent(const std::shared_ptr<LMTracker>& tracker,
                                 const std::string& collectionID,
                                 Number itemCount);

  /// Reports that the user dealt with a collection's description.
  void emitCollectionDescriptionEvent(const LMTracker& tracker, const std::string& collectionID);

  /// Reports that the user put a title on the want list.
  void emitWantListAddEvent(const std::shared_ptr<LMTracker>& tracker,
                            const ContentData& contentData);
  void emitWantListAddEvent(const std::shared_ptr<LMTracker>& tracker,
                            const BridgedContentData& contentData);

  /// The same from the title's fields. The reporter adds its pseudonyms and its length.
  void emitWantListAddEvent(const std::shared_ptr<LMTracker>& tracker,
                            const std::string& contentID,
                            ContentAcquisitionType contentAcquisitionType,
                            ContentType contentType,
                            std::optional<std::int32_t> supplementalContentCount,
                            std::optional<SeriesType> seriesType,
                            ProductionType productionType);
  void emitWantListAddEvent(const std::shared_ptr<LMTracker>& tracker,
                            const std::string& contentID,
                            BridgedContentAcquisitionType contentAcquisitionType,
                            BridgedContentType contentType,
                            std::optional<Number> supplementalContentCount,
                            BridgedSeriesType seriesType,
                            BridgedProductionType productionType);

  /// Reports that the user took a title off the want list. Only its type and identifiers are sent.
  void emitRemoveFromWantListEvent(const LMTracker& tracker, const ContentData& contentData);
  void emitRemoveFromWantListEvent(const LMTracker& tracker, const BridgedContentData& contentData);

  /// The same, with the pseudonyms that the tracker's delegate gives.
  void emitRemoveFromWantListEvent(const LMTracker& tracker,
                                   const std::string& contentID,
                                   BridgedContentType contentType);

  /// The same for a title whose type is not known.
  void emitRemoveFromWantToReadEvent(const std::shared_ptr<LMTracker>& tracker,
                                     const std::string& contentID);

  /// Reports that the user marked a book as finished.
  void emitMarkAsFinishedEvent(const std::shared_ptr<LMTracker>& tracker,
                               const ContentData& contentData,
                               const std::optional<MarkedData>& markedData);
  void emitMarkAsFinishedEvent(const std::shared_ptr<LMTracker>& tracker,
                               const BridgedContentData& contentData,
                               const std::optional<BridgedMarkedData>& markedData);

  /// The same from the fields of the book, to which the reporter adds its length and pseudonyms.
  /// Without `isFinishedDateSet`, no `MarkedData` is pushed.
  void emitMarkAsFinishedEvent(const std::shared_ptr<LMTracker>& tracker,
                               const std::string& contentID,
                               ContentAcquisitionType contentAcquisitionType,
                               ContentType contentType,
                               std::optional<std::int32_t> supplementalContentCount,
                               std::optional<SeriesType> seriesType,
                               ProductionType productionType,
                               std::optional<bool> isFinishedDateSet);
  void emitMarkAsFinishedEvent(const std::shared_ptr<LMTracker>& tracker,
                               const std::string& contentID,
                               BridgedContentAcquisitionType contentAcquisitionType,
                               BridgedContentType contentType,
                               std::optional<Number> supplementalContentCount,
                               BridgedSeriesType seriesType,
                               BridgedProductionType productionType);
};

}  // namespace lumetric
