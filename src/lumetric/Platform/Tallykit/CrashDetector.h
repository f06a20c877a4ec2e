#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace lumetric::tallykit {

class FileLock;

/// Notices that the application's last run was cut short, by a marker file that only an orderly
/// end removes, and says so in the log. Any thread may call it.
class CrashDetector {
 public:
  /// The process's detector. It is never destroyed.
  static CrashDetector& shared();

  CrashDetector();
  ~CrashDetector();

  /// Does nothing if this process, or another of the same application, is being watched already.
  void beginRun();

  void endRun();

 private:
  std::mutex mutex_;                // Guards everything below.
  std::unique_ptr<FileLock> lock_;  // Present while this process owns the marker.
  std::filesystem::path marker_;
};

}  // namespace lumetric::tallykit
