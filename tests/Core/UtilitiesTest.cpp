#include <gmock/gmock.h>

#include <thread>

#include "Support/EmitFixture.h"
#include "Support/Patience.h"
#include "lumetric/Core/Utilities.h"
#include "lumetric/Platform/Services/Network/Reachability.h"
#include "lumetric/Platform/Services/Network/Telephony.h"
#include "lumetric/Platform/Services/Rivulet/RVUserFocusComputedModeStream.h"

namespace lumetric::test {
namespace {

TEST(UtilitiesTest, LooksUpCodesByName) {
  using Cases = std::vector<std::pair<Value, Value>>;
  const auto expectAnswers = [](std::string_view selector, const Cases& cases) {
    for (const auto& [argument, expected] : cases) {
      EXPECT_EQ(create("LMUtilities", selector, {argument}), expected) << selector;
    }
  };
  expectAnswers("backgroundColorFromThemeIdentifier:",
                {{"FLThemePageWhite", 0},
                 {"FLThemePage", 0},
                 {"FLThemePageSepia", 1},
                 {"FLThemePageGray", 2},
                 {"FLThemePageNight", 3},
                 {"flthemepage", 4},
                 {nullptr, 4}});
  expectAnswers("contentTypeFromAssetType:",
                {{0, 0}, {1, 1}, {2, 4}, {3, 3}, {4, 5}, {5, 0}, {6, 2}, {-1, 0}});
  expectAnswers("stringFromUpSellLocation:", {{1, "NA"}, {3, "readingNow"}, {4, "unknown"}});
  expectAnswers("stringFromUpSellVariant:", {{1, "endOfContent"}, {-1, "unknown"}});
}

TEST(UtilitiesTest, TellsLibraryItemsApart) {
  using namespace leafcore;
  EXPECT_EQ(Utilities::contentType(LibraryAudiobookInfo()), ContentType::audiobook);
  EXPECT_EQ(Utilities::contentType(LibraryBookInfo(BookType::epub)), ContentType::book);
  EXPECT_EQ(Utilities::contentType(LibraryBookInfo(BookType::other)), ContentType::FLA);
  EXPECT_EQ(Utilities::contentType(LibraryPDFInfo()), ContentType::PDF);
  EXPECT_EQ(Utilities::contentType(LibraryContentInfo()), ContentType::unknown);
}

TEST(UtilitiesTest, WhateverIsNotLandscapeIsPortrait) {
  using enum ui::Orientation;
  const ScopedService<ui::Application, FakeApplication> application;
  for (const auto& [orientation, code] : {std::pair(landscapeLeft, 2),
                                          std::pair(landscapeRight, 2),
                                          std::pair(faceUp, 1),
                                          std::pair(unknown, 1)}) {
    application->orientation = orientation;
    EXPECT_EQ(rawValue(Utilities::deviceOrientationFromCurrentOrientation()), code);
  }
}

class RadioTechnologyTest : public testing::Test {
 protected:
  struct Route final : Reachability {
    Flags flags() const override { return current; }
    Flags current = reachable | cellular;
  };

  struct Modem final : Telephony {
    Answer currentDataServiceDescriptor() const override { return {descriptor}; }
    Answer currentRadioAccessTechnology(const std::string& asked) const override {
      EXPECT_EQ(asked, descriptor);
      return {technology};
    }
    std::optional<std::string> descriptor = "sim1";
    std::optional<std::string> technology = "LTE";
  };

  static std::string_view technology() {
    return rawValue(Utilities::cellularRadioAccessTechnology());
  }

  const ScopedLog log;
  const ScopedService<Reachability, Route> route;
  const ScopedService<Telephony, Modem> modem;
};

TEST_F(RadioTechnologyTest, TheRoutesFlagsDecideFirst) {
  using Case = std::pair<Reachability::Flags, const char*>;
  for (const auto& [flags, expected] : {Case(0, "notReachable"),
                                        Case(1 << 18, "notReachable"),
                                        Case(0b000010, "wifi"),
                                        Case(0b010010, "wifi"),
                                        Case(0b000110, "notReachable"),
                                        Case(0b001110, "wifi"),
                                        Case(0b100110, "wifi"),
                                        Case(0b110110, "notReachable"),
                                        Case(1 << 18 | 0b10110, "lte")}) {
    route->current = flags;
    EXPECT_EQ(technology(), expected) << flags;
  }
}

TEST_F(RadioTechnologyTest, OnlyAMissingAnswerOfTheModemIsLogged) {
  modem->technology = "NRNSA";
  EXPECT_EQ(technology(), "nrnsa");
  modem->technology = "6G";
  EXPECT_EQ(technology(), "unknown");
  modem->technology.reset();
  EXPECT_EQ(technology(), "unknown");
  modem->descriptor.reset();
  EXPECT_EQ(technology(), "unknown");

  const std::string line =
      "error Lumetric.Utilities: Could not get current data service descriptor: <private>";
  EXPECT_THAT(log->lines(), testing::ElementsAre(line, line));
}

TEST(DoNotDisturbHelperTest, TheLastEventDecidesOnAnotherThread) {
  using Event = rivulet::FocusModeEvent;
  struct Stream final : rivulet::RVUserFocusComputedModeStream {
    std::optional<Event> last() const override { return event; }
    std::optional<Event> event;
  };
  const ScopedService<rivulet::RVUserFocusComputedModeStream, Stream> stream;

  using Case = std::pair<std::optional<Event>, bool>;
  for (const auto& [event, isOn] : {Case(std::nullopt, false),
                                    Case(Event{}, false),
                                    Case(Event{Event::Body{false}}, false),
                                    Case(Event{Event::Body{true}}, true)}) {
    stream->event = event;
    const auto answer = std::make_shared<std::promise<Array>>();
    auto answered = answer->get_future();
    const auto caller = std::this_thread::get_id();
    create("LMDoNotDisturbHelper",
           "fetchCurrentState:",
           {std::make_shared<runtime::Block>([answer, caller](const Array& arguments) {
             EXPECT_NE(std::this_thread::get_id(), caller);
             answer->set_value(arguments);
           })});
    ASSERT_TRUE(becomesReady(answered));
    EXPECT_EQ(answered.get(), Array{isOn});
  }
}

}  // namespace
}  // namespace lumetric::test
