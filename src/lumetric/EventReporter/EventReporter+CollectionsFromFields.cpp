// The forms of the collections' operations that take a title's plain fields. Codes become cases,
// the cases become a content record, and that goes to the form that takes one.
//
// Where the caller's tracker is passed on, and not the resolved one, a fallback is looked up again.

#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/EventReporter+Collections.h"

namespace lumetric {

// The tracker is resolved first because the content record can only be built with one. If neither
// the caller nor the fallback supplies a tracker, the call ends without an event and without
// telling the caller.
void CollectionsEmits::emitAddToCollectionEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& collectionID,
    const std::string& contentID,
    ContentAcquisitionType contentAcquisitionType,
    ContentType contentType,
    std::optional<std::int32_t> supplementalContentCount,
    std::optional<SeriesType> seriesType,
    ProductionType productionType) {
  if (const auto resolved = orFallback(tracker)) {
    // The initializer is positional and takes the content type before the acquisition type, the
    // reverse of the parameter list. Keep this order when a field is added.
    const ContentFields fields{contentID,
                               contentType,
                               contentAcquisitionType,
                               supplementalContentCount,
                               seriesType,
                               productionType};
    // The record is complete before the three-argument form is entered. `*resolved` may be
    // dereferenced only inside this `if`.
    emitAddToCollectionEvent(tracker, collectionID, makeContentData(*resolved, fields));
  }
}

// Only converts and forwards. A null tracker is passed on as it is, since the form with native
// types does the lookup.
void CollectionsEmits::emitAddToCollectionEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& collectionID,
    const std::string& contentID,
    BridgedContentAcquisitionType contentAcquisitionType,
    BridgedContentType contentType,
    std::optional<Number> supplementalContentCount,
    BridgedSeriesType seriesType,
    BridgedProductionType productionType) {
  // The converted argument types are what select the native overload. With the bridged values left
  // as they are, this call would match its own signature and recurse without end. The bridged
  // series type is not optional while the native one is, so the result of `nativeValue` decides
  // whether that field is filled.
  emitAddToCollectionEvent(tracker,
                           collectionID,
                           contentID,
                           nativeValue(contentAcquisitionType),
                           nativeValue(contentType),
                           toNative<std::optional<std::int32_t>>(supplementalContentCount),
                           nativeValue(seriesType),
                           nativeValue(productionType));
}

// Works like its counterpart for adding: resolve a tracker, build the record with it, then hand
// over to the overload that takes a record. With no tracker to be had, nothing is reported.
void CollectionsEmits::emitRemoveFromCollectionEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& collectionID,
    const std::string& contentID,
    ContentAcquisitionType contentAcquisitionType,
    ContentType contentType,
    std::optional<std::int32_t> supplementalContentCount,
    std::optional<SeriesType> seriesType,
    ProductionType productionType) {
  if (const auto resolved = orFallback(tracker)) {
    // Content type comes before acquisition type here too, unlike in the parameters.
    const ContentFields fields{contentID,
                               contentType,
                               contentAcquisitionType,
                               supplementalContentCount,
                               seriesType,
                               productionType};
    // The argument count tells the overloads apart: three arguments lead to a form that takes a
    // record, eight would lead back to a form that takes fields.
    emitRemoveFromCollectionEvent(tracker, collectionID, makeContentData(*resolved, fields));
  }
}

// The tracker is not checked here, so the codes are converted even when the native form then finds
// no tracker and drops the event.
void CollectionsEmits::emitRemoveFromCollectionEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const std::string& collectionID,
    const std::string& contentID,
    BridgedContentAcquisitionType contentAcquisitionType,
    BridgedContentType contentType,
    std::optional<Number> supplementalContentCount,
    BridgedSeriesType seriesType,
    BridgedProductionType productionType) {
  // Every code has to be converted for the native overload to be chosen, the count included, which
  // goes from `Number` to a 32-bit integer inside its optional.
  emitRemoveFromCollectionEvent(tracker,
                                collectionID,
                                contentID,
                                nativeValue(contentAcquisitionType),
                                nativeValue(contentType),
                                toNative<std::optional<std::int32_t>>(supplementalContentCount),
                                nativeValue(seriesType),
                                nativeValue(productionType));
}

// The want list has no identifier of its own, so the title's fields are all that is passed on.
// Without a tracker the call does nothing.
void CollectionsEmits::emitWantListAddEvent(const std::shared_ptr<LMTracker>& tracker,
                                            const std::string& contentID,
                                            ContentAcquisitionType contentAcquisitionType,
                                            ContentType contentType,
                                            std::optional<std::int32_t> supplementalContentCount,
                                            std::optional<SeriesType> seriesType,
                                            ProductionType productionType) {
  if (const auto resolved = orFallback(tracker)) {
    const ContentFields fields{contentID,
                               contentType,
                               contentAcquisitionType,
                               supplementalContentCount,
                               seriesType,
                               productionType};
    // Building the record needs the tracker that was found, not the parameter, which may be null
    // here.
    emitWantListAddEvent(tracker, makeContentData(*resolved, fields));
  }
}

void CollectionsEmits::emitWantListAddEvent(const std::shared_ptr<LMTracker>& tracker,
                                            const std::string& contentID,
                                            BridgedContentAcquisitionType contentAcquisitionType,
                                            BridgedContentType contentType,
                                            std::optional<Number> supplementalContentCount,
                                            BridgedSeriesType seriesType,
                                            BridgedProductionType productionType) {
  // As in the collection forms, the native types of these arguments keep the call from resolving
  // to this same method.
  emitWantListAddEvent(tracker,
                       contentID,
                       nativeValue(contentAcquisitionType),
                       nativeValue(contentType),
                       toNative<std::optional<std::int32_t>>(supplementalContentCount),
                       nativeValue(seriesType),
                       nativeValue(productionType));
}

// Differs from the other forms in carrying an optional flag, which becomes a separate `MarkedData`
// beside the content record.
void CollectionsEmits::emitMarkAsFinishedEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const std::string& contentID,
                                               ContentAcquisitionType contentAcquisitionType,
                                               ContentType contentType,
                                               std::optional<std::int32_t> supplementalContentCount,
                                               std::optional<SeriesType> seriesType,
                                               ProductionType productionType,
                                               std::optional<bool> isFinishedDateSet) {
  if (const auto resolved = orFallback(tracker)) {
    const ContentFields fields{contentID,
                               contentType,
                               contentAcquisitionType,
                               supplementalContentCount,
                               seriesType,
                               productionType};
    std::optional<MarkedData> markedData;
    // The test is for presence, not for truth. A flag of `false` still yields a `MarkedData`
    // holding `false`, while an absent flag leaves `markedData` empty. Testing the flag's value
    // instead would make those two cases look the same.
    if (isFinishedDateSet.has_value()) {
      markedData = MarkedData{isFinishedDateSet};
    }
    // The resolved tracker is handed on, so the next form receives the very tracker that the
    // record was built with.
    emitMarkAsFinishedEvent(resolved, makeContentData(*resolved, fields), markedData);
  }
}

// Takes no finished-date flag, so a caller with bridged types who has one must use the form that
// takes records.
void CollectionsEmits::emitMarkAsFinishedEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const std::string& contentID,
                                               BridgedContentAcquisitionType contentAcquisitionType,
                                               BridgedContentType contentType,
                                               std::optional<Number> supplementalContentCount,
                                               BridgedSeriesType seriesType,
                                               BridgedProductionType productionType) {
  // The empty flag is the eighth argument, which only the native form accepts. There it leaves
  // `markedData` empty, so a call through this form carries the title alone.
  emitMarkAsFinishedEvent(tracker,
                          contentID,
                          nativeValue(contentAcquisitionType),
                          nativeValue(contentType),
                          toNative<std::optional<std::int32_t>>(supplementalContentCount),
                          nativeValue(seriesType),
                          nativeValue(productionType),
                          /*isFinishedDateSet=*/std::nullopt);
}

}  // namespace lumetric
