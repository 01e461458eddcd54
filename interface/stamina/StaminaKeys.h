#pragma once
// Stored keys of the stamina meter and its offers.
namespace stamina_keys {

inline constexpr const char* kGoldenHammerInt = "goldenHammerInt";
inline constexpr const char* kStaminaInt = "staminaInt";
inline constexpr const char* kBigGoldenHammerPanelPopped = "bigGoldenHammerPanelPopped";
inline constexpr const char* kBigEndlessStaminaPanelPopped = "bigEndlessStaminaPanelPopped";

}  // namespace stamina_keys
