#pragma once
// What tells the three upgrade buttons apart: the stored keys, the settings fields and
// tables of the track, its hub event, its sound and its limit message.
#include <vector>

#include "platform/core/event.h"

class AudioManager;
class Level1Costs;
class VarovazuSettings;

struct UpgradeTrack {
  const char* key;       // stored upgrade level
  const char* badgeKey;  // the advertisement badge was held back once
  int VarovazuSettings::*index;
  std::vector<int> VarovazuSettings::*costs;
  std::vector<int> Level1Costs::*level1Costs;
  const char* costsName;  // for messages about a short table
  vz::Event<>* changed;
  // The stamina track raises its change only after the texts and the sound of a paid
  // upgrade, right before PowerUp.
  bool paidChangeLast;
  void (AudioManager::*sound)();
  const char* limitMessage;
};
