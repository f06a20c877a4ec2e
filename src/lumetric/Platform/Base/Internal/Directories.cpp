/*
 * Works out where the library keeps its files and creates that directory on request. The path
 * joins the base directory for the kind, a fixed part that separates groups from applications, and
 * the group's name or the bundle identifier, encoded as one component. A missing base directory
 * travels up as an empty optional, which becomes a logged error when the directory was to be made.
 * Nothing is cached, so a changed identifier or environment changes later results.
 */
#include "lumetric/Platform/Base/Internal/Directories.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "lumetric/Platform/Base/Bundle.h"
#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Base/Log.h"

namespace lumetric::directories {
namespace {

using std::filesystem::path;

struct Base {
  const char* variable;
  const char* belowHome;
};

/// By `Kind`.
constexpr std::array<Base, 3> bases = {{
    {"XDG_STATE_HOME", ".local/state"},
    {"XDG_CACHE_HOME", ".cache"},
    {"XDG_CONFIG_HOME", ".config"},
}};

/// The XDG rules say to ignore a relative path.
std::optional<path> ifAbsolute(const char* text) {
  return text && *text == '/' ? std::optional<path>(text) : std::nullopt;
}

std::optional<path> home() {
  // In a program that runs with raised privileges secure_getenv returns null, so the password
  // entry of the effective user decides there.
  if (auto named = ifAbsolute(secure_getenv("HOME"))) {
    return named;
  }
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> texts{};
  // The result stays null if the user has no entry or its strings do not fit the buffer, and then
  // there is no home.
  getpwuid_r(geteuid(), &entry, texts.data(), texts.size(), &found);
  return ifAbsolute(found ? found->pw_dir : nullptr);
}

std::optional<path> baseDirectory(Kind kind) {
  const Base& base = bases.at(static_cast<std::size_t>(kind));
  if (auto named = ifAbsolute(secure_getenv(base.variable))) {
    return named;
  }
  const std::optional<path> root = home();
  return root ? std::optional(*root / base.belowHome) : std::nullopt;
}

/// Distinct names give distinct components, none of which is empty, begins with a dot or holds a
/// slash.
std::string component(std::string_view name) {
  constexpr std::string_view plain =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
  constexpr std::string_view hexadecimal = "0123456789ABCDEF";

  std::string result;
  for (const char byte : name) {
    // The percent sign is not plain, so it is escaped too, which keeps names distinct: "a/b"
    // becomes "a%2Fb", while "a%2Fb" becomes "a%252Fb". A dot is escaped only at the start, so
    // ".x" becomes "%2Ex".
    if (plain.find(byte) != std::string_view::npos || (byte == '.' && !result.empty())) {
      result += byte;
    } else {
      // Where char is signed, a byte such as 0xE9 would otherwise be negative and give a wrong
      // index.
      const auto code = static_cast<unsigned char>(byte);
      result += {'%', hexadecimal[code / 16], hexadecimal[code % 16]};
    }
  }
  // A lone percent sign cannot come from another name, since an escape has two digits after it.
  return result.empty() ? "%" : result;
}

}  // namespace

std::optional<path> locate(Kind kind, const std::optional<std::string>& group) {
  const std::optional<path> base = baseDirectory(kind);
  if (!base) {
    return std::nullopt;
  }
  if (group) {
    // Appending a path that begins with a slash would discard everything before it, which the
    // encoding rules out.
    return *base / "lumetric/groups" / component(*group);
  }
  return *base / "lumetric/apps" / component(mainBundle().identifier.value_or(""));
}

std::optional<path> prepare(Kind kind, const std::optional<std::string>& group) {
  std::optional<path> directory = locate(kind, group);
  const std::error_code error = directory
                                    ? files::makePrivateDirectory(*directory)
                                    : std::make_error_code(std::errc::no_such_file_or_directory);
  if (error) {
    platformLog.error("Could not make a directory for the library's files: %s",
                      Public{error.message()});
    return std::nullopt;
  }
  return directory;
}

}  // namespace lumetric::directories
