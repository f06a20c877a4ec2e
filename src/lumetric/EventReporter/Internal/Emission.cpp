/*
 * Applies a recipe to an event, submits it and calls the completion, all in one tracker
 * transaction.
 */
#include "lumetric/EventReporter/Internal/Emission.h"

namespace lumetric {

void emit(const LMTracker& tracker, tallykit::AnyEventType event, Recipe recipe, Completion done) {
  tracker.transaction([event = std::move(event),
                       recipe = std::move(recipe),
                       done = std::move(done)](tallykit::AccessTracker& access) mutable {
    Emission emission(access, event);
    recipe(emission);
    // The recipe's start time and records must be in place before this.
    access.submit(event);
    done();
  });
}

}  // namespace lumetric
