#pragma once
// The life of one level in the game scene: the start panel and the start tap, the win,
// running out of stamina, the continue advertisement and the loss, the three level
// analytics events, the stored level counters, and the reloads that lead to the next
// level or retry this one.
#include <memory>
#include <vector>

#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/Singleton.h"
#include "gameplay/flow/LevelEvents.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

class Builder;
class VarovazuSettings;
namespace vz {
class GameObject;
class Material;
class Text;
}  // namespace vz

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr const char* pfBonusLevelIndex = save_keys::kBonusLevelIndex;
  static constexpr const char* pfIsOnBonusLevel = save_keys::kIsOnBonusLevel;

  VarovazuSettings* _s = nullptr;  // only levelBounds is read
  vz::Ref<Builder> _builder;       // found at the start step
  vz::Ref<vz::Text> levelTMP;
  vz::Ref<vz::GameObject> startPanel;
  vz::Ref<vz::GameObject> successPanel;
  vz::Ref<vz::GameObject> failPanel;
  vz::Ref<vz::GameObject> failPanelWithAd;
  vz::Ref<vz::GameObject> storePanel;
  vz::Ref<vz::GameObject> successButtonGO;
  vz::Ref<vz::GameObject> failButtonGO;
  vz::Seconds _wfs{1.5f};
  int _levelIndex = 0;
  int _bonusLevelIndex = 0;
  std::vector<vz::Ref<vz::GameObject>> platforms;
  vz::Ref<vz::GameObject> selectedPlatform;
  int changePlatformPerLevel = 1;
  std::vector<std::shared_ptr<vz::Material>> skyboxes;
  int changeSkyboxPerLevel = 1;
  LevelStartedEvent* levelStartedEvent = nullptr;
  LevelFailedEvent* levelFailedEvent = nullptr;
  LevelCompletedEvent* levelCompletedEvent = nullptr;
  int _retryButtonInt = 0;
  vz::Ref<vz::GameObject> levelProcessPanel;
  vz::Ref<vz::GameObject> leaderboardPanel;

  void Start() override;

  // Scene data binds these to controls.
  void StartPanelClicked();
  void ContinueAndClaimButtonClick();
  void leaderboardactivate();
  void OnRetryButtonClicked_WithoutAd();
  void OnRetryButtonClicked_WithAd();
  void ReloadCurrentScene();
  void Restart();
  void SceneReload();
  void OpenTimeOutPanel();
  void CloseTimeOutPanel();
  void IncreaseLevel();

  // Exits of a won level into the map walk.
  void RestartWithDelay();
  void OnRestartButtonClicked();
  void MapGraphOpen();

  // Hub handlers.
  void GameStart();
  void GameSuccess();
  void GameFail();
  void OutOfStaminaPanelPopped();
  void OutOfStaminaPanelAdWatched();

  vz::Routine PopProgressPanel();
  vz::Routine PanelDelay(vz::Ref<vz::GameObject> panel);
  vz::Routine ButtonActivate(vz::Ref<vz::GameObject> button);
  vz::Routine RestartDelay();
  vz::Routine SceneReloadDelay();
  vz::Routine DelayedRes(float delayTime);

 private:
  void LabelLevel();
  void ChoosePlatformAndSky();
  void ShowStartPanels();
  void Subscribe();
  void Unsubscribe();
  LevelEventData EventData() const;
  void CleanUpLevel();
  void RetryWithVibration();
  static void Vibrate();
  void StartMapFollow();
  static void LoadActiveScene();
  static void SetActive(const vz::Ref<vz::GameObject>& object, bool active);
};
