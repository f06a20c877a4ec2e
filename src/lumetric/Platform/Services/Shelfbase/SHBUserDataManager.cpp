#include "lumetric/Platform/Services/Shelfbase/SHBUserDataManager.h"

#include <variant>

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Services/Shelfbase/FileUserDataManager.h"

namespace lumetric::shelfbase {
namespace {

constexpr std::string_view culprit = "the secure store";

}  // namespace

services::Slot<SHBUserDataManager>& SHBUserDataManager::slot() {
  return services::slotWithDefault<SHBUserDataManager, FileUserDataManager>();
}

void userDatum(const std::string& key, Reply<std::string> completion) {
  const Reply<std::string> reply = exactlyOnce(std::move(completion));
  shielded(culprit, [&] { services::get<SHBUserDataManager>()->userDatum(key, reply); });
}

void setUserDataValue(const std::string& value,
                      const std::string& key,
                      SHBUserDataManager::WriteCompletion completion) {
  const auto reply = exactlyOnce<std::monostate>(
      [completion = std::move(completion)](auto, std::error_code error) { completion(error); });
  shielded(culprit, [&] {
    services::get<SHBUserDataManager>()->setUserDataValue(
        value, key, [reply](std::error_code error) { reply(std::nullopt, error); });
  });
}

void startAnnouncingChanges() {
  shielded(culprit, [] { services::get<SHBUserDataManager>()->startAnnouncingChanges(); });
}

}  // namespace lumetric::shelfbase
