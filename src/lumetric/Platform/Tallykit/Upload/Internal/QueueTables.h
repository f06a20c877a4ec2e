#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Platform/Tallykit/Upload/Internal/BatchFormat.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Database.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Segment.h"

// All the SQL of a queue. Texts are sealed as they are written, and are read with their seals.
namespace lumetric::tallykit::tables {

/// To be run on each opening. On a file that is in use it writes nothing.
extern const char* const schema;

struct SegmentSummary {
  SegmentKey key;
  std::string sessionID;
  std::int64_t lastID;
};

void saveSegment(Database& database, const Segment& segment, const std::string& context);
void removeSegmentIfEmpty(Database& database, SegmentKey key);
void addEvent(Database& database, const QueuedEvent& event);

/// Removes a segment's events from one ID to another, and with the last of them the segment.
void removeEvents(Database& database, SegmentKey key, std::int64_t firstID, std::int64_t lastID);

/// Drops the oldest events until the rest take at most `capacity` bytes, and returns how many.
std::size_t trim(Database& database, std::size_t capacity);

/// By the age of their oldest event.
[[nodiscard]] std::vector<SegmentSummary> segments(Database& database);

/// Shows `visit` a segment's events after `afterID`, in order, until that returns false. Returns
/// what they have in common, as it was at the same moment.
BatchHeader readEvents(Database& database,
                       const SegmentSummary& segment,
                       std::int64_t afterID,
                       const std::function<bool(StoredEvent)>& visit);

/// Shows `visit` the ID and segment of each event after `afterID`, in order, until that returns
/// false. Hidden ones are left out.
void listEvents(Database& database,
                std::int64_t afterID,
                const std::function<bool(std::int64_t, SegmentKey)>& visit);

/// Empty if there is no such event.
[[nodiscard]] std::string entryOf(Database& database, std::int64_t id);

/// Whether the oldest event cannot be reached from any segment. That takes damage which SQLite does
/// not notice, and which goes on hiding new events too.
[[nodiscard]] bool hidesEvents(Database& database);

/// Builds the index anew, and drops the events that are still hidden. Returns how many.
std::size_t uncoverEvents(Database& database);

}  // namespace lumetric::tallykit::tables
