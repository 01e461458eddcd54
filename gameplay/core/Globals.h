#pragma once
// Run-time state shared across the game's subsystems; it lives for the whole run and
// survives scene reloads. Nothing here is stored.
struct Globals {
  static inline int levelIndex = 0;
  static inline int currentLevelBrickCount = 0;
  static inline int activatedBrickCount = 0;
  static inline bool adWatched = false;
  static inline float generalTimeScale = 0.0f;
  static inline bool endlessStaminaAdClicked = false;
  static inline bool goldenHammerAdClicked = false;
  static inline bool outOfStaminaAdClicked = false;
  static inline bool isVibrationEnable = false;
  static inline bool isSoundEnable = false;
  static inline bool vibrationButtonClicked = false;
  static inline bool isLastBonusLevelLoaded = false;
  static inline int goldenHammerBuff = 3;
  static inline int forRateUs = 0;

  // Back to the values of a fresh start (tests).
  static void ResetForTests();
};
