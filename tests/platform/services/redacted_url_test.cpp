#include "platform/services/redacted_url.h"

#include <gtest/gtest.h>

namespace vz::services {
namespace {

TEST(RedactedUrl, HidesTheUserPasswordQueryAndFragmentOnly) {
  const struct {
    const char* url;
    const char* shown;
  } cases[] = {
      {"https://example.com/config.json", "https://example.com/config.json"},
      {"https://player:hunter2@example.com:8443/c.json", "https://***@example.com:8443/c.json"},
      {"https://token@example.com", "https://***@example.com"},
      {"https://example.com/c.json?key=s3cret&x=1", "https://example.com/c.json?***"},
      {"https://example.com/c.json#s3cret", "https://example.com/c.json#***"},
      {"http://a:b@c@example.com/p?q", "http://***@example.com/p?***"},
      {"https://example.com/mail@home/c.json", "https://example.com/mail@home/c.json"},  // an @ in the path
      {"file:///home/me/config.json", "file:///home/me/config.json"},
      {"file:///home/me/config.json?s3cret", "file:///home/me/config.json?***"},
      {"user:pw@example.com/x", "***@example.com/x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RedactedUrl(c.url), c.shown) << c.url;
}

}  // namespace
}  // namespace vz::services
