/*
 * Predicts the bricks and palette slots a level picture will produce. SurveyBricks samples the
 * picture row by row from the bottom left, and ClaimSlot hands out slots by the tolerance in
 * SharesSlot. The scan order is part of the result, because the colours met first become the slots
 * that later ones are compared with.
 */
#include "tools/levelgen/brick_survey.h"

#include <algorithm>
#include <cmath>

namespace vz::levelgen {
namespace {

float Channel(std::uint8_t v) { return static_cast<float>(v) / 255.0f; }

bool IsBrick(Rgba c) { return Channel(c.a) > 0.5f; }

// Compares with the colour that opened each slot, not with those that joined it. At a bound of
// 0.15, greys 100, 130, 160 in that order take two slots, but 130, 100, 160 take one.
void ClaimSlot(std::vector<Rgba>& slots, Rgba c, float cheatBound) {
  bool matched = std::any_of(slots.begin(), slots.end(), [&](Rgba s) { return SharesSlot(s, c, cheatBound); });
  if (!matched) slots.push_back(c);
}

}  // namespace

int SamplingStep(int pixelStep, float brickSpacing) {
  return static_cast<int>(static_cast<float>(pixelStep) * brickSpacing);
}

// Each channel must pass alone and alpha is ignored. A bound of 0.15 allows a difference of 38 out
// of 255.
bool SharesSlot(Rgba a, Rgba b, float cheatBound) {
  return std::fabs(Channel(a.r) - Channel(b.r)) <= cheatBound && std::fabs(Channel(a.g) - Channel(b.g)) <= cheatBound &&
         std::fabs(Channel(a.b) - Channel(b.b)) <= cheatBound;
}

BrickSurvey SurveyBricks(const Image& image, int pixelStep, float brickSpacing, float cheatBound) {
  BrickSurvey survey;
  survey.samplingStep = SamplingStep(pixelStep, brickSpacing);
  // Returns before the divisions below, with all counts at zero.
  if (survey.samplingStep < 1) return survey;
  survey.columns = image.width / survey.samplingStep;
  survey.rows = image.height / survey.samplingStep;
  std::vector<Rgba> slots;
  for (int j = 0; j < survey.rows; ++j) {
    for (int i = 0; i < survey.columns; ++i) {
      Rgba c = image.PixelFromBottom(i * survey.samplingStep, j * survey.samplingStep);
      if (!IsBrick(c)) continue;
      ++survey.bricks;
      ClaimSlot(slots, c, cheatBound);
      if (std::find(survey.colours.begin(), survey.colours.end(), c) == survey.colours.end()) {
        survey.colours.push_back(c);
      }
    }
  }
  survey.paletteSlots = static_cast<int>(slots.size());
  return survey;
}

}  // namespace vz::levelgen
