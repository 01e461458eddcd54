#pragma once
// The preferences store's keys that several folders read or write. Their text is the
// saved game's format: never change it. A key that one class alone uses stays with it.
namespace save_keys {

// The level flow's progress: normal levels won, the bonus level's place and the map's.
inline constexpr const char* kLevelIndex = "levelIndex";
inline constexpr const char* kBonusLevelIndex = "bonusLevelIndex";
inline constexpr const char* kIsOnBonusLevel = "isOnBonusLevel";
inline constexpr const char* kLevelMapIndex = "levelmapIndex";

// The upgrade levels of this level, set back to 0 by a win.
inline constexpr const char* kStaminaIndex = "staminaIndex";
inline constexpr const char* kExpPowerIndex = "expPowerIndex";
inline constexpr const char* kExpRadAndScaleIndex = "expRadAndScaleIndex";

// 1 once this level's continue advertisement has been watched.
inline constexpr const char* kContinueAdWatched = "continueAdWatched";

// The wallet's points.
inline constexpr const char* kPoint = "point";

// The vibration switch, which the builder reads back at each level load.
inline constexpr const char* kIsVibrationEnable = "isVibrationEnable";

}  // namespace save_keys
