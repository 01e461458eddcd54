#pragma once
// One row of the leaderboard: a name, a rank and a score in three labels. The row keeps
// the identity of its first initialisation; later initialisations only change what the
// labels show, so a row that loses the highlight can go back to what it was.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

namespace vz {
class Text;
}

class PlayersPanel : public vz::Component {
 public:
  std::string name;  // empty until the first initialisation
  int arrangement = 0;
  int Score = 0;
  vz::Color nameTextColor = vz::Color::White();
  vz::Color ArrangementTextColor = vz::Color::White();
  vz::Color ScoreTextColor = vz::Color::White();
  vz::Ref<vz::Text> nameText;
  vz::Ref<vz::Text> ArrangementText;
  vz::Ref<vz::Text> ScoreText;

  void Awake() override;

  void Init(const std::string& _name, int _arrangement, int _Score, vz::Color _color);
  // Shows the row's own identity in its own colours.
  void ResetText();
  // A row above the top rank: nobody stands there, so its labels are empty.
  void ShowNobody();
  vz::Text* text_Set(vz::Text* text, const std::string& txt, vz::Color _textColor);

 private:
  void Show(const std::string& shownName, int shownArrangement, int shownScore, vz::Color nameColor,
            vz::Color arrangementColor, vz::Color scoreColor);
};
