/*
 * Keeps events and their segments in the queue database, and hands them out again as batches in
 * the order of their sessions. `write` commits new events, and holds a segment whose context has
 * not arrived, so that `backlog` leaves its session out. A sender takes a `backlog`, calls `read`
 * with a moving ID, and passes to `remove` what is finished. Database work goes through `use`,
 * which first brings `generation_` and `removals_` in line with the file in use. Deletes that are
 * still owed set `needsRoom_`, and `makeRoom` tries to settle them.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/EventStore.h"

#include <algorithm>

#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Seal.h"

namespace lumetric::tallykit {
namespace {

constexpr std::size_t largestBatchBytes = std::size_t{512} * 1024;

void uncoverHiddenEvents(Database& database) {
  std::size_t dropped = 0;
  if (tables::hidesEvents(database) &&
      database.tryTransaction([&] { dropped = tables::uncoverEvents(database); })) {
    tallykitLog.error("The upload queue's index was damaged; mending it cost %d events", dropped);
  }
}

}  // namespace

void EventStore::use(const std::function<void(Database&)>& operation) {
  database_.use([&](Database& database, QueueDatabase::Generation generation) {
    // The remembered removals name events by ID, which means nothing in a file of another
    // generation, so they are started anew.
    if (std::exchange(generation_, generation) != generation) {
      removals_ = Removals(files_.deliveredMark());
    }
    operation(database);
    if (removals_.areOwed()) {
      needsRoom_ = true;
    }
  });
}

// Writing

std::size_t EventStore::write(const std::deque<QueuedEvent>& events) {
  std::size_t dropped = 0;
  try {
    use([&](Database& database) {
      Holds added;
      std::vector<SegmentKey> completed;
      database.transaction([&] {
        dropped = insert(database, events, added);
        completed = saveArrivedContexts(database);
        dropped += tables::trim(database, capacity_);
      });
      // Merged after the commit, so that a failed write leaves `holds_` as it was and the new
      // locks end with `added`.
      holds_.merge(added);
      for (const SegmentKey key : completed) {
        // This releases the lock, and must follow the commit: a process that finds the lock free
        // expects the context on disk.
        holds_.erase(key);
      }
    });
  } catch (const StorageError&) {
    needsRoom_ = true;
    throw;
  }
  return dropped;
}

/// Returns how many events were left out, since each alone would have driven out most others.
std::size_t EventStore::insert(Database& database,
                               const std::deque<QueuedEvent>& events,
                               Holds& added) const {
  std::size_t oversized = 0;
  const Segment* saved = nullptr;
  for (const QueuedEvent& event : events) {
    const Segment& segment = *event.segment;
    // With a capacity of 1,000,000 bytes, an entry of 500,000 is kept and one of 500,001 is left
    // out.
    if (event.entry.size() > capacity_ / 2) {
      ++oversized;
      continue;
    }
    // A run of events from one segment saves it once, but the order A, B, A saves A twice.
    if (std::exchange(saved, &segment) != &segment) {
      const std::optional<std::string> context = segment.context.get();
      if (!context && !holds_.contains(segment.key)) {
        Hold hold{event.segment, files_.contextHold(segment.key)};
        // Locked while the transaction is still open, so other processes cannot see the events
        // before the hold.
        added.emplace(segment.key, std::move(hold)).first->second.lock.tryLock();
      }
      tables::saveSegment(database, segment, context.value_or("{}"));
    }
    tables::addEvent(database, event);
  }
  return oversized;
}

std::vector<SegmentKey> EventStore::saveArrivedContexts(Database& database) const {
  std::vector<SegmentKey> completed;
  for (const auto& [key, hold] : holds_) {
    if (const auto context = hold.segment->context.get()) {
      tables::saveSegment(database, *hold.segment, *context);
      // The events may have been removed while the context was awaited, and a segment without any
      // need not stay.
      tables::removeSegmentIfEmpty(database, key);
      completed.push_back(key);
    }
  }
  return completed;
}

// Reading

EventStore::Backlog EventStore::backlog() {
  Backlog sessions;
  use([&](Database& database) {
    uncoverHiddenEvents(database);
    removals_.recall(database);
    // Cleared here, inside the operation, so that running it again would not list a session twice.
    sessions.clear();
    std::map<std::string, std::size_t> places;
    for (tables::SegmentSummary& segment : tables::segments(database)) {
      const auto [place, isNew] = places.try_emplace(segment.sessionID, sessions.size());
      const bool standsAlone = isNew || segment.sessionID.empty();
      // Segments of the sessions a, b, a become {a, a} and {b}. Those without a session ID are
      // never joined, since nothing shows that they belong together.
      StoredSession& session = standsAlone ? sessions.emplace_back() : sessions[place->second];
      session.push_back({std::move(segment), generation_});
    }
    // Asked before any event is read: once the hold is gone, the context is there to be read.
    std::erase_if(sessions, [&](const StoredSession& each) { return isHeld(each.front().key); });
  });
  return sessions;
}

bool EventStore::isHeld(SegmentKey key) const {
  // A file lock does not show up as taken to the process that has it, so this process's own holds
  // are judged by whether the context has arrived.
  const auto own = holds_.find(key);
  return own == holds_.end() ? files_.contextHold(key).isTaken()
                             : !own->second.segment->context.get();
}

EventStore::Batch EventStore::read(const StoredSegment& segment,
                                   std::int64_t afterID,
                                   std::size_t limit) {
  Batch batch;
  // Goes on when all events of a batch were damaged, since callers take an empty batch for the
  // segment's end.
  while (batch.events.empty()) {
    Batch sealed = readSealed(segment, afterID, limit);
    if (sealed.events.empty()) {
      return {};
    }
    afterID = sealed.events.back().id;
    batch.header = std::move(sealed.header);
    for (StoredEvent& event : sealed.events) {
      if (unseal(event.entry, {"name", "data"})) {
        batch.events.push_back(std::move(event));
      } else {
        tallykitLog.error("Dropped an event that was damaged in the upload queue");
        remove(segment, {&event, 1});
      }
    }
  }
  if (!unseal(batch.header.sessionData, {})) {
    tallykitLog.error("A context was damaged in the upload queue; %d events go without it",
                      batch.events.size());
    batch.header.sessionData = "{}";
  }
  return batch;
}

EventStore::Batch EventStore::readSealed(const StoredSegment& segment,
                                         std::int64_t afterID,
                                         std::size_t limit) {
  Batch batch;
  use([&](Database& database) {
    batch = {};
    // Events added since the backlog was taken lie beyond `lastID` and wait for the next one, so a
    // pass comes to an end.
    if (segment.generation != generation_ || afterID >= segment.lastID) {
      return;
    }
    std::size_t bytes = 0;
    batch.header = tables::readEvents(database, segment, afterID, [&](StoredEvent event) {
      if (removals_.isGone(event.id)) {
        return true;
      }
      bytes += batch.events.emplace_back(std::move(event)).entry.size();
      // The size is checked after adding, so a single large event still gets through. Two entries
      // of 300 KiB go together: 300 is below 512, and 600 stops the reading.
      return batch.events.size() < limit && bytes < largestBatchBytes;
    });
    if (const auto own = holds_.find(segment.key); own != holds_.end()) {
      const std::string context = own->second.segment->context.get().value_or("{}");
      // The saved context may still be the placeholder "{}", so the one in memory replaces it,
      // sealed because `read` unseals whatever it gets.
      batch.header.sessionData = context + sealOf(context);
    }
  });
  return batch;
}

// Deleting

void EventStore::remove(const StoredSegment& segment, std::span<const StoredEvent> events) {
  use([&](Database& database) {
    if (segment.generation == generation_) {
      removals_.remove(database, segment.key, events);
    }
  });
}

void EventStore::makeRoom() {
  // Cleared first, so that a write that fails meanwhile, or deletes still owed after `catchUp`,
  // can set it again.
  needsRoom_ = false;
  database_.checkpoint();
  use([&](Database& database) { removals_.catchUp(database); });
  // If not even a delete can be written, removing the whole file is all that frees any room.
  database_.removeIf([&](Database& database, QueueDatabase::Generation generation) {
    // `removals_` says nothing about a file of another generation, which therefore must not be
    // removed on its word.
    return generation == generation_ && removals_.leaveNothing(database);
  });
}

}  // namespace lumetric::tallykit
