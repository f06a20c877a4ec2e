#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lumetric/Platform/Coding/JSONWriter.h"
#include "lumetric/Platform/Tallykit/EventProcessor.h"

// What a collector receives; docs/upload.md describes it.
namespace lumetric::tallykit {

/// What the events of one batch have in common.
struct BatchHeader {
  std::string bundleID;
  std::string sessionID;
  std::string sessionData;  ///< A JSON object.
};

struct StoredEvent {
  std::int64_t id;    ///< Its place in the queue.
  std::string entry;  ///< From `batchEntry`.
};

/// The event as an element of a batch's "events". It is stored so, and never parsed again.
[[nodiscard]] std::string batchEntry(const ProcessEvent& event);

/// The text lasts until `writer` is used again.
[[nodiscard]] std::string_view batchBody(const BatchHeader& header,
                                         std::string_view endpointName,
                                         std::span<const StoredEvent> events,
                                         coding::JSONWriter& writer);

}  // namespace lumetric::tallykit
