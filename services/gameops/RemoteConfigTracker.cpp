/*
 * Reports a settings group's load one frame later: the static entry runs a coroutine on the
 * registered tracker, which raises the event asset with the group's JSON.
 */
#include "services/gameops/RemoteConfigTracker.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "services/analytics/JsonText.h"

namespace Obrix::GameOps {

void RemoteConfigTracker::Awake() {
  // A duplicate leaves _instance as it is, so reports keep running on the first tracker.
  if (_instance && _instance.get() != this) {
    vz::Destroy(&gameObject());
    return;
  }
  _instance = this;
  vz::DontDestroyOnLoad(gameObject());
}

void RemoteConfigTracker::TrackLoad(VariableGroup& v) {
  RemoteConfigTracker* tracker = _instance.get();
  if (!tracker || !tracker->StartCoroutine(tracker->PublishEvent(&v)).valid()) {
    vz::LogWarning("RemoteConfigTracker: no active tracker; the load of \"" + v.name + "\" is not reported");
  }
}

vz::Routine RemoteConfigTracker::PublishEvent(VariableGroup* v) {
  co_await vz::next_frame();
  // The raw pointer was held across a frame, so it is only compared with the existing groups until
  // it is found there.
  const auto& alive = VariableGroup::Loaded();
  if (std::find(alive.begin(), alive.end(), v) == alive.end()) co_return;  // the group went away meanwhile
  if (!variableGroupLoaded) {
    vz::LogWarning("RemoteConfigTracker: no group-loaded event asset; the load of \"" + v->name + "\" is not reported");
    co_return;
  }
  variableGroupLoaded->Raise(Analytics::DumpCompact(v->ToJson()), true, v->name);
}

}  // namespace Obrix::GameOps
