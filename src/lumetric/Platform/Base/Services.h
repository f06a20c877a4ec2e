#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "lumetric/Platform/Base/RequireRTTI.h"

/// The one place where a host, or a test, replaces what the library needs from outside.
///
/// A service is a small interface with a working default. Replace it before starting the library:
///
///     lumetric::services::replace<lumetric::LogSink>(std::make_shared<MyLog>());
namespace lumetric::services {

/// Where a service's implementation is kept. Each service has a static `slot()` that returns its
/// own.
template <class Service>
class Slot {
 public:
  using Factory = std::shared_ptr<Service> (*)();

  explicit Slot(Factory makeDefault) : makeDefault_(makeDefault) {}

  std::shared_ptr<Service> get() {
    const std::lock_guard lock(mutex_);
    if (!current_) {
      current_ = makeDefault_();
    }
    return current_;
  }

  std::shared_ptr<Service> exchange(std::shared_ptr<Service> replacement) {
    const std::lock_guard lock(mutex_);
    return std::exchange(current_, std::move(replacement));
  }

 private:
  const Factory makeDefault_;
  std::mutex mutex_;
  std::shared_ptr<Service> current_;  // Guarded by mutex_.
};

/// The factory of a slot whose default is a plain `Default`.
template <class Service, class Default>
std::shared_ptr<Service> make() {
  return std::make_shared<Default>();
}

/// The service's implementation; never null. Any thread may ask.
template <class Service>
[[nodiscard]] std::shared_ptr<Service> get() {
  return Service::slot().get();
}

/// Installs `implementation`; null brings back a new default. Any thread may call it.
template <class Service>
void replace(std::type_identity_t<std::shared_ptr<Service>> implementation) {
  Service::slot().exchange(std::move(implementation));
}

}  // namespace lumetric::services
