/*
 * Checks the pointer's placement arithmetic with plain numbers and no scene: whether a screen
 * point counts as visible, where the pointer is anchored relative to the screen centre, and how
 * far the arrow turns.
 */
#include <gtest/gtest.h>

#include "gameplay/ui/PointerPlacement.h"

namespace pp = pointer_placement;
using vz::Vector2;
using vz::Vector3;

namespace {

TEST(PointerPlacement, OnScreenIsStrictlyInsideTheMargin) {
  struct Case {
    Vector3 point;
    bool onScreen;
  };
  // The margin is 50 pixels and its border counts as outside: x must lie between 50 and 1030, y
  // between 50 and 1870, so 50 fails and 50.01 passes.
  const Case cases[] = {
      {{540, 960, 10}, true},     {{50, 960, 10}, false},   {{50.01f, 960, 10}, true}, {{1030, 960, 10}, false},
      {{1029.9f, 960, 10}, true}, {{540, 50, 10}, false},   {{540, 1870, 10}, false},  {{540, 1869.9f, 10}, true},
      {{-300, 960, 10}, false},   {{540, 5000, 10}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pp::IsOnScreen(c.point, 1080, 1920), c.onScreen) << c.point.x << "," << c.point.y;
  }
}

TEST(PointerPlacement, AnchoredPositionStaysSixtyPixelsInsideEveryEdge) {
  struct Case {
    Vector3 point;
    Vector2 anchored;
  };
  // Half the size less 60 gives limits of 480 and 900 around the centre. The point (700, 1000)
  // lies within them and becomes (700 - 540, 1000 - 960) = (160, 40).
  const Case cases[] = {
      {{-5000, 960, 0}, {-480, 0}}, {{5000, 960, 0}, {480, 0}},  {{540, -800, 0}, {0, -900}},
      {{540, 9000, 0}, {0, 900}},   {{700, 1000, 0}, {160, 40}}, {{-1, -1, 0}, {-480, -900}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pp::AnchoredPosition(c.point, 1080, 1920), c.anchored) << c.point.x << "," << c.point.y;
  }
  // Odd sizes use integer halves; on a screen too small for the inset the lower bound wins.
  EXPECT_EQ(pp::AnchoredPosition({-100, 9000, 0}, 1081, 1921), (Vector2{-480, 900}));
  // Half of 100 is 50, so the lower bound is 60 - 50 = 10 and the upper is 50 - 60 = -10.
  EXPECT_EQ(pp::AnchoredPosition({5000, 5000, 0}, 100, 100), (Vector2{10, 10}));
}

TEST(PointerPlacement, ArrowAngleFromTheDirection) {
  struct Case {
    Vector3 direction;
    float angle;
  };
  // Dividing by 3.14 gives about 90.0457 instead of 90, a difference well above the 1e-4 tolerance
  // used below.
  const float quarter = 1.5707964f * 180.0f / 3.14f;  // the game's own degrees
  const Case cases[] = {
      {{0, 1, 0}, 0.0f},
      {{0, -1, 0}, 180.0f},
      {{0, 0, 0}, 0.0f},
      {{1, 0, 0}, quarter},
      {{-1, 0, 0}, -quarter},
      {{1, 1, 0}, 0.7853982f * 180.0f / 3.14f},
      {{1, -1, 0}, 180.0f - 0.7853982f * 180.0f / 3.14f},
      {{0, 0, 1}, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(pp::ArrowAngle(c.direction), c.angle, 1e-4f)
        << c.direction.x << "," << c.direction.y << "," << c.direction.z;
  }
}

}  // namespace
