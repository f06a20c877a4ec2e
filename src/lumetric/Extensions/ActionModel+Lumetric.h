#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Core/LMTracker.h"
#include "lumetric/Platform/Services/Skyloom/ClosureAction.h"
#include "lumetric/Platform/Services/Skyloom/CompoundAction.h"
#include "lumetric/Records/Engagement/ClickData.h"
#include "lumetric/Views/DataStacks.h"

namespace lumetric {

/// An action with the metrics of `action` that, each time it is performed, submits a `ClickEvent`
/// and then performs `action`. Without a tracker it is `action` itself.
///
/// Pass the tracker, the data stacks and the size provider of the clicked element's view. The click
/// takes `clickData`, the stacks' records and `additionalData`, a later one hiding an earlier one
/// of its type, and any others from the tracker; a page and a section must be among them. It is
/// submitted on a copy of the tracker, so a root tracker, which has no copy, sends none.
///
/// `sizeProvider` may be null. It is asked just before `action` is performed, on the same thread:
/// under a stack's name for the records of that stack, and under `refId`, if there is one, for
/// `additionalData`.
[[nodiscard]] skyloom::ActionModel instrumentingTallykitClickEvent(
    skyloom::ActionModel action,
    std::shared_ptr<LMTracker> tracker,
    std::optional<std::string> refId,
    DataStacks dataStack,
    std::shared_ptr<const SizeProviding> sizeProvider,
    ClickData clickData,
    std::vector<StackRecord> additionalData = {});

}  // namespace lumetric
