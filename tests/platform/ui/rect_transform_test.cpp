// Rect transforms: anchors, pivot, offset and size place a rectangle in its parent; the
// canvas scales the 1080 x 1920 reference to the screen; the Transform carries the
// result both ways.
#include "platform/ui/canvas.h"
#include "ui_fixture.h"

namespace vz {
namespace {

// Corner 0 is the bottom left and corner 2 the top right. These two settle an unrotated rectangle;
// a turned one needs its own checks. `what` names the case in a failure.
void ExpectCorners(const RectTransform& r, Vector2 bottomLeft, Vector2 topRight, const char* what) {
  Vector3 c[4];
  r.GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f) << what;
  EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f) << what;
  EXPECT_NEAR(c[2].x, topRight.x, 1e-3f) << what;
  EXPECT_NEAR(c[2].y, topRight.y, 1e-3f) << what;
}

TEST_F(UiTest, AnchorsPivotOffsetAndSizePlaceTheRectOnScreen) {
  Canvas& canvas = MakeCanvas();
  // The canvas is 1080 x 1920 units. Centred: 540 ± 100 gives 440 to 640 units, or 220 to 320
  // pixels. Stretched: the size is added to the anchored span, so 1080 - 100 = 980 units, from 50
  // to 1030, or 25 to 515 pixels.
  const struct {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Vector2 bottomLeft, topRight;  // screen pixels: half the canvas units
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 455}, {320, 505}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {100, 100}, {480, 890}, {530, 940}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {25, 50}, {515, 910}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, {0, 15}, {540, 75}},
      {"pivot at the left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {10, 0}, {200, 100}, {275, 455}, {375, 505}},
  };
  for (const auto& c : cases) {
    // The rects pile up on one canvas without disturbing each other, as each is placed from its
    // parent alone.
    RectTransform& r = MakeRect(canvas.rectTransform(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    ExpectCorners(r, c.bottomLeft, c.topRight, c.what);
  }
}

TEST_F(UiTest, ChildrenAreLaidOutInTheirParentsRect) {
  Canvas& canvas = MakeCanvas();
  // The panel hangs from the canvas's top-left corner: its own top left is at (100, 1820) units,
  // which is (50, 910) pixels, and it reaches 200 pixels right and 100 down.
  RectTransform& panel = MakeRect(canvas.rectTransform(), {0, 1}, {0, 1}, {0, 1}, {100, -100}, {400, 200});
  RectTransform& fill = MakeRect(panel, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  ExpectCorners(panel, {50, 810}, {250, 910}, "panel");
  ExpectCorners(fill, {50, 810}, {150, 910}, "left half of the panel");
  // At 600 units the panel is 300 pixels wide, so its left half ends at 50 + 150 = 200. No layout
  // call stands between the change and the check: corners must be current as soon as a size is
  // set.
  panel.set_sizeDelta({600, 200});
  ExpectCorners(fill, {50, 810}, {200, 910}, "follows the panel's new size");
}

TEST_F(UiTest, ScaleAndRotationTurnAboutThePivot) {
  Canvas& canvas = MakeCanvas();
  RectTransform& r = MakeRect(canvas.rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  // The centre stays at (270, 480) while the half extents double from 50 x 25 to 100 x 50 pixels.
  r.set_localScale({2, 2, 1});
  ExpectCorners(r, {170, 430}, {370, 530}, "twice the size about the centre");
  // Scale goes back to one so the turn is measured alone.
  r.set_localScale({1, 1, 1});
  // The turn takes the bottom-left corner from (-50, -25) to (25, -50) about the pivot, so corner
  // 0 ends up right of corner 2. That is why the differences below are taken without sign.
  r.set_localRotation(quat::Euler(0, 0, 90));
  Vector3 c[4];
  r.GetWorldCorners(c);
  // A quarter turn: the 100 x 50 pixel rect stands 50 wide and 100 tall.
  EXPECT_NEAR(std::fabs(c[0].x - c[2].x), 50.0f, 1e-3f);
  EXPECT_NEAR(std::fabs(c[0].y - c[2].y), 100.0f, 1e-3f);
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& r = MakeRect(canvas.rectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50});
  // World units are screen pixels: 20 pixels left is 40 canvas units.
  r.transform().set_position(r.transform().position() + Vector3(-20, 0, 0));
  EXPECT_NEAR(r.anchoredPosition().x, -140.0f, 1e-3f);
  // A sideways move must leave the vertical offset as it was.
  EXPECT_NEAR(r.anchoredPosition().y, -100.0f, 1e-3f);
  // The other direction: a zero offset puts the pivot on the anchor, the canvas's right edge, at
  // 1080 * 0.5 = 540 pixels.
  r.set_anchoredPosition({0, 0});
  EXPECT_NEAR(r.transform().position().x, 540.0f, 1e-3f);
}

TEST_F(UiTest, AScreenResizeKeepsElementsOnTheirAnchors) {
  Canvas& canvas = MakeCanvas();
  RectTransform& r = MakeRect(canvas.rectTransform(), {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {100, 100});
  // At the reference size the scale is 1, so units equal pixels: the top right is at 1080 - 20 =
  // 1060 and 1920 - 40 = 1880.
  Screen::SetSize(1080, 1920);
  UiSystem::LayoutAll();
  ExpectCorners(r, {960, 1780}, {1060, 1880}, "same place in canvas units, twice the pixels");
}

TEST_F(UiTest, CanvasScaleFollowsTheScreenAgainstTheReference) {
  // At 1080 x 960 the width ratio is 1 and the height ratio 0.5. A match of 0 takes the first and
  // 1 the second; 0.5 gives their geometric mean, the square root of 0.5, and not the average
  // 0.75.
  const struct {
    int w, h;
    CanvasScaleMode mode;
    float match, factor;
  } cases[] = {
      {540, 960, CanvasScaleMode::ScaleWithScreenSize, 0.5f, 0.5f},
      {1080, 1920, CanvasScaleMode::ScaleWithScreenSize, 0.5f, 1.0f},
      {1080, 960, CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1.0f},  // width decides
      {1080, 960, CanvasScaleMode::ScaleWithScreenSize, 1.0f, 0.5f},  // height decides
      {1080, 960, CanvasScaleMode::ScaleWithScreenSize, 0.5f, 0.70710678f},
      {540, 960, CanvasScaleMode::ConstantPixelSize, 0.5f, 1.0f},
  };
  Canvas& canvas = MakeCanvas();
  for (const auto& c : cases) {
    Screen::SetSize(c.w, c.h);
    // Mode and match are plain settings on one reused canvas, and scaleFactor must answer for them
    // at once, without a layout.
    canvas.scaleMode = c.mode;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-5f) << c.w << " x " << c.h << " match " << c.match;
    // Whatever the mode, the canvas in units times its scale spans the screen's width.
    EXPECT_NEAR(canvas.size().x * canvas.scaleFactor(), static_cast<float>(c.w), 1e-2f);
  }
}

}  // namespace
}  // namespace vz
