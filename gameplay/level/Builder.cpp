/*
 * Start requests the three settings groups, and Loading checks their flags every frame until it
 * can run Load once. Load lets Initialize choose and check a level, samples the picture into
 * pixels and starts TestQueue, which places the wall over several frames. The placement reads
 * members that TakeLevelSettings filled (_m, brickDistance, brickSize, _materialCheatBound), so a
 * level has to be chosen before bricks are placed. Globals::currentLevelBrickCount is both the
 * level's brick count and the clock for the pauses between rows.
 */
#include "gameplay/level/Builder.h"

#include <algorithm>
#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/level/BrickLayout.h"
#include "gameplay/level/GetPixelTextures.h"
#include "gameplay/level/LevelOrder.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/LevelSettings.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "gameplay/ui/UIdirection.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/prefs.h"
#include "platform/storage/resources.h"
#include "services/gameops/RemoteConfig.h"

namespace {

// Entry names are appended directly to these prefixes, so the closing slash is needed.
constexpr const char* kLevelsFolder = "Levels/";
constexpr const char* kBonusLevelsFolder = "Bonus Levels/";
constexpr const char* kObstaclesFolder = "LevelsObstacles/";

// The tilt of a placed brick: a about the vertical axis, then c about the depth axis,
// drawn in that order.
vz::Quaternion RandomTilt() {
  const float a = vz::Random::Range(-10.0f, 10.0f);
  const float c = vz::Random::Range(-10.0f, 10.0f);
  return vz::quat::Euler(0.0f, a, c);
}

// Null stands for an index outside the list, negative ones included. The pointer leads into the
// list itself and ends with any change to it.
const std::string* Entry(const std::vector<std::string>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(i)];
}

// A list shorter than its level list breaks the data's limits; the level goes on without
// an obstacle, as with a missing obstacle asset.
ObstaclesSettings* LoadObstacle(const LevelSettings& settings, const std::vector<std::string>& list, const char* key,
                                int i) {
  const std::string* name = Entry(list, i);
  if (!name) {
    vz::LogError("Builder: LevelSettings '" + settings.name + "' " + key + " has no entry " + std::to_string(i) + " (" +
                 std::to_string(list.size()) + " entries); the level has no obstacle");
    return nullptr;
  }
  // An empty name is the normal way to say that a level has no obstacle, so nothing is logged,
  // unlike an entry that is absent.
  if (name->empty()) return nullptr;
  return vz::Resources::Load<ObstaclesSettings>(kObstaclesFolder + *name);
}

}  // namespace

// --- start-up ----------------------------------------------------------------------------

void Builder::Start() {
  // Runs before the remote load is requested, so a first run saves the value _settings holds at
  // this point.
  VibrateSituation();
  if (_settings) {
    // The asset's orders are set aside before the load can replace them; KeepOrdersUsable falls
    // back to this copy.
    _settings->KeepAssetOrders();
    Obrix::GameOps::RemoteConfig::Load(*_settings, [this] { A0(); });
  } else {
    vz::LogError("Builder: no LevelSettings set; no level can be chosen");
    // The flag goes up even without the group, otherwise Loading would wait forever and no level
    // would be tried.
    A0();
  }
  if (hammerSettings) {
    Obrix::GameOps::RemoteConfig::Load(*hammerSettings, [this] { A1(); });
  } else {
    vz::LogError("Builder: no VarovazuSettings set");
    A1();
  }
  if (level1Costs) {
    Obrix::GameOps::RemoteConfig::Load(*level1Costs, [this] { A2(); });
  } else {
    vz::LogError("Builder: no Level1Costs set");
    A2();
  }
  StartCoroutine(Loading());
}

vz::Routine Builder::Loading() {
  while (!_isLoaded) {
    // The flags may go up in any order, during Start or many frames later, so they are polled
    // rather than counted.
    if (_a0 && _a1 && _a2) {
      Load();
      _isLoaded = true;
    }
    co_await vz::next_frame();
  }
}

void Builder::VibrateSituation() {
  // A saved value wins over the settings. Without one, the settings' value (true if there are no
  // settings) is saved, so later runs take the first branch.
  if (vz::PlayerPrefs::HasKey(save_keys::kIsVibrationEnable)) {
    Globals::isVibrationEnable = vz::PlayerPrefs::GetInt(save_keys::kIsVibrationEnable) != 0;
    return;
  }
  const bool v = _settings ? _settings->isVibrationEnable : true;
  vz::PlayerPrefs::SetInt(save_keys::kIsVibrationEnable, v ? 1 : 0);
  Globals::isVibrationEnable = v;
}

void Builder::SoundSituation() {
  // Unlike vibration, sound is not saved here: each Load takes it from the settings, and without
  // settings the global keeps its value.
  if (_settings) Globals::isSoundEnable = _settings->isSoundEnable;
}

void Builder::OnDisable() {
  // Load may not have run yet, in which case there is no handler to remove. Clearing the flag lets
  // a later Load subscribe again.
  if (!subscribed_) return;
  ZervEvents::GameFail.Remove(this, &Builder::OnFail);
  subscribed_ = false;
}

// --- level choice ------------------------------------------------------------------------

bool Builder::Initialize() {
  // Reset ahead of the settings check, so an early return does not leave the previous level's
  // value standing.
  Globals::isLastBonusLevelLoaded = false;
  if (!_settings) return false;
  // The orders are repaired first because the counters below take their sizes, and the chosen
  // entries index into them.
  KeepOrdersUsable();
  const LevelCounters counters{
      vz::PlayerPrefs::GetInt(save_keys::kLevelIndex),     vz::PlayerPrefs::GetInt(pfBonusLevelIndex),
      vz::PlayerPrefs::GetInt(pfIsOnBonusLevel),           static_cast<int>(_settings->buildingOrder.size()),
      static_cast<int>(_settings->bonusLevelOrder.size()),
  };
  const LevelChoice choice = ChooseLevel(counters);
  if (choice.clearIsOnBonusLevel) vz::PlayerPrefs::SetInt(pfIsOnBonusLevel, 0);
  Globals::isLastBonusLevelLoaded = choice.isLastBonusLevelLoaded;
  ApplyChoice(choice);

  _boxContainer = vz::Ref<BoxContainer>(BoxContainer::Instance());
  std::string reason;
  if (!CanBuild(reason) && !FallBackToFirstLevel(reason)) return false;
  // Comes after the checks, so a level that is refused leaves no obstacle in the scene. After a
  // fallback this is the first normal level's obstacle.
  CloneObstacle();
  TakeLevelSettings();
  return true;
}

// A remote order that names anything but the catalogue's levels (a path, an unknown
// name, nothing at all) is replaced by the asset's own with its obstacles, once: the
// settings asset keeps what it is given.
void Builder::KeepOrdersUsable() {
  if (!_settings->assetOrders) return;
  const LevelSettings::AssetOrders& asset = *_settings->assetOrders;
  auto keep = [this](std::vector<std::string>& order, std::vector<std::string>& obstacles,
                     const std::vector<std::string>& assetOrder, const std::vector<std::string>& assetObstacles,
                     const char* field, const char* folder) {
    // An order equal to the asset's own is kept without a check, since there would be nothing else
    // to replace it with.
    if (order == assetOrder) return;
    const std::string why = level_order::WhyUnusable(order, folder);
    if (why.empty()) return;
    vz::LogError("Builder: the remote " + _settings->name + "_" + field + " cannot be built from (" + why +
                 "); using the asset's order");
    order = assetOrder;
    // Obstacles are looked up by position beside the level order, so both lists are replaced
    // together.
    obstacles = assetObstacles;
  };
  keep(_settings->buildingOrder, _settings->obtacles_LevelOrder, asset.buildingOrder, asset.obtacles_LevelOrder,
       "buildingOrder", kLevelsFolder);
  keep(_settings->bonusLevelOrder, _settings->obtacles_BonusLevelOrder, asset.bonusLevelOrder,
       asset.obtacles_BonusLevelOrder, "bonusLevelOrder", kBonusLevelsFolder);
}

void Builder::ApplyChoice(const LevelChoice& choice) {
  // The bonus entry b mod n: on a bonus level it is the level built, otherwise the one
  // the bonus panel shows. (Its obstacle entry is always replaced below.)
  const int bonusEntry = choice.bonus ? choice.buildEntry : choice.bonusSettingsEntry;
  if (const std::string* entry = Entry(_settings->bonusLevelOrder, bonusEntry)) {
    bonusBuildSettings = vz::Resources::Load<BonusBuildSettings>(kBonusLevelsFolder + *entry);
  }
  // Both are cleared so that nothing from an earlier choice survives; CanBuild reports a null
  // build setting as a missing level.
  obstacleSettings = nullptr;
  _currentBuildSettings = nullptr;
  if (choice.bonus) {
    ChooseBonus(choice, std::max(vz::PlayerPrefs::GetInt(pfBonusLevelIndex), 0));
  } else if (!choice.nothingToBuild) {
    // This is the stored counter itself; the entry of the order that gets built is
    // choice.buildEntry.
    _levelIndex = vz::PlayerPrefs::GetInt(save_keys::kLevelIndex);
    ChooseNormal(choice.buildEntry);
  } else {
    vz::LogError("Builder: LevelSettings '" + _settings->name + "' has an empty buildingOrder");
  }
}

void Builder::ChooseBonus(const LevelChoice& choice, int bonusLevelIndex) {
  // A bonus level is never the first normal level, so a failure here may still fall back to that
  // one.
  buildingFirstLevel_ = false;
  const std::string* entry = Entry(_settings->bonusLevelOrder, choice.buildEntry);
  // For messages: the path of the building if the bonus asset loaded, otherwise the path of the
  // bonus asset that did not.
  currentPath_ = bonusBuildSettings ? bonusBuildSettings->buildSettings.path
                                    : (entry ? kBonusLevelsFolder + *entry : std::string());
  // The building has to be taken now, because bonusBuildSettings is pointed at the next bonus
  // level further down.
  if (bonusBuildSettings) _currentBuildSettings = bonusBuildSettings->buildSettings.get();
  if (_currentBuildSettings) bonusLevelName = _currentBuildSettings->name;
  vz::Log(std::string(15, ' ') + "bonusLevelIndex" + std::string(20, ' ') + std::string(24, '-') +
          std::to_string(bonusLevelIndex));
  // The bonus panel shows the next bonus level, and its obstacle entry is used here.
  const std::string* next = Entry(_settings->bonusLevelOrder, choice.bonusSettingsEntry);
  bonusBuildSettings = next ? vz::Resources::Load<BonusBuildSettings>(kBonusLevelsFolder + *next) : nullptr;
  obstacleSettings =
      LoadObstacle(*_settings, _settings->obtacles_BonusLevelOrder, "obtacles_BonusLevelOrder", choice.obstacleEntry);
}

void Builder::ChooseNormal(int entry) {
  // Entry 0 is the level used as the fallback, and this flag keeps FallBackToFirstLevel from
  // trying it a second time.
  buildingFirstLevel_ = entry == 0;
  const std::string* name = Entry(_settings->buildingOrder, entry);
  currentPath_ = name ? kLevelsFolder + *name : "";
  _currentBuildSettings = name ? vz::Resources::Load<BuildSettings>(currentPath_) : nullptr;
  obstacleSettings = LoadObstacle(*_settings, _settings->obtacles_LevelOrder, "obtacles_LevelOrder", entry);
  if (_currentBuildSettings) levelName = _currentBuildSettings->name;
}

// The limits the level data must keep; `reason` names the asset that breaks one.
bool Builder::CanBuild(std::string& reason) const {
  // The order of the checks matters: the spacing needs the pool and the settings, and the brick
  // count needs a picture and valid steps.
  if (!_boxContainer) {
    reason = "there is no brick pool (BoxContainer)";
    return false;
  }
  const BuildSettings* s = _currentBuildSettings;
  if (!s) {
    reason = "level '" + currentPath_ + "' is missing";
    return false;
  }
  const std::string what = "level '" + currentPath_ + "'";
  if (!s->materialHolderInfo) {
    reason = what + ": palette '" + s->materialHolderInfo.path + "' is missing";
    return false;
  }
  if (!s->textureMap) {
    reason = what + ": picture '" + s->textureMap.path + "' is missing or unreadable";
    return false;
  }
  // The same product as brickDistance in TakeLevelSettings, so the steps checked here are the ones
  // Load samples with.
  const vz::Vector3 spacing = _boxContainer->boxPrefabScale() * s->brickSize;
  const SamplingSteps steps = GetPixelTextures::StepsFor(s->pixelStep, spacing);
  if (!steps.valid()) {
    reason = what + ": sampling step " + std::to_string(steps.x) + " x " + std::to_string(steps.y) +
             " is below 1 (pixelStep " + std::to_string(s->pixelStep) + ", brickSize " + std::to_string(s->brickSize) +
             ")";
    return false;
  }
  // Counted from the picture before anything is placed: 4000 bricks pass, 4001 are refused. The
  // limit equals the cap in EnsureCapacity, so an accepted level fits the pool once it has grown.
  if (const int bricks = GetPixelTextures::CountBricks(*s->textureMap.get(), steps);
      bricks > BoxContainer::kMostBricks) {
    reason = what + ": its picture would stand " + std::to_string(bricks) + " bricks, more than the " +
             std::to_string(BoxContainer::kMostBricks) + " a level can carry";
    return false;
  }
  return true;
}

bool Builder::FallBackToFirstLevel(const std::string& reason) {
  // Another level cannot help when there is no pool, so this case ends before the fallback.
  if (!_boxContainer) {
    vz::LogError("Builder: " + reason + "; nothing is built");
    return false;
  }
  if (buildingFirstLevel_ || _settings->buildingOrder.empty()) {
    vz::LogError("Builder: " + reason + "; there is no other level to build");
    return false;
  }
  vz::LogError("Builder: " + reason + "; building the first normal level instead");
  bonusLevelName.clear();
  // Replaces the path, the build settings and the obstacle together. The new choice is checked
  // once more, and a second failure ends the attempt.
  ChooseNormal(0);
  std::string again;
  if (CanBuild(again)) return true;
  vz::LogError("Builder: " + again + "; nothing is built");
  return false;
}

void Builder::CloneObstacle() {
  if (!obstacleSettings || obstacleSettings->obtacles.empty()) return;
  const vz::Prefab prefab = obstacleSettings->obtacles.get();
  if (prefab) vz::Instantiate(prefab);
}

void Builder::TakeLevelSettings() {
  // Relies on CanBuild having returned true: the settings, palette and picture are used here
  // without a null check.
  const BuildSettings& s = *_currentBuildSettings;
  _m = s.materialHolderInfo.get();
  _materialCheatBound = s.materialCheatBound;
  _m->AtStart();
  brickSize = s.brickSize;
  brickPrefab = _boxContainer->boxPrefab;
  // The distance between neighbouring bricks equals their scaled size: a template scale of 1 and a
  // brickSize of 0.5 put them 0.5 apart.
  brickDistance = _boxContainer->boxPrefabScale() * brickSize;
  textureMap = s.textureMap.get();
  _readPixelStep = s.pixelStep;
}

// --- build -------------------------------------------------------------------------------

void Builder::Load() {
  SoundSituation();
  // Set to zero before any brick is placed, as PlaceBrick adds to it and TestQueue times its
  // pauses by it.
  Globals::currentLevelBrickCount = 0;
  if (Initialize()) {
    textureHeight = textureMap->height();
    textureWidth = textureMap->width();
    readPixelStep = static_cast<float>(_readPixelStep) * brickDistance;
    GetPixelTextures::ReadTextureMap(*textureMap, _readPixelStep, brickDistance, pixels);
    const SamplingSteps steps = GetPixelTextures::StepsFor(_readPixelStep, brickDistance);
    // Whole-number division drops a partial last cell: a width of 65 with a step of 2 gives 32
    // columns. CanBuild has ruled out steps below 1, so this never divides by zero.
    StartCoroutine(TestQueue(textureWidth / steps.x, textureHeight / steps.y));
  }
  // Subscribes even when no level could be built, and the flag keeps a repeated Load from adding
  // the handler twice.
  if (!subscribed_) {
    ZervEvents::GameFail.Add(this, &Builder::OnFail);
    subscribed_ = true;
  }
}

void Builder::Build(const ColorGrid& grid, int gridWidth, int gridHeight) {
  // The grid is copied because TestQueue reads it after this call has returned. Palette, spacing
  // and pool stay those of the last chosen level, and the brick count goes on from its present
  // value.
  pixels = grid;
  StartCoroutine(TestQueue(gridWidth, gridHeight));
}

vz::Routine Builder::TestQueue(int gridWidth, int gridHeight) {
  co_await vz::seconds(0.1f);
  // The requested size is cut to the sampled grid, so a larger request cannot read outside it and
  // a negative one places nothing.
  gridWidth = std::clamp(gridWidth, 0, pixels.width);
  gridHeight = std::clamp(gridHeight, 0, pixels.height);
  PrepareWall(gridWidth, gridHeight);
  for (int row = 0; row < gridHeight; ++row) {
    // Frames may pass between rows and the pool can be destroyed meanwhile, so it is looked up
    // again for each row.
    if (!_boxContainer) {
      vz::LogError("Builder: the brick pool is gone; the build stops");
      co_return;
    }
    PlaceRow(row, gridWidth);
    // The test looks at the total at a row's end: a row ending at 199 waits a frame, one that
    // jumps from 195 to 205 does not.
    if (brick_layout::PausesAfterRow(Globals::currentLevelBrickCount)) co_await vz::next_frame();
  }
  if (BoxContainer* pool = _boxContainer.get()) pool->Zero();
}

// Everything the wall needs is allocated here, so placing a brick allocates nothing.
void Builder::PrepareWall(int gridWidth, int gridHeight) {
  // The pool grows before the first hand-out, since growing can move the bricks that GenerateBrick
  // points to.
  if (BoxContainer* pool = _boxContainer.get()) pool->EnsureCapacity(brick_layout::CountBricks(pixels));
  if (UIdirection* pointer = UIdirection::Instance()) {
    // One place per cell is an upper bound, as transparent cells get no brick. Entries already in
    // the list are added to it.
    pointer->brickTrs.reserve(pointer->brickTrs.size() + static_cast<std::size_t>(gridWidth * gridHeight));
  }
}

void Builder::PlaceRow(int row, int gridWidth) {
  BoxContainer* pool = _boxContainer.get();
  if (!pool || !_m || row < 0 || row >= pixels.height) return;
  gridWidth = std::min(gridWidth, pixels.width);
  // Taken anew for each row, so a builder or pool that moved during a pause is followed from the
  // next row on.
  const RowFrame frame{transform().position(), pool->transform().worldToLocalMatrix(),
                       vz::quat::Inverse(pool->transform().rotation()), pool->boxPrefabScale() * brickSize,
                       UIdirection::Instance()};
  if (!frame.pointer && !loggedNoPointer_) {
    vz::LogWarning("Builder: no off-screen brick pointer (UIdirection) in the scene");
    loggedNoPointer_ = true;
  }
  for (int column = 0; column < gridWidth; ++column) {
    const vz::Color& pixel = pixels.at(column, row);
    if (!brick_layout::PlacesBrick(pixel)) continue;
    BoxContainer::Brick* brick = pool->GenerateBrick();
    // A pool without bricks has nothing for the remaining columns either.
    if (!brick) return;
    PlaceBrick(*brick, frame, column, row, gridWidth, pixel);
  }
}

void Builder::PlaceBrick(BoxContainer::Brick& brick, const RowFrame& frame, int column, int row, int gridWidth,
                         const vz::Color& pixel) {
  vz::Transform& tr = *brick.transform;
  // Absolute, so a brick that was never restored cannot compound its old scale.
  tr.set_localScale(frame.brickScale);
  // With 10 columns and a spacing of 0.5, column 3 of row 4 lies at x = (3 - 5) * 0.5 = -1 and y =
  // 2 from the builder.
  const vz::Vector3 world = frame.origin + brick_layout::BrickOffset(column, row, gridWidth, brickDistance);
  // Bricks are children of the pool, so the world position is converted to the pool's space; the 1
  // in the fourth component makes the pool's own position count.
  tr.set_localPosition(vz::Vector3(frame.toPool * vz::Vector4(world, 1.0f)));
  if (brick.renderer) {
    const int slot = _m->MatchOrClaim(pixel, _materialCheatBound);
    // Bricks matched to the same slot share one material object. If the slot gives none, the brick
    // keeps the material it had.
    if (BrickMaterial* material = _m->GetMaterialWithIndex(slot))
      brick.renderer->set_sharedMaterial(material->material());
  }
  if (frame.pointer) frame.pointer->brickTrs.emplace_back(&tr);
  ++Globals::currentLevelBrickCount;
  // Undoing the pool's rotation first leaves the brick with just its random tilt in world space.
  tr.set_localRotation(frame.poolRotationInverse * RandomTilt());
  // A hand-out merely activates the brick, so one reused from earlier play may still be dynamic or
  // on another layer.
  BoxContainer::MakeStanding(*brick.gameObject, brick.body);
}

// Sets the world rotation directly, so no correction for the pool's rotation is needed.
void Builder::SetRotBrick(vz::Transform& brickTR) { brickTR.set_rotation(RandomTilt()); }

// --- bricks back, failure ----------------------------------------------------------------

void Builder::BrickDestroy(vz::GameObject& brickGO) {
  // The pointer drops the brick at once, while the brick itself stays active for another one to
  // two seconds.
  if (UIdirection* pointer = UIdirection::Instance()) pointer->RemoveBrick(brickGO.transform());
  StartCoroutine(SendBoxContainerBack(vz::Ref<vz::GameObject>(&brickGO)));
}

vz::Routine Builder::SendBoxContainerBack(vz::Ref<vz::GameObject> brickGO) {
  co_await vz::seconds(vz::Random::Range(1.0f, 2.0f));
  // The brick can be destroyed during the wait, which is why the routine holds a reference and
  // tests it here.
  if (!brickGO) co_return;
  BoxContainer::MakeStanding(*brickGO, brickGO->GetComponent<vz::Rigidbody>());
  // The cursor is left alone: the slot comes up again in the normal hand-out order, and PlaceBrick
  // then sets scale, position and rotation anew.
  brickGO->SetActive(false);
}

void Builder::SetMaterialHolderMatsAlphaZero() {
  // Does nothing until a level has been chosen, because _m is null before that.
  if (_m) _m->SetAllMatsAplhasZero();
}

void Builder::OnFail() {
  // Clears the counts alone; the bricks stay where they are.
  Globals::currentLevelBrickCount = 0;
  Globals::activatedBrickCount = 0;
}
