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
  // The preview camera draws only this layer.
  static constexpr const char* kPreviewLayerName = "UICamera";
  static constexpr int kPreviewLayer = 21;

  const ModelScriptable* playerModels = nullptr;
  vz::Ref<vz::Transform> modelCreatePoint;
  vz::Ref<vz::Transform> createPointUI;
  vz::Prefab particlePrefab;
  vz::Ref<vz::Transform> particlePoint;

  void creatPlayer();
  void selectCategory();

  void Start() override { creatPlayer(); }
};
