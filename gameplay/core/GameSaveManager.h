#pragma once
#include "platform/core/component.h"

// A component kind kept for scene data; it has no fields and no behaviour.
class GameSaveManager : public vz::Component {};
