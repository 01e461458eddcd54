/*
 * Stores the activated remote values as a JSON file and reads them back, checking the shape before
 * anything is used. The source is saved as a key made from the URL, which a caller compares with
 * the key of its current URL to see whether the cache belongs to it.
 */
#include "platform/services/remote_config_cache.h"

#include <openssl/evp.h>

#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/services/redacted_url.h"
#include "platform/storage/json_file.h"

namespace vz::services {
namespace {

// All or nothing: a missing field, a wrong type or a single value that is not a string rejects the
// whole document, so a half-read configuration is never returned.
std::optional<ActivatedConfig> FromJson(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  auto source = json.find("source");
  auto time = json.find("fetchTimeMs");
  auto values = json.find("values");
  if (source == json.end() || !source->is_string() || time == json.end() || !time->is_number_integer() ||
      values == json.end() || !values->is_object()) {
    return std::nullopt;
  }
  ActivatedConfig config{source->get<std::string>(), time->get<std::int64_t>(), {}};
  for (const auto& [key, value] : values->items()) {
    if (!value.is_string()) return std::nullopt;
    config.values[key] = value.get<std::string>();
  }
  return config;
}

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return "unavailable";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // Two hex digits and the terminator; a byte of 10 gives "0a", so a 32-byte digest gives 64
    // characters.
    char byte[3];
    std::snprintf(byte, sizeof byte, "%02x", digest[i]);
    hex += byte;
  }
  return hex;
}

}  // namespace

std::string SourceKey(std::string_view url) { return RedactedUrl(url) + " sha256:" + Sha256Hex(url); }

std::filesystem::path RemoteConfigCacheFile() { return paths::DataDir() / "remote_config.json"; }

std::optional<ActivatedConfig> ReadActivatedConfig(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file is the normal first run and is not logged; the error code overload keeps a
  // failed check from throwing.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::optional<Json> json = ReadJsonFile(file);  // logs a malformed file
  if (!json) return std::nullopt;
  std::optional<ActivatedConfig> config = FromJson(*json);
  if (!config) LogError(file.string() + ": not a remote configuration cache; its values are ignored");
  return config;
}

bool WriteActivatedConfig(const std::filesystem::path& file, const ActivatedConfig& config) {
  // Starting from an object keeps an empty configuration as {}; a default Json would be null,
  // which FromJson rejects.
  Json values = Json::object();
  for (const auto& [key, value] : config.values) values[key] = value;
  Json json = Json::object();
  json["source"] = config.source;
  json["fetchTimeMs"] = config.fetchTimeMs;
  json["values"] = std::move(values);
  return WriteJsonFile(file, json);
}

}  // namespace vz::services
