#pragma once
// The three pictures of a bonus level for the bonus progress bar: a dark silhouette
// behind the bar, the grey picture that fills it, and the full-colour picture revealed
// when it is full. All three are square and of one size, so they lie exactly over
// each other.
#include "tools/levelgen/image.h"
#include "tools/levelgen/picture.h"

namespace vz::levelgen {

inline constexpr int kBonusSpriteSide = 256;

Image BackgroundSprite(const Picture& picture);
Image FillSprite(const Picture& picture);
Image OriginalSprite(const Picture& picture);

}  // namespace vz::levelgen
