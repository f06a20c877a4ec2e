/*
 * Tests what becomes of events when the collector refuses a batch for its content. The uploader
 * splits such a batch until the events at fault stand alone, drops those and delivers the rest in
 * order. The server refuses a body that contains the word "faulty", which a test puts into an
 * event's text or, to spoil a whole session, into its context. Consent is given from the start, so
 * a flush sends at once.
 */
#include "Support/UploadFixture.h"

namespace lumetric::test {
namespace {

using collector::Answer;
using testing::IsEmpty;
using testing::SizeIs;

// The number of requests after which a pass gives up if nothing is accepted. A test expects
// exactly this many.
constexpr std::size_t mostRequestsInVain = 200;

class UploadRefusal : public UploadFixture {
 protected:
  UploadRefusal() { host.consent.allow(); }

  void refuseWhatIsFaulty(int status = 400) {
    // Captures `status` by value, since the server uses the handler after this method has
    // returned.
    server.answerWith([=](const collector::Request& request) {
      return Answer{request.body.find("faulty") == std::string::npos ? 200 : status};
    });
  }

  /// Returns the numbers of its events.
  Numbers runSession(int events, const std::string& context) {
    const std::int64_t first = host.next;
    host.startSession(std::to_string(first));
    host.setContext(context);
    host.submit(events);
    host.endSession();
    return numbers(first, host.next);
  }

  UploadHost host{server.url()};
};

TEST_F(UploadRefusal, TakesOnlyTheEventsAtFault) {
  for (const int status : {400, 413, 422}) {
    refuseWhatIsFaulty(status);
    const std::size_t before = received().size();
    const std::int64_t first = host.next;
    host.submit(2, "faulty");
    host.submit(15);
    host.submit(1, "faulty");
    host.submit(41);
    host.submit(1, "faulty");
    host.flush();

    // Faulty are first + 0, 1, 17 and 59. What remains is first + 2 to first + 58 without first +
    // 17, so 56 events arrive and four are dropped.
    Numbers expected = numbers(first + 2, first + 59);
    std::erase(expected, first + 17);
    const Numbers all = received();
    EXPECT_EQ(Numbers(all.begin() + before, all.end()), expected);
    EXPECT_THAT(log->lines("refused it with HTTP " + std::to_string(status)), SizeIs(4));
  }
}

TEST_F(UploadRefusal, AFailureWhileHalvingNeitherLosesNorRepeats) {
  // The batch is refused and split, one part is accepted, another refused and split again, and a
  // piece of that accepted before the 503 ends the pass. The retry may send just what is left.
  server.answerNext({{413}, {200}, {413}, {200}, {503}});
  host.submit(10);
  host.flush();
  retry(host);
  EXPECT_EQ(received(), numbers(0, 10));
}

TEST_F(UploadRefusal, OfEverythingCostsNoEventAndFewRequests) {
  server.answerWith([](const auto&) { return Answer{400}; });
  runSession(1000, "one");
  runSession(1000, "another");
  host.flush();
  // Without a limit, splitting 2000 refused events down to single ones would take thousands of
  // requests.
  EXPECT_THAT(server.requests(), SizeIs(mostRequestsInVain));

  server.answerNext({});
  retry(host);
  EXPECT_EQ(received(), numbers(0, 2000));
  EXPECT_THAT(log->lines("Dropped"), IsEmpty());
}

TEST_F(UploadRefusal, OfAWholeSessionDoesNotBlockTheNext) {
  refuseWhatIsFaulty();
  runSession(300, "faulty");
  const Numbers sound = runSession(60, "sound");
  host.flush();
  EXPECT_EQ(received(), sound);
  // Unlike when everything is refused, the events are dropped here: the collector did accept the
  // session behind them.
  EXPECT_THAT(log->lines("Dropped an event"), SizeIs(300));
}

TEST_F(UploadRefusal, ASearchGoesOnWhereTheLastGaveUp) {
  refuseWhatIsFaulty();
  host.submit(300, "faulty");
  host.submit(5);
  host.flush();
  // The pass gave up among the 300 faulty events. A retry that began again at the first would give
  // up at the same place and never reach number 300.
  EXPECT_THAT(received(), IsEmpty());
  retry(host);
  EXPECT_EQ(received(), numbers(300, 305));

  Numbers expected = received();
  // The same with sessions of one event each, where there is nothing to split. The sound one is
  // number 405.
  for (int session = 0; session < 300; ++session) {
    const bool isSound = session == 100;
    const Numbers events = runSession(1, isSound ? "sound" : "faulty");
    if (isSound) {
      expected.push_back(events.front());
    }
  }
  host.flush();
  retry(host);
  EXPECT_EQ(received(), expected);
}

}  // namespace
}  // namespace lumetric::test
