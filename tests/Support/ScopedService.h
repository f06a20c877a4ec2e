#pragma once

#include <memory>
#include <utility>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric::test {

/// Installs a `Fake` as the `Service` while it lives.
template <class Service, class Fake>
class ScopedService {
 public:
  template <class... Arguments>
  explicit ScopedService(Arguments&&... arguments)
      : fake_(std::make_shared<Fake>(std::forward<Arguments>(arguments)...)) {
    services::replace<Service>(fake_);
  }
  ~ScopedService() { services::replace<Service>(nullptr); }

  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

  Fake* operator->() const { return fake_.get(); }

 private:
  std::shared_ptr<Fake> fake_;
};

}  // namespace lumetric::test
