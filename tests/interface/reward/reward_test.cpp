/*
 * Drives the reward screen's component directly on a small hand-built canvas, so that factors,
 * brick counts and stored points can differ from test to test. Open sets the global state, wires
 * the screen to a game manager, a wallet and a leaderboard, and runs the first frame; a test then
 * steps time and reads labels, needle, coins and stored points. The needle's angle selects a zone,
 * the zone selects a factor, and pressing the advertisement button freezes that choice before the
 * reward is paid. Expected values therefore depend on the exact number of frames that have passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/flow/GameManager.h"
#include "interface/leaderboard/DashBoard.h"
#include "interface/reward/MenuManager.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/interface/leaderboard/leaderboard_world.h"

using vz::PlayerPrefs;

namespace {

constexpr float kFrame = interface_test::kFrame;
const vz::Vector3 kCoinStart{540.0f, 600.0f, 0.0f};
const vz::Vector3 kWalletIcon{540.0f, 1800.0f, 0.0f};  // 1200 units: 0.4 s of flight

class RewardTest : public interface_test::SceneTest {
 protected:
  // The reward screen after a level of `bricks` knocked off, with `stored` points.
  MenuManager& Open(int bricks, int stored, std::vector<int> factors = {1, 2, 3, 4, 5}) {
    // Set before the first frame, since the screen's start step turns both numbers into labels and
    // the leaderboard takes the bricks as its score.
    Globals::activatedBrickCount = bricks;
    PlayerPrefs::SetInt(MenuManager::pfTotalPoint, stored);
    {
      // The wiring is finished inside this scope and the first frame runs after it, so no start
      // step meets an unset field.
      vz::BuildScope scope;
      vz::RectTransform& canvas = *vz::CreateCanvas("Canvas").gameObject().GetComponent<vz::RectTransform>();
      BuildGameManager();
      BuildWallet(canvas);
      menu_ = &vz::CreateUIObject("Reward Screen", canvas).gameObject().AddComponent<MenuManager>();
      menu_->ADVmultiple = std::move(factors);
      // There are five labels whatever the number of factors, so a short list leaves the last
      // labels without one.
      for (std::size_t i = 0; i < 5; ++i) menu_->ADVmultipleText.emplace_back(&Label(canvas, "Zone"));
      menu_->totalPointTMP = &Label(canvas, "Total");
      menu_->pointText = &Label(canvas, "Points");
      menu_->pointADVtext = &Label(canvas, "Multiplied");
      menu_->needle = &vz::CreateUIObject("Needle", canvas);
      collect_ = &vz::CreateUIObject("Collect Panel", canvas).gameObject();
      collect_->SetActive(false);
      menu_->buttonCollectPanel = collect_;
      // The button hangs under the collect panel, so it is active in the hierarchy only while that
      // panel is shown.
      vz::RectTransform& adv = vz::CreateUIObject("ADV", &collect_->transform());
      advButton_ = &adv.gameObject().AddComponent<vz::Button>();
      menu_->ADVButton = &adv;
      menu_->noTnxButton = &vz::CreateUIObject("No Thanks", canvas);
      menu_->coinIconFirstPoint = &Icon(canvas, "Coin", kCoinStart);
      menu_->coinIconTargetPoint = &Icon(canvas, "Wallet Coin", kWalletIcon);
      menu_->leaderboard = &BuildBoard(canvas);
    }
    Frames(1);
    // Placed once the canvas has its size.
    menu_->coinIconFirstPoint->transform().set_position(kCoinStart);
    menu_->coinIconTargetPoint->transform().set_position(kWalletIcon);
    gm_->failPanel->SetActive(true);  // the flow's start step hid it; the exit hides it again
    return *menu_;
  }

  MenuManager& menu() const { return *menu_; }
  // The flow's exit into the map walk has run (it hides the fail panel).
  bool ExitRan() const { return !gm_->failPanel->activeSelf(); }
  // Counts images that carry the icon's name, because a flying coin is a copy of the icon. A coin
  // whose destruction has been requested can still be found until the clean-up, so it is left out.
  // The wallet's icon has another name and does not match. The result is right only while the
  // first icon itself exists.
  static int CoinsInFlight() {
    int n = 0;
    for (vz::Image* image : vz::FindObjectsOfType<vz::Image>()) {
      const vz::GameObject& go = image->gameObject();
      n += go.name() == "Coin" && !go.destroyRequested() ? 1 : 0;
    }
    return n - 1;  // the icon itself
  }
  // The most coins in flight at once over `seconds`.
  static int MostCoinsOver(float seconds) {
    int most = 0;
    for (float t = 0; t < seconds; t += kFrame) {
      Frames(1);
      most = std::max(most, CoinsInFlight());
    }
    return most;
  }
  float NeedleAngle() const {
    // Euler angles come back as 0 to 360, while the zones need a sign: 350 becomes -10.
    float z = menu().needle->transform().eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }

  vz::Text* walletLabel = nullptr;

 private:
  static vz::Text& Label(vz::RectTransform& parent, const std::string& name) {
    return vz::CreateUIObject(name, parent).gameObject().AddComponent<vz::Text>();
  }
  static vz::RectTransform& Icon(vz::RectTransform& parent, const std::string& name, const vz::Vector3& at) {
    vz::RectTransform& icon = vz::CreateUIObject(name, parent);
    icon.set_sizeDelta({64.0f, 64.0f});
    icon.transform().set_position(at);
    icon.gameObject().AddComponent<vz::Image>();
    return icon;
  }
  void BuildGameManager() {
    gm_ = &vz::CreateGameObject("GameManager").AddComponent<GameManager>();
    vz::GameObject& platform = vz::CreateGameObject("Platform");
    platform.SetActive(false);
    gm_->platforms = {vz::Ref<vz::GameObject>(&platform)};
    gm_->skyboxes = {std::make_shared<vz::Material>()};
    gm_->failPanel = &vz::CreateGameObject("Fail Panel");
  }
  void BuildWallet(vz::RectTransform& canvas) {
    PointPopUpManager& wallet = vz::CreateGameObject("Wallet").AddComponent<PointPopUpManager>();
    // The label is kept in the fixture because tests compare the wallet's text, which has a "$" in
    // front, with the screen's bare total.
    walletLabel = &Label(canvas, "Wallet Total");
    wallet.pointTMP = walletLabel;
  }
  static DashBoard& BuildBoard(vz::RectTransform& canvas) {
    vz::RectTransform& panel = vz::CreateUIObject("Score Panel", canvas);
    DashBoard& board = panel.gameObject().AddComponent<DashBoard>();
    board.Speed = 10.0f;
    board.scoreLinePrefab = {"Score Line", leaderboard_test::BuildRow};
    board.scorePanel = &panel;
    board.firstArrangement = 300;
    board.levelScore = 2;
    board.nameArray = leaderboard_test::kNames;
    // Five rows stand 100 units apart, from 0 to 400; the climb adds a sixth, which is how a test
    // sees that it has begun.
    for (int i = 0; i < 5; ++i) {
      vz::RectTransform& row = *leaderboard_test::BuildRow(&panel.transform()).GetComponent<vz::RectTransform>();
      row.set_anchoredPosition({0.0f, 100.0f * static_cast<float>(i)});
      board.players.emplace_back(&row);
    }
    return board;
  }

  MenuManager* menu_ = nullptr;
  GameManager* gm_ = nullptr;
  vz::GameObject* collect_ = nullptr;

 protected:
  vz::Button* advButton_ = nullptr;
};

TEST_F(RewardTest, TheScreenOpensWithTheLevelsPointsTheTotalAndTheZoneLabelsAndTheButtonsComeLater) {
  MenuManager& m = Open(40, 100, {1, 2, 5, 2, 1});
  EXPECT_EQ(m.pointText->text, "40");
  EXPECT_EQ(m.totalPointTMP->text, "100");
  const std::vector<std::string> labels{"x1", "x2", "x5", "x2", "x1"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(m.ADVmultipleText[i]->text, labels[i]);
  // The start step's own frame already swings the needle: 20 x sin(4 x 1/60) degrees.
  EXPECT_NEAR(NeedleAngle(), 20.0f * std::sin(4.0f * kFrame), 1e-3f);
  // The needle is at about 1.3 degrees, inside the middle zone, so the factor is 5 and the offer
  // reads 5 x 40 = 200.
  EXPECT_EQ(m.ADVFactor, 5);
  EXPECT_EQ(m.pointADVtext->text, "200");

  EXPECT_FALSE(m.noTnxButton->gameObject().activeSelf());
  // The two waits close in on the collect panel's delay: still hidden after 1.45 s, shown after
  // 1.55 s. The plain button has to stay hidden at that point and be there by 3.55 s.
  Seconds(1.45f);
  EXPECT_FALSE(m.buttonCollectPanel->activeSelf());
  Seconds(0.1f);
  EXPECT_TRUE(m.buttonCollectPanel->activeSelf());
  EXPECT_FALSE(m.noTnxButton->gameObject().activeSelf());
  Seconds(2.0f);
  EXPECT_TRUE(m.noTnxButton->gameObject().activeSelf());
}

TEST_F(RewardTest, TheLeaderboardStartsItsClimbOneFrameAfterTheScreenWithThisLevelsBricks) {
  MenuManager& m = Open(12, 0);
  DashBoard& board = *m.leaderboard;
  // After the opening frame there are only the five rows built by hand, though the score of 12 is
  // already stored.
  EXPECT_EQ(board.players.size(), 5u);
  EXPECT_EQ(PlayerPrefs::GetInt(DashBoard::kDashScoreKey), 12);
  Frames(1);
  EXPECT_EQ(board.players.size(), 6u);
  // The board began at the arrangement of 300 given in BuildBoard.
  EXPECT_EQ(PlayerPrefs::GetInt(DashBoard::kPlayerArrangementKey), 299);
}

// Zones by angle, the first test that holds winning: a border angle falls into the
// zone below it.
TEST_F(RewardTest, TheNeedlesZoneFollowsItsAngleWithEachBorderInTheZoneBelow) {
  // The pairs mark out the zones: 0 above 12 degrees, 1 above 4 up to 12, 2 above -4 up to 4, 3
  // above -12 up to -4, and 4 from -12 downwards.
  const std::vector<std::pair<float, int>> cases{{20.0f, 0}, {12.01f, 0}, {12.0f, 1}, {4.01f, 1},  {4.0f, 2},
                                                 {0.0f, 2},  {-3.99f, 2}, {-4.0f, 3}, {-12.0f, 4}, {-20.0f, 4}};
  for (const auto& [angle, zone] : cases) EXPECT_EQ(MenuManager::ZoneOf(angle), zone) << angle;

  // Over one swing the needle crosses all five zones, and the reward under it follows.
  MenuManager& m = Open(7, 0, {10, 20, 30, 40, 50});
  std::vector<bool> seen(5, false);
  // The angle follows sin(4t), so one full swing takes 2 pi / 4, about 1.57 s, and 1.6 s is enough
  // to visit both ends.
  for (float t = 0; t < 1.6f; t += kFrame) {
    Frames(1);
    const int zone = MenuManager::ZoneOf(NeedleAngle());
    EXPECT_EQ(m.ADVFactor, m.ADVmultiple[static_cast<std::size_t>(zone)]);
    // With 7 bricks the middle zone, factor 30, has to read 210. Text and factor are compared in
    // the same frame as the angle, so neither may lag behind the needle.
    EXPECT_EQ(m.pointADVtext->text, std::to_string(7 * m.ADVFactor));
    seen[static_cast<std::size_t>(zone)] = true;
    EXPECT_LE(std::fabs(NeedleAngle()), 20.0f + 1e-3f);
  }
  EXPECT_EQ(seen, std::vector<bool>(5, true));
}

TEST_F(RewardTest, TheAdvertisementButtonFreezesTheNeedleOnItsFactorAndCannotBePressedAgain) {
  MenuManager& m = Open(10, 0);
  // By now the needle is near the top of its swing, at about 19 degrees. Left running it would be
  // far on the other side a second later, so an unchanged angle proves the freeze.
  Seconds(0.3f);
  m.AdvertiesmentNextButton();
  const float frozen = NeedleAngle();
  const int factor = m.ADVFactor;
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(NeedleAngle(), frozen);
  EXPECT_EQ(m.ADVFactor, factor);
  EXPECT_FALSE(advButton_->interactable());
}

// 40 bricks, 100 points, the needle stopped in a zone of factor 3.
TEST_F(RewardTest, TheMultipliedRewardPaysTheLevelAgainByTheFactorCountsUpFliesCoinsAndLeadsToTheMap) {
  MenuManager& m = Open(40, 100);  // the first angle (1.3 degrees) lies in the middle zone: x3
  // Pressed before any further frame, to stop the needle in the zone where the start step left it.
  m.AdvertiesmentNextButton();
  ASSERT_EQ(m.ADVFactor, 3);
  m.AdvNextButtonWithMultiply();
  // The claim adds the level's points factor less one times: 100 + 2 x 40 = 180. The brick count
  // is multiplied in full, 3 x 40 = 120.
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 180);  // stored at once
  EXPECT_EQ(Globals::activatedBrickCount, 120);
  EXPECT_EQ(walletLabel->text, "$180");
  // The money is booked already, but the screen's own total still shows the old value and counts
  // up over the coming frames.
  EXPECT_EQ(m.totalPointTMP->text, "100");

  int most = 0;
  for (float t = 0; t < 0.75f; t += kFrame) {
    Frames(1);
    most = std::max(most, CoinsInFlight());
    const int shown = std::stoi(m.totalPointTMP->text);
    // The bounds are strict, so the count has to move in the very first frame and must not arrive
    // within the first 0.75 s.
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 180);
  }
  EXPECT_EQ(most, 25);
  // About 1.55 s after the claim the count has reached its end and the last coin has landed.
  Seconds(0.8f);
  EXPECT_EQ(m.totalPointTMP->text, "180");
  EXPECT_EQ(CoinsInFlight(), 0);

  Seconds(0.15f);  // 1.7 s after the claim
  EXPECT_FALSE(ExitRan());
  Seconds(0.2f);  // 1.8 s, then the clean-up frame
  EXPECT_TRUE(ExitRan());
}

TEST_F(RewardTest, AFactorOfOneAddsNothingButStillFliesTheCoinsAndLeadsToTheMap) {
  MenuManager& m = Open(40, 100, {1, 1, 1, 1, 1});
  m.AdvertiesmentNextButton();
  m.AdvNextButtonWithMultiply();
  // A factor of 1 adds 40 x (1 - 1) = 0 and multiplies the bricks by 1, so both numbers stay put
  // while the show still runs.
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 100);
  EXPECT_EQ(Globals::activatedBrickCount, 40);
  EXPECT_EQ(MostCoinsOver(1.0f), 25);
  Seconds(1.0f);
  EXPECT_TRUE(ExitRan());
}

TEST_F(RewardTest, ThePlainNextLeavesTheWalletAndBricksAsTheyAreFliesTenCoinsAndStartsNoExit) {
  MenuManager& m = Open(40, 100);
  // Emptied first, so that the "$100" below can only come from the call under test.
  walletLabel->text.clear();
  m.NextButton();
  EXPECT_EQ(walletLabel->text, "$100");
  EXPECT_EQ(MostCoinsOver(1.0f), 10);
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 100);
  EXPECT_EQ(Globals::activatedBrickCount, 40);
  // Four seconds in all, well beyond the 1.8 s after which the multiplied claim leaves for the
  // map.
  Seconds(3.0f);
  EXPECT_FALSE(ExitRan());
}

TEST_F(RewardTest, ACoinFliesStraightAtTheWalletAndOneStartingWithinTenUnitsGoesInItsFirstStep) {
  MenuManager& m = Open(5, 0);
  const vz::Ref<vz::RectTransform> icon = m.coinIconFirstPoint;
  // Starting the routine runs its first step at once, so the copy exists and has moved before any
  // frame passes: 3000 / 60 = 50 units, from 600 to 650.
  m.StartCoroutine(m.moneyMoveTarget(icon, m.coinIconTargetPoint));
  vz::RectTransform* coin = nullptr;
  for (vz::Image* image : vz::FindObjectsOfType<vz::Image>()) {
    // The copy shares the icon's name, so the icon has to be ruled out by its address.
    if (image->gameObject().name() == "Coin" && &image->rectTransform() != icon.get()) coin = &image->rectTransform();
  }
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->transform().parent(), icon->transform().parent());
  EXPECT_NEAR(coin->transform().position().y, kCoinStart.y + 3000.0f * kFrame, 0.5f);
  EXPECT_NEAR(coin->transform().position().x, kCoinStart.x, 1e-3f);
  // The flight takes 0.4 s, so the coin is gone by now.
  Seconds(0.45f);
  EXPECT_EQ(CoinsInFlight(), 0);

  // An offset of 3 and 4 gives a distance of 5, inside the limit of ten, so the coin is finished
  // without a single frame being run.
  icon->transform().set_position(kWalletIcon + vz::Vector3(3.0f, 4.0f, 0.0f));  // 5 units away
  m.StartCoroutine(m.moneyMoveTarget(icon, m.coinIconTargetPoint));
  EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(RewardTest, TooFewFactorsAreLoggedAndAZoneWithoutOnePaysNothingExtra) {
  // Capture has to be on before Open, because the complaint is logged while the screen starts.
  vz::SetLogCapture(true);
  MenuManager& m = Open(10, 50, {2, 2, 2});
  EXPECT_NE(vz::TakeCapturedLog().find("MenuManager: ADVmultiple holds 3 factors"), std::string::npos);
  EXPECT_EQ(m.ADVmultipleText[3]->text, "");
  // Starts above any factor in use, so the first frame replaces it. Zones 0 to 2 give 2, and the
  // zones without an entry fall back to 1, which adds nothing to the reward.
  int lowest = 99;
  for (float t = 0; t < 1.6f; t += kFrame) {
    Frames(1);
    lowest = std::min(lowest, m.ADVFactor);
  }
  EXPECT_EQ(lowest, 1);  // the far right zone
  vz::SetLogCapture(false);
}

}  // namespace
