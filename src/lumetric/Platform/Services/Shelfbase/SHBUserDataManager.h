#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "lumetric/Platform/Base/Reply.h"
#include "lumetric/Platform/Base/Services.h"

namespace lumetric::shelfbase {

/// What a store posts on `NotificationCenter::distributed()` when someone else has changed it.
inline constexpr const char* SHCCloudSecureUserDataManagerChanged =
    "SHCCloudSecureUserDataManagerChanged";

/// Service: the secure store of the user's private analytics values. The default is a
/// `FileUserDataManager`; a host with a key ring or with cloud sync installs its own.
///
/// Any thread may call it. It calls each completion once, on any thread, at once or later.
class SHBUserDataManager {
 public:
  using WriteCompletion = std::function<void(std::error_code error)>;

  struct Read {
    std::string key;
    Reply<std::string> completion;
  };

  struct Write {
    std::string key;
    std::string value;
    WriteCompletion completion;
  };

  virtual ~SHBUserDataManager() = default;

  /// A key without a value is not an error. A store that is locked or out of reach must report
  /// one, or else the user is given a new identity.
  virtual void userDatum(const std::string& key, Reply<std::string> completion) = 0;

  virtual void setUserDataValue(const std::string& value,
                                const std::string& key,
                                WriteCompletion completion) = 0;

  /// Several reads, or writes, that belong together. As they stand they go one by one. A store that
  /// can make each a single step should, or a process may find a reset half done, and report the
  /// new user with the old pseudonyms.
  virtual void userData(const std::vector<Read>& reads);
  virtual void setUserDataValues(const std::vector<Write>& writes);

  /// Someone has begun to observe the change notification.
  virtual void startAnnouncingChanges() {}

  static services::Slot<SHBUserDataManager>& slot();
};

// The operations of the present store. Whatever it does, each completion is called exactly once.
void userDatum(const std::string& key, Reply<std::string> completion);
void setUserDataValue(const std::string& value,
                      const std::string& key,
                      SHBUserDataManager::WriteCompletion completion);
void userData(std::vector<SHBUserDataManager::Read> reads);
void setUserDataValues(std::vector<SHBUserDataManager::Write> writes);
void startAnnouncingChanges();

}  // namespace lumetric::shelfbase
