#pragma once
// The document a remote configuration source serves: one JSON object of remote keys to
// values. As on the real service every value is held as raw text: a JSON string
// gives its characters ("True", or "\"Bob\"" for a text field), any other JSON value its
// compact JSON text (5, [1,2], {"a":1}, true).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/field_table.h"

namespace vz::services {

// Remote key -> raw value text, in key order.
using RemoteValues = std::map<std::string, std::string>;

std::string RawValueText(const Json& value);

// One raw value text read back as the JSON value a field takes; the service holds
// booleans as the texts "True" and "False". nullopt, with `problem` set, when it is not
// one JSON value.
std::optional<Json> ParseRemoteValue(std::string raw, std::string& problem);

// nullopt, with `error` set, when the text is not one JSON object.
std::optional<RemoteValues> ParseRemoteDocument(std::string_view text, std::string& error);

}  // namespace vz::services
