#pragma once
// The level's machinery: the hub, the level flow, the builder with its settings, the
// brick pool (kept across loads) and the feedback outlets (sounds, bursts).
#include "platform/core/object.h"

class GameManager;
class Builder;
class BoxContainer;
class AudioManager;

namespace scenes {

struct EnvironmentParts;

struct LevelParts {
  vz::Ref<GameManager> gameManager;
  vz::Ref<Builder> builder;
  vz::Ref<AudioManager> audio;
};

// Enough bricks for the largest level without reuse.
inline constexpr int kPoolSize = 2000;

LevelParts BuildLevel(const EnvironmentParts& environment);

}  // namespace scenes
