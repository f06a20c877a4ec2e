#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "lumetric/Platform/Coding/Names.h"
#include "lumetric/Platform/Tallykit/Timestamps.h"

namespace lumetric::tallykit {

/// Carried by every event, and filled when it is submitted.
struct EventData {
  std::string eventID;     ///< A UUID, by which a collector can drop repeats.
  std::string sessionID;   ///< Empty for an event outside any session.
  std::int64_t timestamp;  ///< Milliseconds since 1970.
};

/// Carried by a timed event, and filled when it is submitted.
struct TimedData {
  std::int64_t startTime;  ///< Milliseconds since 1970.
  std::int64_t duration;   ///< Milliseconds; never negative.
};

/// The group of sessions that an event belongs to. There is one.
enum class SessionGroup { default_ };

enum class Requirement { required, optional };

/// An event's place for a record of one type. It holds no record: that is found on submission.
template <class Record>
struct EventProperty {
  using RecordType = Record;

  Requirement requirement;

  bool operator==(const EventProperty&) const = default;
};

template <Requirement TheRequirement, class Record>
using ModelField =
    std::conditional_t<TheRequirement == Requirement::required, Record, std::optional<Record>>;

/// A struct declared with `LUMETRIC_EVENT`. Its name is the event's name.
template <class T>
concept EventType = requires {
  typename T::Model;
  T::timestampGranularity;
};

}  // namespace lumetric::tallykit

namespace lumetric {
using tallykit::EventData;
using tallykit::TimedData;
}  // namespace lumetric

/// Declares what an event carries, in wire order:
///
///     struct TabViewEvent {
///       LUMETRIC_EVENT(required(TabData, tabData),
///                      optional(PageData, pageData),
///                      required(EventData, eventData),
///                      required(TimedData, timedData));
///     };
///
/// The struct gets an `EventProperty` for each line, the constants `sessionGroup` and
/// `timestampGranularity`, and a nested `Model`: a struct of the records themselves, which is what
/// a collector receives.
#define LUMETRIC_EVENT(...)                                                          \
  LUMETRIC_FOR_EACH(LUMETRIC_PROPERTY, __VA_ARGS__)                                  \
  struct Model {                                                                     \
    LUMETRIC_FOR_EACH(LUMETRIC_MODEL_FIELD, __VA_ARGS__)                             \
  };                                                                                 \
  static constexpr auto sessionGroup = ::lumetric::tallykit::SessionGroup::default_; \
  static constexpr auto timestampGranularity = ::lumetric::tallykit::TimestampGranularity::jitter

#define LUMETRIC_PROPERTY(requirement, Record, name)                                           \
  static_assert(::lumetric::coding::isNamedAfter(#name, ::lumetric::coding::typeName<Record>), \
                "A property is named after its record");                                       \
  ::lumetric::tallykit::EventProperty<Record> name{::lumetric::tallykit::Requirement::requirement};

#define LUMETRIC_MODEL_FIELD(requirement, Record, name) \
  ::lumetric::tallykit::ModelField<::lumetric::tallykit::Requirement::requirement, Record> name;

// Applies `action(requirement, Record, name)` to each line, of which there may be 32, as many as a
// `Model` can have fields. Qt's moc preprocesses a host's headers by itself, and expands neither
// `__VA_OPT__` nor a macro that a later scan calls again, so each of the 32 places has a macro of
// its own. The lines are followed by as many `end`s, which do nothing, and after the last place
// only an `end` may remain.
#define LUMETRIC_FOR_EACH(action, ...) \
  LUMETRIC_CALL(LUMETRIC_EACH_32, action, __VA_ARGS__, LUMETRIC_32_ENDS)
#define LUMETRIC_CALL(macro, ...) macro(__VA_ARGS__)
#define LUMETRIC_32_ENDS LUMETRIC_8_ENDS, LUMETRIC_8_ENDS, LUMETRIC_8_ENDS, LUMETRIC_8_ENDS
#define LUMETRIC_8_ENDS end, end, end, end, end, end, end, end
#define LUMETRIC_ONE(action, line) LUMETRIC_APPLY(action, LUMETRIC_LINE_##line)
#define LUMETRIC_APPLY(action, ...) LUMETRIC_ACT(action, __VA_ARGS__)
#define LUMETRIC_ACT(action, how, requirement, Record, name) how(action, requirement, Record, name)
#define LUMETRIC_LINE_required(Record, name) LUMETRIC_CALL_ACTION, required, Record, name
#define LUMETRIC_LINE_optional(Record, name) LUMETRIC_CALL_ACTION, optional, Record, name
#define LUMETRIC_LINE_end LUMETRIC_NOTHING, , ,
#define LUMETRIC_CALL_ACTION(action, ...) action(__VA_ARGS__)
#define LUMETRIC_NOTHING(...)
#define LUMETRIC_EACH_0(action, line, ...) LUMETRIC_BEYOND_##line
#define LUMETRIC_BEYOND_end
#define LUMETRIC_BEYOND_required(...) static_assert(false, "An event has at most 32 lines");
#define LUMETRIC_BEYOND_optional(...) LUMETRIC_BEYOND_required()
#define LUMETRIC_EACH_1(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_0(action, __VA_ARGS__)
#define LUMETRIC_EACH_2(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_1(action, __VA_ARGS__)
#define LUMETRIC_EACH_3(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_2(action, __VA_ARGS__)
#define LUMETRIC_EACH_4(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_3(action, __VA_ARGS__)
#define LUMETRIC_EACH_5(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_4(action, __VA_ARGS__)
#define LUMETRIC_EACH_6(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_5(action, __VA_ARGS__)
#define LUMETRIC_EACH_7(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_6(action, __VA_ARGS__)
#define LUMETRIC_EACH_8(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_7(action, __VA_ARGS__)
#define LUMETRIC_EACH_9(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_8(action, __VA_ARGS__)
#define LUMETRIC_EACH_10(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_9(action, __VA_ARGS__)
#define LUMETRIC_EACH_11(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_10(action, __VA_ARGS__)
#define LUMETRIC_EACH_12(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_11(action, __VA_ARGS__)
#define LUMETRIC_EACH_13(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_12(action, __VA_ARGS__)
#define LUMETRIC_EACH_14(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_13(action, __VA_ARGS__)
#define LUMETRIC_EACH_15(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_14(action, __VA_ARGS__)
#define LUMETRIC_EACH_16(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_15(action, __VA_ARGS__)
#define LUMETRIC_EACH_17(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_16(action, __VA_ARGS__)
#define LUMETRIC_EACH_18(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_17(action, __VA_ARGS__)
#define LUMETRIC_EACH_19(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_18(action, __VA_ARGS__)
#define LUMETRIC_EACH_20(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_19(action, __VA_ARGS__)
#define LUMETRIC_EACH_21(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_20(action, __VA_ARGS__)
#define LUMETRIC_EACH_22(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_21(action, __VA_ARGS__)
#define LUMETRIC_EACH_23(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_22(action, __VA_ARGS__)
#define LUMETRIC_EACH_24(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_23(action, __VA_ARGS__)
#define LUMETRIC_EACH_25(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_24(action, __VA_ARGS__)
#define LUMETRIC_EACH_26(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_25(action, __VA_ARGS__)
#define LUMETRIC_EACH_27(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_26(action, __VA_ARGS__)
#define LUMETRIC_EACH_28(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_27(action, __VA_ARGS__)
#define LUMETRIC_EACH_29(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_28(action, __VA_ARGS__)
#define LUMETRIC_EACH_30(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_29(action, __VA_ARGS__)
#define LUMETRIC_EACH_31(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_30(action, __VA_ARGS__)
#define LUMETRIC_EACH_32(action, line, ...) \
  LUMETRIC_ONE(action, line) LUMETRIC_EACH_31(action, __VA_ARGS__)
