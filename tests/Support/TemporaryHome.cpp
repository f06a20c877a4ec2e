#include "Support/TemporaryHome.h"

#include <cstdlib>
#include <fstream>

#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Base/UserDefaults.h"
#include "lumetric/Platform/Services/Shelfbase/SHBUserDataManager.h"

namespace lumetric::test {

namespace fs = std::filesystem;

TemporaryHome::TemporaryHome() {
  std::string name = fs::temp_directory_path() / "lumetric-test-XXXXXX";
  if (!mkdtemp(name.data())) {
    throw std::system_error(files::lastError(), "mkdtemp");
  }
  path_ = name;
  setenv("XDG_STATE_HOME", (path_ / "state").c_str(), 1);
  setenv("XDG_CACHE_HOME", (path_ / "cache").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path_ / "config").c_str(), 1);
  relaunch();
}

TemporaryHome::~TemporaryHome() {
  // The environment stays as it is: changing it would race with the library's threads.
  relaunch();
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TemporaryHome::relaunch() {
  services::replace<UserDefaultsStorage>(nullptr);
  services::replace<shelfbase::SHBUserDataManager>(nullptr);
}

// Not through the library, which would make the file private.
std::string contentOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

bool isPrivate(const fs::path& path) {
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  return fs::exists(path) && (fs::status(path).permissions() & others) == fs::perms::none;
}

void makeReadableByAll(const fs::path& directory) {
  const fs::perms reading = fs::perms::group_read | fs::perms::others_read;
  const fs::perms entering = fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(directory, reading | entering, fs::perm_options::add);
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    const fs::perms added = entry.is_directory() ? reading | entering : reading;
    fs::permissions(entry.path(), added, fs::perm_options::add | fs::perm_options::nofollow);
  }
}

}  // namespace lumetric::test
