/*
 * Checks which user ID and pseudonyms a session, its events and the host end up with when the
 * store answers late or in part, or when the identity changes or is reset meanwhile. Many tests
 * hold back the store's answers or the access queue, act on the controller while that work is
 * stuck, let it go on, and then look at what was delivered. The order of these steps matters: a
 * hold set after a session opens could miss its fetch. Log lines signal that asynchronous work has
 * got far enough.
 */
#include "Support/ControllerFixture.h"
#include "Support/SlowStore.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/Platform/Base/Crypto.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ControllerIdentifiers : public ControllerFixture {
 protected:
  // Members are built before this body runs, so the slow store is in place at the launch. A test
  // sets host->onCall later and hears nothing of the launch itself.
  ControllerIdentifiers() { launch(); }

  /// Expects the next session, the pseudonyms and the host to go by what the store holds.
  void expectTheStoredIdentity() {
    // Taken before the session below opens, so that session is held to what the store had
    // beforehand. All three keys must be there, as they are looked up with at().
    const PrivateData stored = store->values.get();
    EXPECT_EQ(contextOfASession()["userData"]["userID"], stored.at(kLMPrivateAnalyticsID));
    EXPECT_EQ(host->userID(), stored.at(kLMPrivateAnalyticsID));
    EXPECT_EQ(tracker()->contentUserID("b1"), obfuscateID("b1", stored.at(kLMPrivateUserSeed)));
    EXPECT_EQ(tracker()->contentPrivateID("b1"),
              obfuscateID("b1", stored.at(kLMPrivateContentSeed)));
  }

  /// Reports with pseudonyms that are derived on the access queue.
  void reportAnIssue() { EventReporter::shared().emitReportAnIssueEvent(tracker(), "b1", {}); }

  // Works on a copy, so the lookups leave the caller's event as it was for later comparisons.
  // "old-user" is the user seed that belongs to the user "old".
  static void expectOldUserAndPseudonyms(DeliveredEvent event) {
    EXPECT_EQ(event.context["userData"]["userID"], "old");
    EXPECT_EQ(event.data["contentData"]["contentUserID"], obfuscateID("b1", "old-user").value());
  }

  // One whole fetch logs three reads, one for each identifier, so 3 means a single fetch and 0
  // means none.
  std::size_t reads() { return log->lines("Store: read").size(); }

  ScopedService<shelfbase::SHBUserDataManager, SlowStore> store;
};

TEST_F(ControllerIdentifiers, BlocksAndEventsWaitForTheOneFetch) {
  store->answers.suspend();
  session = controller->newSessionAssertion();
  for (const char* name : {"first", "second"}) {
    // The log writes the bool as a word: "first true" says that the pseudonym could already be
    // derived when the first block ran.
    controller->performAfterPrivateDataFetched([this, name] {
      Log("Block").info("%s %d", Public{name}, controller->contentUserID("b1").has_value());
    });
  }
  tracker()->submitAppSessionStartEvent();
  controller->appendUserExperience("early_1");
  EXPECT_FALSE(controller->contentPrivateID("b1"));
  EXPECT_THAT(delivered(), IsEmpty());

  store->answers.resume();
  ASSERT_TRUE(log->waitFor("Block: ", 2));
  EXPECT_THAT(log->lines("Block: "),
              ElementsAre("info Block: first true", "info Block: second true"));
  // The event was submitted while the user was unknown, yet it carries the one that the answer
  // brought.
  EXPECT_EQ(delivered().at(0).context["userData"]["userID"], "old");

  endSession();
  expectTheStoredIdentity();
  // Still the three reads of the first fetch, although expectTheStoredIdentity has run a second
  // session: an answer that was complete is not asked for again.
  EXPECT_EQ(reads(), 3);
}

TEST_F(ControllerIdentifiers, ASessionThatEndsBeforeTheAnswerStillHasItsUser) {
  store->answers.suspend();
  session = controller->newSessionAssertion();
  tracker()->submitAppSessionStartEvent();
  session.reset();
  // The last assertion is gone, but the end is held back until the store answers, so this short
  // wait runs out.
  EXPECT_FALSE(controller->waitForSessionEnd(Seconds(0.02)));

  store->answers.resume();
  endSession();
  EXPECT_EQ(delivered().at(0).context["userData"]["userID"], "old");
}

// While an ended session waits for the store, the next one starts, and the answer that this lets
// the store give still reaches the first.
TEST_F(ControllerIdentifiers, TheNextSessionDoesNotWaitForTheStore) {
  // Counts the starts from here on. Only the second one lets the store answer, so if that start
  // waited for the store, neither would ever come.
  host->onCall = [this, starts = 0](std::string_view call) mutable {
    if (call == "willStart" && ++starts == 2) {
      store->answers.resume();
    }
  };
  store->answers.suspend();
  session = controller->newSessionAssertion();
  tracker()->submitAppSessionStartEvent();
  session.reset();
  session = controller->newSessionAssertion();
  endSession();

  const auto events = delivered();
  ASSERT_THAT(events, testing::SizeIs(1));
  EXPECT_EQ(events.at(0).context["userData"]["userID"], "old");
}

TEST_F(ControllerIdentifiers, AStoreThatHangsCostsOnlyTheUserAndItsLateAnswerTakesNoReferral) {
  store->answers.suspend();
  session = controller->newSessionAssertion();
  tracker()->submitAppSessionStartEvent();
  controller->performAfterPrivateDataFetched([] { Log("Block").info("ran"); });
  // Returns although the store is still silent. The session is given up to delivery without a
  // user, and the block runs as well.
  endSession();
  EXPECT_TRUE(log->waitFor("Block: ran"));
  EXPECT_EQ(delivered().at(0).context["userData"]["userID"], "");

  // Set while the first session's fetch is still unanswered. The late answer must leave the
  // referral for the session that opens afterwards.
  controller->setReferral(URL::parse("https://books.example/"), "mail");
  store->answers.resume();
  ASSERT_TRUE(log->waitFor("setUserID"));
  // Gives the session that expectTheStoredIdentity opens an event of its own, on which the
  // referral can be looked for.
  tracker()->timeAppSessionEndEvent();
  expectTheStoredIdentity();
  EXPECT_TRUE(delivered().back().ownSessionData.contains("referralData"));
}

TEST_F(ControllerIdentifiers, AnIncompleteAnswerIsAskedAgainAndAnEmptySeedIsNoKey) {
  store->unreadableKey.set(kLMPrivateUserSeed);
  EXPECT_EQ(contextOfASession()["userData"]["userID"], "old");
  controller->privateDataChanged({{kLMPrivateAnalyticsID, "odd"}, {kLMPrivateUserSeed, ""}});
  // The first setUserID came with the session above and the second comes with this change, hence
  // 2.
  ASSERT_TRUE(log->waitFor("setUserID", 2));
  EXPECT_EQ(host->userID(), "odd");
  EXPECT_FALSE(controller->contentUserID("b1"));

  store->unreadableKey.set("");
  expectTheStoredIdentity();
}

TEST_F(ControllerIdentifiers, AChangeBetweenSessionsIsTakenAtOnce) {
  store->changeElsewhere(identity("new"));
  ASSERT_TRUE(log->waitFor("setUserID"));
  expectTheStoredIdentity();
  // The change was read once, in three reads, and the session that followed made do with it.
  EXPECT_EQ(reads(), 3);
  EXPECT_THAT(log->lines("resetSession"), IsEmpty());
}

TEST_F(ControllerIdentifiers, AChangeDuringASessionWaitsForTheNext) {
  startSession();
  // Neither an empty change nor one that repeats the current identity may count as a change. The
  // single resetSession expected at the end is the one for "new".
  controller->privateDataChanged({});
  controller->privateDataChanged(identity("old"));
  store->changeElsewhere(identity("new"));
  ASSERT_TRUE(log->waitFor("resetSession"));
  // The change is known by now, but the running session keeps the seed it began with.
  EXPECT_EQ(controller->contentUserID("b1"), obfuscateID("b1", "old-user"));
  endSession();
  EXPECT_EQ(host->userID(), "old");

  // From its end until the store has answered the next, there are no pseudonyms.
  EXPECT_FALSE(controller->contentUserID("b1"));
  store->answers.suspend();
  session = controller->newSessionAssertion();
  EXPECT_FALSE(controller->contentUserID("b1"));
  store->answers.resume();
  expectTheStoredIdentity();
  EXPECT_THAT(log->lines("resetSession"), SizeIs(1));
}

TEST_F(ControllerIdentifiers, AResetIsReportedInTheRunningSessionOrElseOnceInTheNext) {
  controller->resetPrivateData();
  const auto written = resetPrivateData();
  // The host has the new ID before the write is done; only after the wait below must the store
  // hold the same one.
  const auto fresh = host->userID();
  ASSERT_TRUE(becomesReady(written));
  EXPECT_EQ(store->values.get().at(kLMPrivateAnalyticsID), fresh);
  EXPECT_THAT(processor->takeEvents(), IsEmpty());

  expectTheStoredIdentity();
  // Two resets were made with no session open, and the next session reports them as one event.
  EXPECT_THAT(namesOf(processor->takeEvents()), ElementsAre("ResetPrivateIDsEvent"));

  startSession();
  ASSERT_TRUE(becomesReady(resetPrivateData()));
  endSession();
  const auto events = processor->takeEvents();
  ASSERT_THAT(namesOf(events), ElementsAre("ResetPrivateIDsEvent"));
  EXPECT_NE(events[0].sessionID, "");
  // The resets supplied the identifiers themselves, so neither session had to ask the store.
  EXPECT_EQ(reads(), 0);
}

TEST_F(ControllerIdentifiers, ASessionThatWasLetGoBeforeAResetStaysTheOldUsers) {
  startSession();
  tracker()->timeAppSessionEndEvent();
  // With the queue held, the reset is called before the first report's pseudonyms are derived.
  // They must still come from the old seed.
  tallykit::AccessQueue::background().suspend();
  reportAnIssue();
  controller->refreshSessionDataIfActive();
  session.reset();
  controller->resetPrivateData();
  reportAnIssue();
  tallykit::AccessQueue::background().resume();
  endSession();

  auto events = delivered();
  ASSERT_THAT(namesOf(events),
              ElementsAre("ReportAnIssueEvent", "AppSessionEndEvent", "ReportAnIssueEvent"));
  expectOldUserAndPseudonyms(events[0]);
  EXPECT_EQ(events[1].context, events[0].context);
  EXPECT_EQ(events[2].sessionID, "");
}

/// The parameter says whether the host goes on inside the callback, or on another thread that the
/// callback waits for. What it reports there is the ending session's; the reset is the next one's.
struct ResetAsASessionEnds : ControllerIdentifiers, testing::WithParamInterface<bool> {};

TEST_P(ResetAsASessionEnds, GivesEachUserOnlyItsOwn) {
  const auto startAfresh = [this] {
    controller->resetPrivateData();
    controller->setReferral(URL::parse("https://books.example/"), "mail");
    session = controller->newSessionAssertion();
    reportAnIssue();
  };
  // The session that startAfresh opens ends with a willEnd too; the flag keeps that one from
  // resetting again. It is used up only by a willEnd, as && stops at other calls.
  host->onCall = [&, isFirst = true](std::string_view call) mutable {
    if (call == "willEnd" && std::exchange(isFirst, false)) {
      reportAnIssue();
      if (GetParam()) {
        startAfresh();
      } else {
        std::async(std::launch::async, startAfresh).wait();
      }
    }
  };
  startSession();
  tracker()->timeAppSessionEndEvent();
  // Empties the member before the assertion is let go, because the callback assigns a new one to
  // it during that release.
  std::exchange(session, nullptr).reset();
  reportAnIssue();
  endSession();

  const PrivateData fresh = store->values.get();
  int referrals = 0;
  std::map<std::string, std::vector<std::string>> pseudonyms;
  for (DeliveredEvent& event : delivered()) {
    const std::string user = event.context["userData"]["userID"];
    if (event.name == "ReportAnIssueEvent") {
      pseudonyms[user].push_back(event.data["contentData"]["contentUserID"]);
    }
    referrals += user != "old" && event.ownSessionData.contains("referralData") ? 1 : 0;
  }
  EXPECT_EQ(referrals, 1);
  const auto old = obfuscateID("b1", "old-user");
  // Three reports are made: the one in willEnd and the one in startAfresh belong to the ending
  // session, so "old" has two, and the one after the release leaves one for the new user.
  EXPECT_THAT(pseudonyms["old"], ElementsAre(old, old));
  EXPECT_THAT(pseudonyms[fresh.at(kLMPrivateAnalyticsID)],
              ElementsAre(obfuscateID("b1", fresh.at(kLMPrivateUserSeed))));
}

INSTANTIATE_TEST_SUITE_P(, ResetAsASessionEnds, testing::Bool());

TEST_F(ControllerIdentifiers, AChangeThatCouldNotBeReadWholeIsFetchedAgain) {
  contextOfASession();
  store->unreadableKey.set(kLMPrivateUserSeed);
  store->changeElsewhere(identity("new"));
  ASSERT_TRUE(log->waitFor("setUserID", 2));
  // The new user's seed could not be read, and the old user's must not stand in for it.
  EXPECT_FALSE(controller->contentUserID("b1"));

  store->unreadableKey.set("");
  expectTheStoredIdentity();
}

TEST_F(ControllerIdentifiers, AnEventKeepsItsPseudonymsWhenTheControllerIsReleased) {
  startSession();
  tallykit::AccessQueue::background().suspend();
  // Still queued when the controller is released, so the report must keep what it needs to derive
  // its pseudonyms.
  reportAnIssue();
  controller.reset();
  tallykit::AccessQueue::background().resume();
  expectOldUserAndPseudonyms(delivered().at(0));
}

TEST_F(ControllerIdentifiers, AResetWithoutRandomnessKeepsTheWholeIdentityAndSaysSo) {
  struct NoRandomness final : crypto::SecureRandom {
    // Reports failure without touching the bytes, so no new identifiers can be made.
    bool fill(std::span<unsigned char> /*bytes*/) override { return false; }
  };
  const ScopedService<crypto::SecureRandom, NoRandomness> random;
  ASSERT_TRUE(becomesReady(resetPrivateData()));
  EXPECT_THAT(log->lines("error Lumetric: LMPrivateDataSource - the random source"), SizeIs(2));
  EXPECT_THAT(
      log->lines("error Lumetric.AnalyticsController: ResetIDEnd: the identifiers are kept"),
      SizeIs(1));

  // No new user may go by the old seeds.
  expectTheStoredIdentity();
  EXPECT_EQ(host->userID(), "old");
  EXPECT_THAT(
      delivered(),
      testing::Each(testing::Field(&DeliveredEvent::name, testing::Ne("ResetPrivateIDsEvent"))));
}

TEST_F(ControllerIdentifiers, AResetWinsOverAFetchThatWasReadBeforeIt) {
  // The missing seed is one that the fetch goes on to make and store.
  store->values.withLock([](PrivateData& all) { all.erase(kLMPrivateUserSeed); });
  store->answers.suspend();
  session = controller->newSessionAssertion();
  // The reads are logged although the answers are held, so the fetch now has the old values in
  // hand and the reset overtakes it.
  ASSERT_TRUE(log->waitFor("Store: read", 3));
  const auto written = resetPrivateData();
  const auto fresh = host->userID();
  store->answers.resume();
  ASSERT_TRUE(becomesReady(written));
  endSession();

  EXPECT_EQ(processor->context()["userData"]["userID"], fresh.value());
  expectTheStoredIdentity();
}

TEST_F(ControllerIdentifiers, AResetWinsOverAChangeThatWasReadBeforeIt) {
  store->answers.suspend();
  store->changeElsewhere(identity("new"));
  ASSERT_TRUE(log->waitFor("Store: read", 3));
  const auto written = resetPrivateData();
  store->answers.resume();
  ASSERT_TRUE(becomesReady(written));

  expectTheStoredIdentity();
  // Agreement with the store is not enough, as both could have ended up with "new".
  EXPECT_NE(host->userID(), "new");
}

TEST_F(ControllerIdentifiers, TheHostIsNotLeftWithAnIdentifierThatAResetOvertook) {
  // A reset gives the host an ID as well, so without the flag the callback would set off one reset
  // after another.
  host->onCall = [this, isFirst = true](std::string_view call) mutable {
    if (call == "willSetUserID" && std::exchange(isFirst, false)) {
      controller->resetPrivateData();
    }
  };
  contextOfASession();
  EXPECT_NE(host->userID(), "old");
}

}  // namespace
}  // namespace lumetric::test
