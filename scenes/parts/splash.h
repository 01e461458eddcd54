#pragma once
// The splash screen of the start-up scene: the game's title over a sky, shown for the
// length of the splash clip.
namespace vz {
class VideoPlayer;
}

namespace scenes {

vz::VideoPlayer& BuildSplash();

}  // namespace scenes
