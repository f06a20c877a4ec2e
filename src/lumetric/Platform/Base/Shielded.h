#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string_view>
#include <type_traits>

namespace lumetric {

/// Logs the exception being handled, as thrown by `culprit`.
void logCurrentException(std::string_view culprit) noexcept;

/// Calls code that may be the host's. If it throws, that is logged under the name `culprit` and
/// the result is its type's empty value: no exception leaves the library or ends one of its
/// threads.
template <class Call>
auto shielded(std::string_view culprit, Call&& call) noexcept -> std::invoke_result_t<Call> {
  try {
    return call();
  } catch (...) {
    logCurrentException(culprit);
    return std::invoke_result_t<Call>();
  }
}

}  // namespace lumetric
