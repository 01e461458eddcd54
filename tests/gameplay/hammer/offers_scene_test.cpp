// The offers' scene part over the throw rig: its advertisement buttons take the screen
// for their offer, its rewarded placements bring the boosts and the continue, and the big
// panels' declines give pointer input back.
#include "gameplay/flow/GameManager.h"
#include "interface/stamina/StaminaSliderController.h"
#include "interface/stamina/WarningImageController.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/offers.h"
#include "tests/gameplay/hammer/throw_rig.h"

namespace hammer_test {
namespace {

// The rig's fixture with the offers part built on top. Each test calls BuildOffers itself rather
// than in SetUp, because the stored counters and some settings have to differ before the part is
// built.
class OffersScene : public ThrowRig {
 protected:
  // The store is set before the part is built: its start steps read the counters.
  void BuildOffers(int lost, int staminaInt) {
    // Both counters decide which offers can pop. The tests below use 3 lost levels to open the
    // golden offer and a staminaInt of 7 to open the endless one, while 0 and 1 keep the big
    // panels out of the way.
    vz::PlayerPrefs::SetInt("goldenHammerInt", lost);
    vz::PlayerPrefs::SetInt("staminaInt", staminaInt);
    {
      vz::BuildScope scope;
      vz::Canvas& canvas = vz::CreateCanvas("Canvas");
      vz::GameObject& holder = vz::CreateGameObject("Game Manager");
      holder.SetActive(false);  // only its panel is needed here
      manager = &holder.AddComponent<GameManager>();
      // The panel is a child of the canvas, not of the inactive holder, so a test can really
      // activate it with SetActive(true) although the manager itself never runs.
      failPanel = &vz::CreateUIObject("Out Of Stamina Panel", *canvas.gameObject().GetComponent<vz::RectTransform>())
                       .gameObject();
      manager->failPanelWithAd = failPanel;
      parts = scenes::BuildOffers({&canvas.gameObject(), &s, movement, manager, &rewarded});
      failPanel->SetActive(false);  // as the level flow keeps it until stamina runs out
    }
    // One frame passes before the game starts, so the new components' start steps are done by the
    // time the first gesture comes.
    Frames(1);
    StartGame();
  }
  // Finds the nth entry of that name, counted from 0. The name is compared first, so nth drops
  // only on a match: with nth 1, the first "EndlessStamina" lowers it to 0 and the second is
  // returned. The result is null when there are too few matches, and otherwise points into
  // rewarded.
  const scenes::RewardedPlacementEntry* Placement(const std::string& name, int nth = 0) const {
    for (const auto& entry : rewarded) {
      if (entry.name == name && nth-- == 0) return &entry;
    }
    return nullptr;
  }
  // Walks from the panel to its card and on to the decline button, and gives null when either step
  // is absent, so callers assert on the result before pressing.
  vz::Button* Decline(vz::GameObject& panel) const {
    vz::Transform* card = panel.transform().Find(scenes::kOfferCard);
    vz::Transform* decline = card ? card->Find(scenes::kOfferDecline) : nullptr;
    return decline ? decline->gameObject().GetComponent<vz::Button>() : nullptr;
  }
  // In this rig 1 means that pointer input is live, 0 that an offer has taken it, and 2 would mean
  // that it was given back twice.
  static std::size_t PointerHandlers() { return InputHandler::PointerRemoved.Count(); }

  GameManager* manager = nullptr;
  vz::GameObject* failPanel = nullptr;
  scenes::RewardedPlacements rewarded;
  scenes::OffersParts parts;
};

TEST_F(OffersScene, EachAdvertisementButtonIsAPlacementOfItsOffer) {
  BuildOffers(0, 1);
  std::vector<std::string> names;
  for (const auto& entry : rewarded) {
    names.push_back(entry.name);
    EXPECT_NE(entry.button, nullptr);
    EXPECT_TRUE(entry.onReward) << entry.name;
  }
  // The order matters as well as the names: Placement picks between two entries of one name by
  // their position, and the next test takes the second "EndlessStamina" for the big panel's
  // button.
  EXPECT_EQ(names,
            (std::vector<std::string>{"EndlessStamina", "EndlessStamina", "GoldenHammer", "GoldenHammer", "Continue"}));
}

TEST_F(OffersScene, TheBigEndlessPanelsButtonAndItsRewardGiveEndlessStaminaAndInputBackOnce) {
  BuildOffers(0, 7);
  Gesture(0.1f, 0);
  UntilThrown();
  Gesture(0.1f, 0);
  UntilThrown();
  ASSERT_TRUE(parts.warning->bigStaminaPanel->activeSelf()) << "2 of 3 throws: the warning pops the offer";
  EXPECT_EQ(PointerHandlers(), 0u);
  const scenes::RewardedPlacementEntry* endless = Placement("EndlessStamina", 1);
  ASSERT_NE(endless, nullptr);
  endless->button->Press();
  EXPECT_TRUE(Globals::endlessStaminaAdClicked);
  // The reward is called directly in place of an advertisement. The panel, the count and the
  // countdown change within this call; the clicked flag and pointer input follow a frame later.
  endless->onReward();
  EXPECT_FALSE(parts.warning->bigStaminaPanel->activeSelf());
  EXPECT_EQ(movement->throwCount, 0);
  EXPECT_TRUE(movement->_isOnEndlessStaminaTime);
  EXPECT_EQ(parts.warning->staminaCountdownTMP->text, "00:15");
  Frames(1);
  EXPECT_FALSE(Globals::endlessStaminaAdClicked);
  EXPECT_EQ(PointerHandlers(), 1u);
  // A tenth of a second more than the 15 on the countdown, so the boost has surely ended.
  Seconds(15.1f);
  EXPECT_FALSE(movement->_isOnEndlessStaminaTime);
}

TEST_F(OffersScene, DecliningBothBigPanelsHidesThemAndGivesInputBackOnce) {
  BuildOffers(3, 7);
  // The event is raised by hand with 2 throws used of 3, which pops both panels at once without a
  // real throw.
  ZervEvents::OnHammerThrowed.Raise(2);
  vz::GameObject& golden = *parts.warning->bigGoldenHammerPanel;
  vz::GameObject& endless = *parts.warning->bigStaminaPanel;
  ASSERT_TRUE(golden.activeSelf());
  ASSERT_TRUE(endless.activeSelf());
  EXPECT_EQ(PointerHandlers(), 0u);
  for (vz::GameObject* panel : {&golden, &endless}) {
    vz::Button* decline = Decline(*panel);
    ASSERT_NE(decline, nullptr);
    decline->Press();
    EXPECT_FALSE(panel->activeSelf());
    Frames(1);
  }
  // Checked after both declines, each with its own frame: a second decline that added the handlers
  // again would give 2 here.
  EXPECT_EQ(PointerHandlers(), 1u);
}

TEST_F(OffersScene, AFailedGoldenAdvertisementGivesInputBackAndTheGoldenRewardRaisesTheHammer) {
  s.levelBounds = {5};
  vz::PlayerPrefs::SetInt("bigGoldenHammerPanelPopped", 1);  // its small button shows from the start
  BuildOffers(0, 1);
  const scenes::RewardedPlacementEntry* golden = Placement("GoldenHammer");
  ASSERT_NE(golden, nullptr);
  golden->button->Press();
  EXPECT_TRUE(Globals::goldenHammerAdClicked);
  EXPECT_EQ(PointerHandlers(), 0u);
  golden->onFailed();
  Frames(1);
  EXPECT_FALSE(Globals::goldenHammerAdClicked);
  EXPECT_EQ(PointerHandlers(), 1u);

  golden->button->Press();
  golden->onReward();
  // The index starts at 0 and rises by three, which the bound of 5 set above leaves uncut.
  EXPECT_EQ(s.staminaIndex, 3);
  EXPECT_EQ(parts.meter->fillAreaImage->sprite, parts.meter->goldenImage);
}

TEST_F(OffersScene, TheContinueOnTheOutOfStaminaPanelWorksOncePerLevel) {
  BuildOffers(0, 1);
  ASSERT_NE(parts.continueButton, nullptr);
  EXPECT_EQ(parts.continueButton->transform().parent(), &failPanel->transform());
  for (int i = 0; i < 3; ++i) {
    Gesture(0.1f, 0);
    UntilThrown();
  }
  // Shown by hand, since the manager that would show it sits on an inactive object.
  failPanel->SetActive(true);
  EXPECT_TRUE(parts.continueButton->interactable());
  parts.continueButton->Press();
  EXPECT_TRUE(Globals::outOfStaminaAdClicked);
  EXPECT_EQ(movement->throwCount, 0);
  Placement("Continue")->onReward();
  Frames(1);
  EXPECT_EQ(PointerHandlers(), 1u);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("continueAdWatched"), 1);
  // Hiding and showing the panel again stands for the second end of stamina: the button is enabled
  // anew and now finds continueAdWatched at 1.
  failPanel->SetActive(false);
  failPanel->SetActive(true);
  EXPECT_FALSE(parts.continueButton->interactable()) << "the second end of stamina finds it locked";
}

}  // namespace
}  // namespace hammer_test
