#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Tallykit/Upload/FlushManager.h"

namespace lumetric::test {

class FakeEndpoint final : public tallykit::TKEndpointType {
 public:
  explicit FakeEndpoint(std::string url) : address(std::move(url)) {}

  URL url() const override { return URL::parse(address.get()).value(); }
  std::string name() const override { return "test-endpoint"; }
  std::optional<std::string> sharedContainerIdentifier() const override { return "group.test"; }

  Guarded<std::string> address;
};

/// Tallykit as an application sets it up for uploads, with events that count up from `next`.
/// Consent has not been given.
struct UploadHost {
  explicit UploadHost(std::string url,
                      const tallykit::UploadBatchEventConfig& config = standardConfig,
                      tallykit::FlushProcessor triggers = {},
                      std::string bundleID = "org.example.host");

  static constexpr auto standardConfig =
      tallykit::UploadBatchEventConfig::default_().withMaxEventsPerSessionBatch(50);

  /// The context is {"noteData": {"text": ...}}.
  void startSession(std::string identifier) const;
  void setContext(std::string text, tallykit::DataEventTraits traits = {}) const;

  /// The data of each is {"countData": {"number": ..., "text": ...}, "eventData": ...}.
  void submit(int count, const std::string& text = {});

  /// These return when it has happened, and throw if that takes too long.
  void endSession() const;
  void flush() const;

  const tallykit::TrackingConsent consent;
  const std::shared_ptr<FakeEndpoint> endpoint;
  const tallykit::AppSessionManager app;
  const tallykit::FlushManager flushManager;
  const tallykit::SessionManager sessions;
  std::int64_t next = 0;
};

}  // namespace lumetric::test
