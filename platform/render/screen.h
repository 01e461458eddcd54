#pragma once
// The game's screen: the picture the cameras and the canvas draw into, in pixels with
// the origin at the lower-left corner. With a window it is the letterboxed part of the
// drawable; off screen or headless it is the requested size.
namespace vz {

class Screen {
 public:
  // The portrait reference resolution the interface is laid out for.
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  static int width();
  static int height();

  // Set by the window (or a headless run, or a test). Sizes below 1 are taken as 1.
  static void SetSize(int width, int height);
};

}  // namespace vz
