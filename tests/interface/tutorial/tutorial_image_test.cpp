// The first-play tutorial picture: once per installation, on the first level only; it
// fades in after the start tap, out while the pointer is held, back in at each release,
// and goes for good when the level ends.
#include <cmath>
#include <optional>

#include "tests/interface/tutorial/tutorial_world.h"

namespace tutorial_test {
namespace {

constexpr const char* kPlayed = TutorialImageController::pfPlayedOneTime;

class TutorialImageTest : public TutorialWorld {
 protected:
  // Loads a first level of a first run and fades the picture fully in.
  void ShowTutorial() {
    LoadFirstRun();
    StartTap();
    Seconds(1.1f);
    ASSERT_FLOAT_EQ(alpha(), 1.0f);
  }
};

TEST_F(TutorialImageTest, TheStoreDecidesOncePerInstallationAndMarksThePlayAtOnce) {
  struct Case {
    std::optional<int> played;  // absent when empty
    int levelIndex;
    bool shows;
  };
  for (const Case& c : {Case{std::nullopt, 0, true}, Case{0, 0, true}, Case{-1, 0, true}, Case{1, 0, false},
                        Case{std::nullopt, 3, false}, Case{-2, 1, false}}) {
    SCOPED_TRACE(::testing::Message() << "played " << c.played.value_or(99) << ", level " << c.levelIndex);
    vz::PlayerPrefs::DeleteAll();
    if (c.played) vz::PlayerPrefs::SetInt(kPlayed, *c.played);
    vz::PlayerPrefs::SetInt("levelIndex", c.levelIndex);
    Load();
    // Marked before any tap, so quitting at the start panel still counts as played.
    EXPECT_EQ(vz::PlayerPrefs::GetInt(kPlayed), c.played && *c.played > 0 ? *c.played : 1);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    StartTap();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(alpha(), c.shows ? 1.0f : 0.0f);
  }
}

TEST_F(TutorialImageTest, ARetryOfTheFirstLevelShowsNoTutorial) {
  ShowTutorial();
  ZervEvents::GameFail.Raise();
  Load();
  StartTap();
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(TutorialImageTest, ThePictureFadesInOverOneSecondFromTheFrameAfterTheTap) {
  LoadFirstRun();
  StartTap();
  Frames(1);
  EXPECT_FLOAT_EQ(alpha(), 0.0f) << "the fade starts one frame after the tap";
  Frames(1);
  EXPECT_GT(alpha(), 0.0f);
  Seconds(0.5f);
  const float midway = alpha();
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.9f);
  EXPECT_NEAR(midway * 255.0f, std::round(midway * 255.0f), 1e-3f) << "whole steps of 1/255 only";
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(TutorialImageTest, HoldingThePointerFadesThePictureOutAndReleasingBringsItBack) {
  ShowTutorial();
  Press();
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(alpha(), 0.0f) << "out in 0.2 s";
  Release();
  Seconds(0.5f);
  EXPECT_GT(alpha(), 0.2f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "in again in 1 s";
}

TEST_F(TutorialImageTest, AShortPressFadesBackInFromWhereTheFadeOutStood) {
  ShowTutorial();
  Press();
  Seconds(0.1f);
  const float reached = alpha();
  ASSERT_GT(reached, 0.05f);
  ASSERT_LT(reached, 0.95f);
  Release();
  Frames(2);
  EXPECT_GE(alpha(), reached - 1.0f / 255.0f) << "the fade-in does not restart from nothing";
}

TEST_F(TutorialImageTest, APressInTheFrameAfterTheTapIsNotSeenAndTheFadeInGoesOn) {
  LoadFirstRun();
  StartTap();
  Press();
  Frames(1);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(TutorialImageTest, TheEndOfTheLevelHidesThePictureForGoodAndDropsThePointerHandlers) {
  for (ZervEvents::Event* end : {&ZervEvents::GameSuccess, &ZervEvents::GameFail}) {
    SCOPED_TRACE(end == &ZervEvents::GameSuccess ? "win" : "loss");
    vz::PlayerPrefs::DeleteAll();
    ShowTutorial();
    const std::size_t pressed = InputHandler::PointerPressed.Count();
    end->Raise();
    EXPECT_FALSE(pictureActive());
    EXPECT_EQ(InputHandler::PointerPressed.Count(), pressed - 1);
    EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
    Press();
    Frames(1);
    Release();
    Seconds(1.1f);
    EXPECT_FALSE(pictureActive());
  }
}

// The pointer events outlive the scene: the picture's handlers must leave with it, and a
// second start must not add them again.
TEST_F(TutorialImageTest, ThePointerHandlersJoinOnceAndLeaveWhenTheTutorialIsDisabled) {
  LoadFirstRun();
  StartTap();
  Frames(2);
  StartTap();
  Frames(2);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 1u);
  tutorial().set_enabled(false);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
  EXPECT_EQ(InputHandler::PointerPressed.Count(), 0u);
}

TEST_F(TutorialImageTest, ASceneReloadLeavesNoTutorialHandlerInThePointerEvents) {
  ShowTutorial();
  ASSERT_EQ(InputHandler::PointerRemoved.Count(), 1u);
  Load();
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 0u);
}

TEST_F(TutorialImageTest, ATutorialWithoutItsPictureIsReportedAndPlayGoesOn) {
  withPicture = false;
  vz::SetLogCapture(true);
  vz::TakeCapturedLog();
  LoadFirstRun();
  StartTap();
  Frames(2);
  Press();
  Frames(2);
  Release();
  Seconds(0.5f);
  ZervEvents::GameSuccess.Raise();
  const std::string log = vz::TakeCapturedLog();
  vz::SetLogCapture(false);
  EXPECT_NE(log.find("tutorialImageGO"), std::string::npos);
  EXPECT_EQ(vz::PlayerPrefs::GetInt(kPlayed), 1);
}

}  // namespace
}  // namespace tutorial_test
