#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "lumetric/Platform/UI/View.h"

namespace lumetric::ui {

/// Sets a value for the view and everything inside it.
template <class Key>
[[nodiscard]] ViewOperation environment(EnvironmentValue<Key> name, typename Key::Value value) {
  return ViewOperation(
      [name, value = std::move(value)](EnvironmentValues& values) { values.set(name, value); });
}

/// Changes the inherited value for the view and everything inside it. `transform` runs at each
/// evaluation; if it throws, the inherited value stands.
template <class Key>
[[nodiscard]] ViewOperation transformEnvironment(
    EnvironmentValue<Key> name, std::function<void(typename Key::Value&)> transform) {
  return ViewOperation([name, transform = std::move(transform)](EnvironmentValues& values) {
    auto value = values[name];
    transform(value);
    values.set(name, std::move(value));
  });
}

/// Attaches a `Modifier`, whose `update` receives the arguments at each evaluation.
template <std::derived_from<ViewModifier> Modifier, class... Arguments>
[[nodiscard]] ViewOperation modifier(Arguments... arguments) {
  return ViewOperation(ViewOperation::Modifier{
      .type = &typeid(Modifier),
      .make = []() -> std::unique_ptr<ViewModifier> { return std::make_unique<Modifier>(); },
      .update =
          [arguments...](ViewModifier& attached) {
            static_cast<Modifier&>(attached).update(arguments...);
          }});
}

/// Receives the environment that its view has at that moment.
using ViewAction = std::function<void(const EnvironmentValues&)>;

/// Calls `action` when the view enters the tree.
[[nodiscard]] ViewOperation onAppear(ViewAction action);

/// Calls `action` when the view leaves the tree.
[[nodiscard]] ViewOperation onDisappear(ViewAction action);

namespace detail {

template <class Observed>
class ChangeModifier final : public ViewModifier {
 public:
  void update(const Observed& value, const ViewAction& action) {
    const std::optional<Observed> previous = std::exchange(value_, value);
    if (previous && *previous != value) {
      action(environment());
    }
  }

 private:
  std::optional<Observed> value_;
};

}  // namespace detail

/// Calls `action` when `value` differs from that of the view's previous evaluation; so never at the
/// first.
template <std::equality_comparable Observed>
[[nodiscard]] ViewOperation onChange(Observed value, ViewAction action) {
  return modifier<detail::ChangeModifier<Observed>>(std::move(value), std::move(action));
}

}  // namespace lumetric::ui
