#include "Support/EmitFixture.h"
#include "lumetric/Bridge/SessionBridges.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;

class TrackerSessionRecords : public EmitFixture {
 protected:
  void tell(std::string_view selector, const Array& arguments = {}) {
    EXPECT_EQ(runtime::send(tracker, selector, arguments).status, runtime::Status::ok) << selector;
  }

  /// Its integer fields hold their own positions, from 1.
  static Value eventStorage() {
    return create(
        "LMUserEventStorageData",
        "initWithProductCardViewCount:readingSampleCount:previewAudiobookCount:readCount:playCount:"
        "addToWantToReadCount:sampleDevidDownloadedCount:ratedBookCount:likedCount:shareCount:"
        "totalContentExposedCount:unLikedEventCount:hiddenEventCount:removefromWTRCount:"
        "deleteSampleCount:lastSyncFromCloudTimestamp:lastSyncFromCloudError:"
        "lastSyncErrorFromCloudTimestamp:lastSyncToCloudTimestamp:lastSyncToCloudError:"
        "lastSyncErrorToCloudTimestamp:",
        {1, 2, 3, nullptr, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, "down", 18, 19, nullptr, 21});
  }
};

TEST_F(TrackerSessionRecords, TheEndEventCarriesWhatStandsWhenEachSessionEnds) {
  tell("timeAppSessionEndEvent");
  tell(
      "pushSessionReadingData:file:line:",
      {create("LMSessionReadingData", "initWithTimeSpentReading:uniqueDevidRead:", {90, INT64_MAX}),
       "Host.cpp",
       1});
  tell("pushSessionListeningData:file:line:",
       {create("LMSessionListeningData",
               "initWithTimeSpentListening:uniqueAudiobooksListened:",
               {INT64_MAX, 0}),
        "Host.cpp",
        2});
  tell("pushSessionEndReasonDataWithReason:file:line:", {2, "Host.cpp", 3});
  tell("pushOrientationDataFromFile:line:", {"Host.cpp", 4});
  tell("pushUserEventStorageData:file:line:", {eventStorage(), "Host.cpp", 5});
  clock->advance(Seconds(3));
  endSession();

  SentEvent event = onlyEvent();
  EXPECT_EQ(event.name, "AppSessionEndEvent");
  EXPECT_EQ(event.data["timedData"]["duration"], 3000);
  EXPECT_EQ(event.data["sessionReadingData"],
            JSON({{"timeSpentReading", 90}, {"uniqueDevidRead", INT32_MAX}}));
  EXPECT_EQ(event.data["sessionListeningData"],
            JSON({{"timeSpentListening", INT64_MAX}, {"uniqueAudiobooksListened", 0}}));
  EXPECT_EQ(event.data["sessionEndReasonData"]["endReasonType"],
            "listeningBackgroundInactiveThresholdMet");
  EXPECT_TRUE(event.data.contains("orientationData"));
  JSON storage = event.data["userEventStorageData"];
  EXPECT_THAT(storage, testing::SizeIs(19));
  EXPECT_EQ(storage["removefromWTRCount"], 14);
  EXPECT_EQ(storage["lastSyncFromCloudError"], "down");
  EXPECT_EQ(storage["lastSyncToFromCloudTimestamp"], 21);
  EXPECT_THAT(pushes(), testing::Each(testing::EndsWith(" from Host.cpp")));

  startSession("S2");
  for (const char* pop : {"popSessionReadingData",
                          "popSessionListeningData",
                          "popOrientationData",
                          "popUserEventStorageData"}) {
    tell(pop);
  }
  tracker->pushSessionEndReasonData(BridgedEndReasonType{99});
  endSession();

  JSON records = onlyEvent().records();
  records.erase("timedData");
  EXPECT_EQ(records, JSON({{"sessionEndReasonData", {{"endReasonType", "unknown"}}}}));
}

TEST_F(TrackerSessionRecords, TheStartEventCarriesTheOrientationOnceThatIsPushed) {
  const auto pushedOrientation = [&] {
    tracker->pushOrientationData();
    tell("submitAppSessionStartEvent");
    std::vector<JSON> fields;
    for (const SentEvent event = onlyEvent(); const JSON& field : event.data["orientationData"]) {
      fields.push_back(field);
    }
    return fields;
  };

  tracker->submitAppSessionStartEvent();
  EXPECT_EQ(onlyEvent().records(), JSON::object());

  application->screen = {.width = 390.9, .height = 844};
  application->orientation = ui::Orientation::faceUp;
  EXPECT_THAT(pushedOrientation(), ElementsAre("portrait", 844, 390, 844, 390));

  application->window = std::make_shared<ui::Window>();
  application->window->bounds = {.width = 300, .height = 200.5};
  application->orientation = ui::Orientation::landscapeRight;
  EXPECT_THAT(pushedOrientation(), ElementsAre("landscape", 844, 390, 200, 300));
}

TEST_F(TrackerSessionRecords, ACopyRepeatsTheLinkAndTheTab) {
  BridgedLinkData link{};
  link.previousSectionID = "top";
  link.linkActionType = BridgedLinkActionType::swipe;
  tell("pushLinkData:file:line:", {runtime::toValue(link), nullptr, 0});
  tell("pushTabDataWithType:file:line:", {6, "Host.cpp", 1});

  tracker->copy()->submitRawEvent(
      "Probe", {{"link", {{"type", "LinkData"}}}, {"tab", {{"type", "TabData"}}}});

  JSON data = onlyEvent().data;
  EXPECT_EQ(data["link"], JSON({{"previousSectionID", "top"}, {"linkActionType", "swipe"}}));
  EXPECT_EQ(data["tab"], JSON({{"tabType", "manga"}}));
}

}  // namespace
}  // namespace lumetric::test
