// The rounded rectangles every scene part shows: sized in texture pixels from canvas units
// and a detail, soft only at the edge, clamped to a pill, and drawn once per look.
#include <gtest/gtest.h>

#include <memory>

#include "platform/storage/texture.h"
#include "platform/ui/sprite.h"
#include "scenes/parts/drawn_sprites.h"

namespace {

using scenes::sprites::RoundedRect;

const vz::Texture2D& Texture(const std::shared_ptr<vz::Sprite>& sprite) { return *sprite->texture; }

TEST(RoundedRect, TextureSizeFollowsTheDetailAndKeepsAFloorOfFourPixels) {
  struct Case {
    vz::Vector2 size;
    float detail;
    int w, h;
  };
  const Case cases[] = {
      {{400, 120}, scenes::sprites::kQuarterDetail, 100, 30},
      {{400, 120}, scenes::sprites::kFullDetail, 400, 120},
      {{10, 6}, scenes::sprites::kQuarterDetail, 4, 4},  // too small to keep a soft edge otherwise
  };
  for (const Case& c : cases) {
    const vz::Texture2D& t = Texture(RoundedRect(c.size, 20.0f, c.detail));
    EXPECT_EQ(t.width(), c.w) << c.size.x << " x " << c.size.y << " at " << c.detail;
    EXPECT_EQ(t.height(), c.h) << c.size.x << " x " << c.size.y << " at " << c.detail;
  }
}

TEST(RoundedRect, CornersAreClearTheMiddleIsSolidInItsColour) {
  const vz::Color tint = vz::Color::FromBytes(200, 40, 90);
  const vz::Texture2D& t = Texture(RoundedRect(120, 60, 20.0f, tint));
  EXPECT_EQ(t.GetPixel32(0, 0).a, 0);
  EXPECT_EQ(t.GetPixel32(119, 59).a, 0);
  const vz::Color32 middle = t.GetPixel32(60, 30);
  EXPECT_EQ(middle.a, 255);
  EXPECT_EQ(middle.r, 200);
  EXPECT_EQ(middle.g, 40);
  EXPECT_EQ(middle.b, 90);
  // Along a straight side the edge stays solid: only the corners are cut.
  EXPECT_EQ(t.GetPixel32(60, 0).a, 255);
}

TEST(RoundedRect, ARadiusBeyondHalfTheShortSideMakesAPill) {
  const vz::Texture2D& pill = Texture(RoundedRect(120, 40, 500.0f));
  const vz::Texture2D& exact = Texture(RoundedRect(121, 40, 20.0f));  // another size, drawn anew
  EXPECT_EQ(pill.GetPixel32(60, 20).a, 255);
  EXPECT_EQ(pill.GetPixel32(60, 0).a, 255);
  EXPECT_EQ(pill.GetPixel32(0, 20).a, exact.GetPixel32(0, 20).a);
  EXPECT_EQ(pill.GetPixel32(1, 1).a, 0);
}

TEST(RoundedRect, OneLookIsDrawnOnceAndEachOtherLookApart) {
  const auto first = RoundedRect(90, 50, 12.0f);
  EXPECT_EQ(RoundedRect(90, 50, 12.0f), first);
  EXPECT_EQ(RoundedRect({90, 50}, 12.0f, scenes::sprites::kFullDetail), first);
  EXPECT_NE(RoundedRect(90, 50, 12.5f), first);
  EXPECT_NE(RoundedRect(90, 50, 12.0f, vz::Color::FromBytes(10, 20, 30)), first);
  EXPECT_NE(RoundedRect(90, 52, 12.0f), first);
}

TEST(Disc, IsRoundAndShared) {
  const auto disc = scenes::sprites::Disc();
  EXPECT_EQ(scenes::sprites::Disc(), disc);
  const vz::Texture2D& t = Texture(disc);
  ASSERT_EQ(t.width(), t.height());
  const int n = t.width();
  EXPECT_EQ(t.GetPixel32(n / 2, n / 2).a, 255);
  EXPECT_EQ(t.GetPixel32(0, 0).a, 0);
  EXPECT_GT(t.GetPixel32(n / 2, 0).a, 240);  // the middle of each side touches the edge
}

}  // namespace
