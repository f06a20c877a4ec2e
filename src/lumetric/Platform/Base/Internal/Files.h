#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

/// Files that only their owner can read. Nothing here logs; failures are returned.
namespace lumetric::files {

/// The error of the system call that has just failed.
[[nodiscard]] std::error_code lastError();

/// Owns a file descriptor; a negative one stands for none.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() { close(); }

  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return number_ >= 0; }
  [[nodiscard]] int get() const { return number_; }

  /// Writes all of `bytes`, or as many as it can.
  [[nodiscard]] std::error_code write(std::string_view bytes) const;
  std::error_code close();

 private:
  int number_;
};

/// Opens `path` with the flags of open(2). A file that this creates or opens is private, unless
/// `O_PATH` is among the flags, the file has another name or a link led to it, and a program that
/// the host starts does not inherit the descriptor.
/// So it is only for the library's own files.
[[nodiscard]] Descriptor open(const std::filesystem::path& path, int flags);

/// Makes a file of the library's private, as `open` does, where nothing else needs it opened. A
/// link is not followed, and what is not a regular file of the library's alone is left as it is.
std::error_code makePrivate(const std::filesystem::path& path);

/// A name under which a damaged `file` is set aside: its own with ".damaged", or ".damaged.2" and
/// so on, so that no earlier one is replaced, nor a file of it with one of the `companions`
/// suffixes, such as a journal's "-wal".
[[nodiscard]] std::string setAsideName(const std::filesystem::path& file,
                                       std::initializer_list<std::string_view> companions = {});

/// Makes the files that were set aside beside `file` private again, with their companions. Nothing
/// else opens them, and they keep what they held.
void keepSetAsidePrivate(const std::filesystem::path& file);

/// Makes the directory, and those above it that are missing.
[[nodiscard]] std::error_code makePrivateDirectory(const std::filesystem::path& path);

[[nodiscard]] std::error_code read(const std::filesystem::path& path, std::string& content);

/// The sole right, among threads and processes, to change a file. Readers need no such right: they
/// find the old content or the new, also after a crash.
class Update {
 public:
  /// Makes the file's directory, and waits a few seconds at most for an update under way.
  explicit Update(std::filesystem::path path);
  ~Update();

  /// Why the right was not obtained. `replace` then fails in the same way.
  [[nodiscard]] std::error_code error() const { return error_; }

  [[nodiscard]] std::error_code replace(std::string_view content) const;

 private:
  const std::filesystem::path path_;
  std::error_code error_;
  const Descriptor lock_;
};

}  // namespace lumetric::files
