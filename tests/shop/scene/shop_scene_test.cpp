// The shop in the real game scene: closed until its button is pressed, its cards wired
// to the cosmetics on the hero and the hammer, its advertisement placements to the cards.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/core/GameLayers.h"
#include "gameplay/flow/GameManager.h"
#include "platform/core/prefab.h"
#include "platform/render/camera.h"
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
#include "tests/support/engine_fixture.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/scenario.h"

using namespace Zerv::ShopButtons;

namespace {

// Starts the full game scene for each test and finds the shop's controller in it. A failed ASSERT
// in SetUp keeps the test body from running, so tests can use shop without checking it.
class ShopSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(RunUntil([] { return vz::FindObjectOfType<GameManager>() != nullptr; }));
    // Gives the scene's objects a few frames to start before the shop is looked up.
    Frames(3);
    shop = vz::FindObjectOfType<ShopButtonController>();
    ASSERT_NE(shop, nullptr);
  }
  // Goes through the real button, so its wiring is tested too. The frames after it let the cards
  // receive their items, which tests read straight away.
  void Open() {
    shop->shopButtonGO->GetComponent<vz::Button>()->Press();
    Frames(3);
  }
  // Tests index the result as card order: the first colour card is expected to hold colour 1.
  // Cards on a tab that is not showing are missing, so open the tab before asking for them.
  template <class Kind>
  std::vector<Kind*> Cards() const {
    std::vector<Kind*> cards = vz::FindObjectsOfType<Kind>();
    return cards;
  }
  static std::string Worn(const vz::MeshRenderer* r) {
    return r && r->sharedMaterial() ? r->sharedMaterial()->name : "";
  }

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
  // Stops the test here if cards are missing, as the lines below index into the list.
  ASSERT_EQ(cards.size(), 3u);
  ASSERT_NE(cards[0]->info, nullptr);
  EXPECT_EQ(cards[0]->info->rewardNameAsNumber, "1");
  // With a fresh store colour 1 is worn, so its card is highlighted, while the second still waits
  // for its advertisement and is gray.
  EXPECT_TRUE(cards[0]->highlightedImgGO->activeSelf());
  EXPECT_TRUE(cards[1]->grayImgGO->activeSelf());
}

TEST_F(ShopSceneTest, StartTapHidesTheShopButton) {
  vz::FindObjectOfType<GameManager>()->StartPanelClicked();
  Frames(1);
  EXPECT_FALSE(shop->shopButtonGO->activeSelf());
}

TEST_F(ShopSceneTest, UnlockedColourAndHammerAreWornAndStored) {
  Open();
  // Index 1 is the second card, which holds colour 2.
  CharacterColorButton* colour = Cards<CharacterColorButton>()[1];
  colour->OnAdWatched();  // colour 2 needs one advertisement
  auto* hero = vz::FindObjectOfType<CharacterColorController>();
  EXPECT_EQ(vz::PlayerPrefs::GetString("characterMaterialIndex"), "2");
  // Compares material pointers, so the head must wear the very material that loading the path
  // returns, not a copy that looks the same.
  EXPECT_EQ(hero->_smrHead->sharedMaterial(), vz::Material::Load("Buttons/Character Colors/2"));
  ASSERT_FALSE(hero->_smrSkin.empty());
  EXPECT_EQ(hero->_smrSkin[0]->sharedMaterial(), hero->_smrHead->sharedMaterial());

  // The hammer cards become findable once their tab shows; two frames then let them take their
  // items.
  shop->shopCanvasGO->transform().Find("Window")->Find("Hammers Tab")->gameObject().GetComponent<vz::Button>()->Press();
  Frames(2);
  std::vector<HammerModelButton*> hammers = Cards<HammerModelButton>();
  ASSERT_EQ(hammers.size(), 3u);
  // One advertisement is enough for hammer 2 as well, and owning it also puts it on, with no
  // separate click.
  hammers[1]->OnAdWatched();
  EXPECT_EQ(vz::PlayerPrefs::GetString("hammerModelIndex"), "2");
  // Lets the replaced hammer go before the children are counted, since exactly one must remain.
  Frames(1);
  auto* model = vz::FindObjectOfType<HammerModelController>();
  ASSERT_EQ(model->transform().childCount(), 1);
  // The instance carries its template's path as its name, which tells the models apart.
  EXPECT_EQ(model->transform().GetChild(0)->gameObject().name(), "Buttons/Hammer Models/2");
}

TEST_F(ShopSceneTest, GoldenHammerShowsTheGoldenModel) {
  auto* model = vz::FindObjectOfType<HammerModelController>();
  ASSERT_NE(model, nullptr);
  // The normal hammer has to exist before the event, or there would be nothing to hide and bring
  // back.
  ASSERT_TRUE(model->_currentHammer);
  ZervEvents::GoldenHammerAdWatched.Raise();
  // The normal hammer is hidden, not destroyed, and the end event below shows the same object
  // again.
  EXPECT_FALSE(model->_currentHammer->activeSelf());
  ASSERT_TRUE(model->_goldenHammer);
  EXPECT_EQ(model->_goldenHammer->name(), "Buttons/Hammer Models/-1");
  ZervEvents::GoldenHammerTimeEnd.Raise();
  EXPECT_TRUE(model->_currentHammer->activeSelf());
}

TEST_F(ShopSceneTest, ModelStoreOpensFromTheShopWithItsPreview) {
  Open();
  vz::GameObject* camera = vz::GameObject::Find("Preview Camera");
  EXPECT_EQ(camera, nullptr);  // inactive until the store opens
  // Kept as a pointer because the window is hidden once the store opens, and a search by name
  // skips inactive objects.
  vz::Transform* window = shop->shopCanvasGO->transform().Find("Window");
  window->Find("Store Button")->gameObject().GetComponent<vz::Button>()->Press();
  Frames(2);
  EXPECT_FALSE(window->gameObject().activeSelf());
  // Being found at all shows that the panel is active.
  vz::GameObject* store = vz::GameObject::Find("Store Panel");
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->transform().Find("Window")->Find("NEW Panel")->gameObject().activeSelf());
  ASSERT_NE(vz::GameObject::Find("Preview Camera"), nullptr);
  vz::GameObject* preview = vz::GameObject::Find("Create Point UI");
  // Exactly one model may stand at the preview point, and the next lines name it and check its
  // layer.
  ASSERT_TRUE(preview && preview->transform().childCount() == 1);
  EXPECT_EQ(preview->transform().GetChild(0)->gameObject().name(), "New Model 1");
  EXPECT_EQ(preview->transform().GetChild(0)->gameObject().layer(), game_layers::kModelPreview);
  // No frame follows, so closing must hide the panel and the camera and bring back the shop window
  // at once.
  store->transform().Find("Close")->gameObject().GetComponent<vz::Button>()->Press();
  EXPECT_FALSE(store->activeSelf());
  EXPECT_EQ(vz::GameObject::Find("Preview Camera"), nullptr);
  EXPECT_TRUE(window->gameObject().activeSelf());
}

// Each card's advertisement counts for the item that card shows.
TEST_F(ShopSceneTest, EveryCardHasAPlacementThatCountsForItsItem) {
  // Drops the game scene that SetUp loaded and builds the shop alone. The shop member pointed into
  // that scene and must not be used from here on; parts.controller takes its place.
  vz::World::Reset();
  scenes::RewardedPlacements rewarded;
  scenes::ShopParts parts;
  {
    vz::BuildScope scope;
    vz::CreateGameObject("hub").AddComponent<ZervEvents>();
    vz::Canvas& main = vz::CreateCanvas("Canvas");
    parts = scenes::BuildShop({&main.gameObject(), nullptr, nullptr, &rewarded});
  }
  Frames(1);
  // Opens the shop directly; the frames after it let the colour cards take the items that the
  // placements count for.
  parts.controller->ShopButtonFunction();
  Frames(2);
  // The loop below drives the first three placements, which belong to the colour page; the rest
  // are only counted.
  ASSERT_EQ(rewarded.size(), 9u);
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {  // the colour page shows
    const scenes::RewardedPlacementEntry& placement = rewarded[static_cast<std::size_t>(i)];
    names.push_back(placement.name);
    ASSERT_NE(placement.button, nullptr) << placement.name;
    // Finds the card by climbing from the placement's button, so the link checked is the one the
    // player sees on screen.
    auto* card = placement.button->gameObject().GetComponentInParent<CharacterColorButton>();
    ASSERT_TRUE(card && card->info) << placement.name;
    // Read before the reward, so the check uses the item shown when the advertisement was asked
    // for.
    const std::string key = card->info->StoredKey();
    placement.onReward();
    // A failure must not change the count: after one reward and one failure it has to be 1, not 0
    // or 2. Were two placements tied to one card, the other card's key would stay at 0.
    placement.onFailed();
    EXPECT_EQ(vz::PlayerPrefs::GetInt(key), 1) << placement.name;
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[1], names[2]);
}

// The shop as a player uses it, with pointer clicks. Its pictures are written to
// VZ_SHOT_DIR to look at: the open shop over the game, and the game again once the colour
// just unlocked is worn.
class ScenarioShop : public test_support::EngineTest {
 protected:
  // The window opens once for the whole suite, and the result is kept so tests can skip themselves
  // when it fails.
  static void SetUpTestSuite() { gpu_ = test_support::OpenOffscreenWindow(); }
  static void TearDownTestSuite() { vz::Window::Close(); }
  using Test = bool (*)(int r, int g, int b);
  // Writes the picture under `name`; then counts its pixels that pass `test`, within
  // `box` pixels of the screen point `around` when it is given.
  static int Picture(const char* name, Test test, std::optional<vz::Vector2> around = {}, int box = 0) {
    std::filesystem::create_directories(VZ_SHOT_DIR);
    EXPECT_TRUE(vz::Renderer::SaveScreenshot(std::filesystem::path(VZ_SHOT_DIR) / name));
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // A frame that cannot be read counts as having no matching pixels.
    if (!vz::Renderer::ReadPixels(rgba, w, h)) return 0;
    int n = 0;
    for (int row = 0; row < h; ++row) {
      for (int x = 0; x < w; ++x) {
        // With h = 960, row 0 is y = 959 and row 959 is y = 0. Without the flip the box would land
        // at the mirrored height.
        const int y = h - 1 - row;  // rows run from the top, screen points from the bottom
        // The box is a square that reaches `box` pixels each way: 45 gives 91 by 91, or 8281
        // pixels at most.
        if (around &&
            (std::abs(x - static_cast<int>(around->x)) > box || std::abs(y - static_cast<int>(around->y)) > box)) {
          continue;
        }
        // Four bytes per pixel, row after row: at w = 540, row 1, x = 2 starts at byte (540 + 2) *
        // 4 = 2168. The fourth byte, alpha, is ignored.
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + x) * 4];
        n += test(p[0], p[1], p[2]) ? 1 : 0;
      }
    }
    return n;
  }
  // Matches the shop window's background, each channel less than 12 away from 48, 62, 120.
  static bool Window(int r, int g, int b) {
    return std::abs(r - 48) < 12 && std::abs(g - 62) < 12 && std::abs(b - 120) < 12;
  }
  // The upper limit on green keeps yellow out, the lower one keeps pure red out.
  static bool Orange(int r, int g, int b) { return r > 170 && g > 70 && g < 180 && b < 90; }
  // Mostly relative, so shading on the hero matters less: 60, 120, 200 passes. The window's own
  // 48, 62, 120 fails, as its blue is not above 150.
  static bool Blue(int r, int g, int b) { return b > 150 && b > r + 60 && g > r + 20; }
  // Worked out afresh at each call, so the box follows the hero between pictures. It needs a main
  // camera and an object tagged "Vuvi Pelvis".
  static vz::Vector2 HeroOnScreen() {
    const vz::Vector3 p =
        vz::Camera::main()->WorldToScreenPoint(vz::GameObject::FindWithTag("Vuvi Pelvis")->transform().position());
    return {p.x, p.y};
  }
  static inline bool gpu_ = false;
};

TEST_F(ScenarioShop, TheOpenShopCoversTheGameAndTheColourUnlockedThereIsWornOnceItCloses) {
  // The pictures are the point of this test, and without a context there is nothing to read.
  if (!gpu_) GTEST_SKIP() << "no OpenGL context on this machine";
  scenario::Options options;
  options.showAds = true;
  scenario::Game game(options);
  ASSERT_TRUE(game.WaitForLevel());
  game.RealSeconds(1.0f);    // the first rewarded advertisement loads
  constexpr int kHero = 45;  // half the box the hero stands in, in pixels
  // Taken as a baseline: with the shop closed hardly any pixel has the window's colour, so the
  // large count below must come from the shop.
  EXPECT_LT(Picture("game.png", Window), 500);
  EXPECT_GT(Picture("game.png", Orange, HeroOnScreen(), kHero), 150) << "he starts in orange";

  ASSERT_TRUE(game.Click("Shop Button"));
  game.Frames(2);
  // A quarter of a 540 by 960 screen, 129600 pixels.
  EXPECT_GT(Picture("shop.png", Window), 540 * 960 / 4) << "the shop's window fills the middle of the screen";
  ASSERT_TRUE(game.Click("Colors Panel/Slots/Slot 2/Ad Button Holder/Watch Ad"));  // colour 2 needs one
  ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 2.0f));
  // Closing the advertisement is what leads to the reward; the blue hero at the end depends on it.
  ASSERT_TRUE(game.CloseAd());
  ASSERT_TRUE(game.Click("Window/Exit"));
  // Gives the closed shop time to leave the picture and the new colour time to show.
  game.Frames(30);
  EXPECT_LT(Picture("worn.png", Window), 500);
  // The same box held over 150 orange pixels at the start, so orange must have gone as well as
  // blue arrived.
  EXPECT_LT(Picture("worn.png", Orange, HeroOnScreen(), kHero), 50);
  EXPECT_GT(Picture("worn.png", Blue, HeroOnScreen(), kHero), 300) << "he wears colour 2";
}

// Seven colours on three cards: the last page shows colour 7 and two empty cards, which
// keep the items they showed before but offer neither their advertisement nor their wear.
// Colour 5 was unlocked in an earlier session, colour 6 not yet.
TEST_F(ScenarioShop, AnEmptyCardOnTheLastPageCanBeNeitherUnlockedNorWorn) {
  scenario::Options options;
  options.showAds = true;
  scenario::Game game(options);
  ASSERT_TRUE(game.WaitForLevel());
  const auto* five = vz::Resources::Load<CharacterColor_Info>("Shop Items/Character Colors/Color 5");
  const auto* six = vz::Resources::Load<CharacterColor_Info>("Shop Items/Character Colors/Color 6");
  ASSERT_TRUE(five && six);
  // Stored before the shop opens, because the cards read the count when they take their items.
  vz::PlayerPrefs::SetInt(five->StoredKey(), five->numberOfAdsForReward);
  game.RealSeconds(1.0f);  // the first rewarded advertisement loads
  ASSERT_TRUE(game.Click("Shop Button"));
  game.Frames(2);
  // Page two holds colours 4, 5 and 6, so Slot 2 shows colour 5, owned, and Slot 3 shows colour 6,
  // still locked.
  ASSERT_TRUE(game.Click("Colors Panel/Right Arrow"));
  game.Frames(1);
  // Both controls must work on this page; otherwise their being unclickable on the next would
  // prove nothing about empty cards.
  EXPECT_NE(game.Clickable("Colors Panel/Slots/Slot 2/Select"), nullptr) << "colour 5 can be worn on its page";
  EXPECT_NE(game.Clickable("Colors Panel/Slots/Slot 3/Ad Button Holder/Watch Ad"), nullptr);
  // Page three holds colour 7 in Slot 1 and leaves the other two slots empty.
  ASSERT_TRUE(game.Click("Colors Panel/Right Arrow"));
  game.Frames(1);
  for (const char* control :
       {"Colors Panel/Slots/Slot 2/Select", "Colors Panel/Slots/Slot 3/Ad Button Holder/Watch Ad"}) {
    SCOPED_TRACE(control);
    vz::GameObject* go = game.Find(control);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(game.Clickable(control), nullptr);
    // Clicks the bare screen point, as a player could, because the control itself is not clickable
    // and there is nothing to click by name.
    game.Click(scenario::Game::CentreOf(*go));
    // Leaves time for an advertisement to appear if the click did get through.
    game.RealSeconds(0.5f);
  }
  EXPECT_FALSE(game.AdShowing());
  EXPECT_EQ(game.Stored(six->StoredKey()), 0);
  // Falls back to "1" when nothing was ever stored, so an untouched store passes too.
  EXPECT_EQ(vz::PlayerPrefs::GetString("characterMaterialIndex", "1"), "1") << "still the colour he wore";
}

}  // namespace
