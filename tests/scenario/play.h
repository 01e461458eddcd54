#pragma once
// A player's moves in the real game scene, on the scenario kit: an aim and a throw with
// the pointer at screen points, a throw that hits nothing, and a level lost by using up
// its throws and giving up; and what the suites look at in the scene
// (the hammer, the hero's pelvis, the standing bricks, what the main camera shows).
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/core/GameLayers.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "gameplay/ui/PointerPlacement.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "tests/support/scenario.h"

namespace scenario_play {

inline constexpr const char* kGiveUp = "Out Of Stamina Panel/No Thanks";

inline VarovazuMovement* Movement(const scenario::Game& game) { return game.Get<VarovazuMovement>(); }

// Where a press starts an aim: below the middle of the screen, clear of the interface.
inline vz::Vector2 AimStart(const scenario::Game& game) {
  const vz::Vector2 c = game.ScreenCentre();
  return {c.x, c.y * 0.7f};
}

// Press, drag toward the floor and release: a throw that knocks nothing off. Returns
// once the hammer has been thrown and has had a second to land.
inline bool ThrowAtTheFloor(scenario::Game& game) {
  VarovazuMovement* m = Movement(game);
  if (!m) return false;
  const int before = m->throwCount;
  const vz::Vector2 from = AimStart(game);
  game.Press(from);
  game.Drag(from, {from.x + 40, from.y - 90}, 6);
  game.Release();
  if (!game.RunUntil([m, before] { return !m->_isSlowed && m->throwCount != before; }, 3.0f)) return false;
  return game.GameSeconds(1.0f);
}

// Every throw the stamina allows, then the out-of-stamina panel's "give up" once it shows.
inline bool LoseTheLevel(scenario::Game& game) {
  VarovazuMovement* m = Movement(game);
  if (!m || !m->_s) return false;
  const int allowed = hammer_tables::At(m->_s->staminas, m->_s->staminaIndex, "staminas", "staminaIndex", 1);
  while (m->throwCount < allowed) {
    if (!ThrowAtTheFloor(game)) return false;
  }
  if (!game.RunUntil([&game] { return game.Clickable(kGiveUp) != nullptr; }, 10.0f)) return false;
  return game.Click(kGiveUp);
}

inline vz::Rigidbody* HammerBody(scenario::Game& game) {
  VarovazuMovement* m = Movement(game);
  return m ? m->_rb.get() : nullptr;
}
inline vz::Transform* Pelvis() {
  vz::GameObject* go = vz::GameObject::FindWithTag("Vuvi Pelvis");
  return go ? &go->transform() : nullptr;
}

// Presses where an aim starts and drags a tenth of the screen along `direction` (x right,
// y up): the aim at its full length.
inline void Aim(scenario::Game& game, vz::Vector2 direction) {
  const vz::Vector2 from = AimStart(game);
  const vz::Vector2 d = glm::normalize(direction);
  const vz::Vector2 to{from.x + d.x * 0.12f * vz::Screen::width(), from.y + d.y * 0.12f * vz::Screen::height()};
  game.Press(from);
  for (int i = 1; i <= 4; ++i) game.MoveTo(from + (to - from) * (static_cast<float>(i) / 4.0f));
}

inline void Throw(scenario::Game& game, vz::Vector2 direction) {
  Aim(game, direction);
  game.Release();
}

// Frames until the thrown hammer has hit something and lies still.
inline bool UntilAtRest(scenario::Game& game, float realLimit = 12.0f) {
  game.Frames(10);
  return game.RunUntil(
      [&] {
        VarovazuMovement* m = Movement(game);
        vz::Rigidbody* body = HammerBody(game);
        return m && body && !m->hammerCollActive && !m->_isSlowed && vz::vec3::Magnitude(body->velocity()) < 0.05f;
      },
      realLimit);
}

// The middle of the hammer's head, its only collider.
inline vz::Vector3 HammerHead(scenario::Game& game) {
  vz::Rigidbody* body = HammerBody(game);
  vz::SphereCollider* collider = body ? body->gameObject().GetComponentInChildren<vz::SphereCollider>() : nullptr;
  return collider ? collider->transform().TransformPoint(collider->center()) : vz::Vector3(0, 0, 0);
}

// Puts the loose hammer so that its head is at `head`, still.
inline void PutHammerHead(scenario::Game& game, const vz::Vector3& head) {
  vz::Rigidbody* body = HammerBody(game);
  if (!body) return;
  const vz::Vector3 now = HammerHead(game);
  body->set_position(body->position() + vz::Vector3(head.x - now.x, head.y - now.y, 0));
  body->set_velocity({0, 0, 0});
  body->set_angularVelocity({0, 0, 0});
}

// Inside the main camera's picture.
inline bool InView(const vz::Vector3& world) {
  vz::Camera* camera = vz::Camera::main();
  if (!camera) return false;
  const vz::Vector3 p = camera->WorldToScreenPoint(world);
  return p.z > 0 && p.x > 0 && p.y > 0 && p.x < vz::Screen::width() && p.y < vz::Screen::height();
}

// On screen as the brick pointer counts it: clear of a margin along every edge.
inline bool OnScreen(const vz::Vector3& world) {
  vz::Camera* camera = vz::Camera::main();
  if (!camera) return false;
  const vz::Vector3 p = camera->WorldToScreenPoint(world);
  return p.z > 0 && pointer_placement::IsOnScreen(p, vz::Screen::width(), vz::Screen::height());
}

inline std::vector<vz::Transform*> StandingBricks() {
  std::vector<vz::Transform*> out;
  if (BoxContainer* pool = BoxContainer::Instance()) {
    for (const BoxContainer::Brick& b : pool->bricks()) {
      if (b.gameObject->activeInHierarchy() && b.gameObject->layer() == game_layers::kStandingBrick) {
        out.push_back(&b.gameObject->transform());
      }
    }
  }
  return out;
}

inline int StandingBricksOnScreen() {
  int n = 0;
  for (vz::Transform* brick : StandingBricks()) n += OnScreen(brick->position()) ? 1 : 0;
  return n;
}

inline vz::Vector3 MiddleOfStandingBricks() {
  vz::Vector3 sum{0, 0, 0};
  std::vector<vz::Transform*> bricks = StandingBricks();
  for (vz::Transform* brick : bricks) sum += brick->position();
  return bricks.empty() ? sum : sum / static_cast<float>(bricks.size());
}

}  // namespace scenario_play
