#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include "lumetric/Platform/Base/RequireRTTI.h"

namespace lumetric::skyloom {

/// The objects that a store page depends on: one of each type.
class BaseObjectGraph {
 public:
  /// Replaces any earlier object of the type.
  template <class Dependency>
  void add(std::shared_ptr<Dependency> object) {
    objects_[typeid(Dependency)] = std::move(object);
  }

  /// The graph's object of the type; null if it has none.
  template <class Dependency>
  [[nodiscard]] std::shared_ptr<Dependency> inject() const {
    const auto found = objects_.find(typeid(Dependency));
    return found == objects_.end() ? nullptr : std::static_pointer_cast<Dependency>(found->second);
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> objects_;
};

}  // namespace lumetric::skyloom
