#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "tests/interface/leaderboard/leaderboard_world.h"

using vz::PlayerPrefs;

namespace {

class DashBoardTest : public leaderboard_test::LeaderboardWorld {
 protected:
  static bool IsRival(const std::string& name) { return name == "Ada" || name == "Bo" || name == "Cy"; }
};

TEST_F(DashBoardTest, TheFirstShowingPutsThePlayerAtTheFirstRankAmongRivalsOneApartAndStoresItAtOnce) {
  Globals::activatedBrickCount = 37;
  Build(500, 10);
  const std::vector<std::pair<std::string, std::string>> rows{
      {"502", "35"}, {"501", "36"}, {"500", "37"}, {"499", "38"}, {"498", "39"}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const PlayersPanel& p = row(i);
    EXPECT_EQ(p.ArrangementText->text, rows[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(p.ScoreText->text, rows[static_cast<std::size_t>(i)].second);
    if (i == 2) {
      EXPECT_EQ(p.nameText->text, "Player");
      EXPECT_TRUE(Highlighted(p));
    } else {
      EXPECT_TRUE(IsRival(p.nameText->text)) << p.nameText->text;
      EXPECT_EQ(p.nameText->color, leaderboard_test::kRival);
      EXPECT_EQ(p.name, p.nameText->text);  // the shown rival is the row's identity
    }
  }
  EXPECT_TRUE(IsRival(row(2).name)) << "the player's row holds the rival the player passes first";
  EXPECT_EQ(StoredRank(), 500);
  EXPECT_EQ(StoredScore(), 37);
}

TEST_F(DashBoardTest, AShowingOfNStepsLowersTheStoredRankByNAndRaisesTheScoreByNFromWhatItStarted) {
  constexpr int kMost = std::numeric_limits<int>::max();
  struct Case {
    int storedRank, storedScore, bricks, steps, rank, score;
  };
  for (const Case& c : std::vector<Case>{{120, 50, 10, 3, 117, 63},
                                         {0, 0, 4, 2, 498, 6},  // nothing stored: the first rank, score 0
                                         {3, 9, 0, 4, 1, 11},   // the climb ends at the top
                                         {kMost, kMost, 5, 2, kMost - 2, kMost}}) {  // saturates
    SCOPED_TRACE("stored rank " + std::to_string(c.storedRank));
    TearDown();
    SetUp();
    if (c.storedRank != 0) {  // a rank of 0 here stands for nothing stored
      PlayerPrefs::SetInt(DashBoard::kPlayerArrangementKey, c.storedRank);
      PlayerPrefs::SetInt(DashBoard::kDashScoreKey, c.storedScore);
    }
    Globals::activatedBrickCount = c.bricks;
    Build(500, c.steps);
    ASSERT_TRUE(Climb());
    EXPECT_EQ(StoredRank(), c.rank);
    EXPECT_EQ(StoredScore(), c.score);
    EXPECT_EQ(Shown(row(2)), "Player " + std::to_string(c.rank) + " " + std::to_string(c.score));
    EXPECT_TRUE(Highlighted(row(2)));
  }
}

// Rank 1 is the top: the rows above it are empty, no step passes it, and a stored rank
// (an older store's 0 or below included) is the player's, never a reason to start over.
TEST_F(DashBoardTest, TheTopRankIsKeptAndNothingGoesAboveIt) {
  struct Case {
    int storedRank;
    std::vector<std::string> shown;  // bottom row first
  };
  const Case cases[] = {
      {2, {"4 83", "3 84", "Player 2 85", "1 86", "  "}},
      {1, {"3 83", "2 84", "Player 1 85", "  ", "  "}},
      {0, {"3 83", "2 84", "Player 1 85", "  ", "  "}},
      {-4, {"3 83", "2 84", "Player 1 85", "  ", "  "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored rank " + std::to_string(c.storedRank));
    TearDown();
    SetUp();
    vz::SetLogCapture(true);
    PlayerPrefs::SetInt(DashBoard::kPlayerArrangementKey, c.storedRank);
    PlayerPrefs::SetInt(DashBoard::kDashScoreKey, 80);
    Globals::activatedBrickCount = 5;
    Build(300, 6);
    for (int i = 0; i < 5; ++i) {
      std::string shown = Shown(row(i));
      if (i != 2 && IsRival(shown.substr(0, shown.find(' ')))) shown = shown.substr(shown.find(' ') + 1);
      EXPECT_EQ(shown, c.shown[static_cast<std::size_t>(i)]) << "row " << i;
    }
    const bool aboveTheTop = c.storedRank < 1;
    EXPECT_EQ(vz::TakeCapturedLog().find("above the top") != std::string::npos, aboveTheTop);
    ASSERT_TRUE(Climb());
    EXPECT_EQ(StoredRank(), 1);
    EXPECT_EQ(StoredScore(), c.storedRank == 2 ? 86 : 85);
    EXPECT_EQ(Shown(row(2)), "Player 1 " + std::to_string(StoredScore()));
    vz::SetLogCapture(false);
  }
}

TEST_F(DashBoardTest, RivalScoresBelowZeroShowZeroWhileThePlayersRowShowsItsOwnScore) {
  Globals::activatedBrickCount = 1;
  Build(50, 0);
  EXPECT_EQ(row(0).ScoreText->text, "0");  // 1 - 2
  EXPECT_EQ(row(1).ScoreText->text, "0");  // 1 - 1
  EXPECT_EQ(row(2).ScoreText->text, "1");
  EXPECT_EQ(row(3).ScoreText->text, "2");
}

TEST_F(DashBoardTest, ALevelScoreOfZeroOrLessTakesNoStep) {
  for (int steps : {0, -3}) {
    SCOPED_TRACE(steps);
    TearDown();
    SetUp();
    Globals::activatedBrickCount = 7;
    Build(40, steps);
    board().UpdateLeaderboard();
    Seconds(0.5f);
    EXPECT_EQ(board().players.size(), 5u);
    EXPECT_TRUE(board().lineMoveActive);
    EXPECT_EQ(StoredRank(), 40);
    EXPECT_EQ(StoredScore(), 7);
  }
}

// A step scrolls every row one spacing down: the bottom row collapses and goes, the new
// rival grows in at the top, and the rows end where the five rows stood at the start.
TEST_F(DashBoardTest, AStepScrollsTheRowsDownOneSpacingAndEndsWithFiveFullRowsInTheStartingPlaces) {
  Globals::activatedBrickCount = 10;
  Build(100, 1);
  const vz::Ref<vz::RectTransform> bottom = board().players.front();
  const vz::Vector3 fullScale = bottom->transform().localScale();
  board().UpdateLeaderboard();
  Frames(1);
  ASSERT_EQ(board().players.size(), 6u);
  const vz::Transform& grown = board().players.back()->transform();
  EXPECT_LT(grown.localScale().y, fullScale.y);
  EXPECT_LT(bottom->transform().localScale().y, fullScale.y);
  EXPECT_GT(grown.localScale().y, 0.0f);

  ASSERT_TRUE(Climb(2.0f) || board().players.size() == 5);
  EXPECT_FALSE(bottom);  // destroyed
  ASSERT_EQ(board().players.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const vz::Transform& tr = board().players[static_cast<std::size_t>(i)]->transform();
    EXPECT_NEAR(tr.position().y, rowHeights_[static_cast<std::size_t>(i)], 0.01f) << "row " << i;
    EXPECT_FLOAT_EQ(tr.localScale().y, fullScale.y) << "row " << i;
  }
  EXPECT_EQ(board().players.back()->transform().parent(), &board().scorePanel->transform());
}

// The row highlighted at the start holds a rival as its identity: the one the player
// passes at the first step, shown there in the row's own colours; a row never reads as
// the player once the highlight has left it.
TEST_F(DashBoardTest, AfterEachStepTheRowThePlayerLeftShowsTheRivalPassed) {
  Globals::activatedBrickCount = 20;
  Build(200, 3);
  board().UpdateLeaderboard();
  Frames(1);
  // Six rows now; the player's row is the fourth from the bottom.
  EXPECT_EQ(Shown(row(3)), "Player 199 21");
  EXPECT_TRUE(Highlighted(row(3)));
  EXPECT_TRUE(IsRival(row(2).nameText->text)) << row(2).nameText->text;
  EXPECT_EQ(row(2).ArrangementText->text, "200");
  EXPECT_EQ(row(2).ScoreText->text, "20");
  EXPECT_EQ(row(2).nameText->color, leaderboard_test::kRival);
  EXPECT_EQ(row(5).ArrangementText->text, "197");  // a rival one rank above the old top row
  EXPECT_EQ(row(5).ScoreText->text, "23");

  while (board().players.size() == 6) Frames(1);
  while (board().players.size() == 5) Frames(1);  // the second step has begun
  EXPECT_EQ(Shown(row(3)), "Player 198 22");
  EXPECT_TRUE(IsRival(row(2).nameText->text)) << row(2).nameText->text;
  EXPECT_EQ(row(2).ArrangementText->text, "199");
  EXPECT_FALSE(Highlighted(row(2)));
  EXPECT_TRUE(IsRival(row(1).nameText->text)) << row(1).nameText->text;
  EXPECT_EQ(row(1).ArrangementText->text, "200");
}

// Rows travel tempSpeed x 100 units a second. The last 39 steps slow down to 0.24 of
// Speed; the two final steps keep that speed; steps before them run at Speed.
TEST_F(DashBoardTest, TheClimbSlowsDownOverItsLastStepsAndTheLastTwoKeepTheSpeedOfTheStepBefore) {
  struct Case {
    int levelScore;
    std::vector<float> speeds;  // of Speed, per step
  };
  for (const Case& c :
       std::vector<Case>{{1, {1.0f}},
                         {2, {1.0f, 1.0f}},  // no step leaves 2 to come
                         {3, {0.24f, 0.24f, 0.24f}},
                         {4, {0.26f, 0.24f, 0.24f, 0.24f}},
                         {10, {0.38f, 0.36f, 0.34f, 0.32f, 0.30f, 0.28f, 0.26f, 0.24f, 0.24f, 0.24f}}}) {
    SCOPED_TRACE("levelScore " + std::to_string(c.levelScore));
    TearDown();
    SetUp();
    Build(100, c.levelScore);
    board().Speed = 1000.0f;  // a step a frame or two
    board().tempSpeed = 1000.0f;
    board().UpdateLeaderboard();
    std::vector<float> seen;
    int lastRank = StoredRank() + 1;
    for (int f = 0; f < 200 && static_cast<int>(seen.size()) < c.levelScore; ++f) {
      if (StoredRank() != lastRank) {
        lastRank = StoredRank();
        seen.push_back(board().tempSpeed / board().Speed);
      }
      Frames(1);
    }
    ASSERT_EQ(seen.size(), c.speeds.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.speeds[i], 1e-4f) << "step " << i + 1;
  }
}

TEST_F(DashBoardTest, StepsWithFortyOrMoreStillToComeRunAtSpeedAndAStepLastsOneSpacingAtThatSpeed) {
  Build(1000, 45);
  board().UpdateLeaderboard();
  // At Speed 10 rows travel 1000 units a second; the step ends a frame after arriving.
  const int expected = static_cast<int>(std::ceil(board().lineDistance / (1000.0f * interface_test::kFrame))) + 1;
  int frames = 0;
  while (StoredRank() == 999 && frames < 60) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, expected, 1);
  EXPECT_FLOAT_EQ(board().tempSpeed, board().Speed);
}

TEST_F(DashBoardTest, LeavingInTheMiddleOfTheClimbKeepsTheRankAndScoreReachedSoFar) {
  Globals::activatedBrickCount = 3;
  Build(60, 20);
  board().UpdateLeaderboard();
  while (StoredRank() > 57) Frames(1);
  board().gameObject().SetActive(false);  // the scene goes
  Seconds(1.0f);
  EXPECT_EQ(StoredRank(), 57);
  EXPECT_EQ(StoredScore(), 6);
}

// The game's random sequence decides how the bricks fall; naming rivals must not move it.
TEST_F(DashBoardTest, MadeUpRivalsLeaveTheGamesRandomSequenceWhereItWas) {
  vz::Random::InitState(5);
  const float untouched = vz::Random::value();
  vz::Random::InitState(5);
  Build(80, 3);
  ASSERT_TRUE(Climb());
  EXPECT_EQ(vz::Random::value(), untouched);
}

TEST_F(DashBoardTest, MissingRowsOrNamesAreLoggedAndTheBoardNeitherCrashesNorClimbsOnNothing) {
  vz::SetLogCapture(true);
  Build(10, 3, 3);
  board().UpdateLeaderboard();
  Seconds(0.5f);
  EXPECT_NE(vz::TakeCapturedLog().find("DashBoard: players needs five rows"), std::string::npos);
  EXPECT_EQ(board().players.size(), 3u);

  TearDown();
  SetUp();
  vz::SetLogCapture(true);
  names.clear();
  Build(10, 1);
  EXPECT_NE(vz::TakeCapturedLog().find("DashBoard: nameArray is empty"), std::string::npos);
  EXPECT_EQ(row(0).nameText->text, "Rival");
  EXPECT_TRUE(Climb());
  vz::SetLogCapture(false);
}

}  // namespace
