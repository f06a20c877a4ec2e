/*
 * Submits store events directly on a tracker after pushing their records by hand. One test shows
 * that a scroll position that cannot be encoded costs only the event that carries it, and the
 * other that timing adds a key at a fixed place in the media event. Both rely on pushed records
 * staying on the tracker from one submission to the next.
 */
#include <limits>

#include "Support/Samples.h"
#include "Support/TrackerFixture.h"
#include "lumetric/Events/StoreEvents.h"
#include "lumetric/Records/Store/ContextAssetInfoAnalytics.h"

// The store's events that have no emit operation, reported as a host reports them.
namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

using StoreEvent = TrackerFixture;

static_assert(ContextAssetInfoAnalytics::odp(OdpSuggestionType::read).odpSuggestionType() ==
              OdpSuggestionType::read);
static_assert(!ContextAssetInfoAnalytics::none().odpSuggestionType());

TEST_F(StoreEvent, AScrollPositionThatIsNotFiniteFailsOnlyItsOwnEvent) {
  using Limits = std::numeric_limits<float>;
  tracker->push(sample::content);
  tracker->push(LinkData{});

  for (const float position : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
    // The log is emptied on each pass because the check at the end expects exactly this pass's two
    // errors, in order.
    log->clear();
    tracker->push(MaxScrollDepthData{position});
    tracker->push(ScrollData{0, position});
    tracker->submit<LoveEvent>();
    tracker->submit<ContentDetailsViewEvent>();
    tracker->submit<ContentDetailsViewScrollEvent>();
    // A finite pair takes the place of the bad one and the same event now goes out, so a failed
    // submission does not block the next. The -2 shows that a negative position is accepted.
    tracker->push(ScrollData{0.1F, -2});
    tracker->submit<ContentDetailsViewScrollEvent>();

    const auto sent = events();
    ASSERT_THAT(sent,
                ElementsAre(Field(&SentEvent::name, "LoveEvent"),
                            Field(&SentEvent::name, "ContentDetailsViewScrollEvent")));
    // The text is compared, not the number, so 0.1F must be written as 0.1 and not with the extra
    // digits it has as a double.
    EXPECT_EQ(sent[1].data["scrollData"].dump(),
              R"({"verticalScrollPositionStarting":0.1,"verticalScrollPositionEnding":-2})");
    EXPECT_THAT(log->lines("error Tallykit"),
                ElementsAre(HasSubstr("maxScrollDepthData.maxScrollPosition"),
                            HasSubstr("scrollData.verticalScrollPositionEnding")));
  }
}

TEST_F(StoreEvent, MediaEngagementHasADurationOnlyWhenTimedAndItsLinkComesLast) {
  // Collects the keys in the order they were sent. Each call submits one event, so timing affects
  // a result only if it was started since the previous call.
  const auto keysSent = [&] {
    tracker->submit<MediaEngageEvent>();
    const JSON data = onlyEvent().data;
    std::vector<std::string> keys;
    for (const auto& member : data.items()) {
      keys.push_back(member.key());
    }
    return keys;
  };
  tracker->push(MediaData{});
  tracker->push(MediaEngagementData{});
  tracker->push(LinkData{});

  EXPECT_THAT(keysSent(), ElementsAre("mediaData", "mediaEngagementData", "eventData", "linkData"));
  // Timing starts between the two calls, and timedData must then appear after eventData and before
  // linkData, which stays last.
  tracker->time<MediaEngageEvent>(sample::startTime);
  EXPECT_THAT(
      keysSent(),
      ElementsAre("mediaData", "mediaEngagementData", "eventData", "timedData", "linkData"));
}

}  // namespace
}  // namespace lumetric::test
