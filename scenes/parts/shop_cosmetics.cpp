#include "scenes/parts/shop_cosmetics.h"

#include <map>
#include <string>
#include <vector>

#include "gameplay/hammer/Hammer1Model.h"
#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/resources.h"
#include "scenes/parts/hammer.h"
#include "scenes/parts/hammer_look.h"
#include "scenes/parts/hero.h"
#include "scenes/parts/shape_kit.h"
#include "shop/cosmetics/CharacterColorController.h"
#include "shop/cosmetics/EquipmentController.h"
#include "shop/cosmetics/HammerModelController.h"

namespace scenes {
namespace {

using Zerv::ShopButtons::CharacterColorController;
using Zerv::ShopButtons::EquipmentController;
using Zerv::ShopButtons::HammerModelController;

constexpr const char* kModelFolder = "Buttons/Hammer Models/";
// The shop's hammer items and the golden model.
const char* const kModelNames[] = {"1", "2", "3", "4", "5", "6", "7", "-1"};

// The colours of a hammer model, as an asset: three RGB(A) lists.
struct HammerPaint : vz::DataAsset {
  std::vector<float> handle, grip, head;
  static const vz::FieldTable<HammerPaint>& Fields() {
    static const auto table = vz::FieldTable<HammerPaint>()
                                  .Add("handle", &HammerPaint::handle)
                                  .Add("grip", &HammerPaint::grip)
                                  .Add("head", &HammerPaint::head);
    return table;
  }
};

std::shared_ptr<vz::Material> PaintOf(const std::string& model, const char* part, const std::vector<float>& rgb) {
  if (rgb.size() < 3) {
    if (!rgb.empty()) vz::LogError("hammer model \"" + model + "\": \"" + part + "\" needs three colour values");
    return nullptr;  // the plain model's material
  }
  const std::string name = "Hammer " + model + " " + part;
  return shape::Lit(name, vz::Color(rgb[0], rgb[1], rgb[2]));
}

hammer::Paint LoadPaint(const std::string& path) {
  const HammerPaint* paint = vz::Resources::Load<HammerPaint>(path);
  if (!paint) return {};  // logged by the loader; the plain colours
  return {PaintOf(path, "handle", paint->handle), PaintOf(path, "grip", paint->grip),
          PaintOf(path, "head", paint->head)};
}

// A model carries its own upgrade parts, so the radius-and-scale look follows any model.
vz::GameObject& BuildModel(const std::string& path, vz::Transform* parent) {
  static std::map<std::string, hammer::Paint> paints;
  auto it = paints.find(path);
  if (it == paints.end()) it = paints.emplace(path, LoadPaint(path)).first;
  vz::GameObject& go = vz::CreateGameObject(path, parent);
  hammer::ModelParts parts = hammer::DressHammer(go.transform(), it->second);
  auto& model = go.AddComponent<Hammer1Model>();
  model.hummer2 = parts.hummer2;
  model.iron = parts.iron;
  model.x = parts.x;
  return go;
}

void RegisterHammerModels() {
  for (const char* name : kModelNames) {
    const std::string path = std::string(kModelFolder) + name;
    vz::Prefabs::Register(
        {path, [path](vz::Transform* parent) -> vz::GameObject& { return BuildModel(path, parent); }});
  }
}

// The plain model the hammer part builds gives way to the chosen one.
void SwapHammerModel(const HammerParts& hammer) {
  if (!hammer.model) return;
  vz::GameObject& plain = hammer.model->gameObject();
  vz::Transform* look = plain.transform().parent();
  plain.SetActive(false);
  vz::Destroy(&plain);
  vz::GameObject& go = vz::CreateGameObject("Hammer Models", look);
  go.AddComponent<HammerModelController>();
}

void DressHero(const HeroParts& hero) {
  if (!hero.root) return;
  auto& colour = hero.root->AddComponent<CharacterColorController>();
  colour._smrHead = hero.headRenderer;
  colour._smrBody = hero.bodyRenderer;
  for (vz::MeshRenderer* r : hero.root->GetComponentsInChildren<vz::MeshRenderer>(true)) {
    if (r->sharedMaterial() == hero.skinMaterial && r != hero.headRenderer.get() && r != hero.bodyRenderer.get()) {
      colour._smrSkin.emplace_back(r);
    }
  }
  // Equipment is chosen in the shop but worn nowhere yet: the points wait for pieces.
  auto& equipment = hero.root->AddComponent<EquipmentController>();
  equipment.hatTr = hero.eye0Tr ? hero.eye0Tr->parent() : nullptr;
  equipment.glassesTr = equipment.hatTr;
  equipment.braceletTr = hero.leftGrip;
  equipment.glovesTr = hero.rightGrip;
  equipment.hatAdress = "Buttons/Equipment/Hats/";
  equipment.glassesAdress = "Buttons/Equipment/Glasses/";
  equipment.braceletAdress = "Buttons/Equipment/Bracelets/";
  equipment.glovesAdress = "Buttons/Equipment/Gloves/";
}

}  // namespace

void DressCosmetics(const HeroParts& hero, const HammerParts& hammer) {
  // Each build: a test may have emptied the template registry since the last scene.
  RegisterHammerModels();
  DressHero(hero);
  SwapHammerModel(hammer);
}

}  // namespace scenes
