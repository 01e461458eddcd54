#pragma once
// Every JSON text from outside the program (remote documents and values, files, the
// install referrer) is read here. Nesting is bounded: no document of the game comes near
// the bound, and a value nested deeper would overflow the stack of the recursive writer
// and of the readers that walk it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/field_table.h"

namespace vz {

inline constexpr int kMaxJsonDepth = 64;

// nullopt, with `error` set, when the text is not one JSON value or nests too deeply.
// The error names the position, never the text itself, which may hold a secret.
std::optional<Json> ParseJson(std::string_view text, std::string& error);

}  // namespace vz
