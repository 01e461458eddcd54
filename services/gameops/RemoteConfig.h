#pragma once
// The front to the remote configuration service (platform/services). Initialize starts
// the service at launch; Load applies the active remote values to one settings group,
// once per group per run, and always calls back before it returns.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "services/gameops/VariableGroup.h"

namespace Obrix::GameOps {

class RemoteConfig : public vz::DataAsset {
 public:
  static constexpr std::uint64_t kFetchTimeoutMs = 3'000;
  static constexpr std::uint64_t kMinimumFetchIntervalMs = 1'800'000;  // 30 minutes

  // The groups SetDefaults gives the service (run-time, see AttachVariableGroups).
  std::vector<VariableGroup*> variableGroups;
  // Asset names of the groups Load has applied in this run.
  static inline std::vector<std::string> _loaded;

  // Sets the fetch timeout and interval, then on the main thread issues fetch-and-
  // activate and calls `onCompleted` at once, without waiting for the fetch (start-up
  // never waits on the network). If the service cannot be set up, calls it at once.
  void Initialize(std::function<void()> onCompleted = {});

  // The first call for `v`'s asset name in a run sets each field that has a remote key
  // "<name>_<field>": each value is read on its own as one JSON value ("True" and
  // "False" as JSON booleans); a value that is not JSON or does not fit its field is
  // logged by its key and skipped. Then the group-loaded event is scheduled. Later calls
  // for the same name only call back. `onLoaded` runs before Load returns, on every path.
  static void Load(VariableGroup& v, std::function<void()> onLoaded = {});

  // The current values of `variableGroups` as the service's in-app defaults.
  void SetDefaults(std::function<void(bool ok)> onDone = {});
  // `variableGroups` := every settings group object that exists.
  void AttachVariableGroups();
  // Initialize's first step alone.
  void InitializeRemoteConfigSettings(std::function<void(bool ok)> onDone = {});

  static const vz::FieldTable<RemoteConfig>& Fields();
};

}  // namespace Obrix::GameOps
