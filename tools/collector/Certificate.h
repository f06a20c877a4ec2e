#pragma once

#include <memory>
#include <string>

struct ssl_ctx_st;

namespace lumetric::collector {

/// A new key, and a certificate that it signed itself, valid for a day. Copies share them.
class Certificate {
 public:
  explicit Certificate(const std::string& ipAddress = "127.0.0.1");

  /// What a client must trust in order to accept this certificate.
  [[nodiscard]] const std::string& pem() const { return pem_; }

  [[nodiscard]] ssl_ctx_st* serverContext() const { return context_.get(); }

 private:
  std::shared_ptr<ssl_ctx_st> context_;
  std::string pem_;
};

}  // namespace lumetric::collector
