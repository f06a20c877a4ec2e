/*
 * Registers the records of a session, the tracker's operations on them and the account change
 * emit. Data reaches an `LMTracker` by a push that also takes the caller's file and line, and
 * helpers join those two into the single `SourceLocation` the native operations expect. Some kinds
 * of data also have a pop by name.
 */
#include "lumetric/Bridge/BridgedLinkData.h"
#include "lumetric/Bridge/BridgedTabType.h"
#include "lumetric/Bridge/SessionBridges.h"
#include "lumetric/Core/LMTracker.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {
namespace {

/// A push that takes its caller's place as two arguments, a file and a line.
template <class Data, auto Push>
void withPlace(LMTracker& tracker, const Data& data, const std::string& file, std::int64_t line) {
  (tracker.*Push)(data, SourceLocation::named(file, line));
}

// Kept apart from `withPlace` because this push has no record to pass: the place is its only
// argument.
void pushOrientationData(LMTracker& tracker, const std::string& file, std::int64_t line) {
  tracker.pushOrientationData(SourceLocation::named(file, line));
}

/// Passes by any override of the native operation.
void emitAccountDidChange(EventReporter& reporter,
                          const LMTracker& tracker,
                          std::uint64_t type,
                          std::uint64_t reason) {
  // Both numbers are wrapped in their account types just as they come. The class is named in the
  // call so that the base operation runs even on a subclass.
  reporter.EventReporter::emitAccountDidChangeEvent(
      tracker, leaftools::LTAccountsType{type}, leaftools::LTAccountsDidChangeReason{reason});
}

}  // namespace

void registerSessionClasses(runtime::Registry& registry) {
  // These two are entered by name alone, with no initializer and no methods, so this registration
  // offers no selector that fills them.
  registry.add<BridgedReaderyTreatmentData>("LMReaderyTreatmentData");
  registry.add<BridgedRemoteConfigNamespaceData>("LMRemoteConfigNamespaceData");

  registry.add<BridgedSessionListeningData>("LMSessionListeningData")
      .memberwiseInitializer("initWithTimeSpentListening:uniqueAudiobooksListened:");

  registry.add<BridgedSessionReadingData>("LMSessionReadingData")
      .memberwiseInitializer("initWithTimeSpentReading:uniqueDevidRead:");

  // The pieces join into one selector of twenty-one parts: fifteen counts, then six timestamps and
  // errors of the cloud sync. The spelling is part of the name, as in `removefromWTRCount`, so
  // correcting it would change what callers must ask for.
  registry.add<BridgedUserEventStorageData>("LMUserEventStorageData")
      .memberwiseInitializer(
          "initWithProductCardViewCount:readingSampleCount:previewAudiobookCount:readCount:"
          "playCount:addToWantToReadCount:sampleDevidDownloadedCount:ratedBookCount:likedCount:"
          "shareCount:totalContentExposedCount:unLikedEventCount:hiddenEventCount:"
          "removefromWTRCount:deleteSampleCount:lastSyncFromCloudTimestamp:lastSyncFromCloudError:"
          "lastSyncErrorFromCloudTimestamp:lastSyncToCloudTimestamp:lastSyncToCloudError:"
          "lastSyncErrorToCloudTimestamp:");

  registry.add<LMTracker>("LMTracker")
      .method("submitAppSessionStartEvent", &LMTracker::submitAppSessionStartEvent)
      .method("timeAppSessionEndEvent", &LMTracker::timeAppSessionEndEvent)
      .method("pushOrientationDataFromFile:line:", pushOrientationData)
      .method("pushSessionReadingData:file:line:",
              withPlace<BridgedSessionReadingData, &LMTracker::pushSessionReadingData>)
      .method("pushSessionListeningData:file:line:",
              withPlace<BridgedSessionListeningData, &LMTracker::pushSessionListeningData>)
      .method("pushUserEventStorageData:file:line:",
              withPlace<BridgedUserEventStorageData, &LMTracker::pushUserEventStorageData>)
      .method("pushSessionEndReasonDataWithReason:file:line:",
              withPlace<BridgedEndReasonType, &LMTracker::pushSessionEndReasonData>)
      .method("pushLinkData:file:line:", withPlace<BridgedLinkData, &LMTracker::pushLinkData>)
      .method("pushTabDataWithType:file:line:", withPlace<BridgedTabType, &LMTracker::pushTabData>)
      .method("popOrientationData", &LMTracker::popOrientationData)
      .method("popSessionReadingData", &LMTracker::popSessionReadingData)
      .method("popSessionListeningData", &LMTracker::popSessionListeningData)
      .method("popUserEventStorageData", &LMTracker::popUserEventStorageData);

  registry.add<EventReporter>("LMEventReporter")
      .method("emitAccountDidChangeEventWithTracker:type:reason:", emitAccountDidChange);
}

}  // namespace lumetric
