/*
 * Copies the materials of the chosen platform's first child onto the obstacle's own mesh at start.
 */
#include "gameplay/flow/Obstacle.h"

#include "gameplay/flow/GameManager.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

void Obstacle::Start() {
  thisMesh = vz::Ref<vz::MeshRenderer>(GetComponent<vz::MeshRenderer>());
  GameManager* manager = GameManager::Instance();
  // GameManager sets selectedPlatform in its own Start; if it is still empty here, the obstacle
  // keeps its materials.
  if (!thisMesh || !manager || !manager->selectedPlatform) return;
  vz::Transform& platform = manager->selectedPlatform->transform();
  if (platform.childCount() == 0) return;
  if (auto* look = platform.GetChild(0)->gameObject().GetComponent<vz::MeshRenderer>()) {
    thisMesh->sharedMaterials = look->sharedMaterials;
  }
}
