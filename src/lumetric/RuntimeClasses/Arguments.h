#pragma once

#include <optional>
#include <utility>

#include "lumetric/EventReporter/DataProviders.h"
#include "lumetric/Platform/Runtime/Internal/Registry.h"

// What a selector demands of an argument beyond its type. Each of these refuses the call if the
// demand is not met, so that the caller is not told `ok` of something that was left undone.
namespace lumetric {

/// For a text or a pointer, whose type would let null through.
template <class Nullable>
Nullable required(Nullable argument) {
  if (!argument) {
    throw runtime::Refusal{runtime::Status::nullArgument};
  }
  return argument;
}

/// For what was read from an argument, and is absent if that is of no use.
template <class T>
T accepted(std::optional<T> reading) {
  if (!reading) {
    throw runtime::Refusal{runtime::Status::refusedArgument};
  }
  return *std::move(reading);
}

inline const LMAssetPropertyProvider& identified(const LMAssetPropertyProvider& asset) {
  accepted(asset.assetID());
  return asset;
}

}  // namespace lumetric
