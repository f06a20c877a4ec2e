#include <gmock/gmock.h>

#include "lumetric/Platform/Base/URL.h"

namespace lumetric {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

URL url(std::string_view text) {
  return URL::parse(text).value();
}

TEST(URLTest, KeepsTheSpellingOfAnyScheme) {
  for (const char* text : {"HTTPS://Example.org:443/a/../%7e?x=1&#",
                           "https://example.org",
                           "https://[::1]:80/é",
                           "readery://",
                           "readery://book:a1/open?x",
                           "mailto:ann@example.org?subject=Hi",
                           "file:///My Books/a.epub#p3"}) {
    EXPECT_EQ(url(text).absoluteString(), text);
  }
  EXPECT_TRUE(url("FILE:/a").isFileURL());
}

TEST(URLTest, RefusesWhatIsNoAddress) {
  for (const char* text : {"",
                           "example.org/a",
                           ":a",
                           "1a:b",
                           "https://example.org/\r\nHost: x",
                           "https://",
                           "https:/ann:pw@example.org",
                           "https:///ann:pw@example.org",
                           "http://ann:p#w@example.org"}) {
    EXPECT_EQ(URL::parse(text), std::nullopt) << text;
  }
}

std::string resolved(std::string_view text, std::string_view base) {
  const std::optional<URL> result = URL::parse(text, url(base));
  return result ? result->absoluteString() : "refused";
}

// The examples of RFC 3986, section 5.4, on a base that has slashes in its query and its fragment.
TEST(URLTest, ResolvesAgainstABase) {
  for (const auto& [text, expected] : Cases{{"g:h", "g:h"},
                                            {"g", "http://a/b/c/g"},
                                            {"./g", "http://a/b/c/g"},
                                            {"g/", "http://a/b/c/g/"},
                                            {"/g", "http://a/g"},
                                            {"//g", "http://g"},
                                            {"?y", "http://a/b/c/d;p?y"},
                                            {"#s", "http://a/b/c/d;p?q=/r#s"},
                                            {"g;x?y#s", "http://a/b/c/g;x?y#s"},
                                            {"", "http://a/b/c/d;p?q=/r"},
                                            {".", "http://a/b/c/"},
                                            {"..", "http://a/b/"},
                                            {"../", "http://a/b/"},
                                            {"../g", "http://a/b/g"},
                                            {"../..", "http://a/"},
                                            {"../../../g", "http://a/g"},
                                            {"/../g", "http://a/g"},
                                            {"g..", "http://a/b/c/g.."},
                                            {"..g", "http://a/b/c/..g"},
                                            {"./g/.", "http://a/b/c/g/"},
                                            {"g;x=1/../y", "http://a/b/c/y"},
                                            {"g?y/../x", "http://a/b/c/g?y/../x"},
                                            {"g#s/../x", "http://a/b/c/g#s/../x"}}) {
    EXPECT_EQ(resolved(text, "http://a/b/c/d;p?q=/r#f/g"), expected) << text;
  }
}

TEST(URLTest, TakesFromABaseOnlyWhatTheTextLeavesOut) {
  const struct {
    const char* base;
    const char* text;
    const char* expected;
  } cases[] = {
      {"https://a/cb#token=x&scope=a/b", "terms", "https://a/terms"},
      {"https://a/cb#token=x", "?y", "https://a/cb?y"},
      {"https://a#token=x/y?z", "terms", "https://a/terms"},
      {"https://a?token=x/y", "/terms", "https://a/terms"},
      {"https://ann:pw@a:8/b", "c", "https://ann:pw@a:8/c"},
      {"https://ann:pw@a:8/b", "//other/./c", "https://other/c"},
      {"HTTPS://A/b//c", "%7e é?#", "HTTPS://A/b//%7e é?#"},
      {"readery://book:a1/open", "page", "readery://book:a1/page"},
      {"file:///My Books/a.epub#p/3", "b.epub", "file:///My Books/b.epub"},
      {"mailto:ann#a", "#b", "mailto:ann#b"},
      {"mailto:ann", "terms", "refused"},
      {"https://a/", "///ann:pw@b", "refused"},
      {"https://a/", "b\r\n/../c", "refused"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(resolved(each.text, each.base), each.expected) << each.text << " on " << each.base;
  }
}

TEST(URLTest, RemovesOnlyTheUserAndPassword) {
  for (const auto& [text, expected] :
       Cases{{"https://ann:pw@example.org:8/a@b?c@d#e@f", "https://example.org:8/a@b?c@d#e@f"},
             {"readery://ann:p@w@book/1", "readery://book/1"},
             {"https://example.org?to=ann@b", "https://example.org?to=ann@b"},
             {"mailto:ann@example.org", "mailto:ann@example.org"}}) {
    EXPECT_EQ(url(text).withoutCredentials().absoluteString(), expected);
  }
}

TEST(URLTest, ReadsAndRemovesTheQuery) {
  const URL link = url("readery://open?ct=1&&flag&a%20b=x%26y+z=%&ct=2#top?at=3");
  EXPECT_EQ(link.queryItems(), (URL::QueryItems{{"ct", "2"}, {"flag", ""}, {"a b", "x&y+z=%"}}));
  EXPECT_EQ(link.withoutQuery().absoluteString(), "readery://open#top?at=3");
  EXPECT_TRUE(link.withoutQuery().queryItems().empty());
}

TEST(URLTest, ReadsTheExtensionAndReplacesThePath) {
  for (const auto& [text, expected] : Cases{{"file:///a/b.tar.epub?c.d", "epub"},
                                            {"file:///a/b.epub/", "epub"},
                                            {"file:///a.b/c", ""},
                                            {"file:///a/.hidden", ""},
                                            {"file:///Dr.%20Ann's%20notes", ""},
                                            {"file://", ""}}) {
    EXPECT_EQ(url(text).pathExtension(), expected) << text;
  }
  EXPECT_EQ(url("file:///a/b?q#f").withPath("/x/y?.z").absoluteString(), "file:///x/y%3F.z?q#f");
}

}  // namespace
}  // namespace lumetric
