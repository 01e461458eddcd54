#pragma once
// The tour of the game's screens: a player's way through them with pointer input at
// screen points, a picture of each screen written as it shows. The built-in test player
// wins the level that leads to the screens after a win.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

namespace shots {

class ShotTour : public vz::Component {
 public:
  std::filesystem::path folder;
  // Pictures written, and screens that never came.
  std::vector<std::string> written, missed;

  void Start() override;

 private:
  vz::Routine Tour();
  vz::Routine CloseAdvertisements();
  vz::Routine Menus();
  vz::Routine Store();
  vz::Routine Play();
  vz::Routine Offers();
  vz::Routine Win();
  vz::Routine Throw();
  vz::Routine Tap(vz::Vector2 at);
  // Taps the widget of that name (or chain of names: "Store Panel/Close") when shown.
  vz::Routine Tap(const std::string& widget);
  // Waits for the condition at most `patience` game seconds; a picture named `name` when
  // it comes, a miss when not.
  vz::Routine ShotWhen(const std::string& name, std::function<bool()> shown, float settle, float patience);
  void Shot(const std::string& name);
};

// Makes the tour's object, which outlives the scene loads.
ShotTour& StartShotTour(const std::filesystem::path& folder);

}  // namespace shots
