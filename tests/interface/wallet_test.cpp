/*
 * Tests the wallet that counts points, stores the total and shows it, together with its pop-up
 * effects and limits. Build creates a hub, a wallet and a number of effects and runs the start
 * step. PointPopUp adds one point at once in the field and the store, while the label and an
 * effect follow after a wait of 1 to 2 seconds when the total reaches a multiple of six. The tests
 * therefore check the store straight away and let 2.1 seconds pass before looking at effects.
 */
#include <limits>
#include <string>
#include <vector>

#include "interface/wallet/PointPopUpManager.h"
#include "interface_fixture.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"
#include "tests/support/game_state.h"

using namespace vz;

namespace {

class WalletTest : public interface_test::SceneTest {
 protected:
  // A wallet with `effects` pop-up effects, started on a stored total of `stored`.
  void Build(int effects, int stored = 0) {
    // A zero total leaves the key absent, as in a store that holds no points yet.
    if (stored != 0) PlayerPrefs::SetInt("point", stored);
    {
      BuildScope scope;
      CreateGameObject("hub").AddComponent<ZervEvents>();
      GameObject& go = CreateGameObject("PointPopUpManager");
      wallet_ = &go.AddComponent<PointPopUpManager>();
      label_ = &CreateGameObject("pointText").AddComponent<Text>();
      wallet_->pointTMP = label_;
      wallet_->pointTextGO = &label_->gameObject();
      wallet_->pointImageGO = &CreateGameObject("pointImage");
      for (int i = 0; i < effects; ++i) {
        ParticleSystem& ps = CreateGameObject("popUp" + std::to_string(i)).AddComponent<ParticleSystem>();
        // The effects have to be silent until the wallet plays them, or Playing would list ones
        // that started by themselves.
        ps.main.playOnAwake = false;
        ps.main.loop = false;
        effects_.push_back(&ps);
        wallet_->popUps.emplace_back(&ps);
      }
    }
    Frames(1);  // start steps
  }
  Transform& Brick(Vector3 at) {
    Transform& tr = CreateGameObject("brick").transform();
    tr.set_position(at);
    return tr;
  }
  // Which effects are playing, and where.
  std::vector<int> Playing() const {
    std::vector<int> playing;
    for (std::size_t i = 0; i < effects_.size(); ++i) {
      if (effects_[i]->isPlaying()) playing.push_back(static_cast<int>(i));
    }
    return playing;
  }

  PointPopUpManager* wallet_ = nullptr;
  Text* label_ = nullptr;
  std::vector<ParticleSystem*> effects_;
};

TEST_F(WalletTest, StartShowsTheStoredTotal) {
  Build(1, 42);
  EXPECT_EQ(PointPopUpManager::Instance(), wallet_);
  EXPECT_EQ(wallet_->point, 42);
  EXPECT_EQ(label_->text, "$42");
  EXPECT_EQ(wallet_->popUpCount, 1);
}

// The upgrade buttons read the total in their own start steps, whichever runs first.
TEST_F(WalletTest, TotalIsThereForOtherStartSteps) {
  // Reader is created before the wallet, and 30 in its Start means the total was already loaded by
  // then. A value of -1 would mean that Start did not run.
  struct Reader : Component {
    int seen = -1;
    void Start() override { seen = PointPopUpManager::Instance()->point; }
  };
  PlayerPrefs::SetInt("point", 30);
  Reader* reader = nullptr;
  {
    BuildScope scope;
    reader = &CreateGameObject("button").AddComponent<Reader>();
    CreateGameObject("PointPopUpManager").AddComponent<PointPopUpManager>();
  }
  Frames(1);
  EXPECT_EQ(reader->seen, 30);
}

TEST_F(WalletTest, SixBricksFromZeroStoreEachPointAndPopUpOnce) {
  Build(2);
  Transform& brick = Brick({3, 4, 5});
  for (int i = 1; i <= 6; ++i) {
    wallet_->PointPopUp(brick, 25);  // the amount is not used
    EXPECT_EQ(PlayerPrefs::GetInt("point"), i);
    EXPECT_EQ(wallet_->point, i);
  }
  EXPECT_EQ(wallet_->popUpIndex, 1);
  EXPECT_EQ(label_->text, "$0") << "the label waits for the pop-up";
  EXPECT_TRUE(Playing().empty()) << "the pop-up waits 1 to 2 s";

  // The effect must appear where the brick is when it plays, not where it was when hit.
  brick.set_position({-1, -2, 0});  // fell meanwhile
  Seconds(2.1f);
  EXPECT_EQ(Playing(), (std::vector<int>{0}));
  EXPECT_EQ(effects_[0]->transform().position(), (Vector3{-1, -2, 0}));
  EXPECT_EQ(label_->text, "$6");
}

TEST_F(WalletTest, PopUpsTakeTheEffectsInTurn) {
  Build(3);
  std::vector<Transform*> bricks;
  for (int total = 1; total <= 24; ++total) {
    // x is the running total at which the brick was hit, so an effect's position tells which brick
    // it was given.
    bricks.push_back(&Brick({static_cast<float>(total), 0, 0}));
    wallet_->PointPopUp(*bricks.back(), 1);
  }
  Seconds(2.1f);
  // Totals 6, 12, 18 and 24 took effects 0, 1, 2 and 0.
  EXPECT_EQ(Playing(), (std::vector<int>{0, 1, 2}));
  // Effect 0 is left out because totals 6 and 24 both used it, and with waits of 1 to 2 s either
  // may come last.
  EXPECT_EQ(effects_[1]->transform().position().x, 12.0f);
  EXPECT_EQ(effects_[2]->transform().position().x, 18.0f);
  // The index counts pop-ups without wrapping; the effect is that count modulo 3, so the fourth
  // pop-up took 3 % 3 = 0.
  EXPECT_EQ(wallet_->popUpIndex, 4);
  EXPECT_EQ(label_->text, "$24");
}

TEST_F(WalletTest, CadenceFollowsTheRunningTotal) {
  // The level starts at 4, so the second brick makes 6; counting bricks per level would need six.
  Build(1, 4);
  Transform& brick = Brick({0, 0, 0});
  wallet_->PointPopUp(brick, 1);
  EXPECT_EQ(wallet_->popUpIndex, 0);
  EXPECT_EQ(label_->text, "$4") << "a point off the cadence leaves the label";
  wallet_->PointPopUp(brick, 1);
  EXPECT_EQ(wallet_->popUpIndex, 1) << "the second brick of the level reaches 6";
}

TEST_F(WalletTest, DebugMoneyKeySetsTheTotalAndAsksForAnAffordCheck) {
  test_support::DebugKeysOn debugKeys;
  Build(1, 1234);
  int checks = 0;
  ZervEvents::CheckAffordMoney.Add(nullptr, OperationKey{}, [&] { ++checks; });
  Play(input::Script().KeyPress(KeyCode::Space).Wait());
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 99999);
  EXPECT_EQ(wallet_->point, 99999);
  EXPECT_EQ(label_->text, "$99999");
  EXPECT_EQ(checks, 1);
}

TEST_F(WalletTest, RefreshPulsesTextAndIconBackToRest) {
  Build(1);
  Transform& text = label_->transform();
  Transform& icon = wallet_->pointImageGO->transform();
  Frames(20);
  wallet_->UpdatePointTMP(7);
  EXPECT_EQ(label_->text, "$7");
  // The pulse rises for 0.1 s and falls for 0.1 s. The tolerance allows for frames that do not end
  // exactly on the peak, while the rest scale must be exactly 1, so repeated pulses do not drift.
  Seconds(0.1f);
  EXPECT_NEAR(text.localScale().x, 1.2f, 0.02f);
  EXPECT_NEAR(icon.localScale().y, 1.2f, 0.02f);
  Seconds(0.1f);
  EXPECT_EQ(text.localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(icon.localScale(), (Vector3{1, 1, 1}));
}

TEST_F(WalletTest, SpendingAndAffordability) {
  Build(1, 50);
  EXPECT_TRUE(wallet_->CanAffordUpgradeCost(50));
  EXPECT_FALSE(wallet_->CanAffordUpgradeCost(51));
  wallet_->UsePoint(30);
  EXPECT_EQ(wallet_->point, 20);
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 20);
  EXPECT_EQ(label_->text, "$20");
}

// An edited store can hold any total; the wallet stops at the int's limits, never wraps.
TEST_F(WalletTest, TotalsAtTheLimitsSaturateInsteadOfWrapping) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  Build(1, kMost);
  Transform& brick = Brick({0, 0, 0});
  wallet_->PointPopUp(brick, 1);
  EXPECT_EQ(wallet_->point, kMost);
  EXPECT_EQ(PlayerPrefs::GetInt("point"), kMost);
  wallet_->UsePoint(-5);  // a negative price pays out
  EXPECT_EQ(wallet_->point, kMost);
  // With the two values at opposite limits, a check by subtraction would overflow; the comparison
  // must still come out right.
  EXPECT_TRUE(wallet_->CanAffordUpgradeCost(kLeast));
  wallet_->point = kLeast + 1;
  wallet_->UsePoint(kMost);
  EXPECT_EQ(wallet_->point, kLeast);
  EXPECT_FALSE(wallet_->CanAffordUpgradeCost(kMost));
  EXPECT_EQ(label_->text, "$" + std::to_string(kLeast));
}

TEST_F(WalletTest, NextLevelButtonWinsTheLevel) {
  Build(1);
  int wins = 0;
  ZervEvents::GameSuccess.Add(nullptr, OperationKey{}, [&] { ++wins; });
  wallet_->NextLevelButton();
  EXPECT_EQ(wins, 1);
}

TEST_F(WalletTest, WithoutEffectsPointsStillCountAndTheGapIsLogged) {
  SetLogCapture(true);
  Build(0);
  Transform& brick = Brick({0, 0, 0});
  // Twelve points pass the cadence twice, at 6 and 12, so a message for each pop-up would appear
  // twice in the log.
  for (int i = 0; i < 12; ++i) wallet_->PointPopUp(brick, 1);
  Seconds(2.1f);
  const std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 12);
  EXPECT_NE(log.find("popUps"), std::string::npos);
  EXPECT_EQ(log.find("popUps"), log.rfind("popUps")) << "logged once";
}

TEST_F(WalletTest, APopUpOfAnUnloadedSceneEndsWithItsWallet) {
  Build(1, 5);
  Transform& brick = Brick({0, 0, 0});
  // 5 + 1 reaches 6 and starts a waiting pop-up. After the reset the wallet and the brick are
  // gone, so the wait must not touch them, and the test reads just the store.
  wallet_->PointPopUp(brick, 1);
  World::Reset();  // the scene goes before the pop-up plays
  Seconds(2.1f);
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 6);
}

}  // namespace
