#include "lumetric/Platform/Tallykit/Upload/Internal/Removals.h"

#include <cstdlib>
#include <string>

#include "lumetric/Platform/Tallykit/Upload/Internal/Seal.h"

namespace lumetric::tallykit {
namespace {

namespace fs = std::filesystem;

/// So few that they need little room in the journal.
constexpr int deletesInOneCommit = 50;

/// With the event's checksum, it cannot be mistaken for a mark of another file.
std::string markOf(Database& database, std::int64_t id) {
  return std::to_string(id) + "-" + std::to_string(checksum(tables::entryOf(database, id)));
}

}  // namespace

void Removals::remove(Database& database, SegmentKey key, std::span<const StoredEvent> events) {
  const auto deleteThem = [&] {
    tables::removeEvents(database, key, events.front().id, events.back().id);
  };
  // After one failure the rest are left to `catchUp`, since each try may take seconds.
  if (!areOwed() && database.tryTransaction(deleteThem)) {
    return;
  }
  for (const StoredEvent& event : events) {
    owed_.emplace(event.id, key);
  }
  moveMark(database);
}

void Removals::moveMark(Database& database) {
  const std::int64_t before = markedID_;
  tables::listEvents(database, before, [&](std::int64_t id, SegmentKey /*key*/) {
    markedID_ = isGone(id) ? id : markedID_;
    return isGone(id);
  });
  if (markedID_ != before) {
    // Losing the mark costs only repeats.
    std::error_code ignored;
    fs::remove(mark_, ignored);
    fs::create_symlink(markOf(database, markedID_), mark_, ignored);
  }
}

void Removals::recall(Database& database) {
  std::error_code error;
  const std::string text = fs::read_symlink(mark_, error);
  if (error) {
    return;
  }
  const std::int64_t lastID = std::strtoll(text.c_str(), nullptr, 10);
  if (text != markOf(database, lastID)) {
    fs::remove(mark_, error);
    return;
  }
  tables::listEvents(database, markedID_, [&](std::int64_t id, SegmentKey key) {
    if (id <= lastID) {
      owed_.emplace(id, key);
      markedID_ = id;
    }
    return id < lastID;
  });
}

void Removals::catchUp(Database& database) {
  auto next = owed_.begin();
  const auto deleteSome = [&] {
    for (int count = 0; count < deletesInOneCommit && next != owed_.end(); ++count, ++next) {
      tables::removeEvents(database, next->second, next->first, next->first);
    }
  };
  while (areOwed() && database.tryTransaction(deleteSome)) {
    owed_.erase(owed_.begin(), next);
  }
}

bool Removals::leaveNothing(Database& database) const {
  bool areAllGone = true;
  tables::listEvents(database, 0, [&](std::int64_t id, SegmentKey /*key*/) {
    areAllGone = isGone(id);
    return areAllGone;
  });
  return areAllGone;
}

}  // namespace lumetric::tallykit
