/*
 * Splits an address into five consecutive parts and puts it together again by joining them, so
 * untouched parts keep their spelling. The private constructor only splits; both `parse` functions
 * do the checking, and a relative text goes through the absolute one once it is resolved. The
 * `without...` and `withPath` methods change one part of a copy and do not parse again.
 */
#include "lumetric/Platform/Base/URL.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <utility>

// libcurl checks and escapes. It neither holds nor resolves the parts: it would normalise their
// spelling, refuses addresses that have no host, and takes a slash in a fragment for the path's.
namespace lumetric {
namespace {

using Handle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

constexpr std::size_t npos = std::string_view::npos;

bool isLetter(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool isLetterOrDigit(char byte) {
  return isLetter(byte) || (byte >= '0' && byte <= '9');
}

bool hasControlCharacter(std::string_view text) {
  return std::any_of(
      text.begin(), text.end(), [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; });
}

bool hasScheme(std::string_view text) {
  // The search ends at the first byte that no scheme may contain, which has to be the colon:
  // "a/b:c" stops at the slash and has no scheme.
  const auto* const end = std::find_if_not(text.begin(), text.end(), [](char byte) {
    return isLetterOrDigit(byte) || byte == '+' || byte == '-' || byte == '.';
  });
  return end != text.end() && *end == ':' && isLetter(text.front());
}

/// Removes the first `count` bytes from `text`, or all that there are, and returns them.
std::string_view take(std::string_view& text, std::size_t count) {
  const std::string_view taken = text.substr(0, count);
  // `count` is `npos` when a caller's search found nothing, so only the size really taken may be
  // removed.
  text.remove_prefix(taken.size());
  return taken;
}

bool isWellFormed(const std::string& text) {
  constexpr unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
  // A handle that could not be allocated counts as malformed.
  const Handle handle(curl_url(), curl_url_cleanup);
  return handle && curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), flags) == CURLUE_OK;
}

/// `path`, which is empty or begins with a slash, after following its "." and ".." components.
std::string withoutDots(std::string_view path) {
  // Each component carries its leading slash, so "/a/b/../c" is read as "/a", "/b", "/..", "/c"
  // and becomes "/a/c". A ".." at the root is dropped.
  std::string result;
  while (!path.empty()) {
    const std::string_view component = take(path, path.find('/', 1));
    if (component == "/.." && !result.empty()) {
      result.erase(result.rfind('/'));
    }
    if (component != "/." && component != "/..") {
      result += component;
    } else if (path.empty()) {
      // A final dot component names a folder, so its slash stays: "/a/b/.." gives "/a/".
      result += '/';
    }
  }
  return result;
}

std::string escaped(std::string_view text) {
  const CurlText result(curl_easy_escape(nullptr, std::string(text).c_str(), 0), curl_free);
  return result ? result.get() : "";
}

std::string unescaped(std::string_view text) {
  int length = 0;
  // The length comes from libcurl because "%00" decodes to a zero byte, which would end a C string
  // early.
  const CurlText result(curl_easy_unescape(nullptr, std::string(text).c_str(), 0, &length),
                        curl_free);
  return result ? std::string(result.get(), static_cast<std::size_t>(length)) : "";
}

}  // namespace

URL::URL(std::string_view text) {
  if (hasScheme(text)) {
    scheme_ = take(text, text.find(':') + 1);
  }
  if (text.starts_with("//")) {
    authority_ = take(text, text.find_first_of("/?#", 2));
  }
  path_ = take(text, text.find_first_of("?#"));
  query_ = take(text, text.find('#'));
  fragment_ = text;
}

std::optional<URL> URL::parse(std::string_view text) {
  if (!hasScheme(text) || hasControlCharacter(text)) {
    return std::nullopt;
  }
  URL url(text);

  // In a malformed web address, a password could sit where `withoutCredentials` does not look.
  const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
  // An authority of two bytes is just the slashes, without a host.
  if (isWeb && (url.authority_.size() <= 2 || !isWellFormed(url.scheme_ + url.authority_))) {
    return std::nullopt;
  }
  return url;
}

// As in RFC 3986, section 5.2: the base gives the parts that precede the first one of the text.
std::optional<URL> URL::parse(std::string_view text, const URL& base) {
  if (hasScheme(text) || hasControlCharacter(text)) {
    return parse(text);
  }
  if (text.empty() || text.starts_with('#')) {
    URL url = base;
    url.fragment_ = text;
    return url;
  }
  // A base such as "mailto:someone" has no root from which to resolve.
  if (base.authority_.empty() && !base.path_.starts_with('/')) {
    return std::nullopt;
  }

  URL url(text);
  url.scheme_ = base.scheme_;
  if (url.authority_.empty()) {
    url.authority_ = base.authority_;
  }
  if (text.starts_with('?')) {
    url.path_ = base.path_;
  } else if (text.starts_with('/')) {
    url.path_ = withoutDots(url.path_);
  } else {
    // The text replaces what follows the base's last slash: "../c" against "/a/b" becomes
    // "/a/../c", then "/c". With an empty base path it starts at the root.
    url.path_ = withoutDots(base.path_.substr(0, base.path_.rfind('/')) + '/' + url.path_);
  }
  // The text may have brought its own authority, as "//host/p" does, so the result is checked like
  // any other.
  return parse(url.absoluteString());
}

std::string URL::absoluteString() const {
  return scheme_ + authority_ + path_ + query_ + fragment_;
}

std::string URL::scheme() const {
  // Drops the colon; `parse` lets no address through without a scheme.
  std::string name = scheme_.substr(0, scheme_.size() - 1);
  for (char& byte : name) {
    if (byte >= 'A' && byte <= 'Z') {
      byte = static_cast<char>(byte - 'A' + 'a');
    }
  }
  return name;
}

std::string URL::pathExtension() const {
  // A book may be a folder, whose address ends in a slash.
  std::string_view name = std::string_view(path_).substr(0, path_.find_last_not_of('/') + 1);
  name.remove_prefix(name.rfind('/') + 1);

  const std::size_t dot = name.rfind('.');
  // A name that only begins with a dot, such as ".profile", has no extension.
  if (dot == npos || dot == 0) {
    return {};
  }
  name.remove_prefix(dot + 1);
  return std::all_of(name.begin(), name.end(), isLetterOrDigit) ? std::string(name) : "";
}

URL::QueryItems URL::queryItems() const {
  QueryItems items;
  std::string_view rest = query_;
  // Removes the "?" the first time and an "&" after that; empty items, as in "a=1&&b=2", are
  // skipped.
  while (!take(rest, 1).empty()) {
    std::string_view item = take(rest, rest.find('&'));
    if (!item.empty()) {
      // Splitting comes before decoding, so an escaped "&" or "=" stays part of its name or value.
      // Only the first "=" separates: "a=b=c" gives "b=c".
      std::string name = unescaped(take(item, item.find('=')));
      take(item, 1);
      items.insert_or_assign(std::move(name), unescaped(item));
    }
  }
  return items;
}

URL URL::withoutQuery() const {
  URL url = *this;
  url.query_.clear();
  return url;
}

URL URL::withoutCredentials() const {
  URL url = *this;
  // The last "@" counts, so that a password containing one is removed whole.
  if (const std::size_t at = authority_.rfind('@'); at != npos) {
    url.authority_ = "//" + authority_.substr(at + 1);
  }
  return url;
}

URL URL::withPath(std::string_view path) const {
  URL url = *this;
  url.path_.clear();
  // Runs at least once, so an empty path becomes "/". Components are escaped singly to keep the
  // slashes between them: "a b//c/" gives "/a%20b/c/".
  do {
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    url.path_ += '/' + escaped(take(path, path.find('/')));
  } while (!path.empty());
  return url;
}

}  // namespace lumetric
