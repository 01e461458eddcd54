/*
 * Sets up a complete leaderboard in a scene and plays its climb frame by frame for the tests.
 * Build must come first, since the accessors and Climb work on the board it creates. Stored
 * preferences, Globals and names have to be set before Build, because its start frame already
 * fills the rows. Progress is then read from the row labels and from the stored rank and score.
 */
#pragma once
// A leaderboard of five rows 100 units apart on a canvas, its row template, and a few
// rival names. At Speed 10 a step at full speed lasts 0.1 s.
#include <algorithm>
#include <string>
#include <vector>

#include "interface/leaderboard/DashBoard.h"
#include "interface/leaderboard/PlayersPanel.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "tests/interface/interface_fixture.h"

namespace leaderboard_test {

inline const vz::Color kRival = vz::Color::FromBytes(40, 44, 70);
inline const vz::Color kHighlight = vz::Color::FromBytes(255, 200, 60);
inline const std::vector<std::string> kNames{"Ada", "Bo", "Cy"};
// Rows are 90 units high, so neighbours are 10 units apart.
constexpr float kSpacing = 100.0f;

// Serves both the starting rows and the board's scoreLinePrefab, so rows made from the template
// have the same size, labels and colour.
inline vz::GameObject& BuildRow(vz::Transform* parent) {
  vz::RectTransform& row = vz::CreateUIObject("Row", parent);
  row.set_sizeDelta({600.0f, 90.0f});
  PlayersPanel& panel = row.gameObject().AddComponent<PlayersPanel>();
  auto label = [&](const char* name) {
    vz::Text& text = vz::CreateUIObject(name, row).gameObject().AddComponent<vz::Text>();
    text.color = kRival;
    return vz::Ref<vz::Text>(&text);
  };
  panel.nameText = label("Name");
  panel.ArrangementText = label("Rank");
  panel.ScoreText = label("Score");
  return row.gameObject();
}

class LeaderboardWorld : public interface_test::SceneTest {
 protected:
  // Builds the board and runs its start step.
  DashBoard& Build(int firstArrangement, int levelScore, int rows = 5) {
    {
      vz::BuildScope scope;
      vz::RectTransform& canvas = *vz::CreateCanvas("Canvas").gameObject().GetComponent<vz::RectTransform>();
      vz::RectTransform& panel = vz::CreateUIObject("Score Panel", canvas);
      panel.set_sizeDelta({600.0f, 500.0f});
      board_ = &panel.gameObject().AddComponent<DashBoard>();
      board_->playerColor = kHighlight;
      board_->Speed = 10.0f;
      board_->scoreLinePrefab = {"Score Line", BuildRow};
      board_->scorePanel = &panel;
      board_->firstArrangement = firstArrangement;
      board_->levelScore = levelScore;
      board_->nameArray = names;
      for (int i = 0; i < rows; ++i) {
        vz::RectTransform& row = *BuildRow(&panel.transform()).GetComponent<vz::RectTransform>();
        // Centres five rows on the panel: i = 0 sits at -200, i = 2, the player's row, at 0 and i
        // = 4 at 200. Index 0 is the bottom row.
        row.set_anchoredPosition({0.0f, kSpacing * static_cast<float>(i - 2)});
        board_->players.emplace_back(&row);
      }
    }
    Frames(1);
    // Taken before any climb, as the places the rows must return to after a step.
    for (const auto& row : board_->players) rowHeights_.push_back(row->transform().position().y);
    return *board_;
  }
  DashBoard& board() const { return *board_; }
  // The index counts from the bottom and is not checked. During a step a sixth row is on top, and
  // the player's row is then 3 instead of 2.
  PlayersPanel& row(int i) const {
    return *board_->players[static_cast<std::size_t>(i)]->gameObject().GetComponent<PlayersPanel>();
  }
  static std::string Shown(const PlayersPanel& p) {
    return p.nameText->text + " " + p.ArrangementText->text + " " + p.ScoreText->text;
  }
  static bool Highlighted(const PlayersPanel& p) {
    return p.nameText->color == kHighlight && p.ArrangementText->color == kHighlight &&
           p.ScoreText->color == kHighlight;
  }
  static int StoredRank() { return vz::PlayerPrefs::GetInt(DashBoard::kPlayerArrangementKey); }
  static int StoredScore() { return vz::PlayerPrefs::GetInt(DashBoard::kDashScoreKey); }
  // Plays the whole climb; false when it has not ended within `limit` seconds.
  bool Climb(float limit = 20.0f) {
    // Worked out before the climb starts, because the stored rank falls as steps begin. Rank 3
    // with a level score of 4 gives -1, raised to 1; a negative score counts as no steps.
    const int target = std::max(StoredRank() - std::max(board().levelScore, 0), 1);
    board().UpdateLeaderboard();
    for (float t = 0.0f; t < limit; t += interface_test::kFrame) {
      Frames(1);
      // The target rank is stored when the last step begins, so the rank alone would end the wait
      // early; five rows and lineMoveActive show that the step is over.
      if (StoredRank() == target && board().lineMoveActive && board().players.size() == 5) return true;
    }
    return false;
  }

  // A test may change these before Build, for instance empty them to try a board without names.
  std::vector<std::string> names = kNames;
  std::vector<float> rowHeights_;  // world heights of the rows at the start

 private:
  DashBoard* board_ = nullptr;
};

}  // namespace leaderboard_test
