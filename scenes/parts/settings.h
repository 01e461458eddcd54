#pragma once
// The interface around the play that is not the level's own: the settings button and
// panel, the in-game vibration switch, the rate-us pop-up, the offline notice and the
// frame-rate label.
namespace vz {
class Button;
class GameObject;
}  // namespace vz

class InternetCheck;
class RateUsPanelController;
class SettingsManager;
class VibrationController;

namespace scenes {

// Names the test player looks for.
inline constexpr const char* kRateUsLaterButton = "Rate Us Later";

// The settings button, the vibration switch and the frame-rate label belong with the
// level's own buttons: the level's panels and screens lie over them.
struct SettingsButtons {
  vz::Button* settingsButton = nullptr;
  VibrationController* vibration = nullptr;
};

struct SettingsUiOptions {
  vz::GameObject* canvas = nullptr;  // the game canvas
  SettingsButtons buttons;           // BuildSettingsUi binds them
};

struct SettingsUiParts {
  SettingsManager* settings = nullptr;
  VibrationController* vibration = nullptr;
  RateUsPanelController* rateUs = nullptr;
  InternetCheck* internet = nullptr;
};

SettingsButtons BuildSettingsButtons(const SettingsUiOptions& options);
// The settings panel, the rate-us pop-up and the offline notice, over everything built
// before them.
SettingsUiParts BuildSettingsUi(const SettingsUiOptions& options);

}  // namespace scenes
