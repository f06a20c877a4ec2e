#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "lumetric/Platform/Coding/Fields.h"
#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric::tallykit {

struct PropertyDescription {
  std::string_view key;
  std::string_view recordType;
  Requirement requirement{};
};

/// All that is needed to make an event of one type.
struct EventDescription {
  std::string_view name;
  std::span<const PropertyDescription> properties;
  bool isRaw =
      false;  ///< Its texts were given at run time, as by a script. The log withholds them.
};

/// An event type, erased. Never null.
using AnyEventType = std::shared_ptr<const EventDescription>;

namespace detail {

template <class Event>
inline constexpr auto properties = [] {
  std::array<PropertyDescription, coding::fieldCount<Event>> described{};
  auto next = described.begin();
  const Event event;
  coding::forEachField(event, [&]<class Record>(std::string_view key, EventProperty<Record> each) {
    *next++ = {key, coding::typeName<Record>, each.requirement};
  });
  return described;
}();

template <class Event>
inline constexpr EventDescription description{coding::typeName<Event>, properties<Event>};

}  // namespace detail

template <EventType Event>
[[nodiscard]] AnyEventType describe() {
  static_assert(Event().eventData.requirement == Requirement::required,
                "Every event carries its eventData");
  // A constant needs no owner.
  return {std::shared_ptr<void>(), &detail::description<Event>};
}

}  // namespace lumetric::tallykit
