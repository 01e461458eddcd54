/*
 * Links variable groups to the remote configuration service through keys made of the group's name,
 * an underscore and the field's name. SetDefaults sends the groups' defaults out under those keys,
 * and Load brings values back through them, once for each group name. Initialize sets the fetch
 * limits and starts a fetch, which runs independently of Load. The entry points that use the
 * service also handle its absence.
 */
#include "services/gameops/RemoteConfig.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/services/remote_config_document.h"
#include "platform/services/remote_config_service.h"
#include "services/analytics/JsonText.h"
#include "services/gameops/RemoteConfigTracker.h"

namespace Obrix::GameOps {
namespace {

using vz::services::FetchResult;
using vz::services::FetchStatus;
using vz::services::RemoteConfigService;

void LogFetchOutcome(const FetchResult& result) {
  const std::string line = "Remote config fetch: " + std::string(ToString(result.status)) +
                           (result.detail.empty() ? "" : " (" + result.detail + ")");
  if (result.status == FetchStatus::Failed) {
    vz::LogWarning(line);
  } else {
    vz::Log(line);
  }
}

void ApplyRemoteValue(VariableGroup& v, const std::string& key, std::string_view field, std::string raw) {
  std::string problem;
  const std::optional<vz::Json> value = vz::services::ParseRemoteValue(std::move(raw), problem);
  if (!value) {
    vz::LogError("Remote config: the value of \"" + key + "\" is not one JSON value (" + problem + "); skipped");
    return;
  }
  // Only a value that does not fit is logged; other results of SetField pass silently.
  if (v.SetField(field, *value) == VariableGroup::FieldWrite::DoesNotFit) {
    vz::LogError("Remote config: the value of \"" + key +
                 "\" does not fit the field's type or range; the asset's value is kept");
  }
}

void ApplyRemoteValues(VariableGroup& v) {
  const RemoteConfigService* service = RemoteConfigService::DefaultInstance();
  if (!service) return;
  // The underscore ends the name, so group "Pace" does not pick up "PaceExtra_rate". For
  // "Pace_rate" the prefix is 5 characters long, which leaves the field "rate".
  const std::string prefix = v.name + "_";
  for (const std::string& key : service->GetKeysByPrefix(prefix)) {
    if (std::optional<std::string> raw = service->GetValue(key)) {
      ApplyRemoteValue(v, key, std::string_view(key).substr(prefix.size()), std::move(*raw));
    }
  }
}

}  // namespace

void RemoteConfig::Initialize(std::function<void()> onCompleted) {
  RemoteConfigService* service = RemoteConfigService::DefaultInstance();
  if (!service) {
    // The start-up gate waits for this call back: a service that cannot be set up
    // must not hold the game.
    if (onCompleted) onCompleted();
    return;
  }
  // Completion is reported once the settings call returns, without waiting for the fetch, so a
  // slow network does not hold the caller. The result flag is ignored: the fetch starts even if
  // the settings failed.
  service->SetConfigSettingsAsync({kFetchTimeoutMs, kMinimumFetchIntervalMs}, [service, onCompleted](bool) {
    service->FetchAndActivateAsync(LogFetchOutcome);
    if (onCompleted) onCompleted();
  });
}

// Applies the same limits as Initialize but starts no fetch, and passes the outcome on.
void RemoteConfig::InitializeRemoteConfigSettings(std::function<void(bool ok)> onDone) {
  RemoteConfigService* service = RemoteConfigService::DefaultInstance();
  if (!service) {
    if (onDone) onDone(false);
    return;
  }
  service->SetConfigSettingsAsync({kFetchTimeoutMs, kMinimumFetchIntervalMs}, std::move(onDone));
}

// Values are applied only at the first load of a name, so one fetched later does not change a
// group already listed in _loaded. The callback still runs at every call. Tracking comes after
// applying, so it receives the group with its remote values in place.
void RemoteConfig::Load(VariableGroup& v, std::function<void()> onLoaded) {
  if (std::find(_loaded.begin(), _loaded.end(), v.name) == _loaded.end()) {
    ApplyRemoteValues(v);
    RemoteConfigTracker::TrackLoad(v);
    _loaded.push_back(v.name);
  }
  if (onLoaded) onLoaded();
}

void RemoteConfig::SetDefaults(std::function<void(bool ok)> onDone) {
  vz::services::RemoteValues defaults;
  for (const VariableGroup* group : variableGroups) {
    // Kept in a named variable because items() refers to the object, which must live through the
    // loop.
    const vz::Json fields = group->Defaults();
    for (const auto& [field, value] : fields.items()) {
      // A remote value is the field's value as JSON text, a text with its quotation marks.
      defaults[group->name + "_" + field] = Analytics::DumpCompact(value);
    }
  }
  RemoteConfigService* service = RemoteConfigService::DefaultInstance();
  if (!service) {
    if (onDone) onDone(false);
    return;
  }
  service->SetDefaultsAsync(std::move(defaults), std::move(onDone));
}

// SetDefaults walks this list, so fill it first; groups that load later are not in it until the
// next call.
void RemoteConfig::AttachVariableGroups() { variableGroups = VariableGroup::Loaded(); }

const vz::FieldTable<RemoteConfig>& RemoteConfig::Fields() {
  static const vz::FieldTable<RemoteConfig> table;
  return table;
}

}  // namespace Obrix::GameOps
