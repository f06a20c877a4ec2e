/*
 * Runs the statements that keep a queue's events and segments in SQLite. Events are written with a
 * seal and read back by way of their segment: `segments` notes the last ID of each, and
 * `readEvents` goes no further than that. Removing events by range or by age also removes the
 * segments that this leaves empty. No function here opens a transaction, so a caller that needs
 * several calls to hold together has to wrap them in one.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/QueueTables.h"

#include <set>

#include "lumetric/Platform/Tallykit/Upload/Internal/Seal.h"

namespace lumetric::tallykit::tables {
namespace {

using Row = Database::Row;

/// Read from the file's header, so it costs the same however much is stored.
std::size_t usedBytes(Database& database) {
  const auto pages =
      database.integer("PRAGMA page_count") - database.integer("PRAGMA freelist_count");
  if (pages <= 0) {
    throw StorageError("it has more free pages than pages", /*damage=*/true);
  }
  // Free pages are left out, so deleting events lowers the result even if the file keeps its
  // length: 1000 pages of 8192 bytes, 200 of them free, give 6553600.
  return static_cast<std::size_t>(pages * database.integer("PRAGMA page_size"));
}

/// Drops about a page of events, and returns how many.
std::size_t dropOldest(Database& database) {
  std::size_t count = 0;
  std::set<SegmentKey> keys;
  database.run(
      "DELETE FROM events WHERE id IN (SELECT id FROM events ORDER BY id LIMIT 4) "
      "RETURNING session",
      {},
      [&](const Row& row) {
        ++count;
        keys.insert(row.integer(0));
        return true;
      });
  // Done once the delete has ended, and once for each segment, however many of its events went.
  for (const SegmentKey key : keys) {
    removeSegmentIfEmpty(database, key);
  }
  return count;
}

}  // namespace

// A commit survives its process without waiting for the disk; only checkpoints wait.
// "sessions" has a row for each segment, exactly as long as that has events.
// AUTOINCREMENT: a batch under way must never find its IDs given to newer events.
const char* const schema = R"(
  PRAGMA page_size = 8192;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA cache_size = -1024;
  PRAGMA secure_delete = FAST;
  PRAGMA temp_store = MEMORY;
  PRAGMA journal_size_limit = 10485760;
  CREATE TABLE IF NOT EXISTS sessions (
    key INTEGER PRIMARY KEY, bundleID TEXT, sessionID TEXT, sessionData TEXT);
  CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY AUTOINCREMENT, session INTEGER, entry TEXT);
  CREATE INDEX IF NOT EXISTS eventsBySession ON events (session);
)";

// A key that is there already keeps its bundle and session IDs; only its context is replaced. The
// WHERE makes saving the same context again change no row.
void saveSegment(Database& database, const Segment& segment, const std::string& context) {
  database.run(
      "INSERT INTO sessions VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (key) DO UPDATE SET sessionData = ?4 WHERE sessionData != ?4",
      {segment.key, segment.bundleID, segment.sessionID, context + sealOf(context)});
}

void removeSegmentIfEmpty(Database& database, SegmentKey key) {
  database.run(
      "DELETE FROM sessions WHERE key = ?1 "
      "AND NOT EXISTS (SELECT 1 FROM events WHERE session = ?1)",
      {key});
}

// The segment's row is not written here. Without one, `readEvents` and `listEvents` do not show
// the event, so `saveSegment` has to run for its segment too.
void addEvent(Database& database, const QueuedEvent& event) {
  database.run("INSERT INTO events (session, entry) VALUES (?, ? || ?)",
               {event.segment->key, event.entry, sealOf(event.entry)});
}

// Both ends are included, and only this segment's events go: for 5 to 9, an event 7 of another
// segment stays.
void removeEvents(Database& database, SegmentKey key, std::int64_t firstID, std::int64_t lastID) {
  database.run("DELETE FROM events WHERE session = ? AND id BETWEEN ? AND ?",
               {key, firstID, lastID});
  removeSegmentIfEmpty(database, key);
}

std::size_t trim(Database& database, std::size_t capacity) {
  std::size_t dropped = 0;
  while (usedBytes(database) > capacity) {
    const std::size_t count = dropOldest(database);
    // With no events left, the pages of the tables themselves may still exceed a small capacity,
    // and the loop would not end.
    if (count == 0) {
      break;
    }
    dropped += count;
  }
  return dropped;
}

std::vector<SegmentSummary> segments(Database& database) {
  std::vector<SegmentSummary> all;
  database.run(
      "SELECT key, sessionID, (SELECT max(id) FROM events WHERE session = key) FROM sessions "
      "ORDER BY (SELECT min(id) FROM events WHERE session = key)",
      {},
      [&](const Row& row) {
        all.push_back({row.integer(0), row.text(1), row.integer(2)});
        return true;
      });
  return all;
}

BatchHeader readEvents(Database& database,
                       const SegmentSummary& segment,
                       std::int64_t afterID,
                       const std::function<bool(StoredEvent)>& visit) {
  // The previous ID starts as `afterID`, so the first row is checked too: after 10, the IDs 12 and
  // 15 pass, and a second 15 throws.
  const auto visitRow = [&, previousID = afterID](const Row& row) mutable {
    // A reader that went by such IDs would never come to an end.
    if (row.integer(0) <= std::exchange(previousID, row.integer(0))) {
      throw StorageError("its events are out of order", /*damage=*/true);
    }
    return visit({row.integer(0), row.text(1)});
  };
  // Stays empty, and no event is shown, if the segment's row has gone since it was listed.
  BatchHeader header;
  // Nested, so that both see the file as it was at one moment.
  database.run("SELECT bundleID, sessionData FROM sessions WHERE key = ?",
               {segment.key},
               [&](const Row& row) {
                 header = {row.text(0), segment.sessionID, row.text(1)};
                 database.run(
                     "SELECT id, entry FROM events "
                     "WHERE session = ? AND id > ? AND id <= ? ORDER BY id",
                     {segment.key, afterID, segment.lastID},
                     visitRow);
                 return false;
               });
  return header;
}

void listEvents(Database& database,
                std::int64_t afterID,
                const std::function<bool(std::int64_t, SegmentKey)>& visit) {
  // The inner query is bound to the index, so an event that lacks its index entry is left out
  // although the table has it.
  database.run(
      "SELECT id, session FROM events AS listed WHERE id > ? AND EXISTS ("
      "  SELECT 1 FROM sessions JOIN events INDEXED BY eventsBySession ON session = key"
      "  WHERE key = listed.session AND id = listed.id) "
      "ORDER BY id",
      {afterID},
      [&](const Row& row) { return visit(row.integer(0), row.integer(1)); });
}

std::string entryOf(Database& database, std::int64_t id) {
  std::string entry;
  database.run("SELECT entry FROM events WHERE id = ?", {id}, [&](const Row& row) {
    entry = row.text(0);
    return false;
  });
  return entry;
}

bool hidesEvents(Database& database) {
  // The left side asks the table, the right side goes through the segments: 7 against 9 means that
  // event 7 cannot be reached. IS NOT takes two NULLs as equal, so an empty queue gives false.
  return database.integer(
             "SELECT (SELECT min(id) FROM events NOT INDEXED) IS NOT "
             "(SELECT min((SELECT min(id) FROM events WHERE session = key)) FROM sessions)") != 0;
}

std::size_t uncoverEvents(Database& database) {
  // This comes first, to save events that only lacked their index entry. The delete is for those
  // whose segment has no row; IS NOT TRUE includes a NULL session, for which IN gives NULL.
  database.run("REINDEX eventsBySession");
  database.run("DELETE FROM events WHERE (session IN (SELECT key FROM sessions)) IS NOT TRUE");
  // Has to follow the delete directly, since changes() counts the rows of the latest insert,
  // update or delete.
  const auto dropped = static_cast<std::size_t>(database.integer("SELECT changes()"));
  if (hidesEvents(database)) {
    throw StorageError("its events cannot be found", /*damage=*/true);
  }
  return dropped;
}

}  // namespace lumetric::tallykit::tables
