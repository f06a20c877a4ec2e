#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "Support/SampleJSON.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Vocabulary.h"
#include "lumetric/Platform/Coding/Cases.h"
#include "lumetric/Platform/Coding/CodingError.h"

// The catalogue pins every key, type, order and optionality: a change to the wire shows as a change
// to docs/catalogue. The other tests show that every type codes as the catalogue says.
namespace lumetric::test {
namespace {

using catalogue::vocabulary;

/// The text that comes back, or the kind and the place of the error.
std::string outcome(catalogue::Recode recode, const JSON& json) {
  try {
    return recode(json.dump());
  } catch (const CodingError& error) {
    return std::string(rawValue(error.kind())) + " at " + error.keyPath();
  }
}

void expectCodes(const catalogue::Structure& structure) {
  const JSON full = sampleJSON(structure);
  EXPECT_EQ(outcome(structure.recode, full), full.dump());

  for (const catalogue::Field& field : structure.fields) {
    const std::string key(field.key);
    JSON missing = full;
    missing.erase(key);
    JSON null = full;
    null[key] = nullptr;
    JSON mistyped = full;
    mistyped[key] = field.type == "bool" ? JSON(1) : JSON(true);

    EXPECT_EQ(outcome(structure.recode, missing),
              field.isOptional ? missing.dump() : "keyNotFound at " + key);
    EXPECT_EQ(outcome(structure.recode, null),
              field.isOptional ? missing.dump() : "valueNotFound at " + key);
    EXPECT_EQ(outcome(structure.recode, mistyped), "typeMismatch at " + key);
  }
}

TEST(Vocabulary, CatalogueIsCurrent) {
  for (const auto& [name, text] : catalogue::pages()) {
    std::ostringstream committed;
    committed << std::ifstream(PROJECT_ROOT "/docs/catalogue/" + name).rdbuf();
    EXPECT_TRUE(committed.str() == text) << name << " is out of date; run scripts/catalogue";
  }
}

TEST(Vocabulary, EveryRecordAndModelRoundTripsAndRejectsWhatIsIncomplete) {
  for (const auto* structures : {&vocabulary().records, &vocabulary().events}) {
    for (const auto& [name, structure] : *structures) {
      SCOPED_TRACE(name);
      expectCodes(structure);
    }
  }
}

TEST(Vocabulary, EveryEnumRoundTripsAndNeverFallsBack) {
  for (const auto& [name, enumeration] : vocabulary().enums) {
    SCOPED_TRACE(name);
    for (const std::string& encoded : enumeration.encodedCases) {
      EXPECT_EQ(enumeration.recode(encoded), encoded);
    }
    if (enumeration.encodedCases.front().starts_with('"')) {
      EXPECT_EQ(outcome(enumeration.recode, "Unknown"), "dataCorrupted at ");
    }
  }
}

}  // namespace
}  // namespace lumetric::test
