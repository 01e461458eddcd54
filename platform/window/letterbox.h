#pragma once
// The largest rectangle of the reference aspect (1080 x 1920, portrait) centred in a
// drawable area: the part of a window the game's screen fills, black bars around it.
namespace vz {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect Letterbox(int drawableWidth, int drawableHeight);

}  // namespace vz
