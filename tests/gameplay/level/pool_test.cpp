/*
 * Checks how a BoxContainer fills its slots, hands bricks out in a ring, takes them back and
 * outlives scene loads. Apart from the reload test, each test builds its pool inside a BuildScope
 * and examines it only once that scope has closed, because the pool is set up from fields assigned
 * before then. Handing out and taking back share one cursor, so the expected slots depend on the
 * calls made before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/core/GameLayers.h"
#include "tests/gameplay/level/level_world.h"

using vz::Vector3;

namespace {

class Pool : public level_test::LevelWorld {};

TEST_F(Pool, FillsOnceWithInactiveStandingClonesUnderThePoolAtSavePos) {
  // Replaces the template that SetUp registered under the same name. It must come before MakePool,
  // which looks the template up.
  level_test::RegisterBrickTemplate({0.8f, 0.8f, 0.8f});
  BoxContainer* pool = nullptr;
  {
    vz::BuildScope scope;
    pool = &MakePool(6);
    // Set after the component was added, yet the clones are expected here, so filling must wait
    // for the scope to end.
    pool->savePos = {0, -50, 0};
  }
  ASSERT_EQ(BoxContainer::Instance(), pool);
  EXPECT_TRUE(pool->gameObject().persistent());
  ASSERT_EQ(pool->boxes.size(), 6u);
  EXPECT_EQ(pool->size(), 6);
  EXPECT_EQ(pool->boxPrefabScale(), Vector3(0.8f));
  for (const auto& box : pool->boxes) {
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(box->layer(), game_layers::kStandingBrick);
    EXPECT_EQ(box->transform().parent(), &pool->transform());
    EXPECT_EQ(box->transform().position(), Vector3(0, -50, 0));
  }
}

TEST_F(Pool, HandsOutSlotsOneToFourThenZeroThenOneAgain) {
  BoxContainer* pool = nullptr;
  {
    vz::BuildScope scope;
    pool = &MakePool(5);
  }
  std::vector<int> order;
  // The cursor moves on before its slot is used: from 0 it gives 1, 2, 3, 4, then wraps to 0 and
  // reaches 1 on the sixth call.
  for (int i = 0; i < 6; ++i) {
    vz::GameObject* brick = pool->Generate();
    ASSERT_NE(brick, nullptr);
    EXPECT_TRUE(brick->activeSelf());
    for (int slot = 0; slot < 5; ++slot) {
      if (pool->boxes[static_cast<std::size_t>(slot)].get() == brick) order.push_back(slot);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 0, 1}));
  // Without this reset the next brick would come from slot 2.
  pool->Zero();
  EXPECT_EQ(pool->Generate(), pool->boxes[1].get());
}

TEST_F(Pool, TheFirstPoolOfTheRunSurvivesReloadsAndALaterOneRemovesItself) {
  vz::SceneManager::Register(1, "Game", [this] { MakePool(4); });
  vz::SceneManager::LoadSceneNow(1);
  BoxContainer* first = BoxContainer::Instance();
  ASSERT_NE(first, nullptr);
  first->Generate();
  // The second load runs MakePool again, so for a while there may be two pools; the frame after it
  // lets the removal of the newer one finish before they are counted.
  vz::SceneManager::LoadSceneNow(1);
  Frames(1);
  EXPECT_EQ(BoxContainer::Instance(), first);
  EXPECT_EQ(vz::FindObjectsOfType<BoxContainer>().size(), 1u);
  EXPECT_EQ(first->boxes.size(), 4u);
  EXPECT_EQ(first->cursor(), 1);  // the pool keeps its state: only the level flow resets it
}

TEST_F(Pool, UnGenerateReturnsEveryBrickToItsStandingStateAtTemplateScale) {
  BoxContainer* pool = nullptr;
  {
    vz::BuildScope scope;
    pool = &MakePool(4);
  }
  // Three calls alter slots 1 to 3 and leave slot 0 as it was made, while the checks below cover
  // all four.
  for (int i = 0; i < 3; ++i) {
    vz::GameObject* brick = pool->Generate();
    brick->transform().set_localScale({4, 4, 4});
    brick->set_layer(game_layers::kKnockedOffBrick);
    brick->GetComponent<vz::Rigidbody>()->set_isKinematic(false);
  }
  pool->UnGenerate();
  EXPECT_EQ(pool->cursor(), 0);
  for (const auto& b : pool->bricks()) {
    EXPECT_FALSE(b.gameObject->activeSelf());
    EXPECT_EQ(b.gameObject->layer(), game_layers::kStandingBrick);
    EXPECT_EQ(b.transform->localScale(), Vector3(1));
    EXPECT_TRUE(b.body->isKinematic());
  }
}

TEST_F(Pool, ADestroyedBrickIsMadeAgainSoThePoolKeepsItsSize) {
  BoxContainer* pool = nullptr;
  {
    vz::BuildScope scope;
    pool = &MakePool(3);
  }
  // Slot 1 is the one the first Generate call reaches, so that call must meet the gap. The frame
  // in between carries out the destruction.
  vz::Destroy(pool->boxes[1].get());
  Frames(1);
  vz::GameObject* brick = pool->Generate();
  ASSERT_NE(brick, nullptr);
  EXPECT_EQ(pool->boxes[1].get(), brick);
  EXPECT_TRUE(brick->activeSelf());
}

TEST_F(Pool, WithoutATemplateThePoolIsEmptyAndSaysSo) {
  BoxContainer* pool = nullptr;
  {
    vz::BuildScope scope;
    pool = &vz::CreateGameObject("BoxContainer").AddComponent<BoxContainer>();
    // Five slots are asked for but boxPrefab stays unset, so the size drops to 0 and Generate
    // returns null.
    pool->boxes.resize(5);
  }
  EXPECT_EQ(pool->size(), 0);
  EXPECT_EQ(pool->Generate(), nullptr);
  EXPECT_NE(vz::TakeCapturedLog().find("no brick template"), std::string::npos);
}

}  // namespace
