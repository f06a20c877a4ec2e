#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "lumetric/Core/LMPrivateData.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/SerialQueue.h"

namespace lumetric {

/// Lets the operations of an `LMPrivateDataSource` at the secure store one at a time. A serial
/// queue alone would not do, since the store may answer later, and no thread is to wait for it.
class StoreOperations : public std::enable_shared_from_this<StoreOperations> {
 public:
  /// An operation's time at the store, which ends when the last of its callbacks lets go of this.
  class Turn {
   public:
    explicit Turn(std::shared_ptr<StoreOperations> owner) : owner_(std::move(owner)) {}
    ~Turn();

    /// Adds a value, if there is one, to the operation's result. Any thread may call it.
    void keep(const std::string& key, const std::optional<std::string>& value);

   private:
    const std::shared_ptr<StoreOperations> owner_;
    Guarded<PrivateData> result_;
  };

  using Begin = std::function<void(const std::shared_ptr<Turn>& turn)>;
  using Finish = std::function<void(const PrivateData& result)>;

  explicit StoreOperations(std::string queueLabel);

  /// Both run on the queue: `begin` when the earlier operations have finished, and `finish`, if it
  /// is given, when the turn has ended.
  void add(Begin begin, Finish finish = {});

  Guarded<std::shared_ptr<SerialQueue>> queue;

 private:
  struct Operation {
    Begin begin;
    Finish finish;
  };

  void beginFirst();
  void finishFirst(const PrivateData& result);

  Guarded<std::deque<Operation>> waiting_;  // The first is under way.
};

}  // namespace lumetric
