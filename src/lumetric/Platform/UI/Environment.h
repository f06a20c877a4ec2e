#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/RequireRTTI.h"

namespace lumetric::ui {

/// Names a value of the environment that can only be read. `Key` is a type of its own for each
/// value, with a member type `Value`. The default is `Key::defaultValue()` if there is one, else
/// an empty `Value`; it is made once for the process.
template <class Key>
struct ReadOnlyEnvironmentValue {};

/// Names a value of the environment that can also be set:
///
///     struct ThemeKey { using Value = std::string; };
///     inline constexpr ui::EnvironmentValue<ThemeKey> theme;
template <class Key>
struct EnvironmentValue : ReadOnlyEnvironmentValue<Key> {};

/// The values that a view inherits from the views around it. A copy shares them and costs one
/// pointer; setting a value leaves every other copy as it was.
class EnvironmentValues {
 public:
  /// The reference is valid while this object is neither assigned to nor destroyed.
  template <class Key>
  [[nodiscard]] const typename Key::Value& operator[](ReadOnlyEnvironmentValue<Key>) const {
    for (const Link* link = latest_.get(); link != nullptr; link = link->earlier.get()) {
      if (*link->key == typeid(Key)) {
        return *static_cast<const typename Key::Value*>(link->value.get());
      }
    }
    if constexpr (requires { Key::defaultValue(); }) {
      return Key::defaultValue();
    } else {
      static const Immortal<typename Key::Value> empty;
      return *empty;
    }
  }

  template <class Key>
  void set(EnvironmentValue<Key>, typename Key::Value value) {
    auto stored = std::make_shared<const typename Key::Value>(std::move(value));
    latest_ = std::make_shared<const Link>(Link{&typeid(Key), std::move(stored), latest_});
  }

 private:
  struct Link {
    const std::type_info* key;
    std::shared_ptr<const void> value;
    std::shared_ptr<const Link> earlier;
  };

  std::shared_ptr<const Link> latest_;
};

}  // namespace lumetric::ui
