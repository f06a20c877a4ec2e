/*
 * Builds, once, a table of the wire types by walking C++ types at compile time. Each event
 * contributes the fields of its `Model`, and each field's type is entered in turn, so one event
 * pulls in the records and enums below it. Types that no event reaches are listed by hand and go
 * through the same walk. Each entry also carries a pointer to a function that decodes and
 * re-encodes its JSON.
 */
#include "catalogue/Vocabulary.h"

#include "lumetric/Events/AllEvents.h"
#include "lumetric/Platform/Coding/Decode.h"
#include "lumetric/Platform/Coding/Encode.h"
#include "lumetric/Records/Engagement/DialogActionType.h"
#include "lumetric/Records/Session/ContentEnvironment.h"
#include "lumetric/Records/SessionContextRecords.h"
#include "lumetric/Records/SharedRecords.h"

namespace lumetric::catalogue {
namespace {

/// The types that no event leads to.
using OutsideEvents = TypeList<AppData,
                               CampaignData,
                               ContentEnvironment,
                               ContentSource,
                               DebugData,
                               DeviceData,
                               DialogActionType,
                               ReferralData,
                               SessionData,
                               UserData>;

template <class T>
std::string recode(std::string_view json) {
  return encodeJSON(decodeJSON<T>(json));
}

/// Adds types, and all the types that their fields lead to.
class Collector {
 public:
  template <class... Events>
  void addEvents(TypeList<Events...> /*events*/) {
    (result.events.emplace(coding::typeName<Events>, structure<typename Events::Model>()), ...);
  }

  template <class... Types>
  void addTypes(TypeList<Types...> /*types*/) {
    (add<Types>(), ...);
  }

  Vocabulary result;

 private:
  /// Returns the type's name.
  template <class T>
  std::string_view add() {
    // The order of the branches matters: `bool` is also an integral type, so it must be caught
    // before the integer test or it would be named "int64".
    if constexpr (std::is_same_v<T, std::string>) {
      return "string";
    } else if constexpr (std::is_same_v<T, bool>) {
      return "bool";
    } else if constexpr (std::is_floating_point_v<T>) {
      return sizeof(T) == 4 ? "float32" : "float64";
    } else if constexpr (std::is_integral_v<T>) {
      return sizeof(T) == 4 ? "int32" : "int64";
    } else if constexpr (std::is_enum_v<T>) {
      // `enumeration` casts 0, 1, 2 and so on to the enum, which gives its real cases only if they
      // are numbered that way.
      static_assert(coding::countsFromZero<T>(), "Leave the cases of an enum unnumbered");
      result.enums.emplace(coding::typeName<T>, enumeration<T>());
      return coding::typeName<T>;
    } else {
      // `structure<T>()` runs before `emplace` looks for the name, so a record met twice is walked
      // twice and its first entry stays. A record that led back to itself would recurse without
      // end.
      result.records.emplace(coding::typeName<T>, structure<T>());
      return coding::typeName<T>;
    }
  }

  template <class T>
  Field field(Field described) {
    // Wrappers are peeled off one at a time, each leaving its flag: an optional vector of strings
    // ends with both flags set and the type "string".
    if constexpr (isInstanceOf<T, std::optional>) {
      described.isOptional = true;
      return field<typename T::value_type>(described);
    } else if constexpr (isInstanceOf<T, std::vector>) {
      described.isArray = true;
      return field<typename T::value_type>(described);
    } else {
      described.type = add<T>();
      return described;
    }
  }

  template <class T>
  Structure structure() {
    return {fields(coding::fieldNames<T>.data(), coding::FieldTypes<T>()), recode<T>};
  }

  template <class... Types>
  std::vector<Field> fields(const std::string_view* keys, TypeList<Types...> /*types*/) {
    // A braced list is evaluated from left to right, which is what pairs each key with its own
    // type as `keys` advances.
    return {field<Types>({.key = *keys++, .type = {}})...};
  }

  template <class T>
  static Enumeration enumeration() {
    Enumeration described{{}, recode<T>};
    for (std::size_t index = 0; index < coding::caseNames<T>.size(); ++index) {
      described.encodedCases.push_back(encodeJSON(static_cast<T>(index)));
    }
    return described;
  }
};

}  // namespace

const Vocabulary& vocabulary() {
  static const Vocabulary collected = [] {
    Collector collector;
    collector.addEvents(AllEvents());
    collector.addTypes(OutsideEvents());
    return collector.result;
  }();
  return collected;
}

}  // namespace lumetric::catalogue
