#include <cstdint>

#include "Support/EmitFixture.h"
#include "lumetric/Records/SuggestionData.h"

namespace lumetric::test {
namespace {

using runtime::toValue;
using Tracker = std::shared_ptr<LMTracker>;

const JSON collectionJSON = {{"collectionID", "c1"}};

/// Unsigned counts, each with what is sent for it.
const std::vector<std::pair<std::uint64_t, std::int32_t>> counts{
    {0, 0},
    {99, 99},
    {125, 130},
    {2'149'999'999, 2'100'000'000},
    {2'150'000'000, 2'100'000'000},
    {std::uint64_t{1} << 63U, 2'100'000'000},
    {UINT64_MAX, 2'100'000'000}};

class CollectionEmit : public EmitFixture {
 protected:
  /// The six ways to report that the sample book entered or left "c1". `native` stands for the
  /// operation's overloads.
  template <class Native>
  std::vector<Form> membershipForms(const std::string& event, const Tracker& given, Native native) {
    const std::string selector = "emit" + event + "WithTracker:collectionID:";
    return {[=] { native(given, "c1", sample::content); },
            [=] { native(given, "c1", sample::bridgedContent); },
            [=] {
              native(given,
                     "c1",
                     "b1",
                     ContentAcquisitionType::storeBought,
                     ContentType::book,
                     3,
                     SeriesType::ordered,
                     ProductionType::qvProduction);
            },
            [=] {
              native(given,
                     "c1",
                     "b1",
                     BridgedContentAcquisitionType::storeBought,
                     BridgedContentType::book,
                     3,
                     BridgedSeriesType::ordered,
                     BridgedProductionType::qvProduction);
            },
            [=, this] {
              send(selector + "contentData:", {given, "c1", toValue(sample::bridgedContent)});
            },
            [=, this] {
              send(selector + fieldLabels, {given, "c1", "b1", 1, 1, 3, 2, 1});
            }};
  }

  template <class Native>
  void expectMembershipChange(const std::string& event, Native native) {
    const Emitted expected{
        .event = event,
        .file = "EventReporter+Collections",
        .pushes = {"ContentData", "CollectionData"},
        .records = {{"collectionData", collectionJSON}, {"contentData", sample::contentJSON}}};

    expectEmits(expected, membershipForms(event, tracker, native));
    expectNothingFrom(membershipForms(event, nullptr, native));
    application->showScreenWith(tracker);
    expectEmits(expected, membershipForms(event, nullptr, native));
  }

  static constexpr auto fieldLabels =
      "contentID:contentAcquisitionType:contentType:supplementalContentCount:seriesType:"
      "productionType:";
};

TEST_F(CollectionEmit, AddingATitleIsTheSameInEveryForm) {
  expectMembershipChange("AddToCollectionEvent", [this](const auto&... arguments) {
    reporter.emitAddToCollectionEvent(arguments...);
  });
}

TEST_F(CollectionEmit, RemovingATitleIsTheSameInEveryForm) {
  expectMembershipChange("RemoveFromCollectionEvent", [this](const auto&... arguments) {
    reporter.emitRemoveFromCollectionEvent(arguments...);
  });
}

TEST_F(CollectionEmit, ATitlesCountIsExactOrAbsentAndOnlyAnAdditionTakesTheSuggestion) {
  root->push(SuggestionData{});

  send(std::string("emitAddToCollectionEventWithTracker:collectionID:") + fieldLabels,
       {tracker, "c1", "b1", 2, 3, 1234, 3, 1});
  JSON added = onlyEvent().data;
  EXPECT_EQ(added["contentData"]["supplementalContentCount"], 1234);
  EXPECT_TRUE(added.contains("suggestionData"));

  send(std::string("emitRemoveFromCollectionEventWithTracker:collectionID:") + fieldLabels,
       {tracker, nullptr, "b1", 2, 3, nullptr, 0, 9});
  EXPECT_EQ(onlyEvent().records(), JSON::parse(R"({
    "collectionData": {"collectionID": ""},
    "contentData": {"contentID": "b1", "contentType": "PDF", "contentPrivateID": "private-b1",
                    "contentUserID": "user-b1", "contentAcquisitionType": "nonStoreBought",
                    "productionType": "unknown"}})"));
}

TEST_F(CollectionEmit, CreationAndDeletionSendACoarsenedCountThatSaturates) {
  const auto check = [&](const std::string& event, auto native) {
    const std::string selector = "emit" + event + "WithTracker:collectionID:collectionItemCount:";
    application->window = nullptr;
    expectNothingFrom({[&] { send(selector, {nullptr, "c1", 1}); }});

    application->showScreenWith(tracker);
    for (const auto& count : counts) {
      expectEmits({.event = event,
                   .file = "EventReporter+Collections",
                   .pushes = {"SingleCollectionData"},
                   .records = {{"singleCollectionData",
                                {{"collectionID", "c1"}, {"collectionItemCount", count.second}}}}},
                  {[&] { (reporter.*native)(tracker, "c1", count.first); },
                   [&] { (reporter.*native)(nullptr, "c1", count.first); },
                   [&] {
                     send(selector, {tracker, "c1", count.first});
                   }});
    }

    send(selector, {tracker, "c1", -125});
    EXPECT_EQ(onlyEvent().data["singleCollectionData"]["collectionItemCount"], -130);
  };

  check("CollectionAddEvent", &CollectionsEmits::emitCollectionAddEvent);
  check("CollectionRemoveEvent", &CollectionsEmits::emitCollectionRemoveEvent);
}

TEST_F(CollectionEmit, ADescriptionSendsTheIdentifierAlone) {
  expectEmits({.event = "CollectionDescriptionEvent",
               .file = "EventReporter+Collections",
               .pushes = {"CollectionData"},
               .records = {{"collectionData", collectionJSON}}},
              {[&] { reporter.emitCollectionDescriptionEvent(*tracker, "c1"); },
               [&] {
                 send("emitCollectionDescriptionEventWithTracker:collectionID:", {tracker, "c1"});
               }});
}

TEST_F(CollectionEmit, AViewOfOneSendsACoarsenedCountThatSaturates) {
  constexpr auto selector =
      "emitCollectionScreenViewEventWithTracker:startDate:collectionID:collectionItemCount:";

  for (const auto& count : counts) {
    expectEmits({.event = "CollectionScreenViewEvent",
                 .file = "EventReporter+Exposure",
                 .pushes = {"SingleCollectionData"},
                 .records = {{"singleCollectionData",
                              {{"collectionID", "c1"}, {"collectionItemCount", count.second}}},
                             {"timedData", sample::timedJSON}}},
                {[&] {
                   reporter.emitCollectionScreenViewEvent(
                       *tracker, sample::startTime, "c1", count.first);
                 },
                 [&] {
                   send(selector, {tracker, sample::startTime, "c1", count.first});
                 }});
  }
}

TEST_F(CollectionEmit, AViewOfAllSendsCoarsenedCountsThatSaturate) {
  BridgedCollectionSummaryData summary;
  Array objects;
  JSON entries;
  for (const auto& [given, sent] : counts) {
    summary.collectionSummary.push_back({"c1", given});
    objects.push_back(
        create("LMCollectionIDData", "initWithCollectionID:collectionMemberCount:", {"c1", given}));
    entries.push_back({{"collectionID", "c1"}, {"countPerCollection", sent}});
  }
  const Value summaryObject =
      create("LMCollectionSummaryData", "initWithCollectionSummary:", {Value(objects)});

  expectEmits(
      {.event = "BrowseCollectionScreenViewEvent",
       .file = "EventReporter+Exposure",
       .pushes = {"CollectionSummaryData"},
       .records = {{"collectionSummaryData", {{"collectionSummary", entries}}},
                   {"timedData", sample::timedJSON}}},
      {[&] { reporter.emitBrowseCollectionScreenViewEvent(*tracker, sample::startTime, summary); },
       [&] {
         send("emitBrowseCollectionScreenViewEventWithTracker:startDate:summaryData:",
              {tracker, sample::startTime, summaryObject});
       }});
}

}  // namespace
}  // namespace lumetric::test
