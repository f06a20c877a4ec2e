#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <random>

#include "lumetric/Platform/Coding/Decode.h"
#include "lumetric/Platform/Coding/Encode.h"
#include "lumetric/Platform/Tallykit/ToDict.h"

namespace lumetric::test {

enum class Step { new_, logIn, NA };

struct ItemData {
  float rate;
  std::optional<Step> default_;
};

struct ShelfData {
  std::int32_t count;
  std::vector<ItemData> items;
};

namespace {

template <class Call>
std::string errorOf(Call call) {
  try {
    (void)call();
    return "no error";
  } catch (const CodingError& error) {
    return std::string(rawValue(error.kind())) + " at " + error.keyPath();
  }
}

TEST(Coding, NamesComeFromTheDeclarationWithoutAKeywordsUnderscore) {
  const ShelfData shelf{2, {{0.1F, Step::new_}, {40, std::nullopt}}};
  EXPECT_EQ(encodeJSON(shelf), R"({"count":2,"items":[{"rate":0.1,"default":"new"},{"rate":40}]})");
  EXPECT_EQ(toDict(shelf.items[0], tallykit::TimestampGranularity::jitter),
            Dictionary({{"rate", 0.1}, {"default", "new"}}));

  EXPECT_EQ(fromRawValue<Step>("NA"), Step::NA);
  for (const char* miss : {"", "new_", "LogIn", "unknown"}) {
    EXPECT_EQ(fromRawValue<Step>(miss), std::nullopt) << miss;
  }
}

TEST(Coding, DecodingErrorsGiveTheirKindAndPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"count":3.0,"items":[],"other":1})", "no error"},
      {R"({"Count":1,"items":[]})", "keyNotFound at count"},
      {R"({"count":"1","items":[]})", "typeMismatch at count"},
      {R"({"count":1.5,"items":[]})", "dataCorrupted at count"},
      {R"({"count":2147483648,"items":[]})", "dataCorrupted at count"},
      {R"({"count":1,"items":[{"rate":1},null]})", "valueNotFound at items[1]"},
      {R"({"count":1,"items":[{"rate":1e39}]})", "dataCorrupted at items[0].rate"},
      {R"({"count":1,"items":[{"rate":1,"default":"New"}]})", "dataCorrupted at items[0].default"},
      {"[]", "typeMismatch at "},
      {"", "dataCorrupted at "},
      {R"({"count":1,"items":[]} x)", "dataCorrupted at "},
      {std::string(100'000, '[') + std::string(100'000, ']'), "dataCorrupted at "},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(errorOf([&] { return decodeJSON<ShelfData>(each.first); }), each.second)
        << each.first.substr(0, 80);
  }
  for (const char* beyond : {"9223372036854775808", "-9223372036854775809"}) {
    EXPECT_EQ(errorOf([&] { return decodeJSON<std::int64_t>(beyond); }), "dataCorrupted at ");
  }
}

TEST(Coding, ValuesWithoutAJSONFormDoNotEncode) {
  for (const ItemData item : {ItemData{NAN, {}}, ItemData{-INFINITY, {}}}) {
    const ShelfData shelf{1, {{1, {}}, item}};
    EXPECT_EQ(errorOf([&] { return encodeJSON(shelf); }), "invalidValue at items[1].rate");
  }
  const ItemData noCase{1, static_cast<Step>(-1)};
  EXPECT_EQ(errorOf([&] { return encodeJSON(noCase); }), "invalidValue at default");
}

TEST(Coding, FloatsReadBackExactly) {
  using Limits = std::numeric_limits<float>;
  for (const float value :
       {Limits::max(), Limits::lowest(), Limits::denorm_min(), 1e10F, 1 / 3.F}) {
    EXPECT_EQ(decodeJSON<float>(encodeJSON(value)), value);
  }
}

TEST(Coding, AnyBytesBecomeTheSameValidStringAsAnIndependentWriterGives) {
  // Weighted towards the bytes at which the rules of UTF-8 and of escaping change.
  const std::string bytes(
      "a\"\\/\n\0\x1f\x7f\x80\x8f\x90\x9f\xa0\xbf\xc0\xc2\xe0\xe1\xed\xf0\xf4\xf5", 22);
  std::mt19937 random(1);
  for (int round = 0; round < 5000; ++round) {
    std::string text(random() % 24, 'x');
    for (std::size_t place = random() % 24; place < text.size(); ++place) {
      text[place] = bytes[random() % bytes.size()];
    }
    ASSERT_EQ(encodeJSON(text),
              nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
}

}  // namespace
}  // namespace lumetric::test
