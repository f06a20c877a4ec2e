#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>
#include <string_view>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Base/RequireRTTI.h"
#include "lumetric/Platform/Base/URL.h"

namespace lumetric::tallykit {

struct UploadResponse {
  int status = 0;        ///< The HTTP status, whether or not a body followed; 0 if none came.
  Seconds retryAfter{};  ///< The pause that the collector asked for.
  std::string failure;   ///< Why no answer came. It names no address.
};

/// Carries batches to a collector. One thread uses it at a time.
class UploadClient {
 public:
  virtual ~UploadClient() = default;

  /// Returns with the answer, after `timeout`, or as soon as the process begins to exit.
  virtual UploadResponse post(const URL& url, std::string_view json, Seconds timeout) = 0;
};

}  // namespace lumetric::tallykit
