// The shop in the real game scene: closed until its button is pressed, its cards wired
// to the cosmetics on the hero and the hammer, its advertisement placements to the cards.
#include <string>
#include <vector>

#include "gameplay/flow/GameManager.h"
#include "platform/core/prefab.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/shop.h"
#include "shop/cosmetics/CharacterColorController.h"
#include "shop/cosmetics/HammerModelController.h"
#include "shop/events/ShopButtonController.h"
#include "shop/events/ShopButtonEvents.h"
#include "shop/items/CharacterColorButton.h"
#include "shop/items/HammerModelButton.h"
#include "shop/items/InfoInserter.h"
#include "shop/items/ShopButton_Info.h"
#include "shop/store/ModelSelector.h"
#include "tests/e2e/game_fixture.h"
#include "tests/support/offscreen_window.h"

using namespace Zerv::ShopButtons;

namespace {

class ShopSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A fatal failure in SetUp makes the framework skip the test body, so tests can use the shop
    // pointer without checking it.
    ASSERT_TRUE(RunUntil([] { return vz::FindObjectOfType<GameManager>() != nullptr; }));
    Frames(3);
    shop = vz::FindObjectOfType<ShopButtonController>();
    ASSERT_NE(shop, nullptr);
  }
  void TearDown() override {
    // The scene goes first, then the shared caches it drew from, so the next test loads its assets
    // anew.
    GameTest::TearDown();
    vz::Prefabs::Clear();
    vz::Resources::ClearCache();
    vz::Sprite::ClearLoaded();
  }
  void Open() {
    // Pressing the real button, rather than calling the controller, tests the scene's wiring as
    // well. The frames let the cards start and fill.
    shop->shopButtonGO->GetComponent<vz::Button>()->Press();
    Frames(3);
  }
  template <class Kind>
  std::vector<Kind*> Cards() const {
    // Tests pick cards by index, so they depend on this order matching that of the items on the
    // page.
    std::vector<Kind*> cards = vz::FindObjectsOfType<Kind>();
    return cards;
  }
  static std::string Worn(const vz::MeshRenderer* r) { return r && r->sharedMaterial() ? r->sharedMaterial()->name : ""; }

  ShopButtonController* shop = nullptr;
};

TEST_F(ShopSceneTest, ShopStaysClosedUntilItsButtonIsPressed) {
  EXPECT_FALSE(shop->shopCanvasGO->activeSelf());
  EXPECT_TRUE(shop->shopButtonGO->activeInHierarchy());
  Open();
  EXPECT_TRUE(shop->shopCanvasGO->activeSelf());
  EXPECT_FALSE(shop->mainCanvasGO->activeSelf());
  // The colour page shows the first three colours, the worn one highlighted.
  std::vector<CharacterColorButton*> cards = Cards<CharacterColorButton>();
  ASSERT_EQ(cards.size(), 3u);
  ASSERT_NE(cards[0]->info, nullptr);
  EXPECT_EQ(cards[0]->info->rewardNameAsNumber, "1");
  EXPECT_TRUE(cards[0]->highlightedImgGO->activeSelf());
  // The second colour still needs an advertisement, so its card is gray.
  EXPECT_TRUE(cards[1]->grayImgGO->activeSelf());
}

TEST_F(ShopSceneTest, StartTapHidesTheShopButton) {
  // Called directly on the manager; the button must disappear although the shop was never opened.
  vz::FindObjectOfType<GameManager>()->StartPanelClicked();
  Frames(1);
  EXPECT_FALSE(shop->shopButtonGO->activeSelf());
}

TEST_F(ShopSceneTest, UnlockedColourAndHammerAreWornAndStored) {
  Open();
  // The second card of the first page shows colour 2.
  CharacterColorButton* colour = Cards<CharacterColorButton>()[1];
  colour->OnAdWatched();  // colour 2 needs one advertisement
  auto* hero = vz::FindObjectOfType<CharacterColorController>();
  EXPECT_EQ(vz::PlayerPrefs::GetString("characterMaterialIndex"), "2");
  EXPECT_EQ(hero->_smrHead->sharedMaterial(), vz::Material::Load("Buttons/Character Colors/2"));
  ASSERT_FALSE(hero->_smrSkin.empty());
  EXPECT_EQ(hero->_smrSkin[0]->sharedMaterial(), hero->_smrHead->sharedMaterial());

  // Parts are looked up by object name, so renaming them in the scene builder breaks this path.
  shop->shopCanvasGO->transform().Find("Window")->Find("Hammers Tab")->gameObject().GetComponent<vz::Button>()->Press();
  Frames(2);
  std::vector<HammerModelButton*> hammers = Cards<HammerModelButton>();
  ASSERT_EQ(hammers.size(), 3u);
  hammers[1]->OnAdWatched();
  EXPECT_EQ(vz::PlayerPrefs::GetString("hammerModelIndex"), "2");
  // The replaced hammer remains a child until a frame has passed, and the count below must find
  // the new one alone.
  Frames(1);
  auto* model = vz::FindObjectOfType<HammerModelController>();
  ASSERT_EQ(model->transform().childCount(), 1);
  EXPECT_EQ(model->transform().GetChild(0)->gameObject().name(), "Buttons/Hammer Models/2");
}

TEST_F(ShopSceneTest, GoldenHammerShowsTheGoldenModel) {
  auto* model = vz::FindObjectOfType<HammerModelController>();
  ASSERT_NE(model, nullptr);
  ASSERT_TRUE(model->_currentHammer);
  ZervEvents::GoldenHammerAdWatched.Raise();
  // No frame runs after the event, so the controller has to respond within Raise. The chosen model
  // is only hidden, because the end of the golden time shows the same object again.
  EXPECT_FALSE(model->_currentHammer->activeSelf());
  ASSERT_TRUE(model->_goldenHammer);
  EXPECT_EQ(model->_goldenHammer->name(), "Buttons/Hammer Models/-1");
  ZervEvents::GoldenHammerTimeEnd.Raise();
  EXPECT_TRUE(model->_currentHammer->activeSelf());
}

TEST_F(ShopSceneTest, ModelStoreOpensFromTheShopWithItsPreview) {
  Open();
  vz::GameObject* camera = vz::GameObject::Find("Preview Camera");
  // Find passes over inactive objects, so null here means switched off, not absent. The check
  // after closing relies on the same behaviour.
  EXPECT_EQ(camera, nullptr);  // inactive until the store opens
  vz::Transform* window = shop->shopCanvasGO->transform().Find("Window");
  // The shop window gives way to the store panel and has to come back when the store closes.
  window->Find("Store Button")->gameObject().GetComponent<vz::Button>()->Press();
  Frames(2);
  EXPECT_FALSE(window->gameObject().activeSelf());
  vz::GameObject* store = vz::GameObject::Find("Store Panel");
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->transform().Find("Window")->Find("NEW Panel")->gameObject().activeSelf());
  ASSERT_NE(vz::GameObject::Find("Preview Camera"), nullptr);
  vz::GameObject* preview = vz::GameObject::Find("Create Point UI");
  // A single child shows that the preview holds one model at a time.
  ASSERT_TRUE(preview && preview->transform().childCount() == 1);
  EXPECT_EQ(preview->transform().GetChild(0)->gameObject().name(), "New Model 1");
  EXPECT_EQ(preview->transform().GetChild(0)->gameObject().layer(), ModelSelector::kPreviewLayer);
  store->transform().Find("Close")->gameObject().GetComponent<vz::Button>()->Press();
  EXPECT_FALSE(store->activeSelf());
  EXPECT_EQ(vz::GameObject::Find("Preview Camera"), nullptr);
  EXPECT_TRUE(window->gameObject().activeSelf());
}

// Each card's advertisement counts for the item that card shows.
TEST_F(ShopSceneTest, EveryCardHasAPlacementThatCountsForItsItem) {
  // Discards the scene that SetUp loaded to build a bare shop by hand. The fixture's shop pointer
  // is dead from here on, so the test uses parts.controller instead.
  vz::World::Reset();
  scenes::RewardedPlacements rewarded;
  scenes::ShopParts parts;
  {
    vz::BuildScope scope;
    vz::CreateGameObject("hub").AddComponent<ZervEvents>();
    vz::Canvas& main = vz::CreateCanvas("Canvas");
    // The builder appends its placements to the list through this pointer, so the list is declared
    // outside the scope and read after it.
    parts = scenes::BuildShop({&main.gameObject(), nullptr, nullptr, &rewarded});
  }
  Frames(1);
  parts.controller->ShopButtonFunction();
  Frames(2);
  // The first three of the nine belong to the colour cards, which is why the loop below uses
  // indexes 0 to 2.
  ASSERT_EQ(rewarded.size(), 9u);
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {  // the colour page shows
    const scenes::RewardedPlacementEntry& placement = rewarded[static_cast<std::size_t>(i)];
    names.push_back(placement.name);
    ASSERT_NE(placement.button, nullptr) << placement.name;
    auto* card = placement.button->gameObject().GetComponentInParent<CharacterColorButton>();
    ASSERT_TRUE(card && card->info) << placement.name;
    // The key is taken from the item on the card that holds the placement's button, so a placement
    // wired to another card would leave this count at 0.
    const std::string key = card->info->StoredKey();
    placement.onReward();
    // A failure after the reward must not change the count, which stays at 1.
    placement.onFailed();
    EXPECT_EQ(vz::PlayerPrefs::GetInt(key), 1) << placement.name;
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[1], names[2]);
}

class ShopShot : public ShopSceneTest {
 protected:
  // One window serves the whole suite. The result is kept so that the test can skip where none
  // could be opened.
  static void SetUpTestSuite() { gpu_ = test_support::OpenOffscreenWindow(); }
  static void TearDownTestSuite() { vz::Window::Close(); }
  static inline bool gpu_ = false;
};

TEST_F(ShopShot, OpenShopPicture) {
  if (!gpu_) GTEST_SKIP() << "no OpenGL context on this machine";
  // Set before the shop opens, so that its first frames already use the portrait size.
  vz::Screen::SetSize(540, 960);
  Open();
  std::filesystem::create_directories(VZ_SHOT_DIR);
  // Tests only that a picture could be saved; what it shows is left to the eye.
  EXPECT_TRUE(vz::Renderer::SaveScreenshot(std::filesystem::path(VZ_SHOT_DIR) / "shop.png"));
  shop->shopCanvasGO->transform().Find("Window")->Find("Store Button")->gameObject().GetComponent<vz::Button>()->Press();
  Frames(60);
  EXPECT_TRUE(vz::Renderer::SaveScreenshot(std::filesystem::path(VZ_SHOT_DIR) / "store.png"));
  // Back in the game, dressed in colour 4 and hammer 3.
  vz::GameObject::Find("Store Panel")->transform().Find("Close")->gameObject().GetComponent<vz::Button>()->Press();
  shop->ShopExitButtonFunction();
  // Raised directly, so no advertisements are needed to wear these. It works because the shop was
  // opened earlier: before that, the cosmetics do not hear such events.
  ShopButtonEvents::CharacterMaterialChange.Raise("4");
  ShopButtonEvents::WeaponChange.Raise("3");
  Frames(30);
  EXPECT_TRUE(vz::Renderer::SaveScreenshot(std::filesystem::path(VZ_SHOT_DIR) / "worn.png"));
}

}  // namespace
