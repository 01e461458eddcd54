/*
 * Tests the level flow: which level, platform and sky a stored counter selects, and what a start,
 * win, loss, retry or exit does to counters, panels, events and the scene. A typical test writes
 * PlayerPrefs, loads the scene, raises a game event or calls a manager operation, and then
 * advances simulated time. Delays are pinned by checking just before and just after the expected
 * moment. The pure arithmetic and the event record are tested without a scene, and the last test
 * covers how an obstacle takes its material from the chosen platform.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gameplay/flow/LevelFlowRules.h"
#include "gameplay/flow/Obstacle.h"
#include "platform/app/application.h"
#include "platform/input/haptics.h"
#include "platform/motion/tween/shortcuts.h"
#include "platform/motion/tween/tweens.h"
#include "tests/gameplay/flow/flow_world.h"

using flow_test::Published;
using vz::PlayerPrefs;

namespace {

class GameManagerTest : public flow_test::FlowWorld {
 protected:
  int PopProgressRaises() const { return popProgress_; }
  // Call it after LoadGame(), as the tests do, so that the handler joins the hub of the loaded
  // scene. The lambda keeps a pointer to the fixture.
  void CountPopProgress() {
    ZervEvents::PopProgressPanel.Add(nullptr, vz::OperationKey::Of(&GameManagerTest::CountPopProgress),
                                     [this] { ++popProgress_; });
  }
  void CountLeaderboard() {
    ZervEvents::LeaderboardOpened.Add(nullptr, vz::OperationKey::Of(&GameManagerTest::CountLeaderboard),
                                      [this] { ++leaderboard_; });
  }
  int popProgress_ = 0;
  int leaderboard_ = 0;
};

TEST(LevelFlowRules, TitlesVariantsAndBoundsRows) {
  EXPECT_EQ(level_flow::LevelTitle(false, 0), "Level 1");
  EXPECT_EQ(level_flow::LevelTitle(false, 41), "Level 42");
  EXPECT_EQ(level_flow::LevelTitle(true, 41), "Bonus Level");
  // Three levels share a platform of four: levels 1-3 platform 0, 4-6 platform 1, 13 wraps.
  struct Case {
    int levelNumber, platform;
  };
  // The rule takes the zero-based index, divides by the share and wraps by the platform count.
  // Level 6 gives 5 / 3 = 1; level 13 gives 12 / 3 = 4, and 4 mod 4 = 0.
  for (const Case& c : {Case{1, 0}, Case{3, 0}, Case{4, 1}, Case{6, 1}, Case{7, 2}, Case{12, 3}, Case{13, 0}}) {
    EXPECT_EQ(level_flow::VariantFor(c.levelNumber - 1, 3, 4), c.platform) << "level " << c.levelNumber;
  }
  EXPECT_EQ(level_flow::VariantFor(5, 0, 4), 1);  // a share below 1 counts as 1
  // With nothing to choose from the result is -1, so a caller has to test it before indexing.
  EXPECT_EQ(level_flow::VariantFor(5, 1, 0), -1);
  // The row is the index held to the last row: 9 with five rows becomes 4, while 3 stays 3. With
  // no rows the answer is 0, unlike the -1 above.
  EXPECT_EQ(level_flow::BoundsRow(9, 5), 4);
  EXPECT_EQ(level_flow::BoundsRow(3, 5), 3);
  EXPECT_EQ(level_flow::BoundsRow(3, 0), 0);
}

TEST_F(GameManagerTest, AFirstRunStoresLevelZeroAndShowsLevelOneOnTheFirstPlatformAndSky) {
  GameManager& gm = LoadGame();
  EXPECT_TRUE(PlayerPrefs::HasKey("levelIndex"));
  // The fallback of -1 tells a stored zero from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex", -1), 0);
  EXPECT_EQ(gm.levelTMP->text, "Level 1");
  EXPECT_EQ(gm.selectedPlatform.get(), gm.platforms[0].get());
  EXPECT_TRUE(gm.platforms[0]->activeSelf());
  EXPECT_FALSE(gm.platforms[1]->activeSelf());
  EXPECT_EQ(vz::RenderSettings::skybox(), skies[0]);
  EXPECT_EQ(Globals::levelIndex, 0);
  EXPECT_TRUE(gm.startPanel->activeSelf());
  EXPECT_TRUE(gm.storePanel->activeSelf());
  // Panels are created active, so finding these hidden shows that the manager closed them during
  // the load.
  for (auto* p : {&gm.successPanel, &gm.failPanel, &gm.failPanelWithAd, &gm.successButtonGO, &gm.failButtonGO,
                  &gm.levelProcessPanel, &gm.leaderboardPanel}) {
    EXPECT_FALSE((*p)->activeSelf());
  }
}

TEST_F(GameManagerTest, TheStoredCounterPicksLabelPlatformSkyAndTheClampedBoundsRow) {
  // The counter must be stored before the load, because the label, platform and sky are settled by
  // the time LoadGame() returns.
  PlayerPrefs::SetInt("levelIndex", 9);
  changePlatformPerLevel = 3;
  platformCount = 4;
  GameManager& gm = LoadGame();
  EXPECT_EQ(gm.levelTMP->text, "Level 10");
  EXPECT_EQ(gm.selectedPlatform.get(), gm.platforms[3].get());  // 9 / 3 = 3
  EXPECT_EQ(vz::RenderSettings::skybox(), skies[0]);            // 9 mod 3
  EXPECT_EQ(Globals::levelIndex, 4);                            // levelBounds has 5 rows
}

TEST_F(GameManagerTest, ABonusLevelIsLabelledSoAndKeepsTheNormalPlatform) {
  PlayerPrefs::SetInt("levelIndex", 1);
  PlayerPrefs::SetInt("isOnBonusLevel", 1);
  GameManager& gm = LoadGame();
  EXPECT_EQ(gm.levelTMP->text, "Bonus Level");
  // The platform still follows the normal counter: 1 / 1 = 1, within three platforms.
  EXPECT_EQ(gm.selectedPlatform.get(), gm.platforms[1].get());
}

TEST_F(GameManagerTest, ADamagedCounterIsReportedAndTheFlowCountsFromZero) {
  struct Case {
    const char* key;
    bool bonus;
    const char* nextKey;  // the counter the win advances
  };
  for (const Case& c : {Case{"levelIndex", false, "levelIndex"}, Case{"bonusLevelIndex", true, "bonusLevelIndex"}}) {
    SCOPED_TRACE(c.key);
    // The store is wiped per case, so the first case's win cannot supply the counter that the
    // second one checks.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(c.key, -3);
    vz::SetLogCapture(true);
    GameManager& gm = LoadGame();
    const std::string log = vz::TakeCapturedLog();
    vz::SetLogCapture(false);
    EXPECT_NE(log.find(std::string("stored \"") + c.key + "\" is -3"), std::string::npos) << log;
    EXPECT_EQ(gm.levelTMP->text, "Level 1");
    EXPECT_EQ(Globals::levelIndex, 0);
    EXPECT_EQ(gm.selectedPlatform.get(), gm.platforms[0].get());
    // The flag goes in after the load, since a load without a bonus list clears it, and the win
    // reads it to pick the counter to advance.
    if (c.bonus) PlayerPrefs::SetInt("isOnBonusLevel", 1);
    ZervEvents::GameSuccess.Raise();
    // Counting from zero gives 0 + 1 = 1. Adding to the damaged value would have given -2.
    EXPECT_EQ(PlayerPrefs::GetInt(c.nextKey), 1);
  }
}

// An edited store can hold counters at the int's limit: they stay there, never wrap.
TEST_F(GameManagerTest, CountersAtTheIntsLimitStayThereThroughAWinAndAnOutOfStamina) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (bool bonus : {false, true}) {
    SCOPED_TRACE(bonus ? "bonus level" : "normal level");
    PlayerPrefs::DeleteAll();
    for (const char* key : {"levelIndex", "bonusLevelIndex", "levelmapIndex", "retryInt"})
      PlayerPrefs::SetInt(key, kMost);
    PlayerPrefs::SetInt("isOnBonusLevel", bonus ? 1 : 0);
    GameManager& gm = LoadGame();
    // The title shows the index plus one, 2147483647 + 1, which does not fit an int; the sum has
    // to be made in a wider type.
    EXPECT_EQ(gm.levelTMP->text, bonus ? "Bonus Level" : "Level 2147483648");
    // Between them these three calls try to advance the retry, level or bonus, and map counters,
    // each already at the limit.
    ZervEvents::OutOfStaminaPanelPopped.Raise();
    ZervEvents::GameSuccess.Raise();
    gm.IncreaseLevel();
    for (const char* key : {"levelIndex", "bonusLevelIndex", "levelmapIndex", "retryInt"}) {
      EXPECT_EQ(PlayerPrefs::GetInt(key), kMost) << key;
    }
  }
}

TEST_F(GameManagerTest, TheStartTapReportsTheLevelThenStartsItAndHidesTheStartPanels) {
  PlayerPrefs::SetInt("levelIndex", 1);
  GameManager& gm = LoadGame();
  std::size_t seenAtStart = 0;
  // The handler notes how many events were out when GameStart ran. A count of 1 proves that the
  // report came before the start.
  ZervEvents::GameStart.Add(nullptr, vz::OperationKey::Of(&GameManager::GameStart),
                            [&] { seenAtStart = recorder->events.size(); });
  gm.StartPanelClicked();
  ASSERT_EQ(recorder->events.size(), 1u);
  EXPECT_EQ(recorder->events[0], (Published{"level_started", R"({"index":1,"name":"Second"})"}));
  EXPECT_EQ(seenAtStart, 1u);
  EXPECT_FALSE(gm.startPanel->activeSelf());
  EXPECT_FALSE(gm.storePanel->activeSelf());
}

TEST_F(GameManagerTest, WinningANormalLevelAdvancesTheCountersAndPopsTheProgressPanelAfter5Point2Seconds) {
  PlayerPrefs::SetInt("levelIndex", 1);
  PlayerPrefs::SetInt("levelmapIndex", 4);
  // The upgrade counters start above zero so that the reset to 0 by the win can be seen.
  for (const char* key : {"staminaIndex", "expPowerIndex", "expRadAndScaleIndex"}) PlayerPrefs::SetInt(key, 3);
  GameManager& gm = LoadGame();
  CountPopProgress();
  gm.StartPanelClicked();
  // A slowed clock makes the return to 1 visible. The waits checked below also count in scaled
  // time, so they depend on that reset.
  vz::Time::set_timeScale(0.6f);

  ZervEvents::GameSuccess.Raise();
  // The event names the level just won, index 1, although the stored counter has moved on to 2.
  EXPECT_EQ(recorder->events.back(), (Published{"level_completed", R"({"index":1,"name":"Second"})"}));
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("levelmapIndex"), 5);
  // The fallback of -1 coming back shows that a normal win does not write the bonus counter at
  // all.
  EXPECT_EQ(PlayerPrefs::GetInt("bonusLevelIndex", -1), -1);
  for (const char* key : {"staminaIndex", "expPowerIndex", "expRadAndScaleIndex"})
    EXPECT_EQ(PlayerPrefs::GetInt(key), 0);
  EXPECT_TRUE(gm.successPanel->activeSelf());
  EXPECT_EQ(vz::Time::timeScale(), 1.0f);

  // 5.1 s is just short of the delay and 5.1 + 0.15 = 5.25 s just past it, which pins the moment
  // to 5.2 s with little slack.
  Seconds(5.1f);
  EXPECT_EQ(PopProgressRaises(), 0);
  EXPECT_TRUE(gm.successPanel->activeSelf());
  Seconds(0.15f);
  EXPECT_EQ(PopProgressRaises(), 1);
  EXPECT_FALSE(gm.successPanel->activeSelf());

  // The handlers are gone: a second win changes nothing.
  ZervEvents::GameSuccess.Raise();
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"level_started", "level_completed"}));
}

TEST_F(GameManagerTest, WinningABonusLevelKeepsTheNormalCounterAndOpensTheLeaderboardAfter4Seconds) {
  PlayerPrefs::SetInt("levelIndex", 2);
  PlayerPrefs::SetInt("bonusLevelIndex", 1);
  PlayerPrefs::SetInt("isOnBonusLevel", 1);
  GameManager& gm = LoadGame();              // no bonus list: the builder builds a normal level and clears the flag
  PlayerPrefs::SetInt("isOnBonusLevel", 1);  // as the bonus panel leaves it
  gm._builder->levelName.clear();            // a bonus build names no normal level
  CountPopProgress();
  CountLeaderboard();
  // Opened by hand, so that its closing together with the leaderboard's opening can be observed.
  gm.levelProcessPanel->SetActive(true);

  ZervEvents::GameSuccess.Raise();
  // The index reported is the normal counter, 2, and not the bonus counter, which was 1. The
  // cleared level name becomes a JSON null.
  EXPECT_EQ(recorder->events.back(), (Published{"level_completed", R"({"index":2,"name":null})"}));
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("bonusLevelIndex"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("isOnBonusLevel"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("levelmapIndex"), 1);

  Seconds(3.9f);
  EXPECT_FALSE(gm.leaderboardPanel->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(gm.leaderboardPanel->activeSelf());
  EXPECT_FALSE(gm.levelProcessPanel->activeSelf());
  EXPECT_EQ(leaderboard_, 1);
  // This brings the total to 6.1 s, beyond the 5.2 s of a normal win, so a progress panel
  // scheduled by mistake would have popped by now.
  Seconds(2.0f);
  EXPECT_EQ(PopProgressRaises(), 0);
}

TEST_F(GameManagerTest, RunningOutOfStaminaShowsTheOfferAfter1Point5SecondsAndItsButtonAfter3) {
  GameManager& gm = LoadGame();
  ZervEvents::OutOfStaminaPanelPopped.Raise();
  EXPECT_EQ(PlayerPrefs::GetInt("retryInt"), 1);
  // The checks fall at 1.4, 1.55 and 3.05 s, around the 1.5 s of the offer and past the 3 s of its
  // button. Both times count from the event, not from one another.
  Seconds(1.4f);
  EXPECT_FALSE(gm.failPanelWithAd->activeSelf());
  Seconds(0.15f);
  EXPECT_TRUE(gm.failPanelWithAd->activeSelf());
  EXPECT_FALSE(gm.failButtonGO->activeSelf());
  Seconds(1.5f);
  EXPECT_TRUE(gm.failButtonGO->activeSelf());

  // Continued by advertisement: both fail panels go, and the offer can come back.
  gm.failPanel->SetActive(true);
  ZervEvents::OutOfStaminaPanelAdWatched.Raise();
  EXPECT_FALSE(gm.failPanel->activeSelf());
  EXPECT_FALSE(gm.failPanelWithAd->activeSelf());
  // A second shortage must count and wait again, which shows that the first one did not use up its
  // handler.
  ZervEvents::OutOfStaminaPanelPopped.Raise();
  EXPECT_EQ(PlayerPrefs::GetInt("retryInt"), 2);
  Seconds(1.55f);
  EXPECT_TRUE(gm.failPanelWithAd->activeSelf());
}

TEST_F(GameManagerTest, TheLossIsReportedOnceAndDropsTheHandlers) {
  PlayerPrefs::SetInt("levelIndex", 1);
  LoadGame();
  ZervEvents::GameFail.Raise();
  EXPECT_EQ(recorder->events.back(), (Published{"level_failed", R"({"index":1,"name":"Second"})"}));
  // The first loss removed the win and loss handlers, so neither of these events may publish or
  // move the counter.
  ZervEvents::GameFail.Raise();
  ZervEvents::GameSuccess.Raise();
  EXPECT_EQ(Names(), (std::vector<std::string>{"level_failed"}));
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), 1);
}

TEST_F(GameManagerTest, ARetryCleansUpAndReloadsTheSameLevelTwoFramesLater) {
  PlayerPrefs::SetInt("levelIndex", 1);
  GameManager& gm = LoadGame();
  Seconds(0.2f);
  ASSERT_EQ(Globals::currentLevelBrickCount, 18);
  // The palette is fetched before the retry, so its materials can be checked after the clean-up
  // has made them transparent.
  MaterialHolderInfo* palette = gm._builder->_m;
  ZervEvents::GameFail.Raise();
  const std::size_t reported = recorder->events.size();

  gm.OnRetryButtonClicked_WithoutAd();
  // After one frame the clean-up is done while the scene is still the first one, so hidden bricks
  // and zero alpha come from the clean-up and not from a reload.
  Frames(1);
  EXPECT_EQ(loads, 1);
  for (const auto& b : BoxContainer::Instance()->bricks()) EXPECT_FALSE(b.gameObject->activeSelf());
  for (int i = 0; i < palette->slotCount(); ++i) EXPECT_EQ(palette->GetMaterialWithIndex(i)->color.a, 0.0f);
  Frames(2);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), 1);
  EXPECT_EQ(recorder->events.size(), reported);  // the retry itself reports nothing
  Seconds(0.2f);
  // The manager is fetched anew because gm belonged to the scene that the reload replaced.
  EXPECT_EQ(GameManager::Instance()->_builder->levelName, "Second");
  EXPECT_EQ(Globals::currentLevelBrickCount, 18);
}

TEST_F(GameManagerTest, TheMapsReloadComesTwoAndAHalfSecondsAfterItIsAsked) {
  GameManager& gm = LoadGame();
  gm.SceneReload();
  // 2.4 s is too early, and 2.4 + 0.15 = 2.55 s is past the 2.5 s wait; one more frame gives the
  // load time to happen.
  Seconds(2.4f);
  EXPECT_EQ(loads, 1);
  Seconds(0.15f);
  Frames(1);
  EXPECT_EQ(loads, 2);
}

TEST_F(GameManagerTest, TheExitToTheMapCleansUpAfterItsDelayAndAFrame) {
  GameManager& gm = LoadGame();
  Seconds(0.2f);
  gm.failPanel->SetActive(true);
  gm.RestartWithDelay();
  // This exit waits 1.8 s: the bricks are still there at 1.75 s and gone at 1.85 s.
  Seconds(1.75f);
  EXPECT_FALSE(ActiveBricks().empty());
  Seconds(0.1f);
  EXPECT_TRUE(ActiveBricks().empty());
  // The panels close a frame after the bricks go, so the fail panel is not checked until now.
  Frames(1);
  EXPECT_FALSE(gm.failPanel->activeSelf());
  // Without a level map in the scene the reload follows as the map's would.
  EXPECT_EQ(loads, 1);
  // Covers the 2.5 s that the reload waits once it has been asked for.
  Seconds(2.6f);
  EXPECT_EQ(loads, 2);
}

TEST_F(GameManagerTest, WaitsOfTheFlowHoldWhileTheGameIsPaused) {
  GameManager& gm = LoadGame();
  CountPopProgress();
  ZervEvents::GameSuccess.Raise();
  vz::Time::set_timeScale(0.0f);
  // At a time scale of 0 a wait measured in real time would have run out here; the flow's waits
  // must not advance.
  Frames(600);  // ten seconds of real time
  EXPECT_EQ(PopProgressRaises(), 0);
  vz::Time::set_timeScale(1.0f);
  Seconds(5.3f);
  EXPECT_EQ(PopProgressRaises(), 1);

  vz::Time::set_timeScale(0.0f);
  // A reload asked for during the pause must hold as well: ten real seconds pass, four times its
  // 2.5 s.
  gm.SceneReload();
  Frames(600);
  EXPECT_EQ(loads, 1);
}

TEST_F(GameManagerTest, TheBonusAndOutOfStaminaWaitsHoldWhileTheGameIsPaused) {
  GameManager& gm = LoadGame();
  // Set after the load, which would clear it, so that the win takes the bonus path and opens the
  // leaderboard.
  vz::PlayerPrefs::SetInt("isOnBonusLevel", 1);
  vz::Time::set_timeScale(0.0f);
  ZervEvents::OutOfStaminaPanelPopped.Raise();
  ZervEvents::GameSuccess.Raise();
  vz::Time::set_timeScale(0.0f);  // the win restores 1; the settings panel pauses again
  Frames(600);
  EXPECT_FALSE(gm.failPanelWithAd->activeSelf());
  EXPECT_FALSE(gm.leaderboardPanel->activeSelf());
  vz::Time::set_timeScale(1.0f);
  // 1.6 s passes the 1.5 s of the offer but not the 4 s of the leaderboard; the next step brings
  // the total to 4.1 s.
  Seconds(1.6f);
  EXPECT_TRUE(gm.failPanelWithAd->activeSelf());
  EXPECT_FALSE(gm.leaderboardPanel->activeSelf());
  Seconds(2.5f);
  EXPECT_TRUE(gm.leaderboardPanel->activeSelf());
}

// Each exit of a won level cleans up and hands over to the level map after its wait and
// one frame; the map here has every point reached, so it asks for the reload at once.
// The clean-up also ends every running tween where it stands, one of an object that
// outlives the reload included.
TEST_F(GameManagerTest, EachExitIntoTheMapCleansUpAndStartsTheWalkAfterItsWait) {
  withMap = true;
  // Holds a pointer to the member function and its wait in scaled seconds. A wait of 0 means that
  // the clean-up happens even while the game is paused.
  struct Exit {
    const char* name;
    void (GameManager::*operation)();
    float wait;
  };
  for (const Exit& exit : {Exit{"RestartWithDelay", &GameManager::RestartWithDelay, 1.8f},
                           Exit{"OnRestartButtonClicked", &GameManager::OnRestartButtonClicked, 0.1f},
                           Exit{"MapGraphOpen", &GameManager::MapGraphOpen, 0.0f}}) {
    SCOPED_TRACE(exit.name);
    // The fixture is shared by the rows, so the counter restarts for the checks of 1 and 2 below
    // to hold in each.
    loads = 0;
    GameManager& gm = LoadGame();
    Seconds(0.2f);
    ASSERT_FALSE(ActiveBricks().empty());
    vz::GameObject& survivor = vz::CreateGameObject("Survivor");
    // Kept out of the scene's destruction, so that its tween can only end through the clean-up and
    // not along with its object.
    vz::DontDestroyOnLoad(survivor);
    int completions = 0;
    // Sixty seconds is far longer than the test runs, so the tween cannot finish by itself.
    vz::DOMoveX(survivor.transform(), 100.0f, 60.0f).OnComplete([&completions] { ++completions; });
    vz::SetLogCapture(true);
    vz::Time::set_timeScale(0.0f);
    (gm.*exit.operation)();
    Frames(120);  // paused: the waits hold
    EXPECT_EQ(ActiveBricks().empty(), exit.wait == 0.0f);
    vz::Time::set_timeScale(1.0f);
    if (exit.wait > 0.0f) {
      // Checks 0.03 s before the wait ends and 0.02 s after it: for 1.8 s that means 1.77 s and
      // 1.82 s.
      Seconds(exit.wait - 0.03f);
      EXPECT_FALSE(ActiveBricks().empty());
      Seconds(0.05f);
    }
    EXPECT_TRUE(ActiveBricks().empty());
    EXPECT_FALSE(vz::Tweens::IsTweening(survivor));
    EXPECT_EQ(completions, 0) << "killed, not completed";
    const float stoppedAt = survivor.transform().position().x;
    // Completing the tween would have put x at 100, so a value under 50 confirms that it stopped
    // on the way.
    EXPECT_LT(stoppedAt, 50.0f);
    Frames(1);
    // The walk asked for the reload in this frame: it comes 2.5 s later.
    Seconds(2.4f);
    EXPECT_EQ(survivor.transform().position().x, stoppedAt) << "where it stood";
    EXPECT_EQ(loads, 1);
    Seconds(0.2f);
    Frames(1);
    EXPECT_EQ(loads, 2);
    // This message in the log would mean that the exit had not found the map, and the reload would
    // then prove nothing about the hand-over.
    EXPECT_EQ(vz::TakeCapturedLog().find("no level map"), std::string::npos);
    vz::SetLogCapture(false);
    // The reload does not remove this object, so it is destroyed by hand before the next row
    // creates its own.
    vz::Destroy(&survivor);
  }
}

// Every vibration of the flow is 35 ms at amplitude 85, cancelling a running one.
TEST_F(GameManagerTest, TheFlowVibratesAtItsStartTheTapAndEachRetryButNotOnAPlainRestart) {
  vz::Haptics::set_useDevices(false);
  Globals::isVibrationEnable = true;
  struct Case {
    const char* name;
    void (GameManager::*operation)();
    int vibrations;
  };
  for (const Case& c :
       {Case{"StartPanelClicked", &GameManager::StartPanelClicked, 1},
        Case{"OnRetryButtonClicked_WithoutAd", &GameManager::OnRetryButtonClicked_WithoutAd, 1},
        Case{"OnRetryButtonClicked_WithAd", &GameManager::OnRetryButtonClicked_WithAd, 1},
        Case{"ReloadCurrentScene", &GameManager::ReloadCurrentScene, 1}, Case{"Restart", &GameManager::Restart, 0}}) {
    SCOPED_TRACE(c.name);
    vz::Haptics::ClearRecord();
    // Set to a different rate first, so that reading 60 shows the load itself chose it.
    vz::Application::set_targetFrameRate(30);
    GameManager& gm = LoadGame();
    EXPECT_EQ(vz::Application::targetFrameRate(), 60);
    ASSERT_EQ(vz::Haptics::requestCount(), 1) << "the start step vibrates";
    // The load has made one request of its own; clearing it leaves the operation's requests to be
    // counted alone.
    vz::Haptics::ClearRecord();
    (gm.*c.operation)();
    // No frame is run in between, so the vibration has to come from the call itself and not from a
    // delayed step.
    EXPECT_EQ(vz::Haptics::requestCount(), c.vibrations);
    // Restart makes no request, so there are no values to compare.
    if (c.vibrations == 0) continue;
    const std::optional<vz::HapticRequest> request = vz::Haptics::LastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->milliseconds, 35);
    EXPECT_EQ(request->amplitude, 85);
    EXPECT_TRUE(request->cancel);
  }
}

TEST_F(GameManagerTest, OperationsBoundInTheScene) {
  GameManager& gm = LoadGame();
  // Closing comes first because the load leaves both panels open; opening them first would show no
  // change.
  gm.CloseTimeOutPanel();
  EXPECT_FALSE(gm.startPanel->activeSelf());
  EXPECT_FALSE(gm.storePanel->activeSelf());
  gm.OpenTimeOutPanel();
  EXPECT_TRUE(gm.startPanel->activeSelf());
  EXPECT_TRUE(gm.storePanel->activeSelf());
  // From the stored 0 to 1, with no win raised.
  gm.IncreaseLevel();
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), 1);
  gm.levelProcessPanel->SetActive(true);
  gm.leaderboardactivate();
  EXPECT_FALSE(gm.levelProcessPanel->activeSelf());
  EXPECT_TRUE(gm.leaderboardPanel->activeSelf());
}

TEST(LevelEventDataRecord, PublishesIndexThenNameAndCompares) {
  EXPECT_EQ(Obrix::Analytics::ToJsonText(LevelEventData(3, "Castle")), R"({"index":3,"name":"Castle"})");
  // A missing name is written as a JSON null and not left out, so the record keeps both fields.
  EXPECT_EQ(Obrix::Analytics::ToJsonText(LevelEventData(0, std::nullopt)), R"({"index":0,"name":null})");
  EXPECT_EQ(LevelEventData(3, "Castle"), LevelEventData(3, "Castle"));
  EXPECT_NE(LevelEventData(3, "Castle"), LevelEventData(3, std::nullopt));
  // Equal records must hash alike. Unequal ones may collide, so no check is made on them.
  EXPECT_EQ(LevelEventData(3, "Castle").Hash(), LevelEventData(3, "Castle").Hash());
  EXPECT_EQ(LevelEventData(3, "Castle").ToString(), "LevelEventData { index = 3, name = Castle }");
}

}  // namespace

namespace {

TEST_F(GameManagerTest, AnObstacleTakesTheLookOfTheLevelsPlatform) {
  GameManager& gm = LoadGame();
  auto look = std::make_shared<vz::Material>(vz::Color(0.3f, 0.6f, 0.2f, 1));
  {
    vz::BuildScope scope;
    // The look sits on a child of the platform, so the obstacle has to search below the platform
    // object to find it.
    vz::CreateGameObject("Top", &gm.selectedPlatform->transform())
        .AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Cube), look);
  }
  vz::MeshRenderer* mesh = nullptr;
  {
    vz::BuildScope scope;
    vz::GameObject& obstacle = vz::CreateGameObject("Obstacle");
    // The obstacle starts without a material, so whatever it shows later was given to it.
    mesh = &obstacle.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Cube), nullptr);
    obstacle.AddComponent<Obstacle>();
  }
  // One frame lets the obstacle pick up its material before it is checked.
  Frames(1);
  ASSERT_EQ(mesh->sharedMaterials.size(), 1u);
  // Shared pointers compare by address, so this asks for the very same material and not for a copy
  // with equal colours.
  EXPECT_EQ(mesh->sharedMaterial(), look);
}

}  // namespace
