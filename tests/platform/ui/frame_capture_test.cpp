// The whole picture, off screen, read back from the PNG: a ground, three cubes of known
// colours, a label and a half-filled image over them.
#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "tests/platform/render/render_fixture.h"

namespace vz {
namespace {

Picture LoadPng(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, so rgba gets four bytes a
  // pixel.
  unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
  if (!data) return p;
  // Copied before the decoder's buffer is freed. The cast comes first so that the product is
  // worked out in size_t, not int.
  p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  return p;
}

// The pixels a rect covers on screen (its world corners are screen pixels).
struct PixelBox {
  int x0, y0, x1, y1;  // inclusive-exclusive
};
// Corners 0 and 2 are opposite: lower left and upper right. Rounding inwards keeps just the pixels
// that lie wholly inside: edges at 10.3 and 20.7 give 11 and 20, so pixels 11 to 19.
PixelBox BoxOf(const RectTransform& rt) {
  Vector3 c[4];
  rt.GetWorldCorners(c);
  return {static_cast<int>(std::ceil(c[0].x)), static_cast<int>(std::ceil(c[0].y)),
          static_cast<int>(std::floor(c[2].x)), static_cast<int>(std::floor(c[2].y))};
}

int CountNear(const Picture& p, const PixelBox& b, Color32 colour) {
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) n += Picture::Near(p.At(x, y), colour, 8) ? 1 : 0;
  }
  return n;
}

class FrameCaptureTest : public RenderTest {};

TEST_F(FrameCaptureTest, CubesLabelAndHalfFilledImageShowInTheScreenshot) {
  REQUIRE_GPU();
  GameObject& camGo = CreateGameObject("Main Camera");
  camGo.set_tag("MainCamera");
  camGo.transform().set_position({0, 3, -12});
  camGo.transform().LookAt({0, 1, 0});
  Camera& cam = camGo.AddComponent<Camera>();
  cam.clearFlags = CameraClearFlags::SolidColor;
  // Black is far from the yellow and magenta counted below, so the background adds nothing to
  // those counts.
  cam.backgroundColor = Color::Black();

  GameObject& ground = CreateGameObject("Ground");
  // Unlit materials keep their colour free of shading, so the screenshot can be compared with the
  // colours given here.
  ground.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Plane),
                                    std::make_shared<Material>(Color(0.5f, 0.5f, 0.5f), ShaderKind::Unlit));
  const struct {
    Vector3 position;
    Color color;
  } cubes[] = {{{-2, 0.5f, 0}, {1, 0, 0}}, {{0, 0.5f, 1}, {0, 1, 0}}, {{2, 0.5f, -1}, {0, 0, 1}}};
  for (const auto& c : cubes) {
    GameObject& cube = CreateGameObject("Cube");
    cube.transform().set_position(c.position);
    cube.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube),
                                    std::make_shared<Material>(c.color, ShaderKind::Unlit));
  }

  Canvas& canvas = CreateCanvas("Canvas");
  RectTransform& labelRect = CreateUIObject("Label", canvas.rectTransform());
  labelRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  labelRect.set_sizeDelta({800, 200});
  labelRect.set_anchoredPosition({0, -200});
  Text& label = labelRect.gameObject().AddComponent<Text>();
  label.text = "LEVEL 7";
  label.fontSize = 120;
  label.alignment = TextAlignment::Center;
  label.color = Color(1, 1, 0);

  RectTransform& barRect = CreateUIObject("Bar", canvas.rectTransform());
  barRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  barRect.set_sizeDelta({600, 100});
  barRect.set_anchoredPosition({0, 500});
  Image& bar = barRect.gameObject().AddComponent<Image>();
  bar.color = Color(1, 0, 1);
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.fillAmount = 0.5f;

  Frames(2);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vz_frame_capture_test.png";
  ASSERT_TRUE(Renderer::SaveScreenshot(file));
  Picture png = LoadPng(file);
  // Removed at once, so a check that fails further down leaves no file behind.
  std::filesystem::remove(file);
  // The positions below are screen pixels, so they hold for the picture only if it has the
  // screen's size.
  ASSERT_EQ(png.width, Screen::width());
  ASSERT_EQ(png.height, Screen::height());

  for (const auto& c : cubes) {
    // A cube's centre projects to a point inside its outline, so one pixel there is enough to tell
    // its colour.
    Vector3 s = cam.WorldToScreenPoint(c.position);
    EXPECT_TRUE(Picture::Near(png.At(static_cast<int>(s.x), static_cast<int>(s.y)), Bytes(c.color)))
        << "cube at x " << c.position.x;
  }

  const PixelBox labelBox = BoxOf(labelRect);
  // 800 x 200 canvas units are about 400 x 100 pixels, or 40000. Yellow must then cover more than
  // 2000 and fewer than 20000 of them.
  const int labelArea = (labelBox.x1 - labelBox.x0) * (labelBox.y1 - labelBox.y0);
  const int yellow = CountNear(png, labelBox, {255, 255, 0, 255});
  EXPECT_GT(yellow, labelArea / 20) << "the label's glyphs are drawn";
  EXPECT_LT(yellow, labelArea / 2) << "glyphs, not a filled box";
  // The strip runs over the full width from the bottom of the screen to two rows under the label.
  EXPECT_EQ(CountNear(png, {0, 0, png.width, labelBox.y0 - 2}, {255, 255, 0, 255}), 0) << "nothing yellow below it";

  const PixelBox barBox = BoxOf(barRect);
  const int middle = (barBox.x0 + barBox.x1) / 2;
  const int barHeight = barBox.y1 - barBox.y0;
  // 600 x 100 units are about 300 x 50 pixels, so the left half is 150 * 50 = 7500; the tolerance
  // of 100 is two columns.
  EXPECT_NEAR(CountNear(png, {barBox.x0, barBox.y0, middle, barBox.y1}, {255, 0, 255, 255}),
              (middle - barBox.x0) * barHeight, barHeight * 2)
      << "the left half is filled";
  // The column next to the middle is left out and one column's worth, about 50 pixels, is still
  // allowed, since the edge may fall within a pixel.
  EXPECT_LE(CountNear(png, {middle + 1, barBox.y0, barBox.x1, barBox.y1}, {255, 0, 255, 255}), barHeight)
      << "the right half is not";
}

TEST_F(FrameCaptureTest, SpritesFromPngShowTheRightWayUp) {
  REQUIRE_GPU();
  // A 2 x 2 picture: red on the top row, blue on the bottom one.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vz_sprite_test.png";
  const unsigned char pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  ASSERT_TRUE(stbi_write_png(file.c_str(), 2, 2, 4, pixels, 8));
  std::shared_ptr<const Texture2D> texture = Texture2D::FromPng(file);
  // The file is gone before the first frame, so the texture must hold its pixels by now.
  std::filesystem::remove(file);
  ASSERT_NE(texture, nullptr);

  Camera& cam = CreateGameObject("Main Camera").AddComponent<Camera>();
  cam.clearFlags = CameraClearFlags::SolidColor;
  Canvas& canvas = CreateCanvas("Canvas");
  RectTransform& r = CreateUIObject("Picture", canvas.rectTransform());
  r.set_sizeDelta({400, 400});  // 200 x 200 pixels at the centre
  r.gameObject().AddComponent<Image>().sprite = Sprite::Create(texture);
  Frames(1);
  Picture p = Capture();
  // The picture spans y 380 to 580, with row centres at 430 and 530. Sampling beyond them, at 400
  // and 560, avoids the middle, where filtering could mix the two colours.
  EXPECT_TRUE(Picture::Near(p.At(270, 560), {255, 0, 0, 255})) << "top";
  EXPECT_TRUE(Picture::Near(p.At(270, 400), {0, 0, 255, 255})) << "bottom";
}

// A glyph atlas grows by writes into its texture between frames: each frame must show every
// block written so far (two writes before one frame included) and keep the rest.
TEST_F(FrameCaptureTest, BlocksWrittenIntoATextureInPlaceShowInTheNextFrame) {
  REQUIRE_GPU();
  constexpr int kSize = 8;  // drawn 200 x 200 pixels at the centre: 25 pixels a texel
  const Color32 grey{128, 128, 128, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  auto texture = std::make_shared<Texture2D>(kSize, kSize, std::vector<Color32>(kSize * kSize, grey));
  Camera& cam = CreateGameObject("Main Camera").AddComponent<Camera>();
  cam.clearFlags = CameraClearFlags::SolidColor;
  Canvas& canvas = CreateCanvas("Canvas");
  RectTransform& r = CreateUIObject("Picture", canvas.rectTransform());
  r.set_sizeDelta({400, 400});
  r.gameObject().AddComponent<Image>().sprite = Sprite::Create(texture);
  // Texel (x, y) from the lower left, sampled at its centre.
  auto texel = [](const Picture& p, int x, int y) { return p.At(170 + x * 25 + 12, 380 + y * 25 + 12); };
  // Drawn once before any write, so what follows changes a texture already in use and not its
  // first contents.
  Frames(1);

  // The rectangle is x, y, width, height: texels 1 and 2 across, 5 and 6 up. Texel (1, 5) is
  // sampled at x = 170 + 25 + 12 = 207 and y = 380 + 125 + 12 = 517.
  texture->SetPixels32({1, 5, 2, 2}, std::vector<Color32>(4, red));
  Frames(1);
  Picture first = Capture();
  EXPECT_TRUE(Picture::Near(texel(first, 1, 5), red));
  EXPECT_TRUE(Picture::Near(texel(first, 2, 6), red));
  EXPECT_TRUE(Picture::Near(texel(first, 0, 5), grey)) << "left of the block";
  EXPECT_TRUE(Picture::Near(texel(first, 1, 4), grey)) << "below the block";

  // Two separate blocks before a single frame: losing either would leave texel (6, 0) or (0, 0)
  // grey.
  texture->SetPixels32({6, 0, 1, 1}, std::vector<Color32>(1, green));
  texture->SetPixels32({0, 0, 1, 2}, std::vector<Color32>{blue, green});
  Frames(1);
  Picture second = Capture();
  EXPECT_TRUE(Picture::Near(texel(second, 6, 0), green));
  EXPECT_TRUE(Picture::Near(texel(second, 0, 0), blue)) << "a block's first row is its bottom one";
  EXPECT_TRUE(Picture::Near(texel(second, 0, 1), green));
  EXPECT_TRUE(Picture::Near(texel(second, 1, 5), red)) << "the earlier block stays";
  EXPECT_TRUE(Picture::Near(texel(second, 3, 0), grey)) << "between the two writes";

  // A coverage texture (as glyph pages are): white at the written alpha, in the image's colour.
  auto coverage = std::make_shared<Texture2D>(kSize, kSize, std::vector<std::uint8_t>(kSize * kSize, 0));
  Image& image = *r.gameObject().GetComponent<Image>();
  image.sprite = Sprite::Create(coverage);
  image.color = Color(0, 1, 1);
  // The empty coverage is drawn first, so the write below has to reach a texture already shown.
  Frames(1);
  coverage->SetAlpha8({2, 3, 2, 1}, std::vector<std::uint8_t>{255, 255});
  Frames(1);
  Picture third = Capture();
  EXPECT_TRUE(Picture::Near(texel(third, 2, 3), {0, 255, 255, 255}));
  EXPECT_TRUE(Picture::Near(texel(third, 3, 3), {0, 255, 255, 255}));
  // This test sets no background colour, so the expected value is read from (20, 20), well outside
  // the picture.
  EXPECT_TRUE(Picture::Near(texel(third, 2, 2), third.At(20, 20))) << "no coverage: the background";
}

}  // namespace
}  // namespace vz
