#pragma once
// The volume of the left play camera (which also keeps the application's ten-frame guard).
#include "gameplay/camera/CameraTrigger.h"

class CameraTrigger0 : public CameraTriggerVolume<&CameraManager::GameCamL> {};
