/*
 * Routes reads and writes of the user's private values to the installed store and guards the
 * callers' completions on the way. The free functions turn a single call into a batch of one and
 * pass it to the store's batch methods, whose base versions hand the items on one by one.
 */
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

void SHBUserDataManager::userData(const std::vector<Read>& reads) {
  for (const Read& read : reads) {
    // Each item has a shield of its own, so a store that throws on one key still gets the later
    // ones.
    shielded(culprit, [&] { userDatum(read.key, read.completion); });
  }
}

void SHBUserDataManager::setUserDataValues(const std::vector<Write>& writes) {
  for (const Write& write : writes) {
    shielded(culprit, [&] { setUserDataValue(write.value, write.key, write.completion); });
  }
}

void userDatum(const std::string& key, Reply<std::string> completion) {
  userData({{key, std::move(completion)}});
}

void setUserDataValue(const std::string& value,
                      const std::string& key,
                      SHBUserDataManager::WriteCompletion completion) {
  // The parameters put the value first, but `Write` puts the key first; both are strings, so a
  // swap would compile.
  setUserDataValues({{key, value, std::move(completion)}});
}

void userData(std::vector<SHBUserDataManager::Read> reads) {
  for (auto& read : reads) {
    read.completion = exactlyOnce(std::move(read.completion));
  }
  shielded(culprit, [&] { services::get<SHBUserDataManager>()->userData(reads); });
}

void setUserDataValues(std::vector<SHBUserDataManager::Write> writes) {
  for (auto& write : writes) {
    // `exactlyOnce` guards a completion that takes a value and an error, so the write's error-only
    // completion is adapted to that shape and back, with the value left empty.
    const auto reply = exactlyOnce<std::monostate>(
        [done = std::move(write.completion)](auto, std::error_code error) { done(error); });
    write.completion = [reply](std::error_code error) { reply(std::nullopt, error); };
  }
  shielded(culprit, [&] { services::get<SHBUserDataManager>()->setUserDataValues(writes); });
}

void startAnnouncingChanges() {
  shielded(culprit, [] { services::get<SHBUserDataManager>()->startAnnouncingChanges(); });
}

}  // namespace lumetric::shelfbase
