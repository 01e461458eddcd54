// The in-game vibration switch, the haptics it governs, and the guard that keeps a tap on
// it from becoming a throw.
#include <gtest/gtest.h>

#include "gameplay/feedback/Brumel.h"
#include "gameplay/input/InputHandler.h"
#include "interface/settings/VibButton.h"
#include "interface/settings/VibrationController.h"
#include "platform/input/haptics.h"
#include "platform/render/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "tests/interface/interface_fixture.h"

using namespace vz;

namespace {

// Holds a scene with just the event hub and the controller, and calls OpenVib and CloseVib
// directly. No pointer takes part, so a failure here concerns the switch logic and not the hit
// testing, which VibButtonTest covers.
class VibrationSwitchTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Keeps the tests off real vibration hardware. Requests are still counted with devices off,
    // and requestCount() is what the tests read.
    Haptics::set_useDevices(false);
  }
  // The hub clears its events when it is created, so the count is subscribed after it.
  VibrationController& Build() {
    // The controller is made inside the build scope but needed after it, so its address is kept
    // here. Both button references are set before the scope closes and so before the first frame
    // runs.
    VibrationController* v = nullptr;
    {
      BuildScope scope;
      CreateGameObject("hub").AddComponent<ZervEvents>();
      v = &CreateGameObject("Vibration").AddComponent<VibrationController>();
      v->openButtonGO = &CreateGameObject("Open", &v->transform());
      v->closeButtonGO = &CreateGameObject("Close", &v->transform());
    }
    // Opening and closing raise the same event, so clicks_ counts switches in either direction: 1
    // after OpenVib, 2 after the CloseVib that follows.
    ZervEvents::VibrationButtonClick.Add(nullptr, OperationKey{}, [this] { ++clicks_; });
    return *v;
  }
  int clicks_ = 0;
};

TEST_F(VibrationSwitchTest, TheStartStepShowsTheControlThatChangesTheCurrentState) {
  for (bool on : {false, true}) {
    // The framework has already run SetUp once and will run TearDown after the body, so tearing
    // down first and setting up again keeps the calls paired and gives each state a fresh scene.
    TearDown();
    SetUp();
    // Set before Build, because the start step reads the state when it picks the button to show.
    // With vibration off the open button shows, and with it on the close button.
    Globals::isVibrationEnable = on;
    VibrationController& v = Build();
    Frames(1);
    EXPECT_EQ(v.openButtonGO->activeSelf(), !on);
    EXPECT_EQ(v.closeButtonGO->activeSelf(), on);
  }
}

TEST_F(VibrationSwitchTest, EachSwitchGuardsTheTapAnnouncesItselfStoresAndGovernsTheVibrator) {
  VibrationController& v = Build();
  Frames(1);
  // Checks the guard from inside the event, which proves that it is set before the event is raised
  // and not merely by the time the call returns. The handler stays subscribed, so it checks
  // CloseVib as well.
  ZervEvents::VibrationButtonClick.Add(nullptr, OperationKey{},
                                       [] { EXPECT_TRUE(Globals::vibrationButtonClicked) << "guard set first"; });
  v.OpenVib();
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(Globals::isVibrationEnable);
  // The default of -1 tells a missing key from a stored 0 or 1.
  EXPECT_EQ(PlayerPrefs::GetInt("isVibrationEnable", -1), 1);
  EXPECT_FALSE(v.openButtonGO->activeSelf());
  EXPECT_TRUE(v.closeButtonGO->activeSelf());
  Brumel::Vibration::Vibrate(35, 80, false);
  EXPECT_EQ(Haptics::requestCount(), 1);

  // OpenVib left the guard set. Without this reset the check after CloseVib would pass even if
  // closing never set it.
  Globals::vibrationButtonClicked = false;
  v.CloseVib();
  EXPECT_EQ(clicks_, 2);
  EXPECT_TRUE(Globals::vibrationButtonClicked);
  EXPECT_FALSE(Globals::isVibrationEnable);
  EXPECT_EQ(PlayerPrefs::GetInt("isVibrationEnable", -1), 0);
  EXPECT_TRUE(v.openButtonGO->activeSelf());
  EXPECT_FALSE(v.closeButtonGO->activeSelf());
  // The count stands at 1 from the call made while vibration was on. It must stay there, although
  // this call asks for a longer and stronger pulse.
  Brumel::Vibration::Vibrate(70, 255, true);
  EXPECT_EQ(Haptics::requestCount(), 1) << "silenced at once";
}

// A switch on a canvas over the play, and the game's pointer input listening.
class VibButtonTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    BuildScope scope;
    CreateGameObject("hub").AddComponent<ZervEvents>();
    CreateGameObject("Input").AddComponent<InputHandler>();
    Canvas& canvas = CreateCanvas("Canvas");
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
    RectTransform& sw = CreateUIObject("Switch", root);
    // Anchors and pivot all sit at the top-left corner, so the 200 by 200 square hangs from it.
    // The test point 50 pixels in from both edges stays on the switch while the canvas scale is
    // above a quarter.
    sw.SetAnchors({0, 1}, {0, 1});
    sw.set_pivot({0, 1});
    sw.set_sizeDelta({200, 200});
    sw.set_anchoredPosition({0, 0});
    sw.gameObject().AddComponent<Image>();
    sw.gameObject().AddComponent<VibButton>();
    switch_ = &sw.gameObject();
  }
  // Runs the start steps, starts the game and only then subscribes the counters. They count what
  // InputHandler passes on as play, not raw pointer actions, so a blocked tap leaves both at 0.
  void Listen() {
    Frames(1);
    ZervEvents::GameStart.Raise();
    InputHandler::PointerPressed.Add(nullptr, OperationKey{}, [this](Vector3) { ++presses_; });
    InputHandler::PointerRemoved.Add(nullptr, OperationKey{}, [this](Vector3) { ++releases_; });
  }
  // Screen pixels: the switch hangs in the top-left corner of the screen.
  Vector2 OnSwitch() const { return {50.0f, static_cast<float>(Screen::height()) - 50.0f}; }
  // Height is measured from the bottom: on a 1080 by 1920 screen this is (540, 672), well clear of
  // the switch.
  Vector2 OnPlay() const { return {Screen::width() * 0.5f, Screen::height() * 0.35f}; }

  GameObject* switch_ = nullptr;
  int presses_ = 0, releases_ = 0;
};

TEST_F(VibButtonTest, ATapOnTheSwitchIsNeverAThrowButATapOnThePlayIs) {
  Listen();
  Play(input::Script().Press(OnSwitch()).Wait(2).Release().Wait());
  EXPECT_EQ(presses_, 0);
  EXPECT_EQ(releases_, 0);
  // The pointer leaves the switch and a frame passes before the press, so that the guard has been
  // lowered by then. The counts of 1 belong to this tap alone, since the first one added nothing.
  Play(input::Script().MoveTo(OnPlay()).Wait().Press(OnPlay()).Wait(2).Release().Wait());
  EXPECT_FALSE(Globals::vibrationButtonClicked);
  EXPECT_EQ(presses_, 1);
  EXPECT_EQ(releases_, 1);
}

TEST_F(VibButtonTest, HidingTheSwitchUnderThePointerDoesNotLeaveThrowsBlocked) {
  Listen();
  Play(input::Script().MoveTo(OnSwitch()).Wait());
  // Hovering is enough to raise the guard. If it were not up here, the check after hiding would
  // prove nothing.
  ASSERT_TRUE(Globals::vibrationButtonClicked);
  // No frame runs between hiding and the check, so the guard has to drop as part of the
  // deactivation itself.
  switch_->SetActive(false);
  EXPECT_FALSE(Globals::vibrationButtonClicked);
  Play(input::Script().Press(OnSwitch()).Wait().Release().Wait());
  EXPECT_EQ(presses_, 1);
}

}  // namespace
