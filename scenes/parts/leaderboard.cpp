/*
 * Builds the score card from code: a panel that carries a DashBoard, filled with five rows made by
 * one row function. That same function is given to the board as its scoreLinePrefab, so a row made
 * from the template has the layout of those built at the start. Each row bears a PlayersPanel
 * whose rank, name and score texts start out empty.
 */
#include "scenes/parts/leaderboard.h"

#include <string>

#include "interface/leaderboard/DashBoard.h"
#include "interface/leaderboard/PlayersPanel.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/palette.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;

constexpr int kRows = 5;
constexpr float kRowWidth = 820.0f;
constexpr float kRowHeight = 76.0f;
constexpr float kRowSpacing = 84.0f;
const Color kRank = Color::FromBytes(110, 116, 150);
const Color kScore = Color::FromBytes(214, 140, 20);
const Color kRowFace = Color::FromBytes(236, 240, 250);
const Color kPlayerGold = Color::FromBytes(236, 110, 30);

// The labels tile the 820-unit row from its left edge: the name ends at 190 + 400 = 590, where the
// score begins, and the score ends at 590 + 200 = 790.
vz::Text& RowLabel(const char* name, vz::RectTransform& row, float x, float width, vz::Color colour,
                   vz::TextAlignment align) {
  return ui::Label(name, row, {{0.0f, 0.5f}, {x, 0}, {width, kRowHeight}}, "", 42, colour, align);
}

vz::GameObject& BuildRow(vz::Transform* parent) {
  vz::RectTransform& row = vz::CreateUIObject("Score Line", parent);
  row.set_sizeDelta({kRowWidth, kRowHeight});
  vz::Image& face = row.gameObject().AddComponent<vz::Image>();
  face.sprite = sprites::RoundedRect({kRowWidth, kRowHeight}, 28.0f, sprites::kQuarterDetail);
  face.color = kRowFace;
  face.raycastTarget = false;
  PlayersPanel& panel = row.gameObject().AddComponent<PlayersPanel>();
  panel.ArrangementText = &RowLabel("Rank", row, 24, 150, kRank, vz::TextAlignment::Left);
  panel.nameText = &RowLabel("Name", row, 190, 400, kInk, vz::TextAlignment::Left);
  panel.ScoreText = &RowLabel("Score", row, 590, 200, kScore, vz::TextAlignment::Right);
  return row.gameObject();
}

}  // namespace

DashBoard& BuildLeaderboard(vz::RectTransform& parent, const ui::Place& place) {
  vz::RectTransform& panel = ui::Rect("Score Panel", parent, place);
  DashBoard& board = panel.gameObject().AddComponent<DashBoard>();
  board.playerColor = kPlayerGold;
  board.Speed = 3.0f;  // a row a third of a second at full speed
  board.scoreLinePrefab = {"Score Line", BuildRow};
  board.scorePanel = &panel;
  board.firstArrangement = 1250;
  board.levelScore = 8;
  board.nameArray = {"Mira", "Tobi", "Kesh", "Lune", "Orvo", "Pia",  "Dax",   "Yumi", "Brann",  "Sela",
                     "Kit",  "Ravo", "Nell", "Juno", "Ivo",  "Zara", "Fenna", "Olek", "Tamsin", "Quill"};
  for (int i = 0; i < kRows; ++i) {
    vz::RectTransform& row = *BuildRow(&panel.transform()).GetComponent<vz::RectTransform>();
    // Integer division makes i = 2 the middle row, so the offsets run -168, -84, 0, 84, 168. The
    // players list is therefore filled from the lowest row to the highest.
    row.set_anchoredPosition({0.0f, kRowSpacing * static_cast<float>(i - kRows / 2)});
    board.players.emplace_back(&row);
  }
  return board;
}

}  // namespace scenes
