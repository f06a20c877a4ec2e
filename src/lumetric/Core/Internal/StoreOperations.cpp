/*
 * Runs queued operations one after another without making a thread wait. `add` starts the chain if
 * nothing is under way. `beginFirst` hands the front operation a turn, and the turn's destructor
 * leads to `finishFirst`, which starts the next.
 */
#include "lumetric/Core/Internal/StoreOperations.h"

#include <utility>

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

StoreOperations::Turn::~Turn() {
  // The result is taken now, as the turn is gone when the queue runs this.
  owner_->queue.get()->async(
      [owner = owner_, result = result_.get()] { owner->finishFirst(result); });
}

void StoreOperations::Turn::keep(const std::string& key, const std::optional<std::string>& value) {
  if (value) {
    result_.withLock([&](PrivateData& result) { result.insert_or_assign(key, *value); });
  }
}

StoreOperations::StoreOperations(std::string queueLabel)
    : queue(std::make_shared<SerialQueue>(std::move(queueLabel))) {}

void StoreOperations::add(Begin begin, Finish finish) {
  const bool isFirst = waiting_.withLock([&](std::deque<Operation>& waiting) {
    waiting.push_back({std::move(begin), std::move(finish)});
    return waiting.size() == 1;
  });
  if (isFirst) {
    beginFirst();
  }
}

void StoreOperations::beginFirst() {
  queue.get()->async([self = shared_from_this()] {
    const Begin begin = self->waiting_.withLock(
        [](std::deque<Operation>& waiting) { return std::exchange(waiting.front().begin, {}); });
    begin(std::make_shared<Turn>(self));
  });
}

void StoreOperations::finishFirst(const PrivateData& result) {
  const Finish finish = waiting_.withLock(
      [](std::deque<Operation>& waiting) { return std::exchange(waiting.front().finish, {}); });
  if (finish) {
    shielded("a receiver of private data", [&] { finish(result); });
  }
  const bool hasNext = waiting_.withLock([](std::deque<Operation>& waiting) {
    // The front stays in place until its `finish` has run, so an `add` made from there finds a
    // size of 2 and starts no second chain.
    waiting.pop_front();
    return !waiting.empty();
  });
  if (hasNext) {
    beginFirst();
  }
}

}  // namespace lumetric
