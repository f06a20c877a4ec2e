/*
 * Finds the directory for the queue's files, creates files in it, and tests whether the disk still
 * takes data.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/QueueFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include "lumetric/Platform/Base/Internal/Directories.h"
#include "lumetric/Platform/Base/Internal/Files.h"

namespace lumetric::tallykit {

// Nothing can be created below `/dev/null`, as it is no directory.
std::filesystem::path tallykitDirectory(const std::optional<std::string>& group) {
  // Without a home nothing can be made here, which is handled as any unwritable directory is.
  return directories::locate(directories::Kind::state, group).value_or("/dev/null") / "Tallykit";
}

std::error_code createPrivateFile(const std::filesystem::path& file) {
  if (const std::error_code error = files::makePrivateDirectory(file.parent_path())) {
    return error;
  }
  // `O_EXCL` makes an existing file an error, which `QueueDatabase::open` accepts as
  // `file_exists`.
  const files::Descriptor made = files::open(file, O_WRONLY | O_CREAT | O_EXCL);
  return made ? std::error_code() : files::lastError();
}

// Really writes 64 KiB. The name is removed before the write, so no trial file stays behind, and
// the space is freed when the descriptor closes. A file that cannot be opened counts as no room.
bool QueueFiles::haveRoom() const {
  constexpr std::size_t bytes = std::size_t{64} * 1024;
  const std::filesystem::path path = directory_ / "trial";
  const files::Descriptor trial = files::open(path, O_WRONLY | O_CREAT);
  unlink(path.c_str());
  return trial && !trial.write(std::string(bytes, '\0'));
}

}  // namespace lumetric::tallykit
