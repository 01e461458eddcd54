#pragma once
// Reading JSON files with the error logged (naming the file), and writing text files so
// that a reader sees the old content or the new one, never half of it.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/field_table.h"

namespace vz {

// nullopt, with a logged error naming the file, when it is missing or malformed.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);

// Writes a temporary file beside `file`, syncs it and renames it over `file`. Creates
// missing folders. False, with a logged error, when it could not.
bool WriteTextFileAtomic(const std::filesystem::path& file, std::string_view text);

// Removes the temporary files that WriteTextFileAtomic left beside `file` when their
// process was killed mid-write. Those of a process still running are left to it.
void RemoveOrphanedTemporaries(const std::filesystem::path& file);

// Indented two spaces, ending with a newline.
bool WriteJsonFile(const std::filesystem::path& file, const Json& json);

}  // namespace vz
