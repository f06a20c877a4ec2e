/*
 * Interns file names given at run time, so that a location can hold a bare pointer.
 */
#include "lumetric/Platform/Base/SourceLocation.h"

#include <set>
#include <string>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric {

SourceLocation SourceLocation::named(std::string_view file, std::int64_t line) {
  static Immortal<Guarded<std::set<std::string>>> files;
  // A set's nodes never move, so the pointer survives later insertions.
  const char* kept =
      files->withLock([&](auto& names) { return names.emplace(file).first->c_str(); });
  return {kept, line};
}

}  // namespace lumetric
