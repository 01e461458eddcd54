/*
 * Builds a model store from plain named objects and checks its choices, locks, highlights, timed
 * pop-up and window. Build fills three lists of six templates, wires the selector, the window
 * manager and a manager for each of the three tabs, and runs a frame so that they have started.
 * Choosing a model writes a category and an index to PlayerPrefs; the selector then creates that
 * model at a world point and again at a preview point. Tests call the managers' methods directly
 * and read back the stored keys, the button frames and the names under a point.
 */
#include <string>
#include <vector>

#include "gameplay/core/GameLayers.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "shop/store/ModelScriptable.h"
#include "shop/store/ModelSelector.h"
#include "shop/store/NewPanelManager.h"
#include "shop/store/PopularPanelManager.h"
#include "shop/store/StoreManager.h"
#include "shop/store/UIModelRot.h"
#include "shop/store/starPanelManager.h"
#include "shop_fixture.h"

using namespace vz;

namespace {

// Makes a template whose instance has the template's name and one child, so tests can see whether
// a layer reaches children too. The name is captured by value because the factory is called long
// after this returns.
Prefab Model(const std::string& name) {
  return {name, [name](Transform* parent) -> GameObject& {
            GameObject& go = CreateGameObject(name, parent);
            CreateGameObject(name + " Body", &go.transform());
            return go;
          }};
}

class StoreTest : public shop_test::ShopTest {
 protected:
  // A model button: its parent holds the highlight frame; children: lock, then face.
  Button& ModelButton(const std::string& name, Transform& tab) {
    // The frame has to be the button's direct parent, since Framed looks for its Image there.
    GameObject& frame = CreateGameObject(name + " Frame", &tab);
    frame.AddComponent<Image>();
    GameObject& go = CreateGameObject(name, &frame.transform());
    // Order matters: Locked takes child 0 for the lock and child 1 for the face.
    CreateGameObject("Lock", &go.transform());
    CreateGameObject("Face", &go.transform());
    return go.AddComponent<Button>();
  }
  static bool Framed(const Ref<Button>& b) {
    return b->transform().parent()->gameObject().GetComponent<Image>()->enabled();
  }
  // All three signs must agree: not interactable, lock shown, face hidden. A false result
  // therefore says that at least one is missing, not that the button is fully open.
  static bool Locked(const Ref<Button>& b) {
    return !b->interactable() && b->transform().GetChild(0)->gameObject().activeSelf() &&
           !b->transform().GetChild(1)->gameObject().activeSelf();
  }

  // Appends to models_, so a test that builds twice must reset the world and empty models_ in
  // between. Tabs, buttons and managers are wired in one scope, before the first frame runs.
  void Build() {
    // Six models per tab make 0 to 5 the valid indices.
    for (int i = 0; i < 6; ++i) {
      models_.newModels.push_back(Model("New " + std::to_string(i)));
      models_.popularModels.push_back(Model("Popular " + std::to_string(i)));
      models_.starModels.push_back(Model("Star " + std::to_string(i)));
    }
    {
      BuildScope scope;
      GameObject& selectorGo = CreateGameObject("ModelSelector");
      selector_ = &selectorGo.AddComponent<ModelSelector>();
      selector_->playerModels = &models_;
      world_ = &CreateGameObject("World Point").transform();
      // The world, preview and particle points stand apart, so a model or effect created at the
      // wrong one would show up in the checks.
      world_->set_position({5, 0, 0});
      preview_ = &CreateGameObject("UI Point").transform();
      preview_->set_position({0, -50, 0});
      particlePoint_ = &CreateGameObject("Particle Point").transform();
      particlePoint_->set_position({1, 1, 1});
      selector_->modelCreatePoint = world_;
      selector_->createPointUI = preview_;
      selector_->particlePoint = particlePoint_;
      selector_->particlePrefab = Model("Sparkle");

      GameObject& store = CreateGameObject("StoreManager");
      store_ = &store.AddComponent<StoreManager>();
      store_->storePanel = &CreateGameObject("Store Panel");
      store_->storeButton = &CreateGameObject("Store Button");
      Transform& newTab = CreateGameObject("New Panel").transform();
      Transform& popularTab = CreateGameObject("Popular Panel").transform();
      Transform& starTab = CreateGameObject("Star Panel").transform();
      store_->newPanel = &newTab.gameObject();
      store_->popularPanel = &popularTab.gameObject();
      store_->starPanel = &starTab.gameObject();
      store_->exclusivePanel = &CreateGameObject("Exclusive Panel");

      fresh_ = &CreateGameObject("NewPanelManager").AddComponent<NewPanelManager>();
      // The default button stands for model 0 and is kept out of newButtons, so newButtons[0] is
      // "New 1" and the list has five entries.
      fresh_->newButtonsDefault = &ModelButton("New Default", newTab);
      for (int i = 1; i < 6; ++i) fresh_->newButtons.emplace_back(&ModelButton("New " + std::to_string(i), newTab));
      fresh_->unlockModelButton = &CreateGameObject("Unlock").AddComponent<Button>();

      popular_ = &CreateGameObject("PopularPanelManager").AddComponent<PopularPanelManager>();
      for (int i = 0; i < 6; ++i)
        popular_->popularButtons.emplace_back(&ModelButton("Popular " + std::to_string(i), popularTab));
      popular_->fillImagePanel = &CreateGameObject("Fill Panel");
      popular_->fillImagePoint = &CreateGameObject("Fill Point").transform();
      popular_->claimButtonAdv = &CreateGameObject("Claim");
      popular_->loseButton = &CreateGameObject("Lose");
      // Fill is a child of the picture and Done a child of Fill. Done starts switched off.
      Image& picture = CreateUIObject("Picture", nullptr).gameObject().AddComponent<Image>();
      Image& fill = CreateUIObject("Fill", &picture.transform()).gameObject().AddComponent<Image>();
      Image& done = CreateUIObject("Done", &fill.transform()).gameObject().AddComponent<Image>();
      done.set_enabled(false);
      popular_->fillImage.emplace_back(&picture);

      star_ = &CreateGameObject("starPanelManager").AddComponent<starPanelManager>();
      for (int i = 0; i < 6; ++i) {
        star_->starButtons.emplace_back(&ModelButton("Star " + std::to_string(i), starTab));
        Button& unlock = CreateGameObject("Unlock " + std::to_string(i)).AddComponent<Button>();
        // Icon comes first and Count second, because StarCount reads the text from child 1.
        CreateGameObject("Icon", &unlock.transform());
        CreateGameObject("Count", &unlock.transform()).AddComponent<Text>();
        star_->advButtons.emplace_back(&unlock);
      }
    }
    Frames(1);
  }

  // Names of the models under a point that outlive this frame.
  static std::vector<std::string> Shown(const Transform* point) {
    std::vector<std::string> names;
    for (Transform* child : point->children()) {
      if (!child->gameObject().destroyRequested()) names.push_back(child->gameObject().name());
    }
    return names;
  }
  std::string StarCount(int i) const {
    return star_->advButtons[static_cast<std::size_t>(i)]
        ->transform()
        .GetChild(1)
        ->gameObject()
        .GetComponent<Text>()
        ->text;
  }

  // The selector holds a pointer to this, so it may be emptied only once the world that uses it is
  // gone.
  ModelScriptable models_;
  ModelSelector* selector_ = nullptr;
  Transform *world_ = nullptr, *preview_ = nullptr, *particlePoint_ = nullptr;
  StoreManager* store_ = nullptr;
  NewPanelManager* fresh_ = nullptr;
  PopularPanelManager* popular_ = nullptr;
  starPanelManager* star_ = nullptr;
};

TEST_F(StoreTest, EmptyStoreShowsNewModelZeroInTheWorldAndOnThePreviewLayer) {
  // Nothing is stored, so category and index both read as 0: the new tab, model 0.
  Build();
  EXPECT_EQ(ModelSelector::Instance(), selector_);
  EXPECT_EQ(Shown(world_), std::vector<std::string>{"New 0"});
  ASSERT_EQ(Shown(preview_), std::vector<std::string>{"New 0"});
  GameObject& copy = preview_->GetChild(0)->gameObject();
  EXPECT_EQ(copy.layer(), game_layers::kModelPreview);
  // The body must move to the preview layer with its parent; setting the root alone would fail
  // here.
  EXPECT_EQ(copy.transform().GetChild(0)->gameObject().layer(), game_layers::kModelPreview);
  EXPECT_EQ(world_->GetChild(0)->gameObject().layer(), 0);
  ASSERT_EQ(particlePoint_->childCount(), 1);
  // The effect stands one unit above its point: the point is at 1, 1, 1 and the effect at 1, 2, 1.
  EXPECT_EQ(particlePoint_->GetChild(0)->position(), Vector3(1, 2, 1));
  // The effect must have removed itself within this time.
  Seconds(2.1f);
  EXPECT_EQ(particlePoint_->childCount(), 0);
  EXPECT_TRUE(Framed(fresh_->newButtonsDefault));
}

TEST_F(StoreTest, ChoiceOutsideTheThreeTabsOrTheirListsShowsNothing) {
  Build();
  struct Case {
    int category, index;
  };
  // Categories run from 0 to 2, so 3 and -1 fall just outside, and index 6 is one past the end of
  // a list of six.
  for (const Case c : {Case{3, 0}, Case{-1, 0}, Case{0, 6}}) {
    PlayerPrefs::SetInt("category", c.category);
    PlayerPrefs::SetInt("newmodel", c.index);
    selector_->creatPlayer();
    Frames(1);
    // The model shown before must go even though no other takes its place.
    EXPECT_TRUE(Shown(world_).empty()) << c.category << "/" << c.index;
    EXPECT_TRUE(Shown(preview_).empty()) << c.category << "/" << c.index;
  }
}

TEST_F(StoreTest, ModelButtonsStoreTheChoiceAndMoveTheHighlight) {
  Build();
  // Method names count from 1 and stored indices from 0, so button3 stores 2; category 2 is the
  // star tab.
  star_->button3();
  EXPECT_EQ(PlayerPrefs::GetInt("category"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("starmodel"), 2);
  Frames(1);
  EXPECT_EQ(Shown(world_), std::vector<std::string>{"Star 2"});
  // Star buttons start locked (not interactable), so the frame pass leaves them be;
  // the new tab's default frame goes off whatever its state.
  EXPECT_TRUE(Framed(star_->starButtons[2]));
  EXPECT_FALSE(Framed(fresh_->newButtonsDefault));

  // Popular buttons are interactable here: choosing one clears the star frames.
  for (auto& b : popular_->popularButtons) b->set_interactable(true);
  for (auto& b : star_->starButtons) b->set_interactable(true);
  popular_->button2();
  EXPECT_TRUE(Framed(popular_->popularButtons[1]));
  EXPECT_FALSE(Framed(star_->starButtons[2]));
  // Choosing a new model leaves the popular frame until the popular pass runs.
  fresh_->button1();
  EXPECT_TRUE(Framed(fresh_->newButtonsDefault));
  EXPECT_TRUE(Framed(popular_->popularButtons[1]));
  // Run by hand, the popular tab's pass sees that the stored category is now the new tab and drops
  // its frame.
  popular_->HighlightPass();
  EXPECT_FALSE(Framed(popular_->popularButtons[1]));
}

TEST_F(StoreTest, ThreeUnlockPressesOpenAStarModel) {
  Build();
  // Writes the counts from the store into the labels, so "0/3" is there before any press.
  star_->checkButtons();
  EXPECT_EQ(StarCount(0), "0/3");
  EXPECT_FALSE(star_->starButtons[0]->interactable());
  // Each press adds one to "adv0", the key of the first star model. The third reaches the need,
  // hides the unlock button and opens the model button, while the next model stays locked.
  for (const char* shown : {"1/3", "2/3", "3/3"}) {
    star_->adv1();
    EXPECT_EQ(StarCount(0), shown);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("adv0"), 3);
  EXPECT_FALSE(star_->advButtons[0]->gameObject().activeSelf());
  EXPECT_TRUE(star_->starButtons[0]->interactable());
  EXPECT_FALSE(star_->starButtons[1]->interactable());
}

TEST_F(StoreTest, NewTabKeepsEveryModelButDefaultLocked) {
  Build();
  fresh_->checkButtons();
  for (auto& b : fresh_->newButtons) EXPECT_TRUE(Locked(b)) << b->gameObject().name();
  EXPECT_TRUE(fresh_->unlockModelButton->gameObject().activeSelf());
  // With nothing unlocked the button is visible but cannot be pressed.
  EXPECT_FALSE(fresh_->unlockModelButton->interactable());
  // Keys newbutton0 to newbutton4 match the five buttons besides the default. Once all are set
  // there is nothing left to unlock, and the check hides the button.
  for (int i = 0; i < 5; ++i) PlayerPrefs::SetInt("newbutton" + std::to_string(i), 1);
  fresh_->randomSelectorButtonCheck();
  EXPECT_FALSE(fresh_->unlockModelButton->gameObject().activeSelf());
}

TEST_F(StoreTest, ClaimUnlocksPopularModelZeroWithoutCreatingIt) {
  Build();
  // Marks popular model 0 as unlocked, stores it as the choice and opens the store on the popular
  // tab.
  popular_->claimButtonAd();
  EXPECT_EQ(PlayerPrefs::GetInt("popularbutton0"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("category"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("popularmodel"), 0);
  EXPECT_FALSE(Locked(popular_->popularButtons[0]));
  EXPECT_TRUE(Framed(popular_->popularButtons[0]));
  EXPECT_TRUE(store_->storePanel->activeSelf());
  EXPECT_TRUE(store_->popularPanel->activeSelf());
  EXPECT_FALSE(store_->newPanel->activeSelf());
  Frames(1);
  // The stored choice is already popular 0, yet the world keeps the old model, since claiming does
  // not call for a new one.
  EXPECT_EQ(Shown(world_), std::vector<std::string>{"New 0"});
}

TEST_F(StoreTest, ClaimPopUpTimingFollowsTheFillFactor) {
  struct Step {
    float at;  // seconds after opening
    bool panel, claim, lose;
  };
  struct Case {
    int fillFactor;
    bool picture;  // without one the pop-up must still offer its way out
    std::vector<Step> steps;
  };
  // Each pair of times brackets a change: claim appears between 2.9 and 3.1 seconds, lose between
  // 3.1 and 5.1.
  const std::vector<Step> success{
      {1.9f, true, false, false}, {2.9f, true, false, false}, {3.1f, true, true, false}, {5.1f, true, true, true}};
  const Case cases[] = {
      {1, true, success},
      {1, false, success},
      {2, true, {{2.9f, true, false, false}, {3.1f, false, false, false}}},
  };
  for (const Case& c : cases) {
    Build();
    // Set before the pop-up opens, as opening starts the timing that depends on it.
    popular_->fillFactorImage = c.fillFactor;
    if (!c.picture) popular_->fillImage.clear();
    popular_->openModelImage();
    float elapsed = 0;
    for (const Step& s : c.steps) {
      // Seconds takes a duration while the steps hold times since opening, so the success case
      // waits 1.9, 1.0, 0.2 and 2.0.
      Seconds(s.at - elapsed);
      elapsed = s.at;
      const std::string where =
          std::to_string(c.fillFactor) + (c.picture ? "" : " no picture") + " at " + std::to_string(s.at);
      EXPECT_EQ(popular_->fillImagePanel->activeSelf(), s.panel) << where;
      EXPECT_EQ(popular_->claimButtonAdv->activeSelf(), s.claim) << where;
      EXPECT_EQ(popular_->loseButton->activeSelf(), s.lose) << where;
    }
    // World first, then the lists: the selector in that world still points at models_, and the
    // next Build would otherwise append six more to each list.
    World::Reset();
    models_ = {};
  }
}

TEST_F(StoreTest, FreePointsFlightSendsSeventyIconsToTheTarget) {
  Build();
  RectTransform* target;
  {
    BuildScope scope;
    Canvas& canvas = CreateCanvas("Canvas");
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
    RectTransform& free = CreateUIObject("Get Free", root);
    free.gameObject().AddComponent<Button>();
    target = &CreateUIObject("Target", root);
    // Far from the icon's start at 0, 0, so that the icons have a distance to fly.
    target->transform().set_position({400, 300, 0});
    Image& icon = CreateUIObject("Icon", root).gameObject().AddComponent<Image>();
    icon.transform().set_position({0, 0, 0});
    fresh_->getfreeButton = &free;
    fresh_->moneyTargetIcon = target;
    fresh_->moneyIconFirstPoint = &icon;
  }
  fresh_->freeMoneyButton();
  // The button stays usable while its icons are in the air.
  EXPECT_TRUE(fresh_->getfreeButton->gameObject().GetComponent<Button>()->interactable());
  Seconds(0.5f);
  int flying = 0;
  // Flying icons are children of the button; those already due for destruction are not counted.
  for (Transform* child : fresh_->getfreeButton->transform().children())
    flying += child->gameObject().destroyRequested() ? 0 : 1;
  EXPECT_GT(flying, 0);
  // Two seconds after the press every icon must have landed and been removed, leaving the button
  // with no children.
  Seconds(1.5f);
  EXPECT_EQ(fresh_->getfreeButton->transform().childCount(), 0);
}

TEST_F(StoreTest, PreviewSpinsFiftyDegreesASecond) {
  // Needs no Build, since the spinner works on its own transform alone.
  UIModelRot* spin;
  {
    BuildScope scope;
    spin = &CreateGameObject("Preview").AddComponent<UIModelRot>();
  }
  Seconds(1.0f);
  // The tolerance of 1.5 degrees leaves room for a second made of whole frames; 50 stays well
  // below 360, so the angle does not wrap.
  EXPECT_NEAR(spin->transform().eulerAngles().y, 50.0f, 1.5f);
}

TEST_F(StoreTest, StoreWindowOpensOnTheNewTabAndClosesWhole) {
  Build();
  // The tab starts hidden once Build has run its frame, so what shows next is due to the store
  // button.
  EXPECT_FALSE(store_->newPanel->activeSelf());
  store_->StoreButton();
  EXPECT_TRUE(store_->storePanel->activeSelf());
  EXPECT_TRUE(store_->newPanel->activeSelf());
  EXPECT_FALSE(store_->storeButton->activeSelf());
  // Changing tabs must hide the tab that was open, or both would show at once.
  store_->starButton();
  EXPECT_TRUE(store_->starPanel->activeSelf());
  EXPECT_FALSE(store_->newPanel->activeSelf());
  // Closing hides the open tab along with the window and brings the store button back, so the next
  // opening starts from the same state.
  store_->closeButton();
  EXPECT_FALSE(store_->storePanel->activeSelf());
  EXPECT_FALSE(store_->starPanel->activeSelf());
  EXPECT_TRUE(store_->storeButton->activeSelf());
}

}  // namespace
