/*
 * Follows events from submission to the collector: how they are batched, which context goes with
 * them, what makes them leave and what a failed request does to them. host.flush() returns when
 * its pass is over, so results can be checked right after it; uploads begun by consent, a timer or
 * a session change are awaited with waitForEvents(). Intervals and pauses run on the fixture's
 * clock, which moves only by advance(). Failures must leave the events queued, so tests end by
 * letting the server accept and comparing the numbers.
 */
#include "Support/UploadFixture.h"

namespace lumetric::test {
namespace {

using namespace std::chrono_literals;
using collector::Answer;
using nlohmann::json;
using tallykit::FlushEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Upload = UploadFixture;

// The session data expected in a batch for setContext(text). A list of pairs that begin with a
// string becomes a JSON object, not an array.
json context(const char* text) {
  return {{"noteData", {{"text", text}}}};
}

TEST_F(Upload, EventsArriveInOrderInLimitedBatchesWithTheirContext) {
  // Debugging is on so that the log says as much as it can. Still, none of the texts marked
  // "secret" may appear in it.
  UploadHost host(server.url(), UploadHost::standardConfig.withDebuggingEnabled(true));
  host.consent.allow();
  host.startSession("secret-session");
  host.setContext("secret-context");
  host.setContext("secret-referral", {DataEventTrait::onlyOnce});
  host.submit(120, "secret \"text\"");
  host.flush();
  // Finds nothing left to send: the 120 events make batches of 50, 50 and 20, and the count of
  // requests stays at three.
  host.flush();

  EXPECT_EQ(received(), numbers(0, 120));
  ASSERT_THAT(server.requests(), SizeIs(3));
  for (const collector::Request& request : server.requests()) {
    EXPECT_EQ(request.method + " " + request.path, "POST /events");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    // The requests share one connection instead of opening a new one for each batch.
    EXPECT_EQ(request.connection, 1);
    json body = json::parse(request.body);
    EXPECT_LE(body["events"].size(), 50);
    // With the events taken out, the rest is compared as a whole, so an unexpected key fails too.
    body.erase("events");
    EXPECT_EQ(body,
              json({{"client", {{"bundleID", "org.example.host"}, {"endpoint", "test-endpoint"}}},
                    {"sessionID", "secret-session"},
                    {"sessionData", context("secret-context")}}));
  }
  const json events = batch(0)["events"];
  EXPECT_EQ(events[0]["name"], "CountEvent");
  // A context given only once goes with the first event after it, not with the batch.
  EXPECT_EQ(events[0]["sessionData"], json({{"onceData", {{"text", "secret-referral"}}}}));
  EXPECT_FALSE(events[1].contains("sessionData"));

  EXPECT_THAT(log->lines("Batch of 50 events"), SizeIs(2));
  EXPECT_THAT(log->lines("bytes: HTTP 200"), SizeIs(3));
  EXPECT_THAT(log->lines("secret"), IsEmpty());
}

TEST_F(Upload, EventsWaitForTheirContextOrTheEndOfTheirSession) {
  UploadHost host(server.url());
  host.consent.allow();
  // Number 0 belongs to no session and need not wait. Numbers 1 and 2 belong to one that has no
  // context yet, so they stay behind.
  host.submit(1);
  host.startSession("late");
  host.submit(2);
  host.flush();
  EXPECT_THAT(received(), ElementsAre(0));
  EXPECT_EQ(batch(0)["sessionID"], "");
  EXPECT_EQ(batch(0)["sessionData"], json::object());

  host.setContext("first");
  host.submit(1);
  // Comes after numbers 1 to 3 and must not reach back to them: the first context serves the
  // events that waited for it.
  host.setContext("later");
  host.startSession("never");
  host.submit(1);
  host.flush();
  EXPECT_EQ(received(), numbers(0, 4));
  EXPECT_EQ(batch(1)["sessionData"], context("first"));

  // No context can come any more, so number 4 leaves with empty session data.
  host.endSession();
  host.flush();
  EXPECT_EQ(received(), numbers(0, 5));
  EXPECT_EQ(batch(2)["sessionID"], "never");
  EXPECT_EQ(batch(2)["sessionData"], json::object());
}

TEST_F(Upload, AChangeOfContextClosesTheBatch) {
  UploadHost host(server.url());
  host.consent.allow();
  host.startSession("S");
  // Setting the same context again does not close the batch, so the first two rounds give one
  // batch of numbers 0 to 3. The last "a" opens a new one, as "b" lies between.
  for (const char* text : {"a", "a", "b", "a"}) {
    host.setContext(text);
    host.submit(2);
  }
  // No event follows this context, so it must not produce a batch.
  host.setContext("unused");
  host.endSession();
  host.flush();

  std::vector<std::pair<json, Numbers>> batches;
  for (const std::string& body : server.batches()) {
    batches.emplace_back(json::parse(body)["sessionData"], numbersIn(body));
  }
  EXPECT_THAT(batches,
              ElementsAre(std::pair(context("a"), numbers(0, 4)),
                          std::pair(context("b"), numbers(4, 6)),
                          std::pair(context("a"), numbers(6, 8))));
}

TEST_F(Upload, NothingLeavesBeforeConsentAndEverythingAfterIt) {
  UploadHost host(server.url());
  host.submit(3);
  host.flush();
  host.flush();
  EXPECT_THAT(server.requests(), IsEmpty());
  // Two flushes without consent, but one line in the log.
  EXPECT_THAT(log->lines("wait for tracking consent"), SizeIs(1));

  // Consent alone starts the upload; there is no flush after it.
  host.consent.allow();
  EXPECT_TRUE(server.waitForEvents(3, patience));
}

TEST_F(Upload, SessionChangesAndTheIntervalFlush) {
  {
    UploadHost host(server.url(),
                    UploadHost::standardConfig,
                    {{FlushEvent::didStartSession, FlushEvent::didEndSession}, 60s});
    host.consent.allow();
    host.submit(1);
    host.startSession("S");
    EXPECT_TRUE(server.waitForEvents(1, patience));

    host.setContext("context");
    for (const std::size_t total : {2, 3}) {
      host.submit(1);
      // One timer waits for the interval. The clock is moved only now, since a timer set later
      // would not be due.
      EXPECT_EQ(clock->pendingTimers(), 1);
      clock->advance(60s);
      EXPECT_TRUE(server.waitForEvents(total, patience));
    }
    host.submit(1);
    host.endSession();
    EXPECT_TRUE(server.waitForEvents(4, patience));
    host.flush();
  }
  // Waits for the work already in the background queue, so that a timer which that work sets is
  // seen below.
  tallykit::AccessQueue::background().sync([] {});
  // Lets any timer that outlived the host fire. None may be pending afterwards, so none has set
  // itself again.
  clock->advance(60s);
  EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST_F(Upload, FailuresKeepTheEventsForALaterFlush) {
  collector::Collector elsewhere;
  // Following the redirect would take the events to a server that the host did not name, which the
  // last check excludes.
  const Answer redirect{307, {{"Location", elsewhere.url()}}};
  UploadHost host(server.url());
  host.consent.allow();

  for (const Answer& failure : {Answer{503}, Answer{401}, Answer{404}, redirect, Answer::drop()}) {
    server.answerWith([=](const auto&) { return failure; });
    // Sixty events need two batches, yet a flush adds just one request, since the first failure
    // ends the pass.
    host.submit(60);
    host.flush();
    const std::size_t tries = server.requests().size();
    host.flush();
    EXPECT_THAT(server.requests(), SizeIs(tries + 1)) << "It should try after " << failure.status;

    server.answerNext({});
    retry(host);
    EXPECT_EQ(received(), numbers(0, host.next));
  }
  EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

TEST_F(Upload, PausesGrowToALimitAndEndByThemselves) {
  UploadHost host(server.url());
  host.consent.allow();
  server.answerWith([](const auto&) { return Answer{500}; });
  host.submit(1);
  host.flush();
  // The flush made the first try, and each step of ten minutes sets off one more. Waiting for the
  // failure to be logged keeps the clock from jumping before the next pause has begun.
  for (std::size_t tries = 2; tries <= 14; ++tries) {
    clock->advance(10min);
    ASSERT_TRUE(log->waitFor("Could not upload (HTTP 500)", tries));
  }
  // After 14 tries the pause is still longer than 299 s, but over after 600 s in all. It has thus
  // stopped growing.
  clock->advance(299s);
  EXPECT_EQ(clock->pendingTimers(), 1);
  EXPECT_THAT(server.requests(), SizeIs(14));

  server.answerNext({});
  clock->advance(301s);
  EXPECT_TRUE(server.waitForEvents(1, patience));
}

TEST_F(Upload, APassThatDeliveredSomethingStartsThePausesAgain) {
  UploadHost host(server.url());
  host.consent.allow();
  // Odd requests are accepted and even ones refused, so a pass delivers one batch and fails on the
  // next. The 500 events make ten batches, hence nine pauses. Each is 1 s again, as the pass
  // before it had delivered something.
  server.answerWith([count = 0](const auto&) mutable { return Answer{++count % 2 ? 200 : 429}; });
  host.submit(500);
  host.flush();
  for (std::size_t pauses = 1; pauses < 10; ++pauses) {
    ASSERT_TRUE(log->waitFor("the next try is in 1 s", pauses));
    clock->advance(1s);
  }
  EXPECT_TRUE(server.waitForEvents(500, patience));
}

TEST_F(Upload, AFlushThatTheHostAsksForTriesAtOnceDuringAPause) {
  UploadHost host(server.url());
  host.consent.allow();
  server.answerNext({{503}});
  host.submit(3);
  host.flush();
  EXPECT_THAT(received(), IsEmpty());
  EXPECT_EQ(clock->pendingTimers(), 1);

  host.flush();
  EXPECT_EQ(received(), numbers(0, 3));
}

TEST_F(Upload, AnAcceptanceCountsThoughItsBodyNeverEnds) {
  auto config = UploadHost::standardConfig;
  config.requestTimeout = 1s;
  UploadHost host(server.url(), config);
  host.consent.allow();
  // Promises a chunked body that never comes. The status alone must count: taking the timeout for
  // a failure would send the events twice.
  server.answerNext({{200, {{"Transfer-Encoding", "chunked"}}}});
  host.submit(3);
  host.flush();
  retry(host);
  EXPECT_EQ(received(), numbers(0, 3));
  EXPECT_THAT(log->lines("Could not upload"), IsEmpty());
}

TEST_F(Upload, RetryAfterIsHonoured) {
  UploadHost host(server.url());
  host.consent.allow();
  server.answerNext({{429, {{"Retry-After", "1000"}}}});
  host.submit(1);
  host.flush();
  // One second short of what the server asked for.
  clock->advance(999s);
  EXPECT_EQ(clock->pendingTimers(), 1);
  EXPECT_THAT(received(), IsEmpty());

  // Now 1101 s have passed, which leaves room for a pause somewhat longer than the 1000 s.
  clock->advance(102s);
  EXPECT_TRUE(server.waitForEvents(1, patience));
}

TEST_F(Upload, EventsOutlastARefusedConnection) {
  // The address is known before anything listens there, so connecting is refused until listen() is
  // called.
  collector::Collector down({.listens = false});
  UploadHost host(down.url());
  host.consent.allow();
  host.submit(2);
  host.flush();

  down.listen();
  retry(host);
  EXPECT_EQ(numbersAt(down), numbers(0, 2));
}

TEST_F(Upload, ASilentCollectorHoldsUpNeitherEventsNorCompletions) {
  auto config = UploadHost::standardConfig;
  config.requestTimeout = 2s;
  UploadHost host(server.url(), config);
  host.consent.allow();
  server.answerNext({Answer::hang()});
  host.submit(1);
  // Called directly because host.flush() would wait for the hanging request.
  host.flushManager.flush();
  ASSERT_TRUE(server.waitForRequests(1, patience));

  std::vector<std::future<void>> piledUp;
  for (int count = 0; count < 100; ++count) {
    piledUp.push_back(futureOf([&](Completion done) { host.flushManager.flush(std::move(done)); }));
  }
  host.startSession("S");
  host.submit(1);
  host.endSession();
  // The timeout has not yet struck, so submitting and changing sessions did not wait for the
  // request.
  EXPECT_THAT(log->lines("Could not upload"), IsEmpty());

  for (const auto& flush : piledUp) {
    ASSERT_TRUE(becomesReady(flush));
  }
  // One pass serves those that piled up, with a request for each of the two segments at most.
  EXPECT_THAT(server.requests(), SizeIs(testing::Le(3)));
  retry(host);
  EXPECT_EQ(received(), numbers(0, 2));
}

TEST_F(Upload, OnlyWebAddressesServeAndANewOneIsTriedAtOnce) {
  const std::filesystem::path file = home.path() / "written";
  UploadHost host("file://" + file.string());
  host.consent.allow();
  host.submit(1);
  host.flush();
  EXPECT_THAT(log->lines("neither http nor https"), SizeIs(1));

  host.endpoint->address.set(server.url());
  // The clock has not moved, so a new address need not wait for a pause to end.
  host.flush();
  EXPECT_THAT(received(), ElementsAre(0));
}

TEST_F(Upload, TheEnvironmentsProxyServesAllButThisMachine) {
  collector::Collector proxy;
  setenv("http_proxy", proxy.url().c_str(), 1);
  setenv("no_proxy", "", 1);
  setenv("NO_PROXY", "", 1);
  UploadHost host(server.url());
  host.consent.allow();
  host.submit(1);
  host.flush();
  // Names under .invalid never resolve, so this event can arrive only if the proxy is asked to
  // deliver it. The first one goes to this machine and must bypass the proxy.
  host.endpoint->address.set("http://collector.invalid/events");
  host.submit(1);
  host.flush();

  EXPECT_THAT(received(), ElementsAre(0));
  EXPECT_THAT(numbersAt(proxy), ElementsAre(1));
}

TEST_F(Upload, HTTPSNeedsATrustedCertificateForTheAddress) {
  const collector::Certificate good;
  const collector::Certificate forAnother("127.0.0.2");
  collector::Collector trusted({.certificate = good});
  collector::Collector misnamed({.certificate = forAnother});
  collector::Collector unknown({.certificate = collector::Certificate()});
  // The certificate of `unknown` is left out. That of `misnamed` is included but made out for
  // another address, so it must fail on the name alone.
  writeFile(home.path() / "authorities.pem", good.pem() + forAnother.pem());
  setenv("SSL_CERT_FILE", (home.path() / "authorities.pem").c_str(), 1);

  UploadHost host(unknown.url());
  host.consent.allow();
  host.submit(2);
  // The trusted server comes last: it must receive both events, which shows that the two failures
  // before it lost nothing.
  for (const collector::Collector* each : {&unknown, &misnamed, &trusted}) {
    host.endpoint->address.set(each->url());
    host.flush();
  }
  EXPECT_THAT(unknown.requests(), IsEmpty());
  EXPECT_THAT(misnamed.requests(), IsEmpty());
  EXPECT_THAT(log->lines("certificate"), SizeIs(2));
  EXPECT_EQ(numbersAt(trusted), numbers(0, 2));
}

}  // namespace
}  // namespace lumetric::test
