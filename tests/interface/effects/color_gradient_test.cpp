// The label reveal: corner opacities over time, the self switch-off, the replay.
#include <gtest/gtest.h>

#include "interface/effects/ColorGradient_UI.h"
#include "tests/interface/interface_fixture.h"

using namespace vz;

namespace {

class ColorGradientTest : public interface_test::SceneTest {
 protected:
  // The object is left inactive, so the reveal's clock starts at the moment a test activates it
  // and the times below can be counted from there.
  void SetUp() override {
    SceneTest::SetUp();
    BuildScope scope;
    GameObject& go = CreateGameObject("Awesome");
    label_ = &go.AddComponent<Text>();
    label_->enableVertexGradient = true;
    // Four different colours, none of them white, so ExpectWhite can pass only if the effect has
    // overwritten the red, green and blue of each corner.
    label_->colorGradient = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1)};
    effect_ = &go.AddComponent<ColorGradient_UI>();
    effect_->thisTMP = label_;
    go.SetActive(false);
  }
  // Returns a reference into the label, so each call reads the corners as the latest frame left
  // them.
  const VertexGradient& G() const { return label_->colorGradient; }
  void ExpectWhite() const {
    for (const Color& c : {G().topLeft, G().topRight, G().bottomLeft, G().bottomRight}) {
      EXPECT_EQ(c.r, 1.0f);
      EXPECT_EQ(c.g, 1.0f);
      EXPECT_EQ(c.b, 1.0f);
    }
  }
  Text* label_ = nullptr;
  ColorGradient_UI* effect_ = nullptr;
};

TEST_F(ColorGradientTest, TheLowerEdgeShowsAtOnceTheUpperFadesInThenAllFadesOutAndTheObjectTurnsOff) {
  effect_->gameObject().SetActive(true);
  Frames(2);
  ExpectWhite();
  EXPECT_EQ(G().bottomLeft.a, 1.0f);
  EXPECT_EQ(G().bottomRight.a, 1.0f);
  EXPECT_LT(G().topLeft.a, 0.2f);
  Seconds(0.2f);
  EXPECT_GT(G().topLeft.a, 0.3f);
  EXPECT_LT(G().topLeft.a, 1.0f);
  EXPECT_EQ(G().topLeft.a, G().topRight.a);
  Seconds(0.25f);
  EXPECT_EQ(G().topLeft.a, 1.0f);
  Seconds(0.5f);  // 0.95 s: still fully shown
  EXPECT_EQ(G().bottomLeft.a, 1.0f);
  EXPECT_EQ(G().topRight.a, 1.0f);
  Seconds(0.2f);  // fading
  EXPECT_LT(G().bottomLeft.a, 1.0f);
  EXPECT_GT(G().bottomLeft.a, 0.0f);
  Seconds(0.2f);  // 1.35 s: faded
  for (const Color& c : {G().topLeft, G().topRight, G().bottomLeft, G().bottomRight}) EXPECT_EQ(c.a, 0.0f);
  EXPECT_TRUE(effect_->gameObject().activeSelf());
  // Counting the frames run so far, 2 + 12 + 15 + 30 + 12 + 12 + 42 = 125, or about 2.08 s: just
  // past the 2 s switch-off.
  Seconds(0.7f);
  EXPECT_FALSE(effect_->gameObject().activeSelf()) << "off 2 s after the enable";
}

TEST_F(ColorGradientTest, EnablingAgainAfterItTurnedItselfOffReplaysFromTransparentCorners) {
  effect_->gameObject().SetActive(true);
  Seconds(2.2f);
  ASSERT_FALSE(effect_->gameObject().activeSelf());
  effect_->gameObject().SetActive(true);
  // Read before a frame has run, so the clock has to be set back by the enable itself. Left at its
  // old value, the second showing would begin already faded out.
  EXPECT_EQ(effect_->c, 0.0f);
  Frames(2);
  EXPECT_EQ(G().bottomLeft.a, 1.0f);
  EXPECT_LT(G().topLeft.a, 0.2f);
  Seconds(2.2f);
  EXPECT_FALSE(effect_->gameObject().activeSelf());
}

TEST(ColorGradientQuantize, OpacityIsCutToWholeStepsOf1Over255) {
  struct Case {
    float in, out;
  };
  // The product with 255 is cut, not rounded: 0.5 gives 127.5 and so 127, 0.999 gives 254.7 and so
  // 254. 0.0039 gives 0.99 and falls to 0, while 0.004 gives 1.02 and reaches the first step.
  const Case cases[] = {{0.0f, 0.0f},    {1.0f, 1.0f},           {0.5f, 127.0f / 255.0f}, {0.999f, 254.0f / 255.0f},
                        {0.0039f, 0.0f}, {0.004f, 1.0f / 255.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ColorGradient_UI::Quantize(c.in), c.out) << c.in;
}

}  // namespace
