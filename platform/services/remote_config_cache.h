#pragma once
// The remote configuration's activated values, kept under the data directory so they
// outlive the run as the real service keeps them on the device: which source they came
// from, when they were fetched (milliseconds since the epoch), and the raw values.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/remote_config_document.h"

namespace vz::services {

struct ActivatedConfig {
  std::string source;  // SourceKey of the URL
  std::int64_t fetchTimeMs = 0;
  RemoteValues values;
  friend bool operator==(const ActivatedConfig&, const ActivatedConfig&) = default;
};

std::filesystem::path RemoteConfigCacheFile();

// What the cache keeps of a source URL: enough to tell sources apart, nothing that could
// be a credential (the URL as the log shows it, and a SHA-256 digest of the whole URL).
std::string SourceKey(std::string_view url);

// nullopt when there is none; a damaged file is logged and treated as none.
std::optional<ActivatedConfig> ReadActivatedConfig(const std::filesystem::path& file);
bool WriteActivatedConfig(const std::filesystem::path& file, const ActivatedConfig& config);

}  // namespace vz::services
