/*
 * Reads, creates and writes the private values through the store's asynchronous calls. What must
 * not overlap is added to the shared `StoreOperations`; the store callbacks of such an operation
 * hold its turn, so the next one begins only when the last of them has been released. Fetches make
 * and store missing values, but only after a read that gave no error. Fetching a single key first
 * reads outside the turns, and queues only if it finds nothing. The queued work does not capture
 * the source itself, and so can outlive it.
 */
#include "lumetric/Core/LMPrivateDataSource.h"

#include <utility>

#include "lumetric/Core/Internal/StoreOperations.h"
#include "lumetric/Platform/Base/Random.h"
#include "lumetric/Platform/Services/Shelfbase/SHBUserDataManager.h"

namespace lumetric {
namespace {

using Text = std::optional<std::string>;
using Turn = StoreOperations::Turn;
using Read = shelfbase::SHBUserDataManager::Read;
using Write = shelfbase::SHBUserDataManager::Write;

// Any key other than the two seeds gets a UUID.
Text makeValue(const std::string& key) {
  const bool isSeed = key == kLMPrivateUserSeed || key == kLMPrivateContentSeed;
  Text value = isSeed ? generateSeed() : makeUUID();
  if (!value) {
    LMLog()->error("LMPrivateDataSource - the random source gave no seed");
  }
  return value;
}

/// An empty value is answered as none.
Read readOf(const std::string& key, Reply<std::string> reply) {
  const auto answer = [key, reply = std::move(reply)](Text value, std::error_code error) {
    LMLog()->info("LMPrivateDataSource - Fetch of `%@` returned: %@, error: %@", key, value, error);
    reply(value == "" ? std::nullopt : std::move(value), error);
  };
  return {key, answer};
}

void create(const std::string& key, Reply<std::string> reply) {
  const Text value = makeValue(key);
  if (!value) {
    reply(std::nullopt, std::make_error_code(std::errc::io_error));
    return;
  }
  LMLog()->info(
      "LMPrivateDataSource - no value returned for `%@`.  Setting value to: %@", key, value);
  shelfbase::setUserDataValue(
      *value, key, [value, reply = std::move(reply)](std::error_code error) {
        reply(value, error);
      });
}

Read readOrCreationOf(const std::string& key, Reply<std::string> reply) {
  return readOf(key, [key, reply = std::move(reply)](Text value, std::error_code error) {
    // After an error the store may well hold the user's identity, which a new value would destroy.
    if (value || error) {
      reply(std::move(value), error);
    } else {
      create(key, reply);
    }
  });
}

void readAll(const std::shared_ptr<Turn>& turn) {
  std::vector<Read> reads;
  for (const auto* key = LMPrivateAllKeys(); *key; ++key) {
    // Holding the turn keeps the operation open until this value has been answered, through the
    // write of a new one if need be. The captured pointer stays valid because it points into the
    // constant key array.
    const auto keep = [turn, key](const Text& value, auto) { turn->keep(*key, value); };
    reads.push_back(readOrCreationOf(*key, keep));
  }
  shelfbase::userData(std::move(reads));
}

// Unlike `readAll`, this creates nothing: a missing value is left out of the result, and an empty
// one is kept as it is.
void readChange(const std::shared_ptr<Turn>& turn,
                const std::weak_ptr<LMPrivateDataSourceDelegate>& delegate) {
  std::vector<Read> reads;
  for (const auto& [key, nameInLog] : {std::pair(kLMPrivateAnalyticsID, "analyticsID"),
                                       std::pair(kLMPrivateContentSeed, "privateContentSeed"),
                                       std::pair(kLMPrivateUserSeed, "privateUserSeed")}) {
    const auto keep = [=, key = key, name = Public{nameInLog}](const Text& value, auto error) {
      LMLog()->info("LMPrivateDataSource - %s Changed to: %@, error:%@", name, value, error);
      turn->keep(key, value);
      // The turn is still held here, so the delegate hears of the failure before `finish` runs and
      // calls `privateDataChanged`.
      if (const auto listener = error ? delegate.lock() : nullptr) {
        listener->privateDataChangeWasUnreadable();
      }
    };
    reads.push_back({key, keep});
  }
  shelfbase::userData(std::move(reads));
}

void writeAll(const PrivateData& privateData, const std::shared_ptr<Turn>& turn) {
  // The captured turn is not used but must stay: it delays the sync's completion until each write
  // has been answered. With no values to write, the turn ends soon after `writeAll` returns, and
  // the completion still runs.
  const auto logFailure = [turn](std::error_code error) {
    if (error) {
      LMLog()->error("syncPrivateData: a value was not stored: %s", Public{error.message()});
    }
  };
  std::vector<Write> writes;
  for (const auto& [key, value] : privateData) {
    LMLog()->info("syncPrivateData: key: %@ value: %@", key, value);
    writes.push_back({key, value, logFailure});
  }
  shelfbase::setUserDataValues(std::move(writes));
}

}  // namespace

// The observer captures the two shared members and not `this`, so a notification handled while the
// source is being released does not reach into the source.
LMPrivateDataSource::LMPrivateDataSource()
    : operations_(std::make_shared<StoreOperations>("LMPrivateDataSource.workQueue")),
      delegate_(std::make_shared<Delegate>()),
      observation_(NotificationCenter::distributed().addObserver(
          shelfbase::SHCCloudSecureUserDataManagerChanged,
          [operations = operations_, delegate = delegate_] {
            const auto read = [delegate](const auto& turn) { readChange(turn, delegate->get()); };
            operations->add(read, [delegate](const PrivateData& privateData) {
              // Looked up after the reading, so a delegate set in the meantime gets the values and
              // a released one gets nothing.
              if (const auto listener = delegate->get().lock()) {
                listener->privateDataChanged(privateData);
              }
            });
          })) {
  // The observer was registered in the initialisers, so it is in place before the first
  // announcement that this brings about.
  shelfbase::startAnnouncingChanges();
}

std::shared_ptr<LMPrivateDataSourceDelegate> LMPrivateDataSource::delegate() const {
  return delegate_->get().lock();
}

void LMPrivateDataSource::setDelegate(std::weak_ptr<LMPrivateDataSourceDelegate> delegate) {
  delegate_->set(std::move(delegate));
}

std::shared_ptr<SerialQueue> LMPrivateDataSource::workQueue() const {
  return operations_->queue.get();
}

void LMPrivateDataSource::setWorkQueue(std::shared_ptr<SerialQueue> queue) {
  if (queue) {
    operations_->queue.set(std::move(queue));
  }
}

void LMPrivateDataSource::fetchPrivateDataForKey(const std::string& key,
                                                 Reply<std::string> completion) {
  const Reply<std::string> reply = exactlyOnce(std::move(completion));
  const auto answer = [key, reply, operations = operations_](Text value, std::error_code error) {
    if (value || error) {
      reply(std::move(value), error);
      return;
    }
    // Writing has to wait its turn, and by then a sync or another fetch may have stored a value.
    operations->add([key, reply](const std::shared_ptr<Turn>& turn) {
      const auto answerInTurn = [turn, reply](Text found, std::error_code failure) {
        reply(std::move(found), failure);
      };
      // Reads again before creating: if two fetches of a missing key both get here, the first
      // stores a value and the second finds it instead of making another.
      shelfbase::userData({readOrCreationOf(key, answerInTurn)});
    });
  };
  shelfbase::userData({readOf(key, answer)});
}

void LMPrivateDataSource::fetchPrivateData(std::function<void(const PrivateData&)> completion) {
  // An empty completion stays empty as a `Finish`, and `finishFirst` skips it; missing values are
  // still made and stored.
  operations_->add(readAll, std::move(completion));
}

PrivateData LMPrivateDataSource::generatePrivateData() const {
  PrivateData privateData;
  for (const auto* key = LMPrivateAllKeys(); *key; ++key) {
    const Text value = makeValue(*key);
    LMLog()->info("generatePrivateData: key: %@ value: %@", *key, value);
    if (value) {
      privateData.emplace(*key, *value);
    }
  }
  return privateData;
}

void LMPrivateDataSource::syncPrivateData(PrivateData privateData,
                                          std::function<void()> completion) {
  operations_->add([privateData = std::move(privateData)](
                       const std::shared_ptr<Turn>& turn) { writeAll(privateData, turn); },
                   [completion = std::move(completion)](const PrivateData& /*nothing*/) {
                     // The wrapper is never empty, so `finishFirst` cannot tell that `completion`
                     // is, and the test has to be here.
                     if (completion) {
                       completion();
                     }
                   });
}

}  // namespace lumetric
