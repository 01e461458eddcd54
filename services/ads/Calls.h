#pragma once
// A list of calls set in scene data (the reward and failure calls of a placement). A
// call owned by a scene object is dropped with it, so a list kept by a unit asset never
// calls into an unloaded scene.
#include "platform/core/event.h"

namespace Obrix::Ads {

using Calls = vz::Event<>;

}  // namespace Obrix::Ads
