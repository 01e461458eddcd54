#include "platform/core/json_parse.h"

namespace vz {

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
  bool tooDeep = false;
  // A value opened below the bound is dropped at once, so nothing deep is ever built.
  const Json::parser_callback_t bound = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    Json json = Json::parse(text, bound);
    if (!tooDeep) return json;
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  } catch (const Json::parse_error& e) {
    error = "malformed JSON at byte " + std::to_string(e.byte);
  } catch (const Json::exception&) {  // a number beyond every number type, say
    error = "a value that JSON numbers cannot hold";
  }
  return std::nullopt;
}

}  // namespace vz
