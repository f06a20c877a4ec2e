#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "lumetric/Platform/Services/Shelfbase/SHBUserDataManager.h"

namespace lumetric::shelfbase {

/// The default secure store: one file that only its owner can read, and that processes can share.
/// It answers inside the call, and announces what others have changed, never its own writes.
///
/// A damaged file is never overwritten: reads and writes fail until it is mended or removed.
class FileUserDataManager final : public SHBUserDataManager {
 public:
  /// The file is "secure-store.json" in the state directory of `group`, or else of the application.
  explicit FileUserDataManager(std::optional<std::string> group = std::nullopt);

  void userDatum(const std::string& key, Reply<std::string> completion) override;
  void setUserDataValue(const std::string& value,
                        const std::string& key,
                        WriteCompletion completion) override;
  void userData(const std::vector<Read>& reads) override;
  void setUserDataValues(const std::vector<Write>& writes) override;
  void startAnnouncingChanges() override;

 private:
  class File;

  /// Null if there is no directory for it.
  std::shared_ptr<File> open();

  const std::optional<std::string> group_;

  std::mutex mutex_;
  std::shared_ptr<File> file_;  // Guarded by mutex_. Made on first use.
};

}  // namespace lumetric::shelfbase
