/*
 * Makes the audio records and the two playback emits reachable by name through the object runtime.
 * Each record gets an initializer from its selector alone, so the argument types come from the
 * record type, and the emits are bound straight to `EventReporter` members.
 */
#include "lumetric/Bridge/AudioBridges.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerAudioClasses(runtime::Registry& registry) {
  registry.add<BridgedListeningSessionData>("LMListeningSessionData")
      .memberwiseInitializer(
          "initWithStartTime:endTime:playbackSpeed:listeningID:isPreview:isStreaming:"
          "remainingBufferTime:isBackgrounded:percentCompletionEnd:isSnoozeTimeReached:");

  registry.add<BridgedBitRateData>("LMBitRateData")
      .memberwiseInitializer("initWithPrevBitRate:bitRate:");

  registry.add<BridgedErrorData>("LMErrorData")
      .memberwiseInitializer("initWithErrorCode:errorDescription:");

  // Other areas add their own selectors under this same class name, so a selector here must not
  // repeat one of theirs.
  registry.add<EventReporter>("LMEventReporter")
      .method(
          "emitPlayAttemptEventWithTracker:viewController:contentData:listeningSessionData:"
          "bitRateData:errorData:dndData:",
          &EventReporter::emitPlayAttemptEvent)
      .method(
          "emitPlayEventWithTracker:viewController:startTime:contentData:listeningSessionData:"
          "bitRateData:errorData:dndData:",
          &EventReporter::emitPlayEvent);
}

}  // namespace lumetric
