#include "interface/leaderboard/DashBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gameplay/core/Globals.h"
#include "interface/leaderboard/PlayersPanel.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/saturating.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

// The arithmetic of the rows reads the player's row at count - 3 and the one below it.
constexpr std::size_t kMinRows = 4;
const std::string kFallbackName = "Rival";
constexpr int kTopRank = 1;

// A rank above the top (an older store kept climbing past it) is the top.
int AtMostTop(int rank, const char* what) {
  if (rank >= kTopRank) return rank;
  vz::LogError("DashBoard: " + std::string(what) + " rank " + std::to_string(rank) + " is above the top; using " +
               std::to_string(kTopRank));
  return kTopRank;
}

}  // namespace

void DashBoard::Awake() {
  tempSpeed = Speed;
  playerArrangement = AtMostTop(firstArrangement, "firstArrangement");
}

void DashBoard::Start() {
  if (!HasRows()) {
    vz::LogError("DashBoard: players needs five rows (has " + std::to_string(players.size()) +
                 "); the leaderboard stays empty");
    return;
  }
  // In the score panel's own units: the rows are its children, and a resized screen
  // rescales the panel under them while they climb.
  lineDistance = players[1]->transform().localPosition().y - players[0]->transform().localPosition().y;
  if (lineDistance <= 0.0f) vz::LogError("DashBoard: rows 0 and 1 are not spaced upwards; the climb will not scroll");
  if (nameArray.empty()) vz::LogError("DashBoard: nameArray is empty; rivals are named \"" + kFallbackName + "\"");
  firstLineScale = players[0]->transform().localScale();
  firstLinePos = players.back()->transform().localPosition();
  // A stored 0 is a score like any other, and the top rank once reached is kept.
  if (vz::PlayerPrefs::HasKey(kDashScoreKey)) dashScore = vz::PlayerPrefs::GetInt(kDashScoreKey);
  if (vz::PlayerPrefs::HasKey(kPlayerArrangementKey)) {
    playerArrangement = AtMostTop(vz::PlayerPrefs::GetInt(kPlayerArrangementKey), "stored");
  }
  // Made-up names must not shift the game's random sequence (and so how the bricks
  // fall): they have their own, seeded by where the player stands.
  names_.seed(static_cast<std::uint32_t>(playerArrangement) * 2654435761u + static_cast<std::uint32_t>(dashScore));
  InitPlayerPanel();
}

// The player's row keeps a rival as its own identity, the one the player passes at the
// first step: the highlight leaves it at that step, and it must not read as the player.
void DashBoard::InitPlayerPanel() {
  dashScore = vz::SaturatingAdd(dashScore, Globals::activatedBrickCount);
  tempArrangement = playerArrangement;
  tempScore = dashScore;
  const int count = static_cast<int>(players.size());
  if (PlayersPanel* row = Row(count - 3)) row->Init(RandomName(), tempArrangement, std::max(tempScore, 0), playerColor);
  for (int j = 0; j < count; ++j) {
    setPanel(j, vz::SaturatingAdd(tempArrangement, 2 - j), vz::SaturatingAdd(tempScore, j - 2));
  }
}

void DashBoard::setPanel(int eq, int arrangement, int score) {
  if (!HasRows()) return;
  const int count = static_cast<int>(players.size());
  if (PlayersPanel* row = Row(eq)) {
    if (arrangement >= kTopRank) {
      row->Init(RandomName(), arrangement, std::max(score, 0), playerColor);
    } else {
      row->ShowNobody();
    }
  }
  if (PlayersPanel* row = Row(count - 3)) row->Init(kPlayerName, tempArrangement, tempScore, playerColor);
  if (PlayersPanel* row = Row(count - 4)) row->ResetText();
  vz::PlayerPrefs::SetInt(kPlayerArrangementKey, tempArrangement);
  vz::PlayerPrefs::SetInt(kDashScoreKey, tempScore);
}

void DashBoard::UpdateLeaderboard() { StartCoroutine(_LineMove(levelScore)); }

// The climb ends at the top rank, however many steps were asked for.
vz::Routine DashBoard::_LineMove(int _score) {
  if (!HasRows()) co_return;
  const int steps = std::min(_score, tempArrangement - kTopRank);
  int k = 0;
  while (k < steps) {
    if (lineMoveActive) {
      k += 1;
      lineMoveActive = false;
      const std::size_t rows = players.size();
      linesMove();
      if (players.size() == rows) co_return;  // no row could be made; logged
      SlowDown(steps - k);
    }
    co_await vz::next_frame();
  }
}

// The last 39 steps slow down linearly to a fifth of the speed; the last two keep the
// speed of the step before them.
void DashBoard::SlowDown(int remaining) {
  if (remaining < 2 || remaining > 39) return;
  // With Speed 1, 39 steps left give 0.98, 20 give 0.6 and 2 give 0.24.
  tempSpeed = Speed + (Speed / 5.0f - Speed) * (1.0f - static_cast<float>(remaining) / 40.0f);
}

void DashBoard::linesMove() {
  if (!scoreLinePrefab) {
    vz::LogError("DashBoard: no scoreLinePrefab; the climb stops");
    return;
  }
  vz::Transform* parent = scorePanel ? &scorePanel->transform() : nullptr;
  vz::GameObject& go = vz::Instantiate(scoreLinePrefab, vz::vec3::kZero, vz::quat::Identity(), parent);
  go.transform().set_localPosition(firstLinePos);
  vz::RectTransform* line = go.GetComponent<vz::RectTransform>();
  if (!line || !go.GetComponent<PlayersPanel>()) {
    vz::LogError("DashBoard: scoreLinePrefab \"" + scoreLinePrefab.name + "\" has no row; the climb stops");
    vz::Destroy(&go);
    return;
  }
  const vz::Vector3 scale = go.transform().localScale();
  go.transform().set_localScale({scale.x, 0.0f, scale.z});
  players.emplace_back(line);

  const int a = tempArrangement;
  const int s = tempScore;
  tempArrangement = a - 1;
  tempScore = vz::SaturatingAdd(s, 1);
  const int count = static_cast<int>(players.size());
  setPanel(count - 1, a - 3, vz::SaturatingAdd(s, 3));

  for (int i = 1; i <= count - 2; ++i) StartCoroutine(panelMoveDown(players[static_cast<std::size_t>(i)]));
  StartCoroutine(ScaleSet(players.front(), 0));
  StartCoroutine(ScaleSet(players.back(), 1));
}

float DashBoard::StepAdvance(float c) const {
  // The cap makes the distance land exactly on lineDistance, the value at which the row coroutines
  // finish. At tempSpeed 1, a 0.02 s frame adds 2 units.
  return std::min(c + tempSpeed * 100.0f * vz::Time::deltaTime(), lineDistance);
}

vz::Routine DashBoard::panelMoveDown(vz::Ref<vz::RectTransform> line) {
  if (!line) co_return;
  const vz::Vector3 p = line->transform().localPosition();
  const vz::Vector3 end = p - vz::Vector3(0.0f, lineDistance, 0.0f);
  float c = 0.0f;
  while (line) {
    if (c >= lineDistance) {
      line->transform().set_localPosition(end);
      co_return;
    }
    c = StepAdvance(c);
    line->transform().set_localPosition(vz::vec3::Lerp(p, end, std::clamp(c / lineDistance, 0.0f, 1.0f)));
    co_await vz::next_frame();
  }
}

vz::Routine DashBoard::ScaleSet(vz::Ref<vz::RectTransform> line, int lastScale) {
  if (!line) co_return;
  const float L = static_cast<float>(lastScale);
  const vz::Vector3 p = line->transform().localPosition();
  const vz::Vector3 from = p + vz::Vector3(0.0f, lineDistance / 2.0f * L, 0.0f);
  const vz::Vector3 to = p - vz::Vector3(0.0f, lineDistance / 2.0f * (1.0f - L), 0.0f);
  float c = 0.0f;
  while (line) {
    if (c >= lineDistance) {
      if (lastScale == 0) {
        Remove(line);
        lineMoveActive = true;
      }
      co_return;
    }
    c = StepAdvance(c);
    const float t = std::clamp(c / lineDistance, 0.0f, 1.0f);
    line->transform().set_localPosition(vz::vec3::Lerp(from, to, t));
    const float height = 1.0f - std::min(std::fabs(L - c / lineDistance), 1.0f);
    line->transform().set_localScale({firstLineScale.x, firstLineScale.y * height, firstLineScale.z});
    co_await vz::next_frame();
  }
}

void DashBoard::Remove(const vz::Ref<vz::RectTransform>& line) {
  // `line` refers to ScaleSet's own copy, not to an element of `players`, so it is still valid
  // after the erase.
  std::erase(players, line);
  vz::Destroy(&line->gameObject());
}

bool DashBoard::HasRows() const {
  if (players.size() < kMinRows) return false;
  return std::all_of(players.begin(), players.end(), [](const auto& row) { return static_cast<bool>(row); });
}

PlayersPanel* DashBoard::Row(int index) const {
  if (index < 0 || index >= static_cast<int>(players.size()) || !players[static_cast<std::size_t>(index)])
    return nullptr;
  return players[static_cast<std::size_t>(index)]->GetComponent<PlayersPanel>();
}

// Uniform over the names that no row shows or holds yet, so that no rival appears twice;
// over all of them once every name is taken.
const std::string& DashBoard::RandomName() {
  if (nameArray.empty()) return kFallbackName;
  std::vector<const std::string*> free;
  for (const std::string& name : nameArray) {
    if (name != kPlayerName && !NameTaken(name)) free.push_back(&name);
  }
  if (free.empty()) {
    std::uniform_int_distribution<std::size_t> pick(0, nameArray.size() - 1);
    return nameArray[pick(names_)];
  }
  std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
  return *free[pick(names_)];
}

bool DashBoard::NameTaken(const std::string& name) const {
  for (const vz::Ref<vz::RectTransform>& line : players) {
    const PlayersPanel* row = line ? line->GetComponent<PlayersPanel>() : nullptr;
    if (row && (row->name == name || (row->nameText && row->nameText->text == name))) return true;
  }
  return false;
}
