#pragma once

#include <future>
#include <string>

#include "SleepingThread.h"
#include "lumetric/Bridge/ReaderBridges.h"
#include "lumetric/Bridge/SharedBridges.h"
#include "lumetric/Core/LMTracker.h"
#include "lumetric/Events/Reader/ReadEvent.h"

namespace lumetric::bench {

/// The event that every measurement uses: a `ReadEvent` with six records.
class Reading {
 public:
  Reading();

  void emit(const LMTracker& tracker) const;

  /// Hands `thread` copies of the records that `emit` takes, and nothing more.
  std::future<void> handOff(SleepingThread& thread) const;

  /// The same event, as it is encoded.
  [[nodiscard]] ReadEvent::Model model() const;

 private:
  const BridgedReadingSessionData session_;
  const BridgedContentData content_;
  const BridgedReadingSettingsData settings_;
  const std::optional<BridgedUpSellData> upSell_;
  const std::optional<BridgedContentSettingsData> counts_;
  const BridgedDoNotDisturbData focus_;
  const Date startTime_;
};

/// The reference: builds the event's JSON as a nlohmann::json tree, and dumps it.
std::string encodeThroughATree(const ReadEvent::Model& event);

}  // namespace lumetric::bench
