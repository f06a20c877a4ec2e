#include "Demo/StateDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace reader {
namespace {

namespace fs = std::filesystem;

fs::path makeTemporaryDirectory() {
  std::string name = fs::temp_directory_path() / "lumetric-demo-XXXXXX";
  if (!mkdtemp(name.data())) {
    throw std::system_error(errno, std::generic_category(), name);
  }
  return name;
}

}  // namespace

StateDirectory::StateDirectory(const std::optional<fs::path>& path)
    : isTemporary_(!path), path_(fs::absolute(path ? *path : makeTemporaryDirectory())) {
  fs::create_directories(path_);
  setenv("XDG_STATE_HOME", (path_ / "state").c_str(), 1);
  setenv("XDG_CACHE_HOME", (path_ / "cache").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path_ / "config").c_str(), 1);
}

StateDirectory::~StateDirectory() {
  if (isTemporary_) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
}

}  // namespace reader
