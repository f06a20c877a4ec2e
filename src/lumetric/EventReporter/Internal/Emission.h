#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lumetric/Core/LMTracker.h"
#include "lumetric/Platform/Base/Completion.h"

// Files outside Internal/ instantiate these, and would otherwise export them.
#pragma GCC visibility push(hidden)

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

/// What an emit operation writes as its recipe: a lambda, which the caller's thread moves to the
/// queue. `[=]` would make a const member of each reference parameter, and the move would copy
/// those a second time; capture such a record as `name = name`.
template <class Steps>
concept MovableRecipe =
    std::is_invocable_v<Steps&, Emission&> && std::is_nothrow_move_constructible_v<Steps>;

void emit(const LMTracker& tracker, tallykit::AnyEventType event, Recipe recipe, Completion done);

/// Runs `recipe` and submits `Event`, in one transaction that bypasses the tracker's history.
template <tallykit::EventType Event, MovableRecipe Steps>
void emit(const LMTracker& tracker, Steps recipe) {
  emit(tracker, tallykit::describe<Event>(), std::move(recipe), {});
}

/// The same, with a `completion` that follows the submission.
template <tallykit::EventType Event, MovableRecipe Steps>
void emit(const LMTracker& tracker, Completion completion, Steps recipe) {
  emit(tracker, tallykit::describe<Event>(), std::move(recipe), std::move(completion));
}

/// For an event that has a start time, and takes any records from the tracker.
template <tallykit::EventType Event>
void emitTimedEventWithoutData(const LMTracker& tracker, Date startTime) {
  emit<Event>(tracker, [=](Emission& event) { event.startedAt(startTime); });
}

/// Makes one `Item` for each content, when a recipe calls it, with the pseudonyms that the
/// tracker's delegate gives now. A list can hold a whole library, so the caller does not derive
/// them.
template <class Item>
auto withPseudonymsLater(const LMTracker& tracker, const std::vector<std::string>& contentIDs) {
  std::vector<std::pair<std::string, PendingPseudonyms>> contents;
  contents.reserve(contentIDs.size());
  for (const std::string& contentID : contentIDs) {
    contents.emplace_back(contentID, tracker.pseudonymsAsOfNow(contentID));
  }
  return [contents = std::move(contents)] {
    std::vector<Item> items;
    items.reserve(contents.size());
    for (const auto& [contentID, pending] : contents) {
      ContentPseudonyms pseudonyms = pending();
      items.push_back({.contentPrivateID = std::move(pseudonyms.contentPrivateID),
                       .contentUserID = std::move(pseudonyms.contentUserID),
                       .contentID = contentID});
    }
    return items;
  };
}

}  // namespace lumetric

#pragma GCC visibility pop
