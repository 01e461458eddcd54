#pragma once
// A plain data asset (not remotely tunable) that nothing in the game reads.
#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"

class GameSettings : public vz::DataAsset {
 public:
  float playerMoveSpeed = 10;
  float playerJumpPower = 10;
  float maxHealth = 100;
  float currentHealth = 100;

  static const vz::FieldTable<GameSettings>& Fields();
};
