/*
 * Binds the movement and health values to their field names in one table, built on the first call
 * and shared by later ones.
 */
#include "gameplay/settings/GameSettings.h"

const vz::FieldTable<GameSettings>& GameSettings::Fields() {
  static const auto table = vz::FieldTable<GameSettings>()
                                .Add("playerMoveSpeed", &GameSettings::playerMoveSpeed)
                                .Add("playerJumpPower", &GameSettings::playerJumpPower)
                                .Add("maxHealth", &GameSettings::maxHealth)
                                .Add("currentHealth", &GameSettings::currentHealth);
  return table;
}
