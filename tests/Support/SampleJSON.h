#pragma once

#include "Support/RecordingProcessor.h"
#include "catalogue/Vocabulary.h"

namespace lumetric::test {

/// The JSON of a record or a model with every field present, its numbers at their types' limits.
inline JSON sampleJSON(const catalogue::Structure& structure);

inline JSON sampleJSON(std::string_view type) {
  static const JSON primitives = {{"string", "naïve \"text\""},
                                  {"bool", true},
                                  {"int32", INT32_MIN},
                                  {"int64", INT64_MAX},
                                  {"float32", 0.1},
                                  {"float64", 0.1234567890123}};
  const catalogue::Vocabulary& vocabulary = catalogue::vocabulary();
  if (vocabulary.records.contains(type)) {
    return sampleJSON(vocabulary.records.at(type));
  }
  if (vocabulary.enums.contains(type)) {
    return JSON::parse(vocabulary.enums.at(type).encodedCases.back());
  }
  return primitives.at(std::string(type));
}

inline JSON sampleJSON(const catalogue::Structure& structure) {
  JSON object = JSON::object();
  for (const catalogue::Field& field : structure.fields) {
    const JSON value = sampleJSON(field.type);
    object[std::string(field.key)] = field.isArray ? JSON::array({value, value}) : value;
  }
  return object;
}

}  // namespace lumetric::test
