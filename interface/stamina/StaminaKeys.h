#pragma once
// Stored keys of the stamina meter and its offers, and the ones it reads from others.
namespace stamina_keys {

inline constexpr const char* kGoldenHammerInt = "goldenHammerInt";
inline constexpr const char* kStaminaInt = "staminaInt";
inline constexpr const char* kBigGoldenHammerPanelPopped = "bigGoldenHammerPanelPopped";
inline constexpr const char* kBigEndlessStaminaPanelPopped = "bigEndlessStaminaPanelPopped";
inline constexpr const char* kStaminaIndex = "staminaIndex";
inline constexpr const char* kContinueAdWatched = "continueAdWatched";

}  // namespace stamina_keys
