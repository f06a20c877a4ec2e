#include "lumetric/Platform/Tallykit/Upload/Internal/UploadTurn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {
namespace {

constexpr std::chrono::seconds patience(5);

/// Long enough for one who has just taken the turn to give a first sign of life.
constexpr std::chrono::milliseconds oneWait(250);

/// Longer than a request and a wait for the database together.
constexpr std::chrono::seconds longestSilence(45);

bool isAbandoned(const std::filesystem::path& file) {
  std::error_code error;
  const auto lastSign = std::filesystem::last_write_time(file, error);
  // The clock may have been set back since.
  return !error && std::chrono::abs(std::chrono::file_clock::now() - lastSign) > longestSilence;
}

}  // namespace

std::optional<UploadTurn> UploadTurn::take(const std::filesystem::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  do {
    UploadTurn turn(file);
    // Where there can be no lock, as on a full disk, a repeat is better than no upload.
    if ((turn.lock_.tryLock(oneWait) || turn.lock_.error()) && turn.renew()) {
      return turn;
    }
    if (isAbandoned(file) && unlink(file.c_str()) == 0) {
      tallykitLog.log("Another process has stopped in the middle of an upload, and loses its turn");
    }
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

bool UploadTurn::renew() const {
  if (lock_.isVoid()) {
    return false;
  }
  utimensat(AT_FDCWD, file_.c_str(), nullptr, 0);
  return true;
}

}  // namespace lumetric::tallykit
