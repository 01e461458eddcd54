#pragma once
// The stage of the game scene: the floor, the walls that close the play area, the
// platform variants the building stands on, the skies, the light, and the obstacle
// templates that levels name.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace scenes {

struct EnvironmentParts {
  std::vector<vz::Ref<vz::GameObject>> platforms;  // one is activated per level
  std::vector<std::shared_ptr<vz::Material>> skyboxes;
};

EnvironmentParts BuildEnvironment();
// The templates "Obstacles/Low Wall", "Obstacles/Pillar", "Obstacles/Floating Beam",
// "Obstacles/Twin Pillars"; the game scene registers them at each build, so that a reset
// engine (a relaunch) has them again.
void RegisterObstacleTemplates();

}  // namespace scenes
