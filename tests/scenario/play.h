#pragma once
// A player's moves in the real game scene, on the scenario kit: the start tap, a throw
// that hits nothing, and a level lost by using up its throws and giving up.
#include <gtest/gtest.h>

#include "gameplay/hammer/HammerTables.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "tests/support/scenario.h"

namespace scenario_play {

inline constexpr const char* kGiveUp = "Out Of Stamina Panel/No Thanks";

inline VarovazuMovement* Movement(const scenario::Game& game) { return game.Get<VarovazuMovement>(); }

// The tap on the start panel; pointer input reaches the throw a frame after the start.
inline bool StartLevel(scenario::Game& game) {
  if (!game.Click("Start Panel")) return false;
  game.Frames(2);
  return true;
}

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

}  // namespace scenario_play
