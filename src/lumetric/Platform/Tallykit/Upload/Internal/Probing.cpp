/*
 * Looks for one event that the collector accepts, in two rounds over the same candidates. The
 * first walks the backlog in order; the second spreads its tries over the sessions, newest first,
 * and goes on from the refusals of the first round or of an earlier call, whichever are more.
 * Progress outlives a call only if it failed with sessions left to try.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/Probing.h"

#include <algorithm>
#include <vector>

namespace lumetric::tallykit {
namespace {

constexpr int triesAtTheHead = 50;
constexpr int triesElsewhere = 149;

struct Candidate {
  const EventStore::StoredSession* session;
  Probing::Progress progress{};
  std::size_t segment = 0;  ///< The first that may have more to offer.

  [[nodiscard]] SegmentKey key() const { return session->front().key; }
  [[nodiscard]] bool isExhausted() const { return segment >= session->size(); }
};

using Candidates = std::vector<Candidate>;

// Stays with one session until it is exhausted, then moves to the next.
Candidates::iterator oldest(Candidates& all) {
  return std::ranges::find_if_not(all, &Candidate::isExhausted);
}

// Exhausted sessions sort last, so getting one means that none is left. Among equals the first
// wins: refusals of 2, 0 and 0 pick the second session, then the third.
Candidates::iterator leastTried(Candidates& all) {
  return std::ranges::min_element(all, {}, [](const Candidate& each) {
    return std::pair(each.isExhausted(), each.progress.refusals);
  });
}

/// Offers the next event of whichever session `choose` picks, until one is accepted.
bool search(EventStore& store,
            Candidates& candidates,
            Candidates::iterator (*choose)(Candidates&),
            int tries,
            const Probing::Offer& offer) {
  while (tries > 0) {
    const auto chosen = choose(candidates);
    // `oldest` reports the end by the end iterator, `leastTried` by an exhausted candidate.
    if (chosen == candidates.end() || chosen->isExhausted()) {
      break;
    }
    Probing::Progress& progress = chosen->progress;
    const EventStore::StoredSegment& segment = (*chosen->session)[chosen->segment];
    const EventStore::Batch batch = store.read(segment, progress.lastID, 1);
    if (batch.events.empty()) {
      // A segment with nothing more to offer costs no try.
      ++chosen->segment;
    } else if (offer(segment, batch)) {
      return true;
    } else {
      progress.lastID = batch.events.front().id;
      ++progress.refusals;
      --tries;
    }
  }
  return false;
}

}  // namespace

bool Probing::findsAcceptance(EventStore& store,
                              const EventStore::Backlog& backlog,
                              const Offer& offer) {
  // Emptied at once, so that a success leaves nothing remembered.
  auto earlier = std::exchange(remembered_, {});
  Candidates candidates;
  for (const EventStore::StoredSession& session : backlog) {
    candidates.push_back({&session});
  }
  if (search(store, candidates, oldest, triesAtTheHead, offer)) {
    return true;
  }

  // The newest come first, since they have least in common with the head.
  std::ranges::reverse(candidates);
  for (Candidate& each : candidates) {
    // A session unknown to `earlier` gets zero refusals there. With 50 refusals from the first
    // round and 30 from before, it goes on after the 50th.
    each.progress = std::ranges::max(each.progress, earlier[each.key()], {}, &Progress::refusals);
  }
  if (search(store, candidates, leastTried, triesElsewhere, offer)) {
    return true;
  }

  // Once all have been tried, the next search starts over.
  if (!std::ranges::all_of(candidates, &Candidate::isExhausted)) {
    for (const Candidate& each : candidates) {
      remembered_.emplace(each.key(), each.progress);
    }
  }
  return false;
}

}  // namespace lumetric::tallykit
