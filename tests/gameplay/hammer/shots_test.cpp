// Pictures of a throw in the game scene, drawn off screen: one while the hammer flies,
// one while the explosion throws bricks about. Both must frame the hero, the hammer and
// (in the second) the flying bricks.
#include <filesystem>

#include "gameplay/core/GameLayers.h"
#include "gameplay/destruction/HammerCollision.h"
#include "platform/render/camera.h"
#include "tests/gameplay/hammer/play_scene.h"
#include "tests/gameplay/hammer/scene_shots.h"

namespace hammer_test {
namespace {

class ThrowShots : public SceneShots {
 protected:
  void SetUp() override {
    SceneShots::SetUp();
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(LoadGameScene());
    movement = vz::FindObjectOfType<VarovazuMovement>();
    collision = vz::FindObjectOfType<HammerCollision>();
    pelvis = vz::GameObject::FindWithTag("Vuvi Pelvis");
    ASSERT_TRUE(movement && collision && pelvis);
    StartLevel();
  }

  vz::Vector2 At(float shareX, float shareY) const {
    return {vz::Screen::width() * (0.5f + shareX), vz::Screen::height() * (0.5f + shareY)};
  }
  void ThrowAt(const Vector3& target) {
    vz::input::Script press;
    press.Press(At(0, 0)).Wait(2);
    Play(press);
    Vector3 d = target - movement->centerTr->position();
    d.z = 0;
    d = glm::normalize(d) * 0.1f;
    vz::input::Script drag;
    drag.MoveTo(At(d.x, d.y)).Wait(12).Release();
    Play(drag);
  }
  static bool OnScreen(const Vector3& world) {
    const Vector3 v = vz::Camera::main()->WorldToViewportPoint(world);
    return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
  }
  // Distinct colours of the last frame, coarsely: a blank or one-colour frame has few.
  static int Colours() {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!vz::Renderer::ReadPixels(rgba, w, h)) return 0;
    std::vector<bool> seen(4096, false);
    int n = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
      const int key = (rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4);
      if (!seen[static_cast<std::size_t>(key)]) {
        seen[static_cast<std::size_t>(key)] = true;
        ++n;
      }
    }
    return n;
  }
  std::vector<vz::GameObject*> FlyingBricks() const {
    std::vector<vz::GameObject*> out;
    for (const BoxContainer::Brick& b : BoxContainer::Instance()->bricks()) {
      const bool loose = b.gameObject->activeSelf() && b.gameObject->layer() == game_layers::kKnockedOffBrick;
      if (loose && glm::length(b.body->velocity()) > 1.0f && OnScreen(b.transform->position())) {
        out.push_back(b.gameObject);
      }
    }
    return out;
  }

  VarovazuMovement* movement = nullptr;
  HammerCollision* collision = nullptr;
  vz::GameObject* pelvis = nullptr;
};

TEST_F(ThrowShots, MidThrowAndMidExplosionShowTheHeroTheHammerAndTheBricksFlying) {
  ThrowAt(play_scene::MiddleOfWall());
  Frames(2);  // the shoot delay ends: the hammer is on its way
  for (int i = 0; i < 30 && !movement->hammerCollActive; ++i) Frames(1);
  Frames(3);
  ASSERT_TRUE(collision->_active) << "still flying";
  Shot("hammer_mid_throw.png");
  EXPECT_TRUE(OnScreen(movement->transform().position()));
  EXPECT_TRUE(OnScreen(pelvis->transform().position()));
  EXPECT_GT(Colours(), 40);

  for (int i = 0; i < 60 && collision->_active; ++i) Frames(1);
  Seconds(0.15f);
  Shot("hammer_mid_explosion.png");
  EXPECT_GT(FlyingBricks().size(), 10u);
  EXPECT_TRUE(OnScreen(movement->transform().position()));
  EXPECT_TRUE(OnScreen(pelvis->transform().position()));
  EXPECT_GT(Colours(), 40);
}

}  // namespace
}  // namespace hammer_test
