#include <gmock/gmock.h>

#include "Support/EmitFixture.h"
#include "Support/Patience.h"
#include "lumetric/Core/LMPrivateDataSource.h"
#include "lumetric/Platform/Base/Crypto.h"
#include "lumetric/Platform/Services/Shelfbase/SHBUserDataManager.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::SizeIs;
using Text = std::optional<std::string>;
using Answer = std::pair<Text, std::error_code>;

const std::error_code locked = std::make_error_code(std::errc::permission_denied);

Text fromC(char* result) {
  const std::unique_ptr<char, decltype(&free)> owned(result, free);
  return owned ? Text(result) : std::nullopt;
}

struct NoRandomness final : crypto::SecureRandom {
  bool fill(std::span<unsigned char> /*bytes*/) override { return false; }
};

TEST(ObfuscateIDTest, IsTheHMACOfTheIdentifierUnderTheSeedsText) {
  // RFC 4231, test case 2: 5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843.
  EXPECT_EQ(fromC(LMObfuscateID("what do ya want for nothing?", "Jefe")),
            "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
  EXPECT_EQ(obfuscateID({}, {}), "thNnmggU2ex3L5XXeMNfxf8Wl8STcVZTxscSFEKSxa0=");
  EXPECT_EQ(obfuscateID({"b1\0rest", 7}, "Jefe"), obfuscateID("b1", "Jefe"));
  EXPECT_EQ(LMObfuscateID(nullptr, "Jefe"), nullptr);
  EXPECT_EQ(LMObfuscateID("b1", nullptr), nullptr);
}

TEST(GenerateSeedTest, GivesNewBase64OrNothing) {
  const std::string seed = fromC(LMGenerateSeed()).value();
  EXPECT_THAT(seed, testing::MatchesRegex("[A-Za-z0-9+/]{683}="));
  EXPECT_NE(generateSeed(), seed);

  const ScopedService<crypto::SecureRandom, NoRandomness> random;
  EXPECT_EQ(LMGenerateSeed(), nullptr);
}

/// While `holdsReads` is set, it keeps what it has read until `release`. Only one thread at a time
/// uses it.
struct Store final : shelfbase::SHBUserDataManager {
  void userDatum(const std::string& key, Reply<std::string> completion) override {
    const Text value = values.contains(key) ? Text(values[key]) : std::nullopt;
    held.emplace_back([=, this] { completion(value, readError); });
    if (!holdsReads) {
      release();
    }
  }

  void setUserDataValue(const std::string& value,
                        const std::string& key,
                        WriteCompletion completion) override {
    if (!writeError) {
      values[key] = value;
    }
    completion(writeError);
  }

  void release() {
    holdsReads = false;
    for (const auto& answer : std::exchange(held, {})) {
      answer();
    }
  }

  PrivateData values;
  std::error_code readError;
  std::error_code writeError;
  bool holdsReads = false;
  std::vector<std::function<void()>> held;
};

/// The first value that a callback hands over.
template <class T>
class Awaited {
 public:
  auto callback() {
    return [promise = promise_](auto... parts) { promise->set_value(T(parts...)); };
  }
  T get() { return becomesReady(future_) ? future_.get() : throw std::runtime_error("No answer"); }

 private:
  std::shared_ptr<std::promise<T>> promise_ = std::make_shared<std::promise<T>>();
  std::future<T> future_ = promise_->get_future();
};

class PrivateDataSourceTest : public testing::Test {
 protected:
  PrivateData fetch() {
    Awaited<PrivateData> answer;
    source->fetchPrivateData(answer.callback());
    return answer.get();
  }

  Answer fetch(const std::string& key) {
    Awaited<Answer> answer;
    source->fetchPrivateDataForKey(key, answer.callback());
    return answer.get();
  }

  void sync(const PrivateData& values) {
    Awaited<std::tuple<>> done;
    source->syncPrivateData(values, done.callback());
    done.get();
  }

  PrivateData announceChange() {
    struct Listener final : LMPrivateDataSourceDelegate {
      void privateDataChanged(const PrivateData& values) override { heard.callback()(values); }
      Awaited<PrivateData> heard;
    };
    const auto listener = std::make_shared<Listener>();
    runtime::send(source, "setDelegate:", {listener});
    NotificationCenter::distributed().post(shelfbase::SHCCloudSecureUserDataManagerChanged);
    return listener->heard.get();
  }

  const ScopedLog log;
  const ScopedService<shelfbase::SHBUserDataManager, Store> store;
  std::shared_ptr<LMPrivateDataSource> source = std::make_shared<LMPrivateDataSource>();
};

TEST_F(PrivateDataSourceTest, AFetchMakesAndStoresOnlyWhatIsMissingOrEmpty) {
  store->values = {{"userPrivateSeed", "kept"}, {"contentPrivateSeed", ""}};
  const PrivateData fetched = fetch();

  EXPECT_THAT(fetched,
              ElementsAre(Pair("analyticsID", testing::MatchesRegex("[0-9A-F-]{36}")),
                          Pair("contentPrivateSeed", SizeIs(684)),
                          Pair("userPrivateSeed", "kept")));
  EXPECT_EQ(store->values, fetched);
  EXPECT_EQ(fetch(), fetched);
}

TEST_F(PrivateDataSourceTest, AReadErrorNeverCostsTheUserTheirIdentity) {
  const PrivateData stored = {{"userPrivateSeed", "kept"}};
  store->values = stored;
  store->readError = locked;

  EXPECT_EQ(fetch("analyticsID"), Answer(std::nullopt, locked));
  EXPECT_EQ(fetch("userPrivateSeed"), Answer("kept", locked));
  EXPECT_EQ(fetch(), stored);
  EXPECT_EQ(store->values, stored);
}

TEST_F(PrivateDataSourceTest, WithoutRandomnessNoSeedIsWritten) {
  const ScopedService<crypto::SecureRandom, NoRandomness> random;
  EXPECT_THAT(fetch("userPrivateSeed"), Pair(std::nullopt, testing::IsTrue()));
  EXPECT_THAT(fetch(), ElementsAre(Key("analyticsID")));
  EXPECT_THAT(store->values, ElementsAre(Key("analyticsID")));
  EXPECT_THAT(source->generatePrivateData(), ElementsAre(Key("analyticsID")));
}

TEST_F(PrivateDataSourceTest, FailedWritesAreReportedAndStillComplete) {
  store->writeError = locked;
  EXPECT_THAT(fetch("analyticsID"), Pair(testing::Optional(SizeIs(36)), locked));

  sync({});
  sync(source->generatePrivateData());
  EXPECT_THAT(log->lines("error Lumetric: syncPrivateData"), SizeIs(3));
}

TEST_F(PrivateDataSourceTest, ASyncWinsOverFetchesThatFoundTheStoreEmpty) {
  const PrivateData fresh = source->generatePrivateData();
  const auto queue = source->workQueue();
  std::string order;
  Awaited<Answer> single;

  store->holdsReads = true;
  source->fetchPrivateDataForKey("analyticsID", single.callback());
  source->fetchPrivateData([&](const PrivateData&) { order += "fetch "; });
  source->syncPrivateData(fresh, [&] { order += "sync"; });
  source.reset();
  queue->sync([this] { store->release(); });

  EXPECT_EQ(single.get().first, fresh.at("analyticsID"));
  EXPECT_EQ(order, "fetch sync");
  EXPECT_EQ(store->values, fresh);
}

TEST_F(PrivateDataSourceTest, AChangeIsPassedOnAsItIs) {
  const PrivateData stored = {{"analyticsID", "theirs"}, {"userPrivateSeed", ""}};
  store->values = stored;
  EXPECT_EQ(announceChange(), stored);
  EXPECT_EQ(store->values, stored);
}

TEST_F(PrivateDataSourceTest, TheLogShowsNoIdentifierOrSeed) {
  const PrivateData fetched = fetch();
  const PrivateData fresh = source->generatePrivateData();
  sync(fresh);
  announceChange();
  store->writeError = locked;
  sync(fresh);

  EXPECT_THAT(log->lines("info Lumetric: "), SizeIs(18));
  EXPECT_THAT(log->lines("privateUserSeed Changed to: <private>, error:<private>"), SizeIs(1));
  for (const PrivateData& values : {fetched, fresh}) {
    for (const auto& [key, value] : values) {
      EXPECT_THAT(log->lines(value.substr(0, 8)), IsEmpty()) << key;
    }
  }
}

TEST_F(PrivateDataSourceTest, AnswersByNameOnTheQueueThatTheHostSets) {
  const Value object = create("LMPrivateDataSource", "init");
  const auto queue = std::make_shared<SerialQueue>("Host");
  runtime::send(object, "setWorkQueue:", {runtime::toValue(queue)});
  const auto answerTo = [&](std::string_view selector, Array arguments, bool isOnQueue) {
    Awaited<Array> answer;
    arguments.emplace_back(
        std::make_shared<runtime::Block>([&, reply = answer.callback()](const Array& results) {
          EXPECT_EQ(queue->isCurrent(), isOnQueue);
          reply(results);
        }));
    runtime::send(object, selector, arguments);
    return answer.get();
  };

  const Value fresh = runtime::send(object, "generatePrivateData").value;
  EXPECT_THAT(store->values, IsEmpty());
  runtime::send(object, "syncPrivateData:toCloudWithCompletion:", {fresh, nullptr});
  EXPECT_EQ(answerTo("syncPrivateData:toCloudWithCompletion:", {nullptr}, true), Array());
  EXPECT_EQ(answerTo("fetchPrivateData:", {}, true), Array{fresh});
  EXPECT_EQ(answerTo("fetchPrivateDataForKey:completion:", {"analyticsID"}, false),
            (Array{fresh.as<Dictionary>()->at("analyticsID"), nullptr}));
}

}  // namespace
}  // namespace lumetric::test
