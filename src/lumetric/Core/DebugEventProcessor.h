#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <filesystem>
#include <memory>

#include "lumetric/Platform/Tallykit/EventProcessor.h"

namespace lumetric {

/// A debugging aid: appends each named event, with its session's context, to "TallykitDebug.json"
/// in the application's cache directory. The records are JSON objects with nothing between them.
/// The callbacks return at once; the work follows on the `SessionActor`, in their order.
class DebugEventProcessor final : public tallykit::EventProcessorType {
 public:
  /// Removes the file of an earlier run.
  DebugEventProcessor();

  /// Empty if the user has no cache directory; nothing is recorded then.
  [[nodiscard]] const std::filesystem::path& storagePath() const;

  void process(const tallykit::ProcessEvent& event) override;
  void didStartSession(const tallykit::Session& session) override;
  void didUpdateSession(const tallykit::Session& session) override;
  void didEndSession(const tallykit::Session& session, Date endDate) override;

 private:
  class Recorder;
  const std::shared_ptr<Recorder> recorder_;  // Shared with the work that is waiting.
};

}  // namespace lumetric
