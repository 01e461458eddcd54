// The offers in the real game scene, drawn off screen: a big offer popped by the first
// low-stamina warning after enough lost levels, and the out-of-stamina panel with its
// continue button.
#include "interface/stamina/ContinueButton.h"
#include "interface/stamina/WarningImageController.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/parts/offers.h"
#include "tests/gameplay/hammer/scene_shots.h"

namespace hammer_test {
namespace {

class OfferShots : public SceneShots {
 protected:
  void SetUp() override {
    SceneShots::SetUp();
    if (IsSkipped()) return;
    // Three lost levels open the golden offer.
    vz::PlayerPrefs::SetInt("goldenHammerInt", 3);
    ASSERT_NO_FATAL_FAILURE(LoadGameScene());
    movement = vz::FindObjectOfType<VarovazuMovement>();
    warning = vz::FindObjectOfType<WarningImageController>();
    ASSERT_TRUE(movement && warning);
    StartLevel();
  }

  VarovazuMovement* movement = nullptr;
  WarningImageController* warning = nullptr;
};

TEST_F(OfferShots, TheGoldenOfferPopsOverThePlayAndItsDeclineGivesThePlayBack) {
  // The camera rig and the tutorial follow the pointer too.
  const std::size_t listeners = InputHandler::PointerPressed.Count();
  const int stamina = movement->_s->staminas.at(static_cast<std::size_t>(movement->_s->staminaIndex));
  ZervEvents::OnHammerThrowed.Raise(stamina - 1);
  ASSERT_TRUE(warning->bigGoldenHammerPanel->activeSelf());
  EXPECT_EQ(InputHandler::PointerPressed.Count(), listeners - 1);
  Seconds(1.2f);  // the card's pop-in
  Shot("offer_golden_hammer.png");
  vz::Transform* decline =
      warning->bigGoldenHammerPanel->transform().Find(scenes::kOfferCard)->Find(scenes::kOfferDecline);
  ASSERT_NE(decline, nullptr);
  decline->gameObject().GetComponent<vz::Button>()->Press();
  Frames(2);
  EXPECT_FALSE(warning->bigGoldenHammerPanel->activeSelf());
  EXPECT_EQ(InputHandler::PointerPressed.Count(), listeners);
  EXPECT_FALSE(warning->goldenHammerAdButtonHolder->activeSelf()) << "the small button waits for the next warning";
}

TEST_F(OfferShots, TheOutOfStaminaPanelOffersTheContinue) {
  ZervEvents::OutOfStaminaPanelPopped.Raise();
  Seconds(1.6f);
  ASSERT_TRUE(manager->failPanelWithAd->activeInHierarchy());
  ContinueButton* button = vz::FindObjectOfType<ContinueButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->gameObject().activeInHierarchy());
  Shot("offer_continue.png");
}

TEST_F(OfferShots, TheEndlessBoostCountsDownOnTheDimmedMeter) {
  warning->EndlessStaminaAdWatchedEvent();
  Seconds(2.05f);
  EXPECT_EQ(warning->staminaCountdownTMP->text, "00:13");
  EXPECT_TRUE(warning->infinityImage->activeInHierarchy());
  EXPECT_FALSE(warning->staminaBatteryImageGO->activeInHierarchy());
  Shot("offer_endless_countdown.png");
}

}  // namespace
}  // namespace hammer_test
