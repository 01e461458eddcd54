#pragma once
// Reports each settings group's values after its first load of the run, as the group-
// loaded analytics event. One per run, kept across scene loads: a second tracker
// destroys its own object when it is created. The report waits one frame, as a routine
// on the tracker, so it carries the values the group holds by then.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"
#include "services/gameops/VariableGroup.h"
#include "services/gameops/VariableGroupLoadedEvent.h"

namespace Obrix::GameOps {

class RemoteConfigTracker : public vz::Component {
 public:
  static inline vz::Ref<RemoteConfigTracker> _instance;

  VariableGroupLoadedEvent* variableGroupLoaded = nullptr;  // set in the scene

  void Awake() override;

  // Schedules v's group-loaded event for the next frame. Without a tracker (or with one
  // that cannot run it) the report is logged as lost and the load goes on.
  static void TrackLoad(VariableGroup& v);

 private:
  vz::Routine PublishEvent(VariableGroup* v);
};

}  // namespace Obrix::GameOps
