/*
 * Converts between a served JSON document and flat raw texts: the whole document is split into
 * texts once, and a single text is parsed again when a typed value is wanted.
 */
#include "platform/services/remote_config_document.h"

#include "platform/core/json_parse.h"

namespace vz::services {

std::optional<Json> ParseRemoteValue(std::string raw, std::string& problem) {
  // Only these exact spellings are changed; a quoted "True" inside the raw text remains a JSON
  // string.
  if (raw == "True") raw = "true";
  if (raw == "False") raw = "false";
  return ParseJson(raw, problem);
}

std::string RawValueText(const Json& value) {
  // The outer quotes are lost here, so the string "5" and the number 5 both give the text 5.
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<RemoteValues> ParseRemoteDocument(std::string_view text, std::string& error) {
  std::string problem;
  const std::optional<Json> parsed = ParseJson(text, problem);
  if (!parsed) {
    error = "the document is not valid JSON (" + problem + ")";
    return std::nullopt;
  }
  const Json& document = *parsed;
  if (!document.is_object()) {
    error = "the document is not a JSON object of remote keys";
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : document.items()) values[key] = RawValueText(value);
  return values;
}

}  // namespace vz::services
