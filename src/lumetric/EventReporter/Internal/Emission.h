#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lumetric/Core/LMTracker.h"
#include "lumetric/Platform/Base/Completion.h"

namespace lumetric {

/// One event being put together by an emit operation, inside its transaction.
class Emission {
 public:
  Emission(tallykit::AccessTracker& access, const tallykit::AnyEventType& event)
      : access_(access), event_(event) {}

  void startedAt(Date startTime) { access_.explicitTime(event_, startTime); }

  /// Pushes a record, or the record of a bridge, for this event only. An absent one is skipped.
  template <class Data>
  void push(const Data& data,
            tallykit::DataEventTraits traits = {DataEventTrait::onlyOnce},
            SourceLocation location = SourceLocation::current()) {
    if constexpr (isInstanceOf<Data, std::optional>) {
      if (data) {
        push(*data, traits, location);
      }
    } else if constexpr (requires { data.nativeValue(); }) {
      access_.push(data.nativeValue(), traits, location);
    } else {
      access_.push(data, traits, location);
    }
  }

 private:
  tallykit::AccessTracker& access_;
  const tallykit::AnyEventType& event_;
};

/// For a push that carries no trait, not even `onlyOnce`.
inline constexpr tallykit::DataEventTraits noTraits{};

/// The start time and the records of one event. It runs later, on the access queue, so it captures
/// by value.
using Recipe = Function<Emission&>;

void emit(const LMTracker& tracker, tallykit::AnyEventType event, Recipe recipe, Completion done);

/// Runs `recipe` and submits `Event`, in one transaction that bypasses the tracker's history.
template <tallykit::EventType Event>
void emit(const LMTracker& tracker, Recipe recipe) {
  emit(tracker, tallykit::describe<Event>(), std::move(recipe), {});
}

/// The same, with a `completion` that follows the submission.
template <tallykit::EventType Event>
void emit(const LMTracker& tracker, Completion completion, Recipe recipe) {
  emit(tracker, tallykit::describe<Event>(), std::move(recipe), std::move(completion));
}

/// For an event that has a start time, and takes any records from the tracker.
template <tallykit::EventType Event>
void emitTimedEventWithoutData(const LMTracker& tracker, Date startTime) {
  emit<Event>(tracker, [=](Emission& event) { event.startedAt(startTime); });
}

/// One `Item` for each content, with the pseudonyms that the tracker's delegate gives it.
template <class Item>
std::vector<Item> withPseudonyms(const LMTracker& tracker,
                                 const std::vector<std::string>& contentIDs) {
  std::vector<Item> items;
  items.reserve(contentIDs.size());
  for (const std::string& contentID : contentIDs) {
    items.push_back({.contentPrivateID = tracker.contentPrivateID(contentID).value_or(""),
                     .contentUserID = tracker.contentUserID(contentID).value_or(""),
                     .contentID = contentID});
  }
  return items;
}

}  // namespace lumetric
