#pragma once
// The interface around the play that is not the level's own: the settings button and
// panel, the in-game vibration switch, the rate-us pop-up, the offline notice, the
// frame-rate label, and the effects on the level interface (the tap-to-play swell, the
// success panel's pop-in, pulse and reveal).
namespace vz {
class GameObject;
}

class InternetCheck;
class RateUsPanelController;
class SettingsManager;
class VibrationController;

namespace scenes {

// Names the test player looks for.
inline constexpr const char* kRateUsLaterButton = "Rate Us Later";

struct SettingsUiOptions {
  vz::GameObject* canvas = nullptr;  // the game canvas
};

struct SettingsUiParts {
  SettingsManager* settings = nullptr;
  VibrationController* vibration = nullptr;
  RateUsPanelController* rateUs = nullptr;
  InternetCheck* internet = nullptr;
};

SettingsUiParts BuildSettingsUi(const SettingsUiOptions& options);

}  // namespace scenes
