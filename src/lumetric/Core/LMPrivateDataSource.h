#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <memory>
#include <string>

#include "lumetric/Core/LMPrivateData.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/NotificationCenter.h"
#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/Base/Reply.h"
#include "lumetric/Platform/Base/SerialQueue.h"

namespace lumetric {

class StoreOperations;

class LMPrivateDataSourceDelegate : public virtual Object {
 public:
  /// Someone else has changed the store, and `privateData` is what it holds now. Called on the
  /// source's work queue.
  virtual void privateDataChanged(const PrivateData& privateData) = 0;

  /// A value could not be read, so the `privateDataChanged` that follows tells only a part of the
  /// change. Called on any thread.
  virtual void privateDataChangeWasUnreadable() {}
};

/// Reads and writes the user's private values in the secure store, and keeps no copy of them. Any
/// thread may call it. A completion may be empty; one that is given runs even if the source has
/// been released by then.
///
/// Fetches, syncs and the reading of a change take turns, in the order of their calls. So an answer
/// that arrives before a sync's completion was read before that sync, one that arrives later was
/// read after it, and no earlier fetch can write over it.
class LMPrivateDataSource : public virtual Object {
 public:
  /// Begins to observe the store's changes.
  LMPrivateDataSource();

  [[nodiscard]] std::shared_ptr<LMPrivateDataSourceDelegate> delegate() const;
  void setDelegate(std::weak_ptr<LMPrivateDataSourceDelegate> delegate);

  /// A new queue takes over with the next step of the work. Null is ignored.
  [[nodiscard]] std::shared_ptr<SerialQueue> workQueue() const;
  void setWorkQueue(std::shared_ptr<SerialQueue> queue);

  /// Reads one value, and makes and stores it if it is missing or empty. If the store or the random
  /// source fails instead, nothing is written and there is no value. `completion` gets the store's
  /// error too, on the thread on which the store answers.
  void fetchPrivateDataForKey(const std::string& key, Reply<std::string> completion);

  /// The same for all three values. `completion` runs on the work queue, with those that there are.
  void fetchPrivateData(std::function<void(const PrivateData&)> completion);

  /// New values, which are not stored. If the random source fails, that is logged, and the seeds
  /// are left out.
  [[nodiscard]] PrivateData generatePrivateData() const;

  /// Stores the values, and logs the writes that fail. `completion` runs on the work queue when the
  /// store has answered them all.
  void syncPrivateData(PrivateData privateData, std::function<void()> completion);

 private:
  using Delegate = Guarded<std::weak_ptr<LMPrivateDataSourceDelegate>>;

  // Both are shared with the work that is under way.
  const std::shared_ptr<StoreOperations> operations_;
  const std::shared_ptr<Delegate> delegate_;

  const NotificationCenter::Observation observation_;  // Last, so that it ends first.
};

}  // namespace lumetric
