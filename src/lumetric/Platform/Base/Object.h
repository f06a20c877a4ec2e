#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/RequireRTTI.h"

namespace lumetric {

/// The root of everything that can travel through the object runtime by reference. Interfaces
/// derive from it virtually, so that one host class can implement several of them.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

}  // namespace lumetric
