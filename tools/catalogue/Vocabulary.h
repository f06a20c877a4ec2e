#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumetric::catalogue {

struct Field {
  std::string_view key;
  std::string_view type;  ///< "string", "bool", "int32" and so on, or a declared type's name.
  bool isArray = false;
  bool isOptional = false;
};

/// Decodes a text as one type and encodes it again.
using Recode = std::string (*)(std::string_view json);

/// A record, or an event's `Model`.
struct Structure {
  std::vector<Field> fields;
  Recode recode = nullptr;
};

struct Enumeration {
  std::vector<std::string> encodedCases;  ///< The JSON of each case, in order.
  Recode recode = nullptr;
};

/// Everything that can appear on the wire, by name.
struct Vocabulary {
  std::map<std::string_view, Structure> events;
  std::map<std::string_view, Structure> records;
  std::map<std::string_view, Enumeration> enums;
};

const Vocabulary& vocabulary();

}  // namespace lumetric::catalogue
