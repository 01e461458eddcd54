#pragma once
// Streams of the frame loop's clock: one value per frame (after the components' per-frame
// steps, routines and delayed calls) and one per physics step (after the step and its
// contact notifications).
#include "platform/core/component.h"
#include "platform/rx/observable.h"

namespace vz::rx {

Observable<Unit> EveryUpdate();
Observable<Unit> EveryFixedUpdate();
// The same, for as long as `owner` lives, and only in frames its object is active.
Observable<Unit> Updates(Component& owner);
Observable<Unit> FixedUpdates(Component& owner);

}  // namespace vz::rx
