#pragma once
// The remote configuration's activated values, kept under the data directory so they
// outlive the run as the real service keeps them on the device: the source URL, when
// they were fetched (milliseconds since the epoch), and the raw values.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/remote_config_document.h"

namespace vz::services {

struct ActivatedConfig {
  std::string url;
  std::int64_t fetchTimeMs = 0;
  RemoteValues values;
  friend bool operator==(const ActivatedConfig&, const ActivatedConfig&) = default;
};

std::filesystem::path RemoteConfigCacheFile();

// nullopt when there is none; a damaged file is logged and treated as none.
std::optional<ActivatedConfig> ReadActivatedConfig(const std::filesystem::path& file);
bool WriteActivatedConfig(const std::filesystem::path& file, const ActivatedConfig& config);

}  // namespace vz::services
