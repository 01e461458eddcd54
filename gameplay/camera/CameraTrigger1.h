#pragma once
// The volume that makes the right play camera live.
#include "gameplay/camera/CameraTrigger.h"

class CameraTrigger1 : public CameraTriggerVolume<&CameraManager::GameCamR> {};
