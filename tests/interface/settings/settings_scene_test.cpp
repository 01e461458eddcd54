// The settings interface as a player meets it: real taps on the canvas, with the game's
// pointer input listening for throws underneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/input/InputHandler.h"
#include "interface/effects/ColorGradient_UI.h"
#include "interface/effects/ImageScaleIncreaseUI.h"
#include "interface/effects/TapToPlay.h"
#include "interface/effects/UIElementBoing.h"
#include "interface/settings/InternetCheck.h"
#include "interface/settings/RateUsPanelController.h"
#include "interface/settings/SettingsManager.h"
#include "interface/settings/VibrationController.h"
#include "platform/audio/audio_listener.h"
#include "platform/services/open_url.h"
#include "platform/services/reachability.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/settings.h"
#include "scenes/parts/ui_kit.h"
#include "tests/interface/interface_fixture.h"

using namespace vz;
namespace ui = scenes::ui;

namespace {

// Builds the settings interface with the scene's builders and works it through scripted pointer
// input. Opened addresses are recorded instead of followed, and throwPresses_ counts the presses
// that get past the interface to the game; a tap on a button must leave it at zero.
class SettingsSceneTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Online from the start, so that the internet guard does not pause the play in tests about
    // something else.
    services::Reachability::SetOverride(services::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The opener keeps a pointer to this fixture, so TearDown has to remove it before the fixture
    // is gone. The comma expression records the address and reports success.
    services::Url::SetOpenerForTests([this](const std::string& url) { return opened_.push_back(url), true; });
    SetLogCapture(true);
    TakeCapturedLog();
  }
  void TearDown() override {
    services::Reachability::SetOverride(std::nullopt);
    services::Url::SetOpenerForTests(nullptr);
    SetLogCapture(false);
    SceneTest::TearDown();
  }
  void Build() {
    {
      BuildScope scope;
      CreateGameObject("hub").AddComponent<ZervEvents>();
      CreateGameObject("Input").AddComponent<InputHandler>();
      canvas_ = &CreateCanvas("Canvas").gameObject();
      parts_ = scenes::BuildSettingsUi({canvas_, scenes::BuildSettingsButtons({canvas_})});
    }
    // The components get their start steps before the game start is raised, and the throw counter
    // joins last, so it sees only the presses made by the test.
    Frames(2);
    ZervEvents::GameStart.Raise();
    InputHandler::PointerPressed.Add(nullptr, OperationKey{}, [this](Vector3) { ++throwPresses_; });
  }
  GameObject& Named(const std::string& path) const {
    // The path is relative to the canvas, with a slash between parent and child.
    Transform* t = canvas_->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }
  // A player's tap at the middle of an element on the screen.
  void TapOn(GameObject& go) {
    Vector3 corners[4];
    go.GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const Vector3 c = (corners[0] + corners[2]) * 0.5f;
    // The waits give move, press and release separate frames, as the interface would see them from
    // a real finger.
    Play(input::Script().MoveTo({c.x, c.y}).Wait().Press({c.x, c.y}).Wait().Release().Wait());
  }

  GameObject* canvas_ = nullptr;
  scenes::SettingsUiParts parts_;
  std::vector<std::string> opened_;
  int throwPresses_ = 0;
};

TEST_F(SettingsSceneTest, ThePanelOpensPausedSwitchesTheSoundAndClosesWithoutATapBecomingAThrow) {
  Build();
  SettingsManager& m = *parts_.settings;
  ASSERT_FALSE(m.settingsPanel->activeSelf());
  TapOn(Named("Settings Button"));
  EXPECT_TRUE(m.settingsPanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);

  // The panel has stopped game time, so this tap also shows that the buttons work during the
  // pause.
  TapOn(*m.ON_SoundButton);  // the "ON" face is showing: a tap turns the sound off
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  // The stored value is inverted: 1 means that the sound is off.
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
  EXPECT_TRUE(m.Off_SoundButton->activeSelf());
  TapOn(*m.Off_SoundButton);
  EXPECT_EQ(AudioListener::volume(), 1.0f);

  TapOn(Named("Settings Panel/Card/Close"));
  EXPECT_FALSE(m.settingsPanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(throwPresses_, 0);
  // While this flag is set the game ignores throws, so closing the panel has to clear it.
  EXPECT_FALSE(Globals::vibrationButtonClicked) << "throws must work again";
}

TEST_F(SettingsSceneTest, TheVibrationSwitchTogglesTheHapticsSwitchAndItsFaces) {
  // Set before Build, so that the switch comes up with its "on" face, which is closeButtonGO.
  Globals::isVibrationEnable = true;
  Build();
  VibrationController& v = *parts_.vibration;
  EXPECT_TRUE(v.closeButtonGO->activeSelf());
  TapOn(*v.closeButtonGO);
  EXPECT_FALSE(Globals::isVibrationEnable);
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("isVibrationEnable", -1), 0);
  EXPECT_TRUE(v.openButtonGO->activeSelf());
  TapOn(*v.openButtonGO);
  EXPECT_TRUE(Globals::isVibrationEnable);
  EXPECT_EQ(throwPresses_, 0);
}

TEST_F(SettingsSceneTest, TheRatePopUpAfterThreeWinsClosesOnLaterOrOpensTheStoreOnRate) {
  for (bool rate : {false, true}) {
    // The framework sets the fixture up once per test, so the loop renews the scene itself for its
    // second choice. The list of opened addresses is not emptied by this; "later" goes first and
    // leaves it empty, which keeps the count of 1 for "rate" right.
    TearDown();
    SetUp();
    // The win count must stand before Build, as the pop-up decides during its start whether to
    // show.
    Globals::forRateUs = 3;
    Build();
    GameObject& popUp = *parts_.rateUs->popUpGO;
    ASSERT_TRUE(popUp.activeSelf()) << rate;
    TapOn(
        Named(rate ? "Rate Us Pop Up/Card/Rate Us" : std::string("Rate Us Pop Up/Card/") + scenes::kRateUsLaterButton));
    EXPECT_FALSE(popUp.activeSelf()) << rate;
    EXPECT_EQ(opened_.size(), rate ? 1u : 0u);
    EXPECT_EQ(PlayerPrefs::GetInt("rfRated"), rate ? 1 : 0);
  }
}

TEST_F(SettingsSceneTest, OfflineTheNoticeHoldsThePlayAndRetryOnlyHelpsOnceTheNetworkIsBack) {
  Build();
  GameObject& notice = *parts_.internet->noInternetPanel;
  services::Reachability::SetOverride(services::NetworkReachability::NotReachable);
  // Long enough for the guard's next periodic check to notice the outage.
  Seconds(1.1f);
  ASSERT_TRUE(notice.activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // The notice is still up after this tap, because the guard finds the network missing and holds
  // the pause.
  TapOn(Named("No Internet Panel/Card/Retry"));
  EXPECT_TRUE(notice.activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  services::Reachability::SetOverride(services::NetworkReachability::ReachableViaCarrierDataNetwork);
  // No second tap is needed: the guard sees the network again within a frame and lifts the pause
  // itself.
  Frames(1);
  EXPECT_FALSE(notice.activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(throwPresses_, 0);
}

}  // namespace
