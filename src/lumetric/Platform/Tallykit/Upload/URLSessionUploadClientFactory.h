#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>

#include "lumetric/Platform/Tallykit/Upload/UploadClient.h"

namespace lumetric::tallykit {

/// Makes clients that speak HTTP and HTTPS, keep their connection and follow no redirect.
///
/// Certificates are checked against the system's authorities, or against those that the
/// environment names in `SSL_CERT_FILE` and `SSL_CERT_DIR`. The environment's proxy is used for
/// every collector but one on this machine.
class URLSessionUploadClientFactory {
 public:
  [[nodiscard]] std::unique_ptr<UploadClient> makeClient() const;
};

}  // namespace lumetric::tallykit
