#include <chrono>

#include "Scenes/Scenes.h"
#include <lumetric/EventReporter/EventReporter.h>

namespace reader::scenes {

using namespace lumetric;

void playAnAudiobook(const LMTracker& application) {
  const auto tracker = application.chain("Player");
  const ui::ViewController player;

  const BridgedListeningSessionData listening{.startTime = 0,
                                              .endTime = 600,
                                              .playbackSpeed = 1.25F,
                                              .listeningID = "listening-1",
                                              .isPreview = false,
                                              .isStreaming = true,
                                              .remainingBufferTime = std::nullopt,
                                              .isBackgrounded = false,
                                              .percentCompletionEnd = 2,
                                              .isSnoozeTimeReached = std::nullopt};
  const Date pressedPlay = std::chrono::system_clock::now() - std::chrono::minutes(8);

  EventReporter::shared().emitPlayEvent(
      *tracker,
      player,
      pressedPlay,
      title(*tracker, "2345678", BridgedContentType::audiobook),
      listening,
      BridgedBitRateData{.prevBitRate = std::nullopt, .bitRate = 64'000},
      BridgedErrorData{},
      BridgedDoNotDisturbData{BridgedDoNotDisturbStatus::off, BridgedDoNotDisturbStatus::on});
}

}  // namespace reader::scenes
