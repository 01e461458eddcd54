#pragma once
// Samples a level picture on the brick grid: one pixel every step on each axis, the
// step being the integer part of pixelStep x brick spacing. No averaging: a brick takes
// the colour of the one pixel at its step.
#include "gameplay/level/ColorGrid.h"
#include "platform/math/math.h"

namespace vz {
class Texture2D;
}

struct SamplingSteps {
  int x = 0;
  int y = 0;
  bool valid() const { return x >= 1 && y >= 1; }
};

class GetPixelTextures {
 public:
  // Truncated toward zero, as the grid size is.
  static SamplingSteps StepsFor(int readPixelStep, const vz::Vector3& brickDistance);

  // How many bricks the grid of `steps` would place, without making the grid.
  static int CountBricks(const vz::Texture2D& textureMap, SamplingSteps steps);

  // The grid of width / sx columns and height / sy rows. Steps below 1 give an empty
  // grid; callers check StepsFor first.
  static ColorGrid ReadTextureMap(const vz::Texture2D& textureMap, int _readPixelStep,
                                  const vz::Vector3& brickDistance);
  // The same into an existing grid, reusing its storage.
  static void ReadTextureMap(const vz::Texture2D& textureMap, int _readPixelStep, const vz::Vector3& brickDistance,
                             ColorGrid& out);
};
