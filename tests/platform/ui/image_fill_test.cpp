// Filled images cover the share of their rect that the fill amount says, from the side
// (or angle) of their origin.
#include <algorithm>
#include <cmath>

#include "platform/storage/texture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace vz {
namespace {

class ImageFillTest : public UiTest {
 protected:
  // 400 x 200 canvas units: 200 x 100 pixels centred on the screen.
  Image& MakeImage() {
    Canvas& canvas = MakeCanvas();
    // With its anchors and pivot in the middle, the rect spans x 170 to 370 and y 430 to 530 in
    // pixels, at half a pixel a canvas unit.
    RectTransform& r = MakeRect(canvas.rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    return r.gameObject().AddComponent<Image>();
  }
  static constexpr float kArea = 200.0f * 100.0f;
};

TEST_F(ImageFillTest, TheFilledShareOfTheRectIsTheFillAmount) {
  const struct {
    ImageType type;
    FillMethod method;
    int origin;
    float amount, share;
  } cases[] = {
      {ImageType::Simple, FillMethod::Horizontal, 0, 0.3f, 1.0f},  // simple ignores the fill
      {ImageType::Filled, FillMethod::Horizontal, 0, 0.3f, 0.3f},
      {ImageType::Filled, FillMethod::Horizontal, 1, 0.5f, 0.5f},
      {ImageType::Filled, FillMethod::Vertical, 0, 0.7f, 0.7f},
      {ImageType::Filled, FillMethod::Vertical, 1, 0.25f, 0.25f},
      {ImageType::Filled, FillMethod::Radial360, 0, 0.25f, 0.25f},
      {ImageType::Filled, FillMethod::Radial360, 2, 0.5f, 0.5f},
      {ImageType::Filled, FillMethod::Radial360, 3, 0.75f, 0.75f},
      {ImageType::Filled, FillMethod::Radial360, 1, 1.0f, 1.0f},
      {ImageType::Filled, FillMethod::Radial360, 0, 0.0f, 0.0f},
      {ImageType::Filled, FillMethod::Horizontal, 0, 1.5f, 1.0f},  // clamped
  };
  for (const auto& c : cases) {
    // MakeImage adds a canvas of its own each time, so the previous one must go or its image would
    // be drawn as well.
    World::Reset();
    Image& image = MakeImage();
    image.type = c.type;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    // A share of 0.3 is 6000 of the 20000 square pixels. Dividing by kArea makes the tolerance a
    // share too, here 20 square pixels.
    EXPECT_NEAR(Area(Draw()) / kArea, c.share, 1e-3f)
        << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
  }
}

TEST_F(ImageFillTest, LinearFillsGrowFromTheirOrigin) {
  const struct {
    FillMethod method;
    int origin;
    Vector2 min, max;  // the filled pixels
  } cases[] = {
      {FillMethod::Horizontal, 0, {170, 430}, {230, 530}},
      {FillMethod::Horizontal, 1, {310, 430}, {370, 530}},
      {FillMethod::Vertical, 0, {170, 430}, {370, 460}},
      {FillMethod::Vertical, 1, {170, 500}, {370, 530}},
  };
  for (const auto& c : cases) {
    World::Reset();
    Image& image = MakeImage();
    image.type = ImageType::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    // 30 percent is 60 of the 200 pixels across or 30 of the 100 up. Origin 0 starts at the left
    // or the bottom (170 to 230, 430 to 460), origin 1 at the right or the top (310 to 370, 500 to
    // 530).
    image.fillAmount = 0.3f;
    DrawList2D list = Draw();
    // Both start out of range the wrong way round, so the first vertex replaces them; with no
    // vertices they stay there and the checks fail.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const Vertex2D& v : list.vertices()) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    EXPECT_NEAR(glm::distance(lo, c.min), 0.0f, 1e-3f) << static_cast<int>(c.method) << " " << c.origin;
    EXPECT_NEAR(glm::distance(hi, c.max), 0.0f, 1e-3f) << static_cast<int>(c.method) << " " << c.origin;
  }
}

TEST_F(ImageFillTest, RadialFillTurnsClockwiseFromTheTop) {
  Image& image = MakeImage();
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Radial360;
  image.fillOrigin = 2;  // top
  image.fillAmount = 0.25f;
  DrawList2D clockwise = Draw();
  // The rect's centre is (270, 480), so a quarter starting at the top lies to the upper right of
  // it.
  for (const Vertex2D& v : clockwise.vertices()) {
    EXPECT_GE(v.position.x, 270.0f - 1e-3f) << "clockwise from the top is the right side";
    EXPECT_GE(v.position.y, 480.0f - 1e-3f) << "a quarter stays in the upper half";
  }
  image.fillClockwise = false;
  DrawList2D counter = Draw();
  for (const Vertex2D& v : counter.vertices()) EXPECT_LE(v.position.x, 270.0f + 1e-3f);
}

TEST_F(ImageFillTest, ASpriteIsCutWithTheFill) {
  Image& image = MakeImage();
  image.sprite = Sprite::Create(std::make_shared<Texture2D>(4, 4, std::vector<Color32>(16, {255, 0, 0, 255})));
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  image.fillAmount = 0.5f;
  DrawList2D list = Draw();
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, image.sprite->texture);
  // The texture is cut along with the shape: at half the width u stops at 0.5. Ending at 1 would
  // mean the whole picture was squeezed into the half.
  float maxU = 0;
  for (const Vertex2D& v : list.vertices()) maxU = std::max(maxU, v.uv.x);
  EXPECT_NEAR(maxU, 0.5f, 1e-5f);
}

// A sliced panel keeps its corners at their own size whatever its rect: the screen
// columns where the slices meet, and the texture columns they show.
TEST_F(ImageFillTest, ASlicedImageKeepsItsBorderAndStretchesTheMiddle) {
  // The border on screen is 4 texels / pixelsPerUnit in canvas units, halved into pixels: 2 pixels
  // at 1, 1 pixel at 2. A width of 6 units is 3 pixels, less than the 4 both borders need, so each
  // gets 1.5 and they meet at 270.
  const struct {
    float width;          // canvas units (half as many screen pixels)
    float pixelsPerUnit;  // of the sprite
    std::vector<float> xs;
  } cases[] = {
      {400, 1, {170, 172, 368, 370}},
      {400, 2, {170, 171, 369, 370}},
      {6, 1, {268.5f, 270, 271.5f}},  // too narrow: both borders shrink alike, the middle goes
  };
  for (const auto& c : cases) {
    World::Reset();
    Image& image = MakeImage();
    image.rectTransform().set_sizeDelta({c.width, 200});
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(10, 10, std::vector<Color32>(100, {255, 255, 255, 255})));
    sprite->border = {4, 4, 4, 4};
    sprite->pixelsPerUnit = c.pixelsPerUnit;
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    image.preserveAspect = true;  // no effect on a sliced image
    DrawList2D list = Draw();
    std::vector<float> xs, us;
    for (const Vertex2D& v : list.vertices()) {
      xs.push_back(v.position.x);
      us.push_back(v.uv.x);
    }
    // Neighbouring slices repeat the same columns. Sorting comes first because std::unique drops
    // only adjacent duplicates, and the tolerance absorbs rounding.
    for (auto* values : {&xs, &us}) {
      std::sort(values->begin(), values->end());
      values->erase(
          std::unique(values->begin(), values->end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
          values->end());
    }
    // A slice that overlapped another or left a gap would change the sum: 20000 at width 400, 300
    // at width 6.
    EXPECT_NEAR(Area(list), c.width * 0.5f * 100.0f, 1e-2f) << c.width;
    ASSERT_EQ(xs.size(), c.xs.size()) << c.width;
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-3f) << c.width << " " << i;
    const std::vector<float> borderColumns = {0, 0.4f, 0.6f, 1};  // 4 of 10 texels each side
    // Four columns remain even when the middle is gone: 0.4 and 0.6 then fall on the same x.
    ASSERT_EQ(us.size(), borderColumns.size()) << c.width;
    for (std::size_t i = 0; i < us.size(); ++i) EXPECT_NEAR(us[i], borderColumns[i], 1e-5f) << c.width << " " << i;
  }
}

TEST_F(ImageFillTest, ColourAndCanvasGroupAlphaReachTheVertices) {
  Image& image = MakeImage();
  image.color = Color(1, 0, 0, 0.5f);
  // The group sits on the canvas, the image's parent, and its alpha multiplies the image's own:
  // 0.5 * 0.5 * 255 = 63.75, rounded to 64. Red stays at 255, so the colour is not scaled by
  // alpha.
  image.gameObject().transform().parent()->gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  DrawList2D list = Draw();
  ASSERT_FALSE(list.vertices().empty());
  EXPECT_EQ(list.vertices()[0].rgba[0], 255);
  EXPECT_EQ(list.vertices()[0].rgba[3], 64);
  image.gameObject().SetActive(false);
  EXPECT_TRUE(Draw().empty());
}

}  // namespace
}  // namespace vz
