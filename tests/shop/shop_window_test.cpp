/*
 * Plays the shop window through a small scene and checks which canvases it switches, what it
 * announces and which handlers survive. The fixture builds the hub, the canvases and the
 * controller, then joins a Listener to the two class-level window events; the tests call the
 * controller's functions directly and read the listener's counters. Those events belong to classes
 * and not to a scene, so the order in which holders appear and handlers join decides who is heard.
 */
#include <string>
#include <vector>

#include "shop_fixture.h"

using namespace vz;
using namespace Zerv::ShopButtons;

namespace {

// Counts announcements; a component so the events drop it with its object.
class Listener : public Component {
 public:
  int opened = 0, exited = 0, colourChanges = 0;
  void Opened() { ++opened; }
  void Exited() { ++exited; }
  void ColourChanged(std::string) { ++colourChanges; }
  // What a cosmetics controller does on the first opening.
  void JoinColourChanges() { ShopButtonEvents::CharacterMaterialChange.Add(this, &Listener::ColourChanged); }
};

class ShopWindowTest : public shop_test::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    {
      BuildScope scope;
      hub_ = &CreateGameObject("hub").AddComponent<ZervEvents>();
      mainCanvas_ = &CreateGameObject("Canvas");
      shopCanvas_ = &CreateGameObject("Shop Canvas");
      // The holder of the shop events sits on the shop canvas, as in the game scene.
      shopCanvas_->AddComponent<ShopButtonEvents>();
      // Switched off while still being built, so the events holder on it comes to life at the
      // first opening and not before.
      shopCanvas_->SetActive(false);
      shopButton_ = &CreateGameObject("Shop Button");
      controller_ = &CreateGameObject("ShopButtonController").AddComponent<ShopButtonController>();
      controller_->mainCanvasGO = mainCanvas_;
      controller_->shopCanvasGO = shopCanvas_;
      controller_->shopButtonGO = shopButton_;
      listener_ = &CreateGameObject("listener").AddComponent<Listener>();
    }
    // Joined only after the controller exists, because a new controller empties both events and
    // would drop handlers added earlier.
    ShopButtonController::ShopButtonClicked.Add(listener_, &Listener::Opened);
    ShopButtonController::ShopExitButtonClicked.Add(listener_, &Listener::Exited);
    Frames(1);
  }

  ZervEvents* hub_ = nullptr;
  GameObject *mainCanvas_ = nullptr, *shopCanvas_ = nullptr, *shopButton_ = nullptr;
  ShopButtonController* controller_ = nullptr;
  Listener* listener_ = nullptr;
};

TEST_F(ShopWindowTest, FirstOpeningIsAnnouncedOnceAndEveryExitIsAnnounced) {
  controller_->ShopButtonFunction();
  EXPECT_FALSE(mainCanvas_->activeSelf());
  EXPECT_TRUE(shopCanvas_->activeSelf());
  controller_->ShopExitButtonFunction();
  EXPECT_TRUE(mainCanvas_->activeSelf());
  EXPECT_FALSE(shopCanvas_->activeSelf());
  controller_->ShopButtonFunction();
  controller_->ShopExitButtonFunction();
  // Two rounds of open and exit were played: the opening counts once, the exit twice.
  EXPECT_EQ(listener_->opened, 1);
  EXPECT_EQ(listener_->exited, 2);
  EXPECT_TRUE(controller_->isShopOpenedOneTime);
}

TEST_F(ShopWindowTest, StartTapHidesTheShopButton) {
  hub_->GameStartEvent();
  EXPECT_FALSE(shopButton_->activeSelf());
}

// The events holder is created by the opening itself: it must clear its events before
// the first-opening handlers join them, or the selections would never arrive.
TEST_F(ShopWindowTest, HandlersJoiningOnTheFirstOpeningSurviveTheHolderCreatedByIt) {
  // This handler runs inside ShopButtonFunction and joins a second event from there. Were that
  // event cleared afterwards, the Raise below would reach nobody and the count would stay 0.
  ShopButtonController::ShopButtonClicked.Add(listener_, &Listener::JoinColourChanges);
  controller_->ShopButtonFunction();
  ShopButtonEvents::CharacterMaterialChange.Raise("2");
  EXPECT_EQ(listener_->colourChanges, 1);
}

TEST_F(ShopWindowTest, NewHoldersClearTheEventsOfTheSceneBefore) {
  listener_->JoinColourChanges();
  ShopButtonEvents::WeaponChange.Add(listener_, &Listener::ColourChanged);
  // Tested by raising it at the end: this handler fails the test if it is still there.
  ShopMenuController::OnSelect.Add(nullptr, {}, [](GameObject*) { FAIL() << "OnSelect kept a handler"; });
  {
    BuildScope scope;
    CreateGameObject("events").AddComponent<ShopButtonEvents>();
    CreateGameObject("controller").AddComponent<ShopButtonController>();
    CreateGameObject("menu").AddComponent<ShopMenuController>();
  }
  EXPECT_TRUE(ShopButtonEvents::CharacterMaterialChange.Empty());
  EXPECT_TRUE(ShopButtonEvents::WeaponChange.Empty());
  // SetUp had joined the listener to both window events, so finding them empty shows that the
  // second controller cleared them.
  EXPECT_TRUE(ShopButtonController::ShopButtonClicked.Empty());
  EXPECT_TRUE(ShopButtonController::ShopExitButtonClicked.Empty());
  ShopMenuController::OnSelect.Raise(nullptr);
}

}  // namespace
