/*
 * Groups reset callbacks by stage in an ordered map, so they run in enum order whatever the order
 * of registration.
 */
#include "platform/core/reset.h"

#include <map>

#include "platform/core/named_calls.h"

namespace vz {
namespace {

// Built on first use, so static initialisers in other files can register before this file's own
// have run.
std::map<ResetStage, NamedCalls>& Stages() {
  static std::map<ResetStage, NamedCalls> stages;
  return stages;
}

}  // namespace

bool EngineReset::Add(ResetStage stage, std::string name, std::function<void()> reset) {
  Stages()[stage].Add(std::move(name), std::move(reset));
  return true;
}

void EngineReset::All() {
  for (const auto& [stage, resets] : Stages()) resets.RunAll();
}

}  // namespace vz
