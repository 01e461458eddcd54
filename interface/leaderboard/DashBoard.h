#pragma once
// A local leaderboard of generated rivals. The player's rank and score are two stored
// integers; the rows around the player are made up from a list of names, one rank and
// one point apart. Each showing adds the bricks of the level just won to the score and
// climbs `levelScore` steps: the rank falls by one and the score rises by one per step
// while the rows scroll down past the player's row, a new rival growing in at the top
// and the bottom row collapsing away, slower over the last steps. Rank 1 is the top: the
// climb ends there, the rows above it stay empty, and a stored rank is always kept.
#include <random>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

namespace vz {
class RectTransform;
}

class PlayersPanel;

class DashBoard : public vz::Component {
 public:
  static constexpr const char* kPlayerArrangementKey = "playerArrangement";
  static constexpr const char* kDashScoreKey = "dashScore";
  static constexpr const char* kPlayerName = "Player";

  vz::Color playerColor = vz::Color::White();
  float Speed = 1.0f;                               // rows travel tempSpeed x 100 units a second
  vz::Prefab scoreLinePrefab;                       // one row: a rect transform with a PlayersPanel
  vz::Ref<vz::RectTransform> scorePanel;            // the parent of new rows
  std::vector<vz::Ref<vz::RectTransform>> players;  // bottom row first; five of them
  int firstArrangement = 0;                         // the rank before anything is stored
  int levelScore = 0;                               // climb steps per showing
  std::vector<std::string> nameArray;
  vz::Vector3 firstLineScale{1.0f, 1.0f, 1.0f};
  vz::Vector3 firstLinePos{0.0f, 0.0f, 0.0f};
  int dashScore = 0;
  int playerArrangement = 0;
  float lineDistance = 0.0f;
  int tempArrangement = 0;
  int tempScore = 0;
  float tempSpeed = 0.0f;
  bool lineMoveActive = true;

  void Awake() override;
  void Start() override;

  void UpdateLeaderboard();
  void setPanel(int eq, int arrangement, int score);
  void InitPlayerPanel();
  void linesMove();

  vz::Routine _LineMove(int _score);
  vz::Routine panelMoveDown(vz::Ref<vz::RectTransform> line);
  vz::Routine ScaleSet(vz::Ref<vz::RectTransform> line, int lastScale);

 private:
  bool HasRows() const;
  PlayersPanel* Row(int index) const;
  const std::string& RandomName();
  bool NameTaken(const std::string& name) const;
  float StepAdvance(float c) const;
  void Remove(const vz::Ref<vz::RectTransform>& line);
  // The speed of a step that leaves `remaining` steps to come.
  void SlowDown(int remaining);

  std::minstd_rand names_;
};
