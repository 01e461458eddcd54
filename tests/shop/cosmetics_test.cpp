/*
 * Dresses a small scene's hero and hammer through the cosmetics controllers and checks what is
 * worn, what is shown and what is stored in PlayerPrefs. Choices come from the stored values at
 * the scene start, from shop events, from number keys or from direct calls, while the golden
 * hammer's start and end come through the ZervEvents hub. A stored choice has to be written before
 * Build, because the controllers read it when they start. Replaced models are destroyed at the end
 * of a frame, so the tests either skip those marked for destruction or run a frame first.
 */
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "shop/cosmetics/CharacterColorController.h"
#include "shop/cosmetics/EquipmentController.h"
#include "shop/cosmetics/HammerModelController.h"
#include "shop_fixture.h"
#include "tests/support/game_state.h"

using namespace vz;
using namespace Zerv::ShopButtons;

namespace {

constexpr const char* kModels = "Buttons/Hammer Models/";

class CosmeticsTest : public shop_test::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // Model "-1" is the golden hammer. No "9" is registered, and the test of unknown names relies
    // on that.
    for (const char* name : {"1", "2", "3", "-1"}) RegisterModel(kModels, name);
  }

  void Build() {
    {
      // The inner block closes this scope before the first frame, with the renderers already
      // assigned to the colour controller.
      BuildScope scope;
      hub_ = &CreateGameObject("hub").AddComponent<ZervEvents>();
      GameObject& hero = CreateGameObject("Vuvi");
      hero.transform().set_position({3, 1, 0});
      head_ = &CreateGameObject("Skull", &hero.transform()).AddComponent<MeshRenderer>();
      body_ = &CreateGameObject("Torso", &hero.transform()).AddComponent<MeshRenderer>();
      arm_ = &CreateGameObject("Arm", &hero.transform()).AddComponent<MeshRenderer>();
      colour_ = &hero.AddComponent<CharacterColorController>();
      colour_->_smrHead = head_;
      colour_->_smrBody = body_;
      colour_->_smrSkin = {arm_};
      GameObject& hammer = CreateGameObject("Hammer Look");
      // Away from the origin, so a model made there instead of at the controller would fail the
      // position check.
      hammer.transform().set_position({-2, 4, 1});
      hammer_ = &hammer.AddComponent<HammerModelController>();
      shop_ = &CreateGameObject("ShopButtonController").AddComponent<ShopButtonController>();
      CreateGameObject("events").AddComponent<ShopButtonEvents>();
    }
    Frames(1);
  }

  // The models under the hammer that will still exist after this frame.
  std::vector<GameObject*> Models(bool activeOnly = false) const {
    std::vector<GameObject*> models;
    for (Transform* child : hammer_->transform().children()) {
      GameObject& go = child->gameObject();
      // A replaced model stays among the children until the frame ends. Skipping it lets a test
      // look at the result right after a change.
      if (go.destroyRequested() || (activeOnly && !go.activeSelf())) continue;
      models.push_back(&go);
    }
    return models;
  }
  // Gives the name only when exactly one model is active. With two it returns "<2 models>", so a
  // failed comparison tells how many there were.
  std::string Shown() const {
    std::vector<GameObject*> shown = Models(true);
    return shown.size() == 1 ? shown[0]->name() : "<" + std::to_string(shown.size()) + " models>";
  }

  ZervEvents* hub_ = nullptr;
  MeshRenderer *head_ = nullptr, *body_ = nullptr, *arm_ = nullptr;
  CharacterColorController* colour_ = nullptr;
  HammerModelController* hammer_ = nullptr;
  ShopButtonController* shop_ = nullptr;
};

TEST_F(CosmeticsTest, EmptyStoreWearsAndStoresItemOne) {
  Build();
  EXPECT_EQ(PlayerPrefs::GetString("characterMaterialIndex"), "1");
  EXPECT_EQ(PlayerPrefs::GetString("hammerModelIndex"), "1");
  const std::shared_ptr<Material> one = Material::Load("Buttons/Character Colors/1");
  // If the material could not be loaded, the checks below might compare null with null and pass.
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(head_->sharedMaterial(), one);
  EXPECT_EQ(body_->sharedMaterial(), one);
  EXPECT_EQ(arm_->sharedMaterial(), one);
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/1");
  // Made at the controller, as its child.
  EXPECT_EQ(Models()[0]->transform().position(), hammer_->transform().position());
}

TEST_F(CosmeticsTest, StoredChoicesAreWornAgainAtTheSceneStart) {
  PlayerPrefs::SetString("characterMaterialIndex", "4");
  PlayerPrefs::SetString("hammerModelIndex", "3");
  Build();
  EXPECT_EQ(head_->sharedMaterial(), Material::Load("Buttons/Character Colors/4"));
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/3");
}

TEST_F(CosmeticsTest, ShopSelectionsArriveOnlyFromTheFirstOpening) {
  Build();
  ShopButtonEvents::CharacterMaterialChange.Raise("2");
  ShopButtonEvents::WeaponChange.Raise("2");
  EXPECT_EQ(PlayerPrefs::GetString("characterMaterialIndex"), "1");
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/1");

  // The raises above reached no listener. This first opening connects the controllers to the
  // shop's events, so a test that wants a selection to arrive has to call it first.
  shop_->ShopButtonFunction();
  ShopButtonEvents::CharacterMaterialChange.Raise("2");
  ShopButtonEvents::WeaponChange.Raise("2");
  EXPECT_EQ(PlayerPrefs::GetString("characterMaterialIndex"), "2");
  EXPECT_EQ(head_->sharedMaterial(), Material::Load("Buttons/Character Colors/2"));
  EXPECT_EQ(PlayerPrefs::GetString("hammerModelIndex"), "2");
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/2");
}

TEST_F(CosmeticsTest, ChoosingTheWornItemReloadsNothing) {
  Build();
  // A marker material: if choosing item 1 again loaded it anew, the head would lose this one. The
  // model's address serves the same purpose for the hammer.
  auto painted = std::make_shared<Material>(Color(0, 0, 1, 1));
  head_->set_sharedMaterial(painted);
  GameObject* model = Models()[0];
  colour_->ChangeCharacterMaterial("1");
  hammer_->ChangeHammer("1");
  Frames(1);
  EXPECT_EQ(head_->sharedMaterial(), painted);
  ASSERT_EQ(Models().size(), 1u);
  EXPECT_EQ(Models()[0], model);
}

TEST_F(CosmeticsTest, NumberKeysChooseColourAndModelAlike) {
  // Needs a name to live until the end of the test; an unnamed object would be destroyed at once.
  test_support::DebugKeysOn debugKeys;
  Build();
  Play(input::Script().KeyPress(KeyCode::Alpha3).Wait());
  EXPECT_EQ(PlayerPrefs::GetString("characterMaterialIndex"), "3");
  EXPECT_EQ(PlayerPrefs::GetString("hammerModelIndex"), "3");
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/3");
}

TEST_F(CosmeticsTest, GoldenHammerReplacesTheModelWhileItLasts) {
  Build();
  hub_->GoldenHammerAdWatchedEvent();
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/-1");
  // The chosen model was only hidden, not destroyed, so it is back at once, with no frame in
  // between.
  hub_->GoldenHammerTimeEndEvent();
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/1");
  // A second golden start keeps one golden instance, not two.
  hub_->GoldenHammerAdWatchedEvent();
  Frames(1);
  // The two are the hidden model "1" and one golden hammer. A golden hammer left from the first
  // start would make three.
  EXPECT_EQ(Models().size(), 2u);
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/-1");
}

TEST_F(CosmeticsTest, ModelChangeDuringTheGoldenHammerShowsBesideIt) {
  Build();
  shop_->ShopButtonFunction();
  hub_->GoldenHammerAdWatchedEvent();
  ShopButtonEvents::WeaponChange.Raise("2");
  Frames(1);
  std::vector<std::string> names;
  for (GameObject* go : Models(true)) names.push_back(go->name());
  // The order is that of the children under the hammer: the golden model was made first, the
  // chosen one after it.
  EXPECT_EQ(names, (std::vector<std::string>{"Buttons/Hammer Models/-1", "Buttons/Hammer Models/2"}));
  hub_->GoldenHammerTimeEndEvent();
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/2");
}

TEST_F(CosmeticsTest, DisabledHammerControllerHearsNoGoldenHammer) {
  Build();
  // No frame runs before the event is raised, so disabling has to take effect within this call.
  hammer_->set_enabled(false);
  hub_->GoldenHammerAdWatchedEvent();
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/1");
}

TEST_F(CosmeticsTest, UnknownNamesKeepTheHeroDressedAndTheHammerWhole) {
  SetLogCapture(true);
  // The stored name has no model, so the hammer has to fall back to model "1" and log the name it
  // could not load.
  PlayerPrefs::SetString("hammerModelIndex", "9");
  Build();
  colour_->ChangeCharacterMaterial("9");
  // A golden start with no golden model leaves the chosen one in the hand.
  Prefabs::Clear();
  // Puts back only the ordinary model, which leaves the golden one as the name that cannot be
  // found.
  RegisterModel(kModels, "1");
  hub_->GoldenHammerAdWatchedEvent();
  const std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_NE(log.find("Buttons/Character Colors/9"), std::string::npos) << log;
  EXPECT_NE(log.find("Buttons/Hammer Models/9"), std::string::npos) << log;
  EXPECT_NE(log.find("Buttons/Hammer Models/-1"), std::string::npos) << log;
  EXPECT_EQ(head_->sharedMaterial(), Material::Load("Buttons/Character Colors/1"));
  EXPECT_EQ(Shown(), "Buttons/Hammer Models/1");
}

// Unlike the fixture above, its Build runs no frame; a test that needs the controller started
// steps one itself.
class EquipmentTest : public shop_test::ShopTest {
 protected:
  void Build() {
    RegisterModel("Hats/", "1");
    RegisterModel("Hats/", "2");
    BuildScope scope;
    GameObject& hero = CreateGameObject("Vuvi");
    equipment_ = &hero.AddComponent<EquipmentController>();
    hatTr_ = &CreateGameObject("Hat Point", &hero.transform()).transform();
    // Raised above the hero, so a hat placed at the origin would be noticed.
    hatTr_->set_position({0, 2, 0});
    equipment_->hatTr = hatTr_;
    equipment_->hatAdress = "Hats/";
  }
  EquipmentController* equipment_ = nullptr;
  Transform* hatTr_ = nullptr;
};

TEST_F(EquipmentTest, SelectedAnswersByTheStoredHatForEveryPiece) {
  Build();
  struct Case {
    const char* storedHat;
    const char* asked;
    bool selected;
  };
  // The row without a stored hat has to come first, because the later rows leave hatIndex set in
  // PlayerPrefs.
  for (const Case& c : {Case{nullptr, "1", false}, Case{"2", "2", true}, Case{"2", "1", false}}) {
    if (c.storedHat) PlayerPrefs::SetString("hatIndex", c.storedHat);
    // Stores the asked name for the glasses, so an answer that looked at them would wrongly be
    // true in the first and third rows.
    PlayerPrefs::SetString("glassesName", c.asked);  // the other pieces never count
    EXPECT_EQ(equipment_->IsAlreadySelected(c.asked), c.selected) << "hat " << (c.storedHat ? c.storedHat : "none");
  }
}

TEST_F(EquipmentTest, ChangingAPieceReplacesItAtItsAttachment) {
  Build();
  Frames(1);
  equipment_->ChangeHat("1");
  equipment_->ChangeHat("2");
  equipment_->ChangeHat("2");
  // The replaced hat still counts as a child until the frame has ended, so childCount is read only
  // after one.
  Frames(1);
  ASSERT_EQ(hatTr_->childCount(), 1);
  EXPECT_EQ(hatTr_->GetChild(0)->gameObject().name(), "Hats/2");
  EXPECT_EQ(hatTr_->GetChild(0)->position(), hatTr_->position());
  EXPECT_EQ(PlayerPrefs::GetString("hatIndex"), "2");
}

}  // namespace
