/*
 * Hands out the clients of `http::makeClient`, and has `prepareForExit` run before each one is
 * made.
 */
#include "lumetric/Platform/Tallykit/Upload/URLSessionUploadClientFactory.h"

#include "lumetric/Platform/Tallykit/Upload/Internal/HTTP.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Shutdown.h"

namespace lumetric::tallykit {

std::unique_ptr<UploadClient> URLSessionUploadClientFactory::makeClient() const {
  prepareForExit();
  return http::makeClient();
}

}  // namespace lumetric::tallykit
