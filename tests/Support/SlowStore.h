#pragma once

#include <mutex>
#include <string>

#include "lumetric/Core/LMPrivateData.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/NotificationCenter.h"
#include "lumetric/Platform/Base/SerialQueue.h"
#include "lumetric/Platform/Services/Shelfbase/SHBUserDataManager.h"

namespace lumetric::test {

/// The private values of the user `name`, whose seeds are named after it.
inline PrivateData identity(const std::string& name) {
  return {{kLMPrivateAnalyticsID, name},
          {kLMPrivateUserSeed, name + "-user"},
          {kLMPrivateContentSeed, name + "-content"}};
}

/// Reads at once and logs "Store: read", but answers only while its queue is not suspended.
struct SlowStore final : shelfbase::SHBUserDataManager {
  void userDatum(const std::string& key, Reply<std::string> completion) override {
    const bool fails = key == unreadableKey.get();
    answers.async([fails, value = values.get()[key], completion = std::move(completion)] {
      completion(fails ? std::nullopt : std::optional(value),
                 fails ? std::make_error_code(std::errc::io_error) : std::error_code());
    });
    Log("Store").info("read");
  }

  void setUserDataValue(const std::string& value,
                        const std::string& key,
                        WriteCompletion completion) override {
    values.withLock([&](PrivateData& all) { all[key] = value; });
    answers.async([completion = std::move(completion)] { completion({}); });
  }

  void userData(const std::vector<Read>& reads) override {
    const std::lock_guard lock(oneStep);
    SHBUserDataManager::userData(reads);
  }

  void setUserDataValues(const std::vector<Write>& writes) override {
    const std::lock_guard lock(oneStep);
    SHBUserDataManager::setUserDataValues(writes);
  }

  /// Does what another process's reset does.
  void changeElsewhere(const PrivateData& changed) {
    std::unique_lock lock(oneStep);
    values.set(changed);
    lock.unlock();
    NotificationCenter::distributed().post(shelfbase::SHCCloudSecureUserDataManagerChanged);
  }

  std::mutex oneStep;
  Guarded<PrivateData> values{identity("old")};
  Guarded<std::string> unreadableKey;
  SerialQueue answers{"store"};
};

}  // namespace lumetric::test
