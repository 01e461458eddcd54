/*
 * Repeats by hand the values of the header's initializers, so a field added there needs a line
 * here too.
 */
#include "gameplay/core/Globals.h"

void Globals::ResetForTests() {
  levelIndex = 0;
  currentLevelBrickCount = 0;
  activatedBrickCount = 0;
  adWatched = false;
  generalTimeScale = 0.0f;
  endlessStaminaAdClicked = false;
  goldenHammerAdClicked = false;
  outOfStaminaAdClicked = false;
  isVibrationEnable = false;
  isSoundEnable = false;
  vibrationButtonClicked = false;
  isLastBonusLevelLoaded = false;
  goldenHammerBuff = 3;
  forRateUs = 0;
}
