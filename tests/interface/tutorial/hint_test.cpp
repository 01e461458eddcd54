// The tutorial's small hints: the one that goes at the first press, the swiping hand
// that rocks its parent, and the pulsing tap prompt.
#include <cmath>

#include "interface/tutorial/TapPlay.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/swipeHand.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_object.h"
#include "tests/interface/interface_fixture.h"

namespace tutorial_test {
namespace {

// Gives the tests a canvas whose root transform is the parent of the hints they create.
class HintTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    root = &vz::CreateCanvas("Canvas").gameObject().GetComponent<vz::RectTransform>()->transform();
  }
  vz::Transform* root = nullptr;
};

// The parent's roll in degrees, -180..180.
float Roll(const vz::Transform& t) {
  // Angles above 180 are folded to negative ones, so 350 becomes -10. Without this, a slight tilt
  // to one side would read as nearly a full turn and spoil the maximum taken below.
  float z = t.localEulerAngles().z;
  return z > 180.0f ? z - 360.0f : z;
}

TEST_F(HintTest, TheTapHintGoesAtTheFirstPressAnywhere) {
  vz::GameObject& hint = vz::CreateUIObject("Tap Hint", root).gameObject();
  hint.AddComponent<TutorialManager>();
  Frames(3);
  // The script moves, waits two frames and then presses. After two frames only the move has
  // happened; the third brings the press.
  vz::input::Play(vz::input::Script().MoveTo({40, 60}).Wait(2).Press({900, 1700}));
  Frames(2);
  EXPECT_TRUE(hint.activeSelf()) << "moving the pointer is not a press";
  Frames(1);
  EXPECT_FALSE(hint.activeSelf());
}

TEST_F(HintTest, TheHandSwingsAboutItsParentAndRocksItWithAPeriodOfTwoPiSeconds) {
  vz::RectTransform& pivot = vz::CreateUIObject("Hand Pivot", root);
  vz::RectTransform& handRect = vz::CreateUIObject("Hand", pivot);
  handRect.transform().set_localPosition({55, -30, 0});
  swipeHand& hand = handRect.gameObject().AddComponent<swipeHand>();
  hand.moveFactors = 1.5f;
  hand.moveSpeed = 3.0f;
  hand.rotateSpeed = 0.5f;
  Frames(1);
  EXPECT_EQ(hand.rect.get(), &handRect);
  // Starts at the right end of the swing; its own x is dropped, its y and z kept.
  EXPECT_NEAR(handRect.transform().localPosition().x, 180.0f, 1.0f);
  EXPECT_FLOAT_EQ(handRect.transform().localPosition().y, -30.0f);
  // The starting values lie outside the possible range, so the first sample replaces them.
  float left = 1e9f, right = -1e9f, most = 0.0f;
  // The division is cut to whole frames, so the loop can stop up to one frame short of the full
  // period. The tolerances below allow for that.
  const int frames = static_cast<int>(2.0f * 3.14159265f / interface_test::kFrame);
  for (int i = 0; i < frames; ++i) {
    Frames(1);
    left = std::min(left, handRect.transform().localPosition().x);
    right = std::max(right, handRect.transform().localPosition().x);
    most = std::max(most, std::abs(Roll(pivot.transform())));
  }
  EXPECT_NEAR(left, -180.0f, 1.0f);
  EXPECT_NEAR(right, 180.0f, 1.0f);
  // With rotateSpeed 0.5 the largest roll is about 20 * 0.5 = 10 degrees to either side.
  EXPECT_NEAR(most, 20.0f * 0.5f, 0.5f) << "about 20 degrees per rotateSpeed";
  EXPECT_NEAR(Roll(pivot.transform()), 0.0f, 0.5f) << "back upright after one period";
}

TEST_F(HintTest, TheTapPromptPulsesBetweenOneAndItsFactorAndRestartsAtEachEnable) {
  vz::GameObject& prompt = vz::CreateUIObject("Tap Prompt", root).gameObject();
  TapPlay& pulse = prompt.AddComponent<TapPlay>();
  pulse.scaleFactor = 4.0f;
  pulse.scaleSpeed = 2.0f;
  float low = 10.0f, high = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const vz::Vector3 s = prompt.transform().localScale();
    EXPECT_FLOAT_EQ(s.x, s.y);
    low = std::min(low, s.x);
    high = std::max(high, s.x);
  }
  EXPECT_GE(low, 1.0f);
  EXPECT_LT(low, 1.01f);
  // With scaleFactor 4 the peak is about 1.2, not 4: the field is not itself the largest scale.
  EXPECT_LE(high, 1.2f);
  EXPECT_GT(high, 1.19f);
  // Runs on until the prompt is clearly enlarged, so that a restart differs from simply going on.
  // The frame limit keeps a pulse that stands still from hanging the test.
  for (int i = 0; i < 120 && prompt.transform().localScale().x < 1.15f; ++i) Frames(1);
  prompt.SetActive(false);
  prompt.SetActive(true);
  // One frame is too short for the running pulse to fall from 1.15 to below 1.03, so a value that
  // low comes from the restart.
  Frames(1);
  EXPECT_LT(prompt.transform().localScale().x, 1.03f) << "a new enable starts the pulse from 1";
}

}  // namespace
}  // namespace tutorial_test
