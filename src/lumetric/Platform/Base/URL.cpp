#include "lumetric/Platform/Base/URL.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <utility>

// libcurl checks, resolves and escapes. It does not hold the parts, since it would normalise their
// spelling and refuses addresses that have no host.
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
  const auto* const end = std::find_if_not(text.begin(), text.end(), [](char byte) {
    return isLetterOrDigit(byte) || byte == '+' || byte == '-' || byte == '.';
  });
  return end != text.end() && *end == ':' && isLetter(text.front());
}

/// Removes the first `count` bytes from `text`, or all that there are, and returns them.
std::string_view take(std::string_view& text, std::size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

bool setAddress(const Handle& handle, const std::string& text) {
  constexpr unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
  return handle && curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), flags) == CURLUE_OK;
}

std::string escaped(std::string_view text) {
  const CurlText result(curl_easy_escape(nullptr, std::string(text).c_str(), 0), curl_free);
  return result ? result.get() : "";
}

std::string unescaped(std::string_view text) {
  int length = 0;
  const CurlText result(curl_easy_unescape(nullptr, std::string(text).c_str(), 0, &length),
                        curl_free);
  return result ? std::string(result.get(), static_cast<std::size_t>(length)) : "";
}

}  // namespace

std::optional<URL> URL::parse(std::string_view text) {
  if (!hasScheme(text) || hasControlCharacter(text)) {
    return std::nullopt;
  }
  URL url;
  url.scheme_ = take(text, text.find(':') + 1);
  if (text.starts_with("//")) {
    url.authority_ = take(text, text.find_first_of("/?#", 2));
  }
  url.path_ = take(text, text.find_first_of("?#"));
  url.query_ = take(text, text.find('#'));
  url.fragment_ = text;

  // In a malformed web address, a password could sit where `withoutCredentials` does not look.
  if (url.scheme() == "http" || url.scheme() == "https") {
    const Handle handle(curl_url(), curl_url_cleanup);
    if (url.authority_.size() <= 2 || !setAddress(handle, url.scheme_ + url.authority_)) {
      return std::nullopt;
    }
  }
  return url;
}

std::optional<URL> URL::parse(std::string_view text, const URL& base) {
  if (hasScheme(text) || hasControlCharacter(text)) {
    return parse(text);
  }
  // These stay in the base's document, which some versions of libcurl get wrong.
  if (text.empty() || text.starts_with('#')) {
    URL url = base;
    url.fragment_ = text;
    return url;
  }
  const Handle handle(curl_url(), curl_url_cleanup);
  char* resolved = nullptr;
  if (!setAddress(handle, base.absoluteString()) || !setAddress(handle, std::string(text)) ||
      curl_url_get(handle.get(), CURLUPART_URL, &resolved, 0) != CURLUE_OK) {
    return std::nullopt;
  }
  return parse(CurlText(resolved, curl_free).get());
}

std::string URL::absoluteString() const {
  return scheme_ + authority_ + path_ + query_ + fragment_;
}

std::string URL::scheme() const {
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
  if (dot == npos || dot == 0) {
    return {};
  }
  name.remove_prefix(dot + 1);
  return std::all_of(name.begin(), name.end(), isLetterOrDigit) ? std::string(name) : "";
}

URL::QueryItems URL::queryItems() const {
  QueryItems items;
  std::string_view rest = query_;
  while (!take(rest, 1).empty()) {
    std::string_view item = take(rest, rest.find('&'));
    if (!item.empty()) {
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
  if (const std::size_t at = authority_.rfind('@'); at != npos) {
    url.authority_ = "//" + authority_.substr(at + 1);
  }
  return url;
}

URL URL::withPath(std::string_view path) const {
  URL url = *this;
  url.path_.clear();
  do {
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    url.path_ += '/' + escaped(take(path, path.find('/')));
  } while (!path.empty());
  return url;
}

}  // namespace lumetric
