/*
 * Builds the stored model choice at the world and preview points. creatPlayer removes the first
 * child of each point, then selectCategory reads the tab, takes that tab's list and index key, and
 * creates the two copies and the effect. Because clearing comes first, a choice that cannot be
 * resolved still takes the old model away.
 */
#include "shop/store/ModelSelector.h"

#include <string>
#include <vector>

#include "gameplay/core/GameLayers.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "shop/store/ModelScriptable.h"
#include "shop/store/StoreKeys.h"

namespace {

void DestroyFirstChild(const vz::Ref<vz::Transform>& point) {
  if (point && point->childCount() > 0) vz::Destroy(&point->GetChild(0)->gameObject());
}

// An inactive child is skipped with everything below it and keeps its layer.
void MoveToLayer(vz::GameObject& go, int layer) {
  go.set_layer(layer);
  for (vz::Transform* child : go.transform().children()) {
    if (child->gameObject().activeSelf()) MoveToLayer(child->gameObject(), layer);
  }
}

vz::GameObject* CreateAt(const vz::Prefab& model, const vz::Ref<vz::Transform>& point, vz::Vector3 offset = {}) {
  if (!point || !model) return nullptr;
  return &vz::Instantiate(model, point->position() + offset, vz::quat::Identity(), point.get());
}

}  // namespace

void ModelSelector::creatPlayer() {
  DestroyFirstChild(modelCreatePoint);
  DestroyFirstChild(createPointUI);
  selectCategory();
}

// Clears nothing itself, so a direct call adds models beside those already there. With category 2
// and starmodel 1 it shows entry 1 of the star list; an unknown category or an empty list shows
// nothing.
void ModelSelector::selectCategory() {
  using namespace store_keys;
  if (!playerModels) return;
  const std::vector<vz::Prefab>* list = nullptr;
  const char* indexKey = nullptr;
  if (vz::PlayerPrefs::GetInt(kCategory) == kNewTab) {
    list = &playerModels->_newModels();
    indexKey = kNewModel;
  } else if (vz::PlayerPrefs::GetInt(kCategory) == kPopularTab) {
    list = &playerModels->_popularModels();
    indexKey = kPopularModel;
  } else if (vz::PlayerPrefs::GetInt(kCategory) == kStarTab) {
    list = &playerModels->_starModels();
    indexKey = kStarModel;
  }
  if (!list || list->empty()) return;
  const int index = vz::PlayerPrefs::GetInt(indexKey);
  // Tested while signed: a negative value cast to size_t would become a huge index.
  if (index < 0 || index >= static_cast<int>(list->size())) {
    vz::LogError("ModelSelector: stored \"" + std::string(indexKey) + "\" " + std::to_string(index) +
                 " has no model; nothing is shown");
    return;
  }
  const vz::Prefab& model = (*list)[static_cast<std::size_t>(index)];
  CreateAt(model, modelCreatePoint);
  if (vz::GameObject* preview = CreateAt(model, createPointUI)) MoveToLayer(*preview, game_layers::kModelPreview);
  // creatPlayer does not clear particlePoint, so the timer is what removes the effect.
  if (vz::GameObject* effect = CreateAt(particlePrefab, particlePoint, {0, 1, 0})) {
    vz::Destroy(effect, 2.0f);
    MoveToLayer(*effect, game_layers::kModelPreview);
  }
}
