#pragma once
// What the game's builder will make of a level picture: it reads one pixel every
// samplingStep pixels from the lower-left corner, makes a brick of every sample whose
// alpha is above one half, and gives each new colour a palette slot unless an earlier
// slot lies within the colour tolerance on red, green and blue.
#include <vector>

#include "tools/levelgen/colour.h"
#include "tools/levelgen/image.h"

namespace vz::levelgen {

struct BrickSurvey {
  int samplingStep = 0;  // pixels; below 1 the level cannot be built
  int columns = 0;
  int rows = 0;
  int bricks = 0;
  int paletteSlots = 0;       // slots the builder claims for this level
  std::vector<Rgba> colours;  // distinct brick colours, in order of placement
};

// The builder's step: the integer part of pixelStep x brick spacing, in single precision.
int SamplingStep(int pixelStep, float brickSpacing);

BrickSurvey SurveyBricks(const Image& image, int pixelStep, float brickSpacing, float cheatBound);

// True when the builder would give both colours the same palette slot.
bool SharesSlot(Rgba a, Rgba b, float cheatBound);

}  // namespace vz::levelgen
