/*
 * Pins down how a palette shares a few slot materials among many pixel colours. A colour matches a
 * claimed slot within a bound, or claims the next free slot, or falls back on the nearest claimed
 * one when the palette is full. The fixture writes and loads a four-slot palette and calls
 * AtStart, which frees the slots, before each test claims anything. The tests at the end load
 * palettes whose slot materials are missing, single or absent altogether.
 */
#include <gtest/gtest.h>

#include "gameplay/level/MaterialHolderInfo.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/storage/resources.h"
#include "tests/gameplay/level/level_assets.h"

using vz::Color;

namespace {

class Palette : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_.Palette("Palette", 4);
    palette_ = vz::Resources::Load<MaterialHolderInfo>("Palette");
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // palette.
    ASSERT_NE(palette_, nullptr);
    palette_->AtStart();
    // Capture starts after the load and AtStart, which keeps their messages out of the text that a
    // test examines.
    vz::SetLogCapture(true);
  }
  void TearDown() override { vz::SetLogCapture(false); }

  Color SlotColor(int i) { return palette_->GetMaterialWithIndex(i)->color; }

  level_test::LevelAssets assets_;
  // Borrowed from the resource loader and not deleted here; assets_ clears the resource cache when
  // the fixture is destroyed.
  MaterialHolderInfo* palette_ = nullptr;
};

TEST_F(Palette, TheFirstColourClaimsSlotOneAndSlotZeroStaysFree) {
  EXPECT_EQ(palette_->MatchOrClaim({0.2f, 0.4f, 0.6f, 1.0f}, 0.15f), 1);
  EXPECT_EQ(palette_->index, 1);
  EXPECT_EQ(SlotColor(1), Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(SlotColor(0).a, 0.0f);
  // Slot 0 holds (1, 1, 1, 0): a white pixel must not match it.
  EXPECT_EQ(palette_->MatchOrClaim({1, 1, 1, 1}, 0.15f), 2);
}

TEST_F(Palette, AMatchIsWithinTheBoundOnEachChannelBoundsIncluded) {
  const Color claimed{0.5f, 0.5f, 0.5f, 1.0f};
  const float bound = 0.25f;  // exact in binary, so the bound itself is tested
  // The palette is fresh, so this colour takes slot 1, the slot number the loop compares against.
  palette_->AddNewColor(claimed);
  struct Case {
    Color pixel;
    bool shares;
  };
  // Channels are judged one by one, not as a summed distance: (0.25, 0.25, 0.75) is off by the
  // full 0.25 on all three and still shares the slot.
  for (const Case& c : {Case{{0.75f, 0.5f, 0.5f, 1}, true}, Case{{0.25f, 0.25f, 0.75f, 1}, true},
                        Case{{0.5f, 0.5f, 0.5f, 0.6f}, true},  // alpha is not compared
                        Case{{0.7501f, 0.5f, 0.5f, 1}, false}, Case{{0.5f, 0.2499f, 0.5f, 1}, false},
                        Case{{0.5f, 0.5f, 0.7501f, 1}, false}}) {
    EXPECT_EQ(palette_->FindMatch(c.pixel, bound) == 1, c.shares)
        << c.pixel.r << ", " << c.pixel.g << ", " << c.pixel.b;
  }
}

TEST_F(Palette, AClaimedSlotKeepsTheColourOfThePixelThatClaimedIt) {
  EXPECT_EQ(palette_->MatchOrClaim({0.5f, 0.5f, 0.5f, 1}, 0.125f), 1);
  EXPECT_EQ(palette_->MatchOrClaim({0.625f, 0.5f, 0.5f, 1}, 0.125f), 1);  // within the first colour
  // The slot stays at 0.5 after 0.625 has joined it. If it moved to 0.625, the next pixel at 0.75
  // would be within 0.125 and colours could drift along a chain of near matches.
  EXPECT_EQ(SlotColor(1).r, 0.5f);
  // Within the second pixel's bound but not the first's: a new slot.
  EXPECT_EQ(palette_->MatchOrClaim({0.75f, 0.5f, 0.5f, 1}, 0.125f), 2);
}

TEST_F(Palette, AFullPaletteReusesTheNearestClaimedColourAndLogsOnce) {
  // Four slots: three colours fit.
  for (float r : {0.0f, 0.5f, 1.0f}) palette_->MatchOrClaim({r, 0, 0, 1}, 0.1f);
  // Index 3 is the last of the four slots, so the calls below have none left to claim.
  ASSERT_EQ(palette_->index, 3);
  EXPECT_EQ(palette_->MatchOrClaim({0.6f, 0, 0, 1}, 0.05f), 2);  // nearest is 0.5
  // Slot 3 holds (1, 0, 0), which is 0.1 away in red and 0.2 in green, while slot 2 is 0.4 away in
  // red alone.
  EXPECT_EQ(palette_->MatchOrClaim({0.9f, 0.2f, 0, 1}, 0.05f), 3);
  EXPECT_EQ(palette_->index, 3);
  EXPECT_EQ(SlotColor(2), Color(0.5f, 0, 0, 1));  // not overwritten
  const std::string log = vz::TakeCapturedLog();
  EXPECT_NE(log.find("'Palette'"), std::string::npos) << log;
  // Both calls above ran out of slots, so a message logged each time would put the first and last
  // occurrence at different positions.
  EXPECT_EQ(log.find("no free colour slot"), log.rfind("no free colour slot")) << "logged more than once: " << log;
}

TEST_F(Palette, FreeingAndAtStartMakeEverySlotFreeAgain) {
  palette_->MatchOrClaim({0.2f, 0.3f, 0.4f, 1}, 0.15f);
  palette_->SetAllMatsAplhasZero();
  EXPECT_EQ(SlotColor(1).a, 0.0f);
  EXPECT_EQ(palette_->FindMatch({0.2f, 0.3f, 0.4f, 1}, 0.15f), -1);  // a freed slot matches nothing
  palette_->AtStart();
  EXPECT_EQ(palette_->index, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SlotColor(i), Color(1, 1, 1, 0));
}

TEST_F(Palette, BricksOfOneSlotShareOneRenderMaterialThatFollowsTheSlotColour) {
  const int slot = palette_->MatchOrClaim({0.2f, 0.3f, 0.4f, 1}, 0.15f);
  BrickMaterial* m = palette_->GetMaterialWithIndex(slot);
  const auto& shared = m->material();
  EXPECT_EQ(shared.get(), m->material().get());
  EXPECT_EQ(shared->color, Color(0.2f, 0.3f, 0.4f, 1));
  palette_->AtStart();
  // The render material is read without another call to material(), so the reset has to reach it
  // through the slot by itself.
  EXPECT_EQ(shared->color, Color(1, 1, 1, 0));
}

TEST(PaletteData, AMissingSlotMaterialIsLoggedAndStoodInFor) {
  level_test::LevelAssets assets;
  assets.Json("Broken Palette", R"({"cachedMats": ["Nowhere/Slot", "Nowhere/Other"]})");
  vz::SetLogCapture(true);
  MaterialHolderInfo* palette = vz::Resources::Load<MaterialHolderInfo>("Broken Palette");
  ASSERT_NE(palette, nullptr);
  palette->AtStart();
  // Slot 1 can be claimed although neither file exists, so the list keeps both entries; a list cut
  // to one or none would give 0 or -1.
  EXPECT_EQ(palette->MatchOrClaim({0.1f, 0.2f, 0.3f, 1}, 0.15f), 1);
  EXPECT_NE(vz::TakeCapturedLog().find("Nowhere/Slot"), std::string::npos);
  vz::SetLogCapture(false);
}

TEST(PaletteData, APaletteOfOneSlotStillColoursBricksAndOneOfNoneGivesNoSlot) {
  level_test::LevelAssets assets;
  assets.Palette("One", 1);
  assets.Json("None", R"({"cachedMats": []})");
  vz::SetLogCapture(true);
  MaterialHolderInfo* one = vz::Resources::Load<MaterialHolderInfo>("One");
  one->AtStart();
  // Larger palettes leave slot 0 free, but here it is the only one, so it is the slot claimed.
  EXPECT_EQ(one->MatchOrClaim({0.1f, 0.2f, 0.3f, 1}, 0.15f), 0);
  EXPECT_EQ(one->GetMaterialWithIndex(0)->color, Color(0.1f, 0.2f, 0.3f, 1));
  MaterialHolderInfo* none = vz::Resources::Load<MaterialHolderInfo>("None");
  none->AtStart();
  EXPECT_EQ(none->MatchOrClaim({0.1f, 0.2f, 0.3f, 1}, 0.15f), -1);
  // The -1 from a failed claim may be passed straight on, but the result is null and must be
  // checked before use.
  EXPECT_EQ(none->GetMaterialWithIndex(-1), nullptr);
  vz::SetLogCapture(false);
}

}  // namespace
