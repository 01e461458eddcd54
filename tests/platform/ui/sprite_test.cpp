#include <gtest/gtest.h>

#include <memory>

#include "platform/storage/resources.h"
#include "platform/storage/texture.h"
#include "platform/ui/sprite.h"

namespace {

// Scenes hold sprites across a cache clear (a reload in tests, a new run in one process):
// the picture must stay theirs, and the next load must read the file again.
TEST(SpriteLoadTest, ASpriteKeepsItsPictureAfterTheCacheIsClearedAndTheNextLoadIsFresh) {
  std::shared_ptr<vz::Sprite> first = vz::Sprite::Load("Levels/Textures/House");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->texture, nullptr);
  const int width = first->texture->width();
  const vz::Color32 corner = first->texture->GetPixel32(0, 0);

  vz::Resources::ClearCache();
  EXPECT_EQ(first->texture->width(), width);
  EXPECT_EQ(first->texture->GetPixel32(0, 0), corner);

  std::shared_ptr<vz::Sprite> again = vz::Sprite::Load("Levels/Textures/House");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->texture->width(), width);
  vz::Resources::ClearCache();
}

}  // namespace
