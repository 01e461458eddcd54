// The offers' small components: the panel's pop-in, the continue button's lock and the
// cancel button's report.
#include "interface/stamina/AdPanelController.h"
#include "interface/stamina/ContinueButton.h"
#include "interface/stamina/RewarededCancel.h"
#include "platform/ui/button.h"
#include "tests/interface/stamina/stamina_world.h"

namespace stamina_test {
namespace {

using SmallParts = StaminaWorld;

// The panel is switched off inside the build scope, after bigGO is set, so the SetActive(true) in
// the loop is the showing under test. The card also starts inactive, so finding it active in the
// first round means the controller switched it on.
TEST_F(SmallParts, APanelPopsInFromNothingOverOneSecondEachTimeItIsShown) {
  vz::GameObject* panel = nullptr;
  vz::GameObject* card = nullptr;
  {
    vz::BuildScope scope;
    panel = &vz::CreateGameObject("Panel");
    card = &vz::CreateGameObject("Card", &panel->transform());
    card->SetActive(false);
    panel->AddComponent<AdPanelController>().bigGO = card;
    panel->SetActive(false);
  }
  for (int time = 0; time < 2; ++time) {
    panel->SetActive(true);
    EXPECT_TRUE(card->activeSelf());
    // In the second round the card was left at scale 1 by the first, so a zero here shows that the
    // pop-in starts over.
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 0.0f);
    Seconds(0.5f);
    const float half = card->transform().localScale().x;
    // The bounds are wide on purpose: they reject a jump to either end without fixing the easing
    // curve. The next wait brings the total to 1.1 s, just past the second.
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.99f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.0f);
    panel->SetActive(false);
  }
}

TEST_F(SmallParts, TheContinueButtonIsLockedOnceTheLevelsContinueWasWatched) {
  for (int watched : {0, 1}) {
    vz::PlayerPrefs::SetInt("continueAdWatched", watched);
    vz::GameObject* panel = nullptr;
    vz::Button* button = nullptr;
    {
      vz::BuildScope scope;
      panel = &vz::CreateGameObject("Out Of Stamina Panel");
      button = &vz::CreateGameObject("Continue", &panel->transform()).AddComponent<vz::Button>();
      button->gameObject().AddComponent<ContinueButton>().continueButton = button;
      panel->SetActive(false);
    }
    // The stored mark is already set here, yet the button is still usable: the lock is applied
    // when the panel shows.
    EXPECT_TRUE(button->interactable()) << "until the panel shows";
    panel->SetActive(true);
    EXPECT_EQ(button->interactable(), watched == 0) << "continueAdWatched " << watched;
  }
}

TEST_F(SmallParts, TheCancelButtonReportsEachClickOnce) {
  vz::Button* button = nullptr;
  {
    vz::BuildScope scope;
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    button = &vz::CreateGameObject("Cancel").AddComponent<vz::Button>();
    button->gameObject().AddComponent<RewarededCancel>().button = button;
  }
  // The start steps run in this frame, before the presses. RecordOfferEvents then empties the
  // list, so the two entries expected below come from the two presses alone.
  Frames(1);
  RecordOfferEvents();
  button->Press();
  button->Press();
  EXPECT_EQ(raised, (std::vector<std::string>{"OnRewardedAdCancelled", "OnRewardedAdCancelled"}));
}

TEST_F(SmallParts, ACancelWithoutAButtonIsLogged) {
  {
    vz::BuildScope scope;
    vz::CreateGameObject("Cancel").AddComponent<RewarededCancel>();
  }
  Frames(1);
  // The button field was left unset. The log is searched for the component's name alone, so the
  // rest of the message may change freely.
  EXPECT_NE(vz::TakeCapturedLog().find("RewarededCancel"), std::string::npos);
}

}  // namespace
}  // namespace stamina_test
