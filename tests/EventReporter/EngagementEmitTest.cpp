#include "Support/EmitFixture.h"
#include "lumetric/Events/Engagement/RemoveSuggestionCardEvent.h"
#include "lumetric/Records/Engagement/ShareContextData.h"
#include "lumetric/Records/TabData.h"

namespace lumetric::test {
namespace {

using runtime::Status;

class EngagementEmit : public EmitFixture {
 protected:
  const std::shared_ptr<FakeAsset> asset = std::make_shared<FakeAsset>();
};

constexpr auto closePicker =
    "emitCloseSupplementalContentPDFPickerWithTracker:contentID:supplementalContentCount:";
constexpr auto share = "emitShareEventWithTracker:propertyProvider:";

TEST_F(EngagementEmit, ClosingThePDFPickerIsAClick) {
  expectEmits({.event = "ClickEvent",
               .file = "EventReporter+ASC",
               .pushes = {"SectionData", "PageData", "ClickData", "ContentData"},
               .records = JSON::parse(R"({
         "clickData": {"linkActionType": "click", "targetType": "closeListOfPdf", "index": 0},
         "pageData": {"pageID": "listOfPdf", "pageType": "listOfPdf"},
         "sectionData": {"sectionType": "unknown", "exposureIndex": 0, "name": "", "cellSize": "",
                         "componentContained": "", "sectionID": ""},
         "contentData": {"contentID": "b1", "contentType": "PDF", "contentPrivateID": "private-b1",
                         "contentUserID": "user-b1", "contentAcquisitionType": "storeBought",
                         "supplementalContentCount": 1449, "productionType": "unknown"}})")},
              {[&] { reporter.emitCloseSupplementalContentPDFPicker(tracker, "b1", 1449); },
               [&] {
                 send(closePicker, {tracker, "b1", 1449});
               },
               [&] {
                 application->showScreenWith(tracker);
                 send(closePicker, {nullptr, "b1", 1449});
               }});

  send(closePicker, {tracker, nullptr, nullptr});
  const JSON content = onlyEvent().data["contentData"];
  EXPECT_EQ(content["contentID"], "");
  EXPECT_FALSE(content.contains("supplementalContentCount"));
}

TEST_F(EngagementEmit, ShareTakesTheAssetAndTheStandingRecordsOfTheAncestors) {
  tracker->push(ShareContextData{"mail"});

  expectEmits({.event = "ShareEvent",
               .file = "EventReporter",
               .pushes = {"ContentData"},
               .records = {{"contentData", sample::assetJSON},
                           {"shareContextData", {{"shareActivityType", "mail"}}}}},
              {[&] { reporter.emitShareEvent(tracker, *asset); },
               [&] {
                 send(share, {tracker, asset});
               },
               [&] {
                 application->showScreenWith(tracker);
                 send(share, {nullptr, asset});
               }});
}

TEST_F(EngagementEmit, ShareNeedsAnAssetWithAnIdentifier) {
  asset->identifier.reset();
  expectNothingFrom({[&] { reporter.emitShareEvent(tracker, *asset); },
                     [&] {
                       send(share, {tracker, asset}, Status::refusedArgument);
                     },
                     [&] {
                       send(share, {tracker, nullptr}, Status::nullArgument);
                     }});
}

TEST_F(EngagementEmit, DragAndDropKeepsOrderRepeatsAndEmptyIdentifiers) {
  application->showScreenWith(tracker);
  JSON items = JSON::array();
  for (const std::string id : {"b2", "", "b2"}) {
    items.push_back({{"contentPrivateID", "private-" + id},
                     {"contentUserID", "user-" + id},
                     {"contentID", id}});
  }

  expectEmits({.event = "DragDropEvent",
               .file = "EventReporter",
               .pushes = {"DragDropData"},
               .records = {{"dragDropData", {{"dragDropSummary", items}}}}},
              {[&] {
                 reporter.emitDragDropEvent({"b2", "", "b2"});
               },
               [&] {
                 send("emitDragDropEventWithContentIDs:", {Value(Array{"b2", "", "b2"})});
               }});

  tracker->setSessionOperationDelegate({});
  reporter.emitDragDropEvent({"b1"});
  EXPECT_EQ(onlyEvent().data["dragDropData"]["dragDropSummary"].dump(),
            R"([{"contentPrivateID":"","contentUserID":"","contentID":"b1"}])");

  log->clear();
  expectNothingFrom({[&] { reporter.emitDragDropEvent({}); }});
  EXPECT_THAT(log->lines("Fallback tracker"), testing::SizeIs(1));
}

TEST_F(EngagementEmit, NothingIsSentWithoutATrackerOrAVisibleScreen) {
  expectNothingFrom({[&] { reporter.emitCloseSupplementalContentPDFPicker(nullptr, "b1", 1); },
                     [&] { reporter.emitShareEvent(nullptr, *asset); },
                     [&] { reporter.emitDragDropEvent({"b1"}); }});
}

TEST_F(EngagementEmit, WidgetEngagement) {
  expectEmits({.event = "WidgetEngagementEvent",
               .file = "EventReporter",
               .pushes = {"WidgetData"},
               .records = JSON::parse(R"({"widgetData": {"widgetFamily": "small", "displayMode": "",
                                  "isContentExposed": true, "isStreakExposed": false}})")},
              {[&] {
                 reporter.emitWidgetEngagementEvent(*tracker, {"small", "", true, false});
               },
               [&] {
                 send("emitWidgetEngagementEventWithTracker:widgetData:",
                      {tracker,
                       create("LMWidgetData",
                              "initWithWidgetFamily:displayMode:isContentExposed:isStreakExposed:",
                              {"small", "", true, false})});
               }});
}

TEST_F(EngagementEmit, TabViewTakesItsTabFromTheTracker) {
  tracker->push(TabData{TabType::library});

  expectEmits(
      {.event = "TabViewEvent",
       .file = {},
       .pushes = {},
       .records = {{"tabData", {{"tabType", "library"}}}, {"timedData", sample::timedJSON}}},
      {[&] { reporter.emitTabViewEvent(*tracker, sample::startTime); },
       [&] {
         send("emitTabViewEventWithTracker:startDate:", {tracker, sample::startTime});
       }});
}

TEST_F(EngagementEmit, RemovingASuggestionCardLeavesNoRecordBehind) {
  expectEmits({.event = "RemoveSuggestionCardEvent",
               .file = "EventReporter+Exposure",
               .pushes = {"ContentData plain", "SuggestionData plain"},
               .records = {{"suggestionData", {{"odpSuggestionType", "readSample"}}},
                           {"contentData", sample::contentJSON}}},
              {[&] {
                reporter.emitRemoveSuggestionCardEvent(*tracker,
                                                       OdpSuggestionType::readSample,
                                                       "b1",
                                                       ContentAcquisitionType::storeBought,
                                                       ContentType::book,
                                                       3,
                                                       SeriesType::ordered,
                                                       ProductionType::qvProduction);
              }});

  reporter.emitWidgetEngagementEvent(*tracker, {});
  EXPECT_FALSE(onlyEvent().data.contains("contentData"));
  tracker->submit<RemoveSuggestionCardEvent>();
  EXPECT_THAT(events(), testing::IsEmpty());
}

}  // namespace
}  // namespace lumetric::test
