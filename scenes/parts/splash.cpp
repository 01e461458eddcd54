/*
 * Draws the splash from interface parts: a sky, a title with a tagline and a row of bricks, which
 * grow slightly while a video player of matching length sits on the same canvas. The caller gets
 * that player back.
 */
#include "scenes/parts/splash.h"

#include "platform/core/game_object.h"
#include "platform/motion/tween/shortcuts.h"
#include "platform/services/video_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;

// Shared by the growth and the player's clip length, so both last equally long.
constexpr float kClipSeconds = 1.6f;

// A row of bricks in the game's palette under the title.
void Bricks(vz::RectTransform& parent) {
  const Color colours[] = {Color(0.93f, 0.33f, 0.29f), Color(0.98f, 0.76f, 0.22f), Color(0.36f, 0.75f, 0.39f),
                           Color(0.25f, 0.56f, 0.93f), Color(0.66f, 0.42f, 0.86f)};
  for (int i = 0; i < 5; ++i) {
    // Positions run from -260 to 260 in steps of 130; bricks 112 wide leave gaps of 18.
    const float x = -260.0f + 130.0f * static_cast<float>(i);
    ui::Panel("Brick", parent, {ui::kCentre, {x, -160}, {112, 60}}, colours[i]);
  }
}

}  // namespace

vz::VideoPlayer& BuildSplash() {
  vz::Canvas& canvas = vz::CreateCanvas("Splash");
  vz::RectTransform& root = *canvas.gameObject().GetComponent<vz::RectTransform>();
  ui::FullScreenShade("Sky", root, Color(0.42f, 0.72f, 0.95f));
  vz::RectTransform& centre = ui::Rect("Logo", root, {ui::kCentre, {0, 120}, {900, 500}});
  ui::Title("Title", centre, {ui::kCentre, {0, 90}, {900, 200}}, "VAROVAZU", 150, Color(1.0f, 0.93f, 0.45f),
            Color(1.0f, 0.62f, 0.18f));
  ui::Label("Tagline", centre, {ui::kCentre, {0, -40}, {1000, 70}}, "Throw. Smash. Knock them down!", 40);
  Bricks(centre);
  centre.transform().set_localScale({0.85f, 0.85f, 1});
  // Grows the logo from 0.85 to full size. SetUpdate(true) makes the tween ignore the time scale,
  // so a paused game does not stop it.
  vz::DOScale(centre.transform(), 1.0f, kClipSeconds).SetUpdate(true);

  vz::VideoPlayer& player = canvas.gameObject().AddComponent<vz::VideoPlayer>();
  player.clipLength = kClipSeconds;
  return player;
}

}  // namespace scenes
