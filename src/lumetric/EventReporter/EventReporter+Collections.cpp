#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/EventReporter+Collections.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/Library/AddToCollectionEvent.h"
#include "lumetric/Events/Library/CollectionAddEvent.h"
#include "lumetric/Events/Library/CollectionDescriptionEvent.h"
#include "lumetric/Events/Library/CollectionRemoveEvent.h"
#include "lumetric/Events/Library/LibraryDataEditEvent.h"
#include "lumetric/Events/Library/RemoveFromCollectionEvent.h"
#include "lumetric/Events/Reader/MarkAsFinishedEvent.h"
#include "lumetric/Events/Store/RemoveFromWantListEvent.h"
#include "lumetric/Events/Store/WantListAddEvent.h"

namespace lumetric {
namespace {

/// A title enters or leaves a collection.
template <class Event>
void emitMembershipChange(const LMTracker& tracker,
                          const std::string& collectionID,
                          const ContentData& contentData) {
  auto recipe = [contentData = contentData, collectionID = collectionID](Emission& event) {
    event.push(contentData);
    event.push(CollectionData{.collectionID = collectionID, .contentType = std::nullopt});
  };
  emit<Event>(tracker, std::move(recipe));
}

/// A whole collection comes or goes.
template <class Event>
void emitCollectionChange(const LMTracker& tracker,
                          const std::string& collectionID,
                          Number itemCount) {
  emit<Event>(tracker, [itemCount, collectionID = collectionID](Emission& event) {
    event.push(SingleCollectionData::data(itemCount.integerValue(), collectionID));
  });
}

void pushWantListRemoval(Emission& event, const WantListRemovalItemData& item) {
  event.push(WantListRemovalData{.removalSummary = {item}});
  event.push(WantListRemovalTypeData{RemovalType::removeFromWantList});
}

}  // namespace

void CollectionsEmits::emitLibraryDataEditEvent(const std::shared_ptr<LMTracker>& tracker,
                                                const std::vector<std::string>& contentIDs,
                                                BridgedEditActionType actionType,
                                                bool result) {
  const std::shared_ptr<LMTracker> resolved = orFallback(tracker);
  if (!resolved) {
    return;
  }
  auto items = withPseudonymsLater<LibraryEditActionData>(*resolved, contentIDs);
  emit<LibraryDataEditEvent>(*resolved, [=, items = std::move(items)](Emission& event) {
    event.push(LibraryEditData{
        .editSummary = items(),
        .editActionType = nativeValue(actionType),
        .editActionResult = result ? EditActionResult::success : EditActionResult::cancel});
  });
}

void CollectionsEmits::emitAddToCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                                const std::string& collectionID,
                                                const ContentData& contentData) {
  if (const auto resolved = orFallback(tracker)) {
    emitMembershipChange<AddToCollectionEvent>(*resolved, collectionID, contentData);
  }
}

void CollectionsEmits::emitAddToCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                                const std::string& collectionID,
                                                const BridgedContentData& contentData) {
  emitAddToCollectionEvent(tracker, collectionID, contentData.nativeValue());
}

void CollectionsEmits::emitRemoveFromCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                                     const std::string& collectionID,
                                                     const ContentData& contentData) {
  if (const auto resolved = orFallback(tracker)) {
    emitMembershipChange<RemoveFromCollectionEvent>(*resolved, collectionID, contentData);
  }
}

void CollectionsEmits::emitRemoveFromCollectionEvent(const std::shared_ptr<LMTracker>& tracker,
                                                     const std::string& collectionID,
                                                     const BridgedContentData& contentData) {
  emitRemoveFromCollectionEvent(tracker, collectionID, contentData.nativeValue());
}

void CollectionsEmits::emitCollectionAddEvent(const std::shared_ptr<LMTracker>& tracker,
                                              const std::string& collectionID,
                                              Number itemCount) {
  if (const auto resolved = orFallback(tracker)) {
    emitCollectionChange<CollectionAddEvent>(*resolved, collectionID, itemCount);
  }
}

void CollectionsEmits::emitCollectionRemoveEvent(const std::shared_ptr<LMTracker>& tracker,
                                                 const std::string& collectionID,
                                                 Number itemCount) {
  if (const auto resolved = orFallback(tracker)) {
    emitCollectionChange<CollectionRemoveEvent>(*resolved, collectionID, itemCount);
  }
}

void CollectionsEmits::emitCollectionDescriptionEvent(const LMTracker& tracker,
                                                      const std::string& collectionID) {
  emit<CollectionDescriptionEvent>(tracker, [collectionID = collectionID](Emission& event) {
    event.push(CollectionData{.collectionID = collectionID, .contentType = std::nullopt});
  });
}

void CollectionsEmits::emitWantListAddEvent(const std::shared_ptr<LMTracker>& tracker,
                                            const ContentData& contentData) {
  if (const auto resolved = orFallback(tracker)) {
    emit<WantListAddEvent>(
        *resolved, [contentData = contentData](Emission& event) { event.push(contentData); });
  }
}

void CollectionsEmits::emitWantListAddEvent(const std::shared_ptr<LMTracker>& tracker,
                                            const BridgedContentData& contentData) {
  emitWantListAddEvent(tracker, contentData.nativeValue());
}

void CollectionsEmits::emitRemoveFromWantListEvent(const LMTracker& tracker,
                                                   const ContentData& contentData) {
  emit<RemoveFromWantListEvent>(
      tracker, [item = WantListRemovalItemData::from(contentData)](Emission& event) {
        pushWantListRemoval(event, item);
      });
}

void CollectionsEmits::emitRemoveFromWantListEvent(const LMTracker& tracker,
                                                   const BridgedContentData& contentData) {
  emitRemoveFromWantListEvent(tracker, contentData.nativeValue());
}

void CollectionsEmits::emitRemoveFromWantListEvent(const LMTracker& tracker,
                                                   const std::string& contentID,
                                                   BridgedContentType contentType) {
  auto recipe = [contentType,
                 contentID = contentID,
                 pending = tracker.pseudonymsAsOfNow(contentID)](Emission& event) {
    const ContentPseudonyms pseudonyms = pending();
    pushWantListRemoval(event,
                        {.contentPrivateID = pseudonyms.contentPrivateID,
                         .contentUserID = pseudonyms.contentUserID,
                         .contentType = nativeValue(contentType),
                         .contentID = contentID});
  };
  emit<RemoveFromWantListEvent>(tracker, std::move(recipe));
}

void CollectionsEmits::emitRemoveFromWantToReadEvent(const std::shared_ptr<LMTracker>& tracker,
                                                     const std::string& contentID) {
  if (const auto resolved = orFallback(tracker)) {
    emitRemoveFromWantListEvent(*resolved, contentID, BridgedContentType::unknown);
  }
}

void CollectionsEmits::emitMarkAsFinishedEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const ContentData& contentData,
                                               const std::optional<MarkedData>& markedData) {
  if (const auto resolved = orFallback(tracker)) {
    auto recipe = [markedData = markedData, contentData = contentData](Emission& event) {
      event.push(markedData);
      event.push(contentData);
    };
    emit<MarkAsFinishedEvent>(*resolved, std::move(recipe));
  }
}

void CollectionsEmits::emitMarkAsFinishedEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const BridgedContentData& contentData,
                                               const std::optional<BridgedMarkedData>& markedData) {
  emitMarkAsFinishedEvent(
      tracker, contentData.nativeValue(), toNative<std::optional<MarkedData>>(markedData));
}

}  // namespace lumetric
