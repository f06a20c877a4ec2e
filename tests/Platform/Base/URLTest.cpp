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

TEST(URLTest, ResolvesAgainstABase) {
  const URL base = url("https://example.org/a/b?q=1#f");
  for (const auto& [text, expected] : Cases{{"../c?x#y", "https://example.org/c?x#y"},
                                            {"//other.org/d", "https://other.org/d"},
                                            {"?z", "https://example.org/a/b?z"},
                                            {"#g", "https://example.org/a/b?q=1#g"},
                                            {"mailto:ann", "mailto:ann"}}) {
    EXPECT_EQ(URL::parse(text, base).value().absoluteString(), expected);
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
