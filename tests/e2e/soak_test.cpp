#include <vector>

#include "game_fixture.h"
#include "gameplay/destruction/CollisionSphere.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/level/BrickMaterial.h"
#include "gameplay/level/Builder.h"
#include "gameplay/level/MaterialHolderInfo.h"
#include "gameplay/ui/UIdirection.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

bool Built() {
  Builder* b = vz::FindObjectOfType<Builder>();
  return b && b->_isLoaded && Globals::currentLevelBrickCount > 0 && UIdirection::Instance() &&
         !UIdirection::Instance()->brickTrs.empty();
}

// Level after level, won through the explosion's counting path: nothing may grow. The
// pool keeps its size, every palette slot is free again at every reload, the world holds the same
// number of objects each time a level stands.
TEST_F(GameTest, ThirtyLevelsInARowLeaveThePoolThePaletteAndTheWorldAsTheyWere) {
  std::size_t objectsAtFirstLevel = 0;
  int poolSize = 0;
  for (int level = 0; level < 30; ++level) {
    ASSERT_TRUE(RunUntil(Built, 1200)) << "level " << level + 1 << " was not built";
    BoxContainer* pool = BoxContainer::Instance();
    ASSERT_NE(pool, nullptr);
    if (level == 0) {
      poolSize = pool->size();
    }
    EXPECT_EQ(pool->size(), poolSize) << "the pool grew at level " << level + 1;
    // The same building (the normal order repeats every 14 levels; bonus levels come
    // between) gives the same world.
    const bool onBonus = vz::PlayerPrefs::GetInt("isOnBonusLevel") == 1;
    if (!onBonus && vz::PlayerPrefs::GetInt("levelIndex") % 14 == 0) {
      if (objectsAtFirstLevel == 0) objectsAtFirstLevel = vz::World::objectCount();
      EXPECT_EQ(vz::World::objectCount(), objectsAtFirstLevel) << "objects piled up by level " << level + 1;
    }
    GameManager::Instance()->StartPanelClicked();
    Frames(2);
    vz::GameObject& sphereGo = vz::CreateGameObject("soak sphere");
    CollisionSphere& sphere = sphereGo.AddComponent<CollisionSphere>();
    Frames(1);
    std::vector<vz::Ref<vz::Transform>> standing = UIdirection::Instance()->brickTrs;
    for (auto& brick : standing) {
      if (brick) sphere.IncreaseActivatedBrickCount(brick->gameObject());
    }
    Frames(2);
    MaterialHolderInfo* palette = vz::FindObjectOfType<Builder>()->_m;
    GameManager::Instance()->RestartWithDelay();
    Frames(60 * 2);  // the clean-up before the walk comes 1.8 s after
    ASSERT_NE(palette, nullptr);
    for (int slot = 0; slot < palette->slotCount(); ++slot) {
      BrickMaterial* m = palette->GetMaterialWithIndex(slot);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->color.a, 0.0f) << "slot " << slot << " still claimed after level " << level + 1;
    }
    ASSERT_TRUE(RunUntil([] { return !Built(); }, 1200));
  }
  // A bonus level after every five normal ones, while the bonus list lasts.
  EXPECT_EQ(vz::PlayerPrefs::GetInt("levelIndex") + vz::PlayerPrefs::GetInt("bonusLevelIndex"), 30);
}

}  // namespace
