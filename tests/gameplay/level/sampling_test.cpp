/*
 * Pins down the arithmetic that turns a picture into bricks, with no scene or world needed. Pixel
 * step and spacing give whole sampling steps, which pick the pixels that become a ColorGrid. The
 * brick_layout rules then decide which cells place a brick, how far it stands from the builder and
 * when placement pauses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/level/BrickLayout.h"
#include "gameplay/level/GetPixelTextures.h"
#include "platform/storage/texture.h"

using vz::Color32;
using vz::Texture2D;
using vz::Vector3;

namespace {

// Every pixel tells where it is: red = x, green = y.
Texture2D CoordinateTexture(int width, int height) {
  // Rows are added from y = 0 up, matching GetPixel. Both sides must stay within 256, as the byte
  // casts wrap and pixel 256 would look like pixel 0.
  std::vector<Color32> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    }
  }
  return Texture2D(width, height, std::move(pixels));
}

TEST(Sampling, StepIsTheIntegerPartOfPixelStepTimesSpacing) {
  struct Case {
    int pixelStep;
    Vector3 spacing;
    int x, y;
  };
  // Fractions are cut, not rounded: 5 x 0.5 = 2.5 gives 2. The product -1.5 gives 0 rather than
  // -1, and a product too large for an int is held at 1 << 24.
  for (const Case& c :
       {Case{4, {0.5f, 0.5f, 0.5f}, 2, 2}, Case{5, {0.5f, 0.5f, 0.5f}, 2, 2}, Case{6, {0.4f, 0.4f, 0.4f}, 2, 2},
        Case{7, {0.3f, 0.3f, 0.3f}, 2, 2}, Case{5, {1.0f, 0.5f, 1.0f}, 5, 2}, Case{1, {0.5f, 0.5f, 0.5f}, 0, 0},
        Case{-3, {0.5f, 0.5f, 0.5f}, 0, 0}, Case{2, {1e30f, 1.0f, 1.0f}, 1 << 24, 2}}) {
    const SamplingSteps s = GetPixelTextures::StepsFor(c.pixelStep, c.spacing);
    EXPECT_EQ(s.x, c.x) << c.pixelStep << " x " << c.spacing.x;
    EXPECT_EQ(s.y, c.y) << c.pixelStep << " x " << c.spacing.y;
    // One axis below 1 is enough to make the steps unusable.
    EXPECT_EQ(s.valid(), c.x >= 1 && c.y >= 1);
  }
}

TEST(Sampling, A64By32PictureAtStep2GivesA32By16GridOfTheStepPixels) {
  const Texture2D texture = CoordinateTexture(64, 32);
  // 4 x 0.5 = 2 pixels per step, so 64 / 2 = 32 columns and 32 / 2 = 16 rows.
  const ColorGrid grid = GetPixelTextures::ReadTextureMap(texture, 4, {0.5f, 0.5f, 0.5f});
  ASSERT_EQ(grid.width, 32);
  ASSERT_EQ(grid.height, 16);
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      // Only the pixel at the step is read, from the lower-left corner up.
      EXPECT_EQ(grid.at(column, row), texture.GetPixel(2 * column, 2 * row)) << column << ", " << row;
    }
  }
}

TEST(Sampling, ALeftoverStripNarrowerThanAStepIsDropped) {
  const Texture2D texture = CoordinateTexture(65, 33);
  const ColorGrid grid = GetPixelTextures::ReadTextureMap(texture, 5, {1.0f, 0.6f, 1.0f});  // steps 5 x 3
  // 65 / 5 = 13 columns and 33 / 3 = 11 rows. The last cell (12, 10) reads pixel (60, 30), the
  // lower-left corner of its 5 x 3 block.
  EXPECT_EQ(grid.width, 13);
  EXPECT_EQ(grid.height, 11);
  EXPECT_EQ(grid.at(12, 10), texture.GetPixel(60, 30));
}

TEST(Sampling, AStepBelowOneGivesAnEmptyGrid) {
  const Texture2D texture = CoordinateTexture(8, 8);
  // 1 x 0.5 is cut to a step of 0, by which the picture's size cannot be divided, so the grid
  // comes back empty.
  const ColorGrid grid = GetPixelTextures::ReadTextureMap(texture, 1, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(grid.width, 0);
  EXPECT_EQ(grid.height, 0);
  EXPECT_TRUE(grid.cells.empty());
}

TEST(BrickLayoutRules, OnlyCellsMoreOpaqueThanOneHalfBecomeBricks) {
  // The limit is strict, so exactly 0.5 places nothing. Byte alpha never lands on it: 127 / 255 is
  // about 0.498 and 128 / 255 about 0.502.
  EXPECT_FALSE(brick_layout::PlacesBrick({1, 1, 1, 0.5f}));
  EXPECT_TRUE(brick_layout::PlacesBrick({1, 1, 1, 0.51f}));
  EXPECT_FALSE(brick_layout::PlacesBrick({1, 1, 1, 0.0f}));
  // From a picture: 128/255 is above one half, 127/255 below.
  EXPECT_TRUE(brick_layout::PlacesBrick(vz::Color::FromBytes(0, 0, 0, 128)));
  EXPECT_FALSE(brick_layout::PlacesBrick(vz::Color::FromBytes(0, 0, 0, 127)));
}

TEST(BrickLayoutRules, ColumnsAreCentredOnTheBuilderAndRowZeroStandsAtItsHeight) {
  // The offset is (column - columns / 2) * spacing.x across and row * spacing.y up, with z at 0.
  // The halving is integer division, so 32 columns run from -8 to 7.5, half a spacing further left
  // than right, while 5 columns run evenly from -2 to 2.
  const Vector3 spacing{0.5f, 0.5f, 0.5f};
  EXPECT_EQ(brick_layout::BrickOffset(0, 0, 32, spacing), Vector3(-8.0f, 0, 0));  // column -16
  EXPECT_EQ(brick_layout::BrickOffset(31, 0, 32, spacing), Vector3(7.5f, 0, 0));  // column 15
  EXPECT_EQ(brick_layout::BrickOffset(16, 15, 32, spacing), Vector3(0, 7.5f, 0));
  EXPECT_EQ(brick_layout::BrickOffset(0, 0, 5, {1, 2, 1}), Vector3(-2, 0, 0));  // 5 / 2 = 2
  EXPECT_EQ(brick_layout::BrickOffset(4, 3, 5, {1, 2, 1}), Vector3(2, 6, 0));
}

TEST(BrickLayoutRules, PlacementPausesAfterARowEndingOn99Not100) {
  // A pause needs a count whose remainder by 100 is 99. A row that takes the count from 98 to 101
  // steps over it and brings no pause.
  for (int count : {99, 199, 1099}) EXPECT_TRUE(brick_layout::PausesAfterRow(count)) << count;
  for (int count : {0, 98, 100, 101, 200}) EXPECT_FALSE(brick_layout::PausesAfterRow(count)) << count;
}

}  // namespace
