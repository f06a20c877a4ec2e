#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>

#include "lumetric/Platform/Tallykit/Upload/Internal/QueueTables.h"

namespace lumetric::tallykit {

/// Removes events from one database file. Even a delete needs room in the journal, so those that
/// the disk does not take are owed until it does, and their events count as gone.
///
/// For later runs and other processes, a mark says up to which event all are gone. It is a symbolic
/// link, whose text takes no room on disk.
class Removals {
 public:
  explicit Removals(std::filesystem::path mark) : mark_(std::move(mark)) {}

  /// The events are neighbours in one segment.
  void remove(Database& database, SegmentKey key, std::span<const StoredEvent> events);

  /// Takes over what the mark says.
  void recall(Database& database);

  /// Deletes as much of what is owed as the disk takes.
  void catchUp(Database& database);

  [[nodiscard]] bool areOwed() const { return !owed_.empty(); }
  [[nodiscard]] bool isGone(std::int64_t id) const { return owed_.contains(id); }

  /// Whether the file has no event but those that are gone.
  [[nodiscard]] bool leaveNothing(Database& database) const;

 private:
  void moveMark(Database& database);

  std::filesystem::path mark_;
  std::int64_t markedID_ = 0;
  std::map<std::int64_t, SegmentKey> owed_;
};

}  // namespace lumetric::tallykit
