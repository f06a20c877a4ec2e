#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lumetric {

/// An absolute address of any scheme: a web page, a file, a link into an application, "mailto:".
/// It keeps the spelling that it was given, and a change touches only the part that it names.
class URL {
 public:
  using QueryItems = std::map<std::string, std::string, std::less<>>;

  /// Absent for a text that has no scheme or has a control character, and for an http or https
  /// address without a well-formed host and port.
  [[nodiscard]] static std::optional<URL> parse(std::string_view text);

  /// The same for a text that may be relative to `base`, which then needs a host or a path from
  /// the root. The base's fragment is never kept, and its query only for a text that is empty or
  /// just a fragment.
  [[nodiscard]] static std::optional<URL> parse(std::string_view text, const URL& base);

  /// The complete text; never empty.
  [[nodiscard]] std::string absoluteString() const;

  /// In lower case.
  [[nodiscard]] std::string scheme() const;
  [[nodiscard]] bool isFileURL() const { return scheme() == "file"; }

  /// As it is spelled, with its percent escapes.
  [[nodiscard]] const std::string& path() const { return path_; }

  /// What follows the last dot of the path's last component; empty unless that is a run of letters
  /// and digits.
  [[nodiscard]] std::string pathExtension() const;

  /// The query's items, with their percent escapes decoded. Of items with one name the last counts,
  /// and an item without "=" has an empty value.
  [[nodiscard]] QueryItems queryItems() const;

  [[nodiscard]] URL withoutQuery() const;

  /// The address without its user and password. Use it on any address that is to be reported.
  [[nodiscard]] URL withoutCredentials() const;

  /// The address with the path made of `path`'s components, from the root and escaped as needed.
  [[nodiscard]] URL withPath(std::string_view path) const;

  bool operator==(const URL&) const = default;

 private:
  /// Splits `text`, which may be relative, into its parts, and checks nothing.
  explicit URL(std::string_view text);

  // Each part keeps its delimiter, so that an empty part and a missing one stay apart.
  std::string scheme_;     // "https:"
  std::string authority_;  // "//user:password@host:443"
  std::string path_;
  std::string query_;     // "?name=value"
  std::string fragment_;  // "#top"
};

}  // namespace lumetric
