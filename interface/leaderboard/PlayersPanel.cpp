/*
 * Fills a row's three labels through one path, Show, used by both Init and ResetText; a label that
 * is not set is skipped. Awake has to run before the first Init, since it captures the label
 * colours that ResetText puts back.
 */
#include "interface/leaderboard/PlayersPanel.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

void PlayersPanel::Awake() {
  if (nameText) nameTextColor = nameText->color;
  if (ArrangementText) ArrangementTextColor = ArrangementText->color;
  if (ScoreText) ScoreTextColor = ScoreText->color;
}

void PlayersPanel::Init(const std::string& _name, int _arrangement, int _Score, vz::Color _color) {
  vz::LogVerbose(gameObject().name());
  // An empty name marks a row without an identity. The call that supplies one ignores _color and
  // shows the row's own colours; an empty _name leaves the identity open for the next call.
  if (name.empty()) {
    name = _name;
    arrangement = _arrangement;
    Score = _Score;
    ResetText();
    return;
  }
  Show(_name, _arrangement, _Score, _color, _color, _color);
}

void PlayersPanel::ResetText() { Show(name, arrangement, Score, nameTextColor, ArrangementTextColor, ScoreTextColor); }

void PlayersPanel::ShowNobody() {
  for (vz::Text* text : {nameText.get(), ArrangementText.get(), ScoreText.get()}) {
    // The stored identity stays, so ResetText can still bring it back.
    if (text) text->text.clear();
  }
}

vz::Text* PlayersPanel::text_Set(vz::Text* text, const std::string& txt, vz::Color _textColor) {
  if (!text) return nullptr;
  text->color = _textColor;
  text->text = txt;
  return text;
}

void PlayersPanel::Show(const std::string& shownName, int shownArrangement, int shownScore, vz::Color nameColor,
                        vz::Color arrangementColor, vz::Color scoreColor) {
  text_Set(nameText.get(), shownName, nameColor);
  text_Set(ArrangementText.get(), std::to_string(shownArrangement), arrangementColor);
  text_Set(ScoreText.get(), std::to_string(shownScore), scoreColor);
}
