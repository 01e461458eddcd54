/*
 * Checks the easing curves as plain functions of t, with no engine running. Chosen points are
 * compared with known values, both ends of each curve with 0 and 1, and optional parameters with
 * their effect on the shape. The name lookup is checked in both directions, including the fallback
 * for an unknown name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/motion/tween/ease.h"

using namespace vz;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;  // from the textbook equations
};

TEST(Eases, MatchTheUsualCurvesAtChosenPoints) {
  // Many values can be worked out by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // InExpo at 0.5 is 2 to the power -5 = 0.03125. Flash at 1/6 is halfway up its first sweep, so
  // 0.5.
  const EaseCase cases[] = {
      // clang-format off
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InExpo, 0.0f, 0.0f},        {Ease::OutExpo, 1.0f, 1.0f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      // Flash: three sweeps by default, up, down, up.
      {Ease::Flash, 1.0f / 6.0f, 0.5f},  {Ease::Flash, 1.0f / 3.0f, 1.0f},   {Ease::Flash, 0.5f, 0.5f},
      {Ease::Flash, 2.0f / 3.0f, 0.0f},  {Ease::OutFlash, 1.0f / 6.0f, 0.75f}, {Ease::InFlash, 1.0f / 6.0f, 0.25f},
      // clang-format on
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-5f) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so it needs Linear first, InOutFlash last and no gaps between. A
  // curve added after InOutFlash is not covered until the bound moves.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutFlash); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f) << EaseName(e);
    EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f) << EaseName(e);
  }
}

TEST(Eases, ParametersShapeBackElasticAndFlash) {
  // 1 - 0.5 * 0.5 * 0.5 = 0.875.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, {.overshoot = 0.0f}), 0.875f, 1e-6f);  // no overshoot: a cubic
  // A larger amplitude swings further past the end.
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f, {.amplitude = 2.0f}), Evaluate(Ease::OutElastic, 0.1f));
  // Two sweeps go up and back down, so this curve ends at 0, unlike the default three.
  EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, {.flashes = 2}), 0.0f, 1e-6f);  // an even count ends on the start
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, {.flashes = 1}), 0.5f, 1e-6f);
}

TEST(Eases, NamesRoundTripAndUnknownNamesFallBackWithAnError) {
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutFlash); ++i) {
    Ease e = static_cast<Ease>(i);
    // ASSERT stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(EaseFromName(EaseName(e)).has_value()) << EaseName(e);
    EXPECT_EQ(*EaseFromName(EaseName(e)), e);
  }
  // Lookup ignores case.
  EXPECT_EQ(EaseFromName("outbounce"), Ease::OutBounce);
  SetLogCapture(true);
  // The second argument says where the name came from; the log must carry it along with the bad
  // name.
  EXPECT_EQ(EaseFromNameOr("Wobble", "Punch.ease0"), kDefaultEase);
  std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_NE(log.find("Wobble"), std::string::npos);
  EXPECT_NE(log.find("Punch.ease0"), std::string::npos);
}

}  // namespace
