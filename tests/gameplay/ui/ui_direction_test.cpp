/*
 * Runs the pointer in a small scene with a camera, a player and an event hub. The tests put bricks
 * straight into the pointer's list, advance some frames, and then read its target, its lists of
 * visible and off-screen bricks, its anchored position and its scale. Sorting, targeting and
 * scaling happen while frames run, so a change to the scene shows up only after a call to Frames.
 * Level-end events raised on the hub close the pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/ui/UIdirection.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/game_state.h"

using namespace vz;

namespace {

// An orthographic camera at the origin looking along +z over a 1080 x 1920 screen: one
// world unit is 192 pixels, and the screen centre (540, 960) is the world's x = y = 0.
// The screen spans x in [-2.8125, 2.8125] and y in [-5, 5].
class PointerTest : public test_support::GameFixture<> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Random::InitState(7);
    Screen::SetSize(1080, 1920);
    BuildScope scope;
    GameObject& cam = CreateGameObject("Main Camera");
    cam.set_tag("MainCamera");
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    CreateGameObject("hub").AddComponent<ZervEvents>();
    player_ = &CreateGameObject("player").transform();
    player_->set_position({0, 0, 10});
    GameObject& pointerGo = CreateGameObject("UIdirection");
    rect_ = &pointerGo.AddComponent<RectTransform>();
    GameObject& arrowGo = CreateGameObject("arrow", &pointerGo.transform());
    arrow_ = &arrowGo.AddComponent<RectTransform>();
    pointer_ = &pointerGo.AddComponent<UIdirection>();
    pointer_->arrowRectTr = arrow_;
    pointer_->playerTr = player_;
    pointer_->firstImageScale = 0.0f;
  }
  // Adds the brick to the standing list alone; the pointer sorts it as visible or not in a later
  // frame. At x = -30 it projects to 540 - 30 * 192 = -5220 pixels, far off the left edge.
  Transform& Brick(Vector3 position) {
    GameObject& go = CreateGameObject("brick");
    go.transform().set_position(position);
    pointer_->brickTrs.emplace_back(&go.transform());
    return go.transform();
  }
  float Scale() const { return rect_->transform().localScale().x; }
  static bool Has(const UIdirection::BrickList& list, const Transform& tr) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Transform>& r) { return r.get() == &tr; });
  }
  // Measures the angle between two orientations, so turns that differ by a full circle count as
  // equal, such as 270 and -90 degrees.
  static void ExpectRotation(const Transform& tr, float zDegrees) {
    const Quaternion expected = quat::Euler(0, 0, zDegrees);
    EXPECT_NEAR(quat::Angle(tr.rotation(), expected), 0.0f, 0.05f) << "expected " << zDegrees << " about z";
  }

  Transform* player_ = nullptr;
  RectTransform* rect_ = nullptr;
  RectTransform* arrow_ = nullptr;
  UIdirection* pointer_ = nullptr;
};

TEST_F(PointerTest, InstanceIsThePointerOfTheScene) { EXPECT_EQ(UIdirection::Instance(), pointer_); }

TEST_F(PointerTest, OneOffScreenBrickIsTheTargetAndThePointerSitsAtTheEdge) {
  Transform& left = Brick({-30, 0, 10});
  Frames(1);
  EXPECT_EQ(pointer_->targetTr.get(), &left);
  EXPECT_TRUE(Has(pointer_->notVisibleTrs, left));
  EXPECT_TRUE(pointer_->visibleTrs.empty());
  EXPECT_EQ(rect_->anchoredPosition(), (Vector2{-480, 0}));
  // Straight to the left: the arrow tilts by the game's -90 degrees, turned 180 - angle.
  EXPECT_NEAR(pointer_->direction.x, -1.0f, 1e-5f);
  // The direction (-1, 0) gives an arrow angle of about -90.0457, and 180 minus that is about
  // 270.0457 degrees.
  ExpectRotation(arrow_->transform(), 180.0f + 1.5707964f * 180.0f / 3.14f);
}

TEST_F(PointerTest, ArrowTurnsToBricksAboveAndBelow) {
  Transform& above = Brick({0, 40, 10});
  Frames(1);
  EXPECT_EQ(rect_->anchoredPosition(), (Vector2{0, 900}));
  ExpectRotation(arrow_->transform(), 180.0f);

  // The old target and its sorting entry are cleared by hand, because a target is otherwise kept
  // while no brick is visible.
  pointer_->brickTrs.clear();
  pointer_->notVisibleTrs.clear();
  pointer_->targetTr = nullptr;
  above.set_position({0, -40, 10});
  pointer_->brickTrs.emplace_back(&above);
  Frames(1);
  EXPECT_EQ(rect_->anchoredPosition(), (Vector2{0, -900}));
  ExpectRotation(arrow_->transform(), 0.0f);
}

TEST_F(PointerTest, AVisibleBrickHidesThePointerAndDropsTheTarget) {
  Transform& off = Brick({-30, 0, 10});
  Frames(1);
  ASSERT_EQ(pointer_->targetTr.get(), &off);
  Transform& on = Brick({0, 0, 10});
  Frames(1);
  EXPECT_EQ(pointer_->targetTr.get(), nullptr);
  EXPECT_FALSE(pointer_->isVisible);
  EXPECT_TRUE(Has(pointer_->visibleTrs, on));
  Frames(30);  // the shrink takes 0.2 s
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(PointerTest, TargetStaysUntilABrickIsVisibleEvenWhenItMoves) {
  Transform& a = Brick({-30, 0, 10});
  Transform& b = Brick({30, 0, 10});
  Frames(1);
  Transform* first = pointer_->targetTr.get();
  // Either brick is accepted, so the test does not depend on how the pointer chooses between them.
  ASSERT_TRUE(first == &a || first == &b);
  first->set_position({0, -60, 10});
  Frames(5);
  EXPECT_EQ(pointer_->targetTr.get(), first);
  EXPECT_EQ(rect_->anchoredPosition().y, -900.0f);
}

TEST_F(PointerTest, NoPointerWhileMoreThanFiveHundredBricksStand) {
  std::vector<Transform*> bricks;
  for (int i = 0; i < 501; ++i) bricks.push_back(&Brick({-30.0f - static_cast<float>(i), 0, 10}));
  Frames(3);
  EXPECT_EQ(pointer_->targetTr.get(), nullptr);
  EXPECT_FALSE(pointer_->isVisible);
  EXPECT_TRUE(pointer_->notVisibleTrs.empty()) << "nothing is projected over the limit";

  // One counted brick later, 500 stand and the pointer works again.
  pointer_->RemoveBrick(*bricks.back());
  Frames(1);
  EXPECT_NE(pointer_->targetTr.get(), nullptr);
  EXPECT_TRUE(pointer_->isVisible);
  EXPECT_EQ(pointer_->notVisibleTrs.size(), 500u);
}

TEST_F(PointerTest, HiddenPointerGrowsWithAPulseWhenOnlyOffScreenBricksRemain) {
  Transform& on = Brick({0, 0, 10});
  Brick({-30, 0, 10});
  Frames(30);
  ASSERT_FLOAT_EQ(Scale(), 0.0f);
  // RemoveBrick is needed here. Erasing the brick from brickTrs alone would leave its entry in the
  // visible list, and the pointer could stay hidden.
  pointer_->RemoveBrick(on);

  float peak = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // The swell is over by the last frame, where the scale is back at 1, so the largest value has
    // to be gathered frame by frame.
    peak = std::max(peak, Scale());
  }
  EXPECT_TRUE(pointer_->isVisible);
  EXPECT_GT(peak, 1.3f) << "the pop swells to about 1.4";
  EXPECT_LE(peak, 1.4f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(PointerTest, ClosedPointerNeitherMovesNorRetargets) {
  Transform& off = Brick({-30, 0, 10});
  Frames(1);
  const Vector2 before = rect_->anchoredPosition();
  ZervEvents::GameSuccess.Raise();
  // Moving the target and adding a brick would both change an open pointer, so unchanged results
  // show that it is closed.
  off.set_position({30, 40, 10});
  Transform& other = Brick({-40, 0, 10});
  Frames(20);
  EXPECT_EQ(pointer_->targetTr.get(), &off);
  EXPECT_EQ(rect_->anchoredPosition(), before);
  EXPECT_FALSE(Has(pointer_->notVisibleTrs, other));
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

// As the game scene has it: the pointer starts hidden at scale 0. Neither the first
// visible brick nor the level's end may flash it.
TEST_F(PointerTest, AHiddenPointerIsNeverFlashedByAShrink) {
  rect_->set_localScale({0, 0, 0});
  Brick({0, 0, 10});
  float peak = 0.0f;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    // Sampled after each frame, since a flash could last a single frame and be gone by the end of
    // the loop.
    peak = std::max(peak, Scale());
  }
  EXPECT_FALSE(pointer_->isVisible);
  ZervEvents::GameSuccess.Raise();
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    peak = std::max(peak, Scale());
  }
  EXPECT_EQ(peak, 0.0f);
}

TEST_F(PointerTest, EveryLevelEndClosesThePointer) {
  for (Event<>* end : {&ZervEvents::GameFail, &ZervEvents::PopProgressPanel}) {
    // Rebuilds the scene for each event, because the one before has closed the pointer. The
    // framework's own SetUp and TearDown still pair up: its SetUp is undone by the first TearDown
    // here, and the last SetUp here by its TearDown.
    TearDown();
    SetUp();
    Brick({-30, 0, 10});
    Frames(1);
    end->Raise();
    // An open pointer would pick the brick again in the next frame; a closed one leaves the target
    // null.
    pointer_->targetTr = nullptr;
    Frames(1);
    EXPECT_EQ(pointer_->targetTr.get(), nullptr);
  }
}

TEST_F(PointerTest, SortedListsStartAfreshTwoSecondsIn) {
  // The builder took this brick off the standing list only: its sorting entry stays
  // until the lists are renewed.
  Transform& gone = Brick({-30, 0, 10});
  Transform& standing = Brick({-40, 0, 10});
  Frames(1);
  std::erase_if(pointer_->brickTrs, [&](const Ref<Transform>& r) { return r.get() == &gone; });
  // The two checks fall on either side of the renewal: after 61 frames the old entry is still
  // there, after 131 it is gone.
  Frames(60);
  EXPECT_TRUE(Has(pointer_->notVisibleTrs, gone));
  Frames(70);
  EXPECT_FALSE(Has(pointer_->notVisibleTrs, gone));
  EXPECT_TRUE(Has(pointer_->notVisibleTrs, standing));
}

TEST_F(PointerTest, DestroyedBricksAreSkipped) {
  Transform& off = Brick({-30, 0, 10});
  Frames(1);
  Destroy(&off.gameObject());
  Frames(2);
  EXPECT_EQ(pointer_->targetTr.get(), nullptr);
  // The destroyed brick's entry is not removed by the test, so the pointer has to pass over it to
  // reach this one.
  Transform& next = Brick({30, 0, 10});
  Frames(1);
  EXPECT_EQ(pointer_->targetTr.get(), &next);
}

// Under a canvas scaled from the 1080 x 1920 reference, the pointer still keeps 60 screen
// pixels from the edge.
TEST_F(PointerTest, StaysSixtyPixelsInsideTheEdgeOfAScaledCanvas) {
  Screen::SetSize(540, 960);
  {
    BuildScope scope;
    GameObject& canvasGo = CreateGameObject("Canvas");
    canvasGo.AddComponent<Canvas>();
    rect_->transform().SetParent(&canvasGo.transform(), false);
  }
  Brick({-30, 0, 10});
  Frames(2);
  // The canvas is scaled by 540 / 1080 = 0.5, so 60 screen pixels are 120 canvas units, and 540 -
  // 120 leaves 420 to the left of the centre.
  EXPECT_EQ(rect_->anchoredPosition(), (Vector2{-420, 0}));
  EXPECT_NEAR(rect_->transform().position().x, 60.0f, 1e-3f);
  EXPECT_NEAR(rect_->transform().position().y, 480.0f, 1e-3f);
}

TEST_F(PointerTest, WithoutACameraNothingIsSortedAndTheFaultIsLoggedOnce) {
  SetLogCapture(true);
  Destroy(GameObject::Find("Main Camera"));
  Frames(1);
  Brick({-30, 0, 10});
  Frames(3);
  const std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_EQ(pointer_->targetTr.get(), nullptr);
  EXPECT_NE(log.find("no main camera"), std::string::npos);
  // The first and last match are at the same place, so the message occurs once. The check before
  // it is needed, because two failed searches would also be equal.
  EXPECT_EQ(log.find("no main camera"), log.rfind("no main camera"));
}

}  // namespace
