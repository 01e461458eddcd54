/*
 * Turns a remote document into a map from key to text and checks what is refused. Parsing returns
 * no value on failure and explains why through the error argument.
 */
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
  // A string loses its outer quotes, so "True" becomes True, while escaped inner quotes remain.
  // Other values keep their JSON text, with lists and records written without blanks.
  const RemoteValues expected{
      {"G_int", "5"},          {"G_float", "6.5"},       {"G_bool", "true"},
      {"G_boolText", "True"},  {"G_text", "\"Bob\""},    {"G_bare", "Bob"},
      {"G_list", "[1,2]"},     {"G_record", R"({"a":[true]})"}, {"G_inject", R"(5,"disabled":true)"},
  };
  EXPECT_EQ(*values, expected);
}

TEST(RemoteConfigDocument, RefusesWhatIsNotOneObject) {
  // The last input has a complete object followed by more text, which is refused as well.
  for (const char* text : {"", "{\"a\":", "[1,2]", "\"text\"", "{} {}"}) {
    std::string error;
    EXPECT_FALSE(ParseRemoteDocument(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace vz::services
