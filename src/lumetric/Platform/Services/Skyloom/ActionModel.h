#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <memory>
#include <utility>

#include "lumetric/Platform/Base/RequireRTTI.h"
#include "lumetric/Platform/Services/Skyloom/ActionMetrics.h"

namespace lumetric::skyloom {

/// Something that a button or a cell does when it is tapped: a `ClosureAction`, a `CompoundAction`
/// or a type of the host's with the same two members.
template <class T>
concept Action = requires(const T& action) {
  { action.actionMetrics } -> std::same_as<const ActionMetrics&>;
  action.perform();
};

/// An action of any type, which never changes; copies share it.
class ActionModel {
 public:
  template <Action Kind>
  ActionModel(Kind action) : content_(std::make_shared<const Typed<Kind>>(std::move(action))) {}

  [[nodiscard]] const ActionMetrics& actionMetrics() const { return content_->actionMetrics(); }

  /// Runs the action on this thread. What the action throws reaches the caller.
  void perform() const {
    // An action may close the screen whose button holds this model.
    const auto held = content_;
    held->perform();
  }

  /// The action, if it is a `Kind`; otherwise null.
  template <Action Kind>
  [[nodiscard]] const Kind* as() const {
    const auto* typed = dynamic_cast<const Typed<Kind>*>(content_.get());
    return typed ? &typed->action : nullptr;
  }

 private:
  struct Content {
    virtual ~Content() = default;
    [[nodiscard]] virtual const ActionMetrics& actionMetrics() const = 0;
    virtual void perform() const = 0;
  };

  template <class Kind>
  struct Typed final : Content {
    explicit Typed(Kind value) : action(std::move(value)) {}
    [[nodiscard]] const ActionMetrics& actionMetrics() const override {
      return action.actionMetrics;
    }
    void perform() const override { action.perform(); }

    const Kind action;
  };

  std::shared_ptr<const Content> content_;
};

}  // namespace lumetric::skyloom
