#pragma once

#include <chrono>
#include <memory>

#include "lumetric/Platform/Tallykit/Upload/UploadClient.h"

// All that Tallykit needs of libcurl.
namespace lumetric::tallykit::http {

/// Starts libcurl and its TLS library. To be called once, before any client is made.
void setUp();

[[nodiscard]] std::unique_ptr<UploadClient> makeClient();

}  // namespace lumetric::tallykit::http
