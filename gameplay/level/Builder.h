#pragma once
// The level builder: waits for the three settings groups, chooses the level from the
// stored counters, samples its picture and places pooled bricks row by row, coloured
// through the level's palette. It also sends counted bricks back to the pool.
#include <string>

#include "gameplay/core/SaveKeys.h"
#include "gameplay/level/BonusBuildSettings.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/level/BuildSettings.h"
#include "gameplay/level/ColorGrid.h"
#include "gameplay/level/LevelChoice.h"
#include "gameplay/level/MaterialHolderInfo.h"
#include "gameplay/level/ObstaclesSettings.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

class LevelSettings;
class UIdirection;
class VarovazuSettings;
class Level1Costs;
namespace vz {
class GameObject;
class Transform;
class Texture2D;
}  // namespace vz

class Builder : public vz::Component {
 public:
  static constexpr const char* pfBonusLevelIndex = save_keys::kBonusLevelIndex;
  static constexpr const char* pfIsOnBonusLevel = save_keys::kIsOnBonusLevel;

  // Scene data: the three settings groups (assets that live for the run).
  LevelSettings* _settings = nullptr;
  std::string levelName;                             // asset name of a normal level's BuildSettings
  std::string bonusLevelName;                        // asset name of a bonus level's BuildSettings
  BonusBuildSettings* bonusBuildSettings = nullptr;  // the bonus level the panel shows
  VarovazuSettings* hammerSettings = nullptr;
  Level1Costs* level1Costs = nullptr;

  // Run-time state of the build.
  BuildSettings* _currentBuildSettings = nullptr;
  ObstaclesSettings* obstacleSettings = nullptr;
  int _levelIndex = 0;
  MaterialHolderInfo* _m = nullptr;
  float brickSize = 1.0f;
  vz::Prefab brickPrefab;
  vz::Texture2D* textureMap = nullptr;
  int _readPixelStep = 1;
  vz::Vector3 readPixelStep{1, 1, 1};
  vz::Vector3 brickDistance{1, 1, 1};
  ColorGrid pixels;
  int textureHeight = 0;
  int textureWidth = 0;
  float _materialCheatBound = 0.15f;
  vz::Ref<BoxContainer> _boxContainer;
  bool _a0 = false, _a1 = false, _a2 = false;
  bool _isLoaded = false;

  void Start() override;
  void OnDisable() override;

  void A0() { _a0 = true; }
  void A1() { _a1 = true; }
  void A2() { _a2 = true; }

  void VibrateSituation();
  void SoundSituation();
  // The level choice; false (logged) when no level can be built.
  bool Initialize();
  // The build: choice, sampling, then the placement routine.
  void Load();
  void Build(const ColorGrid& grid, int gridWidth, int gridHeight);
  vz::Routine TestQueue(int gridWidth, int gridHeight);

  // The steps of TestQueue: reserve what the wall needs, then place one row's bricks.
  void PrepareWall(int gridWidth, int gridHeight);
  void PlaceRow(int row, int gridWidth);

  void BrickDestroy(vz::GameObject& brickGO);
  vz::Routine SendBoxContainerBack(vz::Ref<vz::GameObject> brickGO);
  static void SetRotBrick(vz::Transform& brickTR);
  void SetMaterialHolderMatsAlphaZero();
  void OnFail();

 private:
  vz::Routine Loading();
  void KeepOrdersUsable();
  void ApplyChoice(const LevelChoice& choice);
  void ChooseBonus(const LevelChoice& choice, int bonusLevelIndex);
  void ChooseNormal(int entry);
  bool FallBackToFirstLevel(const std::string& reason);
  bool CanBuild(std::string& reason) const;
  void CloneObstacle();
  void TakeLevelSettings();
  // What every brick of a row shares: where the wall stands and the pool's frame.
  struct RowFrame {
    vz::Vector3 origin;
    vz::Matrix4x4 toPool;
    vz::Quaternion poolRotationInverse;
    vz::Vector3 brickScale;
    UIdirection* pointer;
  };
  void PlaceBrick(BoxContainer::Brick& brick, const RowFrame& frame, int column, int row, int gridWidth,
                  const vz::Color& pixel);

  bool loggedNoPointer_ = false;
  bool buildingFirstLevel_ = false;
  std::string currentPath_;  // resource path of the BuildSettings being built, for messages
  bool subscribed_ = false;
};
