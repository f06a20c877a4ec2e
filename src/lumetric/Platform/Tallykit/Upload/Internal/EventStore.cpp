#include "lumetric/Platform/Tallykit/Upload/Internal/EventStore.h"

#include <set>

namespace lumetric::tallykit {
namespace {

using Row = Database::Row;

constexpr std::size_t largestBatchBytes = std::size_t{512} * 1024;

// A commit survives its process without waiting for the disk; only checkpoints wait.
// A session has a row exactly as long as it has events, so none is ever left behind.
// AUTOINCREMENT: a batch under way must never find its IDs given to newer events.
constexpr const char* schema = R"(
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

void saveSession(Database& database, const QueuedSession& session) {
  if (session.hold) {
    session.hold->tryLock();
  }
  const BatchHeader& header = session.header;
  database.run(
      "INSERT INTO sessions VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (key) DO UPDATE SET sessionData = ?4 WHERE sessionData != ?4",
      {session.key, header.bundleID, header.sessionID, header.sessionData});
}

void removeSessionIfEmpty(Database& database, SessionKey key) {
  database.run(
      "DELETE FROM sessions WHERE key = ?1 "
      "AND NOT EXISTS (SELECT 1 FROM events WHERE session = ?1)",
      {key});
}

/// Read from the file's header, so it costs the same however much is stored.
std::size_t usedBytes(Database& database) {
  const auto pages =
      database.integer("PRAGMA page_count") - database.integer("PRAGMA freelist_count");
  return static_cast<std::size_t>(pages * database.integer("PRAGMA page_size"));
}

/// Drops about a page of events, and returns how many.
std::size_t dropOldest(Database& database) {
  std::size_t count = 0;
  std::set<SessionKey> sessions;
  database.run(
      "DELETE FROM events WHERE id IN (SELECT id FROM events ORDER BY id LIMIT 4) "
      "RETURNING session",
      {},
      [&](const Row& row) {
        ++count;
        sessions.insert(row.integer(0));
        return true;
      });
  for (const SessionKey key : sessions) {
    removeSessionIfEmpty(database, key);
  }
  return count;
}

/// Returns how many events were left out, since each alone would have driven out all the others.
std::size_t insert(Database& database,
                   const std::deque<QueueChange>& changes,
                   std::size_t capacity) {
  std::size_t oversized = 0;
  std::set<SessionKey> sessions;
  const QueuedSession* saved = nullptr;
  for (const auto& [session, entry] : changes) {
    if (session.get() != saved) {
      saved = session.get();
      saveSession(database, *session);
      sessions.insert(session->key);
    }
    if (entry.size() > capacity) {
      ++oversized;
    } else if (!entry.empty()) {
      database.run("INSERT INTO events (session, entry) VALUES (?, ?)", {session->key, entry});
    }
  }
  for (const SessionKey key : sessions) {
    removeSessionIfEmpty(database, key);
  }
  return oversized;
}

std::size_t trim(Database& database, std::size_t capacity) {
  std::size_t dropped = 0;
  while (usedBytes(database) > capacity) {
    const std::size_t count = dropOldest(database);
    if (count == 0) {
      break;
    }
    dropped += count;
  }
  return dropped;
}

}  // namespace

EventStore::EventStore(QueueFiles files) : database_(std::move(files), schema) {}

std::size_t EventStore::write(const std::deque<QueueChange>& changes) {
  std::size_t dropped = 0;
  database_.use([&](Database& database, auto /*generation*/) {
    database.transaction([&] {
      dropped = insert(database, changes, capacity_);
      dropped += trim(database, capacity_);
    });
  });
  return dropped;
}

EventStore::Backlog EventStore::backlog() {
  Backlog backlog;
  database_.use([&](Database& database, auto /*generation*/) {
    backlog = {{}, database.integer("SELECT max(id) FROM events")};
    database.run(
        "SELECT key FROM sessions ORDER BY (SELECT min(id) FROM events WHERE session = key)",
        {},
        [&](const Row& row) {
          backlog.sessions.push_back(row.integer(0));
          return true;
        });
  });
  return backlog;
}

EventStore::Batch EventStore::read(SessionKey key, std::int64_t lastID, std::size_t limit) {
  Batch batch;
  database_.use([&](Database& database, QueueDatabase::Generation generation) {
    batch = {key, {}, {}, generation};
    std::size_t bytes = 0;
    const auto addEvent = [&](const Row& row) {
      batch.events.push_back({row.integer(0), row.text(1)});
      bytes += batch.events.back().entry.size();
      return batch.events.size() < limit && bytes < largestBatchBytes;
    };
    // Nested, so that both see the file as it was at one moment.
    database.run("SELECT bundleID, sessionID, sessionData FROM sessions WHERE key = ?",
                 {key},
                 [&](const Row& row) {
                   batch.header = {row.text(0), row.text(1), row.text(2)};
                   database.run(
                       "SELECT id, entry FROM events WHERE session = ? AND id <= ? ORDER BY id",
                       {key, lastID},
                       addEvent);
                   return false;
                 });
  });
  return batch;
}

void EventStore::remove(const Batch& batch, std::int64_t lastID) {
  database_.use([&](Database& database, QueueDatabase::Generation generation) {
    if (generation != batch.generation) {
      return;
    }
    database.transaction([&] {
      database.run("DELETE FROM events WHERE session = ? AND id <= ?", {batch.key, lastID});
      removeSessionIfEmpty(database, batch.key);
    });
  });
}

}  // namespace lumetric::tallykit
