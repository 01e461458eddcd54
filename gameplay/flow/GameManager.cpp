/*
 * Runs the level flow of a scene: it reads the stored progress, dresses the scene, answers the
 * hub's events with panels and saved counters, and reloads for a retry or the next level. Success
 * and failure both unsubscribe the handlers, so a scene takes one outcome. The retry and map exits
 * go through CleanUpLevel before the load. Progress reaches the next scene through PlayerPrefs, so
 * it has to be stored before any reload.
 */
#include "gameplay/flow/GameManager.h"

#include <string>

#include "interface/map/MapManager.h"

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/feedback/Brumel.h"
#include "gameplay/flow/LevelFlowRules.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/level/Builder.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/math/saturating.h"
#include "platform/motion/tween/tweens.h"
#include "platform/render/render_settings.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

using vz::PlayerPrefs;

namespace {

// Only a damaged store holds a counter below 0; the flow then counts from 0.
int StoredCounter(const char* key) {
  const int value = PlayerPrefs::GetInt(key);
  if (value >= 0) return value;
  vz::LogError("GameManager: stored \"" + std::string(key) + "\" is " + std::to_string(value) + "; counting from 0");
  return 0;
}

}  // namespace

// --- start step ----------------------------------------------------------------------------

void GameManager::Start() {
  vz::Application::set_targetFrameRate(60);
  Vibrate();
  // On a first run the key is missing, and the field's starting value is stored so that later runs
  // find it.
  if (PlayerPrefs::HasKey(save_keys::kLevelIndex)) {
    _levelIndex = StoredCounter(save_keys::kLevelIndex);
  } else {
    PlayerPrefs::SetInt(save_keys::kLevelIndex, _levelIndex);
  }
  _bonusLevelIndex = StoredCounter(pfBonusLevelIndex);
  // The label, platform, sky and bounds all depend on _levelIndex, so they come after it has been
  // loaded.
  LabelLevel();
  ChoosePlatformAndSky();
  // Without settings the row count passed on is 0.
  Globals::levelIndex = level_flow::BoundsRow(_levelIndex, _s ? static_cast<int>(_s->levelBounds.size()) : 0);
  _builder = vz::Ref<Builder>(vz::FindObjectOfType<Builder>());
  ShowStartPanels();
  Subscribe();
  _retryButtonInt = PlayerPrefs::GetInt("retryInt");
}

void GameManager::LabelLevel() {
  // The bonus flag is read from the store, where GameSuccess clears it after a bonus win.
  const std::string title = level_flow::LevelTitle(PlayerPrefs::GetInt(pfIsOnBonusLevel) == 1, _levelIndex);
  if (levelTMP) levelTMP->text = title;
}

// Platform and sky follow the normal-level counter, on bonus levels too.
void GameManager::ChoosePlatformAndSky() {
  // A negative result means there is nothing to choose from; it must be ruled out before the cast
  // to an unsigned index.
  const int platform = level_flow::VariantFor(_levelIndex, changePlatformPerLevel, static_cast<int>(platforms.size()));
  if (platform >= 0) {
    selectedPlatform = platforms[static_cast<std::size_t>(platform)];
    // Only the chosen platform is switched on. The others are not switched off here, so they have
    // to start inactive in the scene.
    SetActive(selectedPlatform, true);
  } else {
    vz::LogError("GameManager: no platforms set");
  }
  const int sky = level_flow::VariantFor(_levelIndex, changeSkyboxPerLevel, static_cast<int>(skyboxes.size()));
  if (sky >= 0) {
    vz::RenderSettings::set_skybox(skyboxes[static_cast<std::size_t>(sky)]);
  } else {
    vz::LogError("GameManager: no skies set");
  }
}

void GameManager::ShowStartPanels() {
  SetActive(storePanel, true);
  SetActive(startPanel, true);
  for (auto* panel : {&successPanel, &failPanel, &failPanelWithAd, &successButtonGO, &failButtonGO, &levelProcessPanel,
                      &leaderboardPanel}) {
    SetActive(*panel, false);
  }
}

void GameManager::Subscribe() {
  ZervEvents::GameStart.Add(this, &GameManager::GameStart);
  ZervEvents::GameSuccess.Add(this, &GameManager::GameSuccess);
  ZervEvents::GameFail.Add(this, &GameManager::GameFail);
  ZervEvents::OutOfStaminaPanelPopped.Add(this, &GameManager::OutOfStaminaPanelPopped);
  ZervEvents::OutOfStaminaPanelAdWatched.Add(this, &GameManager::OutOfStaminaPanelAdWatched);
}

// Has to mirror Subscribe: a handler left out here would still answer after the level's outcome.
void GameManager::Unsubscribe() {
  ZervEvents::GameStart.Remove(this, &GameManager::GameStart);
  ZervEvents::GameSuccess.Remove(this, &GameManager::GameSuccess);
  ZervEvents::GameFail.Remove(this, &GameManager::GameFail);
  ZervEvents::OutOfStaminaPanelPopped.Remove(this, &GameManager::OutOfStaminaPanelPopped);
  ZervEvents::OutOfStaminaPanelAdWatched.Remove(this, &GameManager::OutOfStaminaPanelAdWatched);
}

// --- the level's road --------------------------------------------------------------------

// On a bonus level the builder names no normal level, so the name is absent.
LevelEventData GameManager::EventData() const {
  Obrix::Analytics::Text name;
  if (_builder && !_builder->levelName.empty()) name = _builder->levelName;
  return LevelEventData(_levelIndex, std::move(name));
}

void GameManager::StartPanelClicked() {
  // The started event goes out before any GameStart listener runs.
  if (levelStartedEvent) levelStartedEvent->Raise(EventData());
  ZervEvents::GameStart.Raise();
  Vibrate();
}

void GameManager::GameStart() {
  SetActive(startPanel, false);
  SetActive(storePanel, false);
}

// Stores the win, shows the success panel and schedules what follows. A bonus win advances the
// bonus counter and leaves _levelIndex alone; a normal win does the opposite. The level map's
// counter advances in both cases.
void GameManager::GameSuccess() {
  PlayerPrefs::SetInt(save_keys::kLevelMapIndex, vz::SaturatingAdd(PlayerPrefs::GetInt(save_keys::kLevelMapIndex), 1));
  // Raised before _levelIndex moves on, so the event names the level just won: winning at index 4
  // reports 4, and 5 is stored afterwards.
  if (levelCompletedEvent) levelCompletedEvent->Raise(EventData());
  SetActive(startPanel, false);
  SetActive(storePanel, false);
  if (PlayerPrefs::GetInt(pfIsOnBonusLevel) == 1) {
    // A bonus win skips the progress panel and goes to the leaderboard after 4 s.
    Invoke(&GameManager::ContinueAndClaimButtonClick, 4.0f);
    // With the flag cleared, the next load is titled as a normal level.
    PlayerPrefs::SetInt(pfIsOnBonusLevel, 0);
    _bonusLevelIndex = vz::SaturatingAdd(_bonusLevelIndex, 1);
    PlayerPrefs::SetInt(pfBonusLevelIndex, _bonusLevelIndex);
  } else {
    _levelIndex = vz::SaturatingAdd(_levelIndex, 1);
    PlayerPrefs::SetInt(save_keys::kLevelIndex, _levelIndex);
    StartCoroutine(PopProgressPanel());
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->Success();
  SetActive(successPanel, true);
  // Returns the game to normal speed, whatever time scale the win happened at.
  vz::Time::set_timeScale(1.0f);
  // The upgrades last for one won level. A loss does not reset them here, so a retry keeps them.
  for (const char* key : {save_keys::kStaminaIndex, save_keys::kExpPowerIndex, save_keys::kExpRadAndScaleIndex}) {
    PlayerPrefs::SetInt(key, 0);
  }
  // From here on a late GameFail no longer reaches this object, so a level already won is not
  // reported as failed too.
  Unsubscribe();
}

vz::Routine GameManager::PopProgressPanel() {
  co_await vz::seconds(5.2f);
  // Listeners are told first, while the success panel is still showing.
  ZervEvents::PopProgressPanel.Raise();
  SetActive(successPanel, false);
}

// Opens the leaderboard and announces it; leaderboardactivate below switches the same panels
// without raising the event.
void GameManager::ContinueAndClaimButtonClick() {
  SetActive(leaderboardPanel, true);
  SetActive(levelProcessPanel, false);
  ZervEvents::LeaderboardOpened.Raise();
}

void GameManager::leaderboardactivate() {
  SetActive(levelProcessPanel, false);
  SetActive(leaderboardPanel, true);
}

void GameManager::OutOfStaminaPanelPopped() {
  // The count is stored at once, so it carries on over reloads.
  _retryButtonInt = vz::SaturatingAdd(_retryButtonInt, 1);
  PlayerPrefs::SetInt("retryInt", _retryButtonInt);
  StartCoroutine(PanelDelay(failPanelWithAd));
}

vz::Routine GameManager::PanelDelay(vz::Ref<vz::GameObject> panel) {
  co_await _wfs;
  SetActive(panel, true);
  // The button waits a second _wfs after its panel, so it appears two waits after the event.
  StartCoroutine(ButtonActivate(failButtonGO));
}

vz::Routine GameManager::ButtonActivate(vz::Ref<vz::GameObject> button) {
  co_await _wfs;
  SetActive(button, true);
}

// The handlers stay subscribed, so play can go on to a win or a loss.
void GameManager::OutOfStaminaPanelAdWatched() {
  SetActive(failPanel, false);
  SetActive(failPanelWithAd, false);
}

// _levelIndex is left as it is, so a reload brings the same level back.
void GameManager::GameFail() {
  if (levelFailedEvent) levelFailedEvent->Raise(EventData());
  Unsubscribe();
}

// --- reloads -------------------------------------------------------------------------------

void GameManager::OnRetryButtonClicked_WithoutAd() { RetryWithVibration(); }
void GameManager::OnRetryButtonClicked_WithAd() { RetryWithVibration(); }
void GameManager::ReloadCurrentScene() { RetryWithVibration(); }
// The same road as the retry buttons, but without the vibration.
void GameManager::Restart() { StartCoroutine(RestartDelay()); }

void GameManager::RetryWithVibration() {
  Vibrate();
  StartCoroutine(RestartDelay());
}

// The clean-up gets a frame of its own before the load, and the fail panels stay up until just
// before the scene goes.
vz::Routine GameManager::RestartDelay() {
  co_await vz::next_frame();
  CleanUpLevel();
  co_await vz::next_frame();
  SetActive(failPanel, false);
  SetActive(failPanelWithAd, false);
  LoadActiveScene();
}

// Loads without cleaning up, so CleanUpLevel has to have run before, as it has in both callers of
// StartMapFollow.
void GameManager::SceneReload() { StartCoroutine(SceneReloadDelay()); }

vz::Routine GameManager::SceneReloadDelay() {
  co_await vz::seconds(2.5f);
  LoadActiveScene();
}

void GameManager::RestartWithDelay() { StartCoroutine(DelayedRes(1.8f)); }
void GameManager::OnRestartButtonClicked() { StartCoroutine(DelayedRes(0.1f)); }

// The next level's builder expects a clean pool and a free palette, so this exit cleans
// up too, at once.
void GameManager::MapGraphOpen() {
  CleanUpLevel();
  StartMapFollow();
}

// Leads on through the level map, unlike RestartDelay, which loads the scene directly.
vz::Routine GameManager::DelayedRes(float delayTime) {
  co_await vz::seconds(delayTime);
  CleanUpLevel();
  co_await vz::next_frame();
  SetActive(failPanel, false);
  SetActive(failPanelWithAd, false);
  StartMapFollow();
}

// The pool and the palette outlive the reload: every brick back, every colour freed.
void GameManager::CleanUpLevel() {
  if (BoxContainer* pool = BoxContainer::Instance()) pool->UnGenerate();
  if (_builder) _builder->SetMaterialHolderMatsAlphaZero();
  // Tweens still running would otherwise go on acting on objects that the load destroys.
  vz::Tweens::KillAll(false);
}

void GameManager::OpenTimeOutPanel() {
  SetActive(startPanel, true);
  SetActive(storePanel, true);
}

void GameManager::CloseTimeOutPanel() {
  SetActive(startPanel, false);
  SetActive(storePanel, false);
}

// Moves just the level counter, with no reload: the map counter and the upgrades stay as they are,
// and the current scene keeps its label and platform.
void GameManager::IncreaseLevel() {
  _levelIndex = vz::SaturatingAdd(_levelIndex, 1);
  PlayerPrefs::SetInt(save_keys::kLevelIndex, _levelIndex);
}

// --- helpers -------------------------------------------------------------------------------

void GameManager::Vibrate() { Brumel::Vibration::Vibrate(35, 85, true); }

// The level map walks the hero to the next point and then asks for the reload. The
// game scene has no map yet, so the reload follows at once, as the map does when its
// last point is reached.
void GameManager::StartMapFollow() {
  if (MapManager* map = MapManager::Instance()) {
    map->StartMapFollow();
  } else {
    vz::LogError("GameManager: no level map; reloading for the next level");
    SceneReload();
  }
}

// Loads the running scene again by its build index; the stored counters decide which level it
// becomes.
void GameManager::LoadActiveScene() { vz::SceneManager::LoadScene(vz::SceneManager::GetActiveScene().buildIndex()); }

// Lets a scene leave panels and buttons unset: an empty reference is passed over.
void GameManager::SetActive(const vz::Ref<vz::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
