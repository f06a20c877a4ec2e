#pragma once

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

// Applies `action(requirement, Record, name)` to each line. A macro cannot call itself, so each
// step leaves the next one for a later scan, and LUMETRIC_RESCAN supplies enough scans.
#define LUMETRIC_FOR_EACH(action, ...) LUMETRIC_RESCAN(LUMETRIC_STEP(action, __VA_ARGS__))
#define LUMETRIC_STEP(action, line, ...)       \
  LUMETRIC_APPLY(action, LUMETRIC_LINE_##line) \
  __VA_OPT__(LUMETRIC_NEXT_STEP LUMETRIC_PARENTHESES(action, __VA_ARGS__))
#define LUMETRIC_NEXT_STEP() LUMETRIC_STEP
#define LUMETRIC_PARENTHESES ()
#define LUMETRIC_APPLY(action, ...) action(__VA_ARGS__)
#define LUMETRIC_LINE_required(Record, name) required, Record, name
#define LUMETRIC_LINE_optional(Record, name) optional, Record, name
#define LUMETRIC_RESCAN(...) LUMETRIC_RESCAN_8(LUMETRIC_RESCAN_8(LUMETRIC_RESCAN_8(__VA_ARGS__)))
#define LUMETRIC_RESCAN_8(...) LUMETRIC_RESCAN_4(LUMETRIC_RESCAN_4(__VA_ARGS__))
#define LUMETRIC_RESCAN_4(...) LUMETRIC_SCAN(LUMETRIC_SCAN(LUMETRIC_SCAN(__VA_ARGS__)))
#define LUMETRIC_SCAN(...) __VA_ARGS__
