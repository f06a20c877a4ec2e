#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "lumetric/Platform/Base/Shielded.h"

// Values handed to subscribers at once, on the sender's thread. Nothing here takes a lock.
namespace lumetric::ui {

/// Keeps a subscriber subscribed until it is destroyed or replaced. It may outlive the subject.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<const void> subscriber)
      : subscriber_(std::move(subscriber)) {}

  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

 private:
  std::shared_ptr<const void> subscriber_;
};

template <class Output>
class PassthroughSubject;

/// The receiving side of a subject.
template <class Output>
class Publisher {
 public:
  using Subscriber = std::function<void(const Output&)>;

  /// `subscriber` receives what is sent from now on.
  Subscription sink(Subscriber subscriber) const {
    // Sweeping only when the list is full keeps subscribing cheap for a screen of many cells.
    if (subscribers_->size() == subscribers_->capacity()) {
      std::erase_if(*subscribers_, [](const auto& each) { return each.expired(); });
    }
    const auto held = std::make_shared<const Subscriber>(std::move(subscriber));
    subscribers_->push_back(held);
    return Subscription(held);
  }

 private:
  friend class PassthroughSubject<Output>;
  using Subscribers = std::vector<std::weak_ptr<const Subscriber>>;

  Publisher() = default;

  std::shared_ptr<Subscribers> subscribers_ = std::make_shared<Subscribers>();
};

/// Passes each value to the current subscribers, in the order of their subscribing, and keeps none.
template <class Output>
class PassthroughSubject {
 public:
  [[nodiscard]] Publisher<Output> publisher() const { return publisher_; }

  void send(const Output& value) const {
    const auto subscribers = *publisher_.subscribers_;  // A subscriber may add to the list.
    for (const auto& each : subscribers) {
      if (const auto subscriber = each.lock()) {
        shielded("a subscriber", [&] { (*subscriber)(value); });
      }
    }
  }

 private:
  Publisher<Output> publisher_;
};

}  // namespace lumetric::ui
