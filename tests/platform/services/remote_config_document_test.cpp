#include "platform/services/remote_config_document.h"

#include <gtest/gtest.h>

namespace vz::services {
namespace {

TEST(RemoteConfigDocument, HoldsEveryValueAsItsRawText) {
  std::string error;
  const std::optional<RemoteValues> values = ParseRemoteDocument(
      R"({"G_int": 5, "G_float": 6.5, "G_bool": true, "G_boolText": "True", "G_text": "\"Bob\"",
          "G_bare": "Bob", "G_list": [1, 2], "G_record": {"a": [true]}, "G_inject": "5,\"disabled\":true"})",
      error);
  ASSERT_TRUE(values) << error;
  const RemoteValues expected{
      {"G_int", "5"},
      {"G_float", "6.5"},
      {"G_bool", "true"},
      {"G_boolText", "True"},
      {"G_text", "\"Bob\""},
      {"G_bare", "Bob"},
      {"G_list", "[1,2]"},
      {"G_record", R"({"a":[true]})"},
      {"G_inject", R"(5,"disabled":true)"},
  };
  EXPECT_EQ(*values, expected);
}

TEST(RemoteConfigDocument, RefusesWhatIsNotOneObject) {
  for (const char* text : {"", "{\"a\":", "[1,2]", "\"text\"", "{} {}", "{\"a\": -2e308}"}) {
    std::string error;
    EXPECT_FALSE(ParseRemoteDocument(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

std::string Nested(int levels) {
  return R"({"G_deep": )" + std::string(static_cast<std::size_t>(levels - 1), '[') +
         std::string(static_cast<std::size_t>(levels - 1), ']') + "}";
}

// The values are written back as text and walked by recursive readers: a document nested
// past the bound is refused before anything is built from it.
TEST(RemoteConfigDocument, RefusesADocumentNestedPastTheBound) {
  const struct {
    int levels;  // the document's object included
    bool accepted;
  } cases[] = {{64, true}, {65, false}, {100'000, false}};
  for (const auto& c : cases) {
    std::string error;
    const std::optional<RemoteValues> values = ParseRemoteDocument(Nested(c.levels), error);
    EXPECT_EQ(values.has_value(), c.accepted) << c.levels;
    if (!c.accepted) {
      EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace vz::services
