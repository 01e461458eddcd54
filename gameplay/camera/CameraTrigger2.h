#pragma once
// The volume that makes the middle play camera live.
#include "gameplay/camera/CameraTrigger.h"

class CameraTrigger2 : public CameraTriggerVolume<&CameraManager::GameCamMid> {};
