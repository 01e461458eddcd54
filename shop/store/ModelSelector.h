#pragma once
// Shows the model store's stored choice twice: a model in the world at one point, and a
// copy on the preview layer at another, with a short appearance effect.
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "shop/store/RegisteredInstance.h"

class ModelScriptable;
namespace vz {
class Transform;
}

class ModelSelector : public RegisteredInstance<ModelSelector> {
 public:
  // The name of the preview copy's layer (game_layers::kModelPreview), which the
  // preview camera draws alone.
  static constexpr const char* kPreviewLayerName = "UICamera";

  const ModelScriptable* playerModels = nullptr;
  vz::Ref<vz::Transform> modelCreatePoint;
  vz::Ref<vz::Transform> createPointUI;
  vz::Prefab particlePrefab;
  vz::Ref<vz::Transform> particlePoint;

  void creatPlayer();
  void selectCategory();

  void Start() override { creatPlayer(); }
};
