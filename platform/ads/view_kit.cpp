/*
 * Building blocks shared by the service's screens. Rect places an empty object, Panel and Label
 * put an image or a text on it, and TextButton combines the two; Shade instead fills its parent.
 * Each returns the new component by reference so that callers can adjust it or hang children on
 * it. The icon is drawn in code and needs no asset.
 */
#include "platform/ads/view_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/storage/texture.h"
#include "platform/ui/ui_object.h"

namespace vz::ads::view {

Canvas& OverlayCanvas(const std::string& name, int sortingOrder) {
  Canvas& canvas = CreateCanvas(name);
  canvas.sortingOrder = sortingOrder;
  // The canvas survives scene changes, so it stays until something destroys it explicitly.
  DontDestroyOnLoad(canvas.gameObject());
  return canvas;
}

// One point serves as both anchors and as pivot, so `position` is the offset between matching
// points of parent and child: anchor {1, 1} with {-40, -60} puts the top right corner 40 left of
// and 60 below the parent's. With the anchors equal, sizeDelta is the actual size.
RectTransform& Rect(const std::string& name, RectTransform& parent, const Place& place) {
  RectTransform& r = CreateUIObject(name, parent);
  r.SetAnchors(place.anchor, place.anchor);
  r.set_pivot(place.anchor);
  r.set_sizeDelta(place.size);
  r.set_anchoredPosition(place.position);
  return r;
}

Image& Panel(const std::string& name, RectTransform& parent, const Place& place, Color color) {
  Image& image = Rect(name, parent, place).gameObject().AddComponent<Image>();
  image.color = color;
  return image;
}

Image& Shade(const std::string& name, RectTransform& parent, Color color) {
  RectTransform& r = CreateUIObject(name, parent);
  r.Stretch();
  Image& image = r.gameObject().AddComponent<Image>();
  image.color = color;
  return image;
}

Text& Label(const std::string& name, RectTransform& parent, const Place& place, const std::string& text, float fontSize,
            Color color) {
  Text& label = Rect(name, parent, place).gameObject().AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = TextAlignment::Center;
  // Lets a tap on a caption reach the button face behind it.
  label.raycastTarget = false;
  return label;
}

Button& TextButton(const std::string& name, RectTransform& parent, const Place& place, Color color,
                   const std::string& caption, float fontSize) {
  Image& face = Panel(name, parent, place, color);
  Button& button = face.gameObject().AddComponent<Button>();
  Text& text =
      Label("Caption", face.rectTransform(), {{0.5f, 0.5f}, {0, 0}, place.size}, caption, fontSize, Color::White());
  text.rectTransform().Stretch();
  return button;
}

namespace {

// Signed distance from (x, y) to a box of half sizes (hw, hh) around (cx, cy), corners of
// radius r.
float Box(float x, float y, float cx, float cy, float hw, float hh, float r) {
  // Negative inside, zero on the outline. At the centre of a 17 by 9 box with radius 3, qx is -14
  // and qy is -6, giving -6 - 3 = -9, the distance to the nearest side.
  const float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

std::shared_ptr<Sprite> AdvertisedGameIcon() {
  // Drawn on the first call only; every later caller shares the same sprite.
  static std::shared_ptr<Sprite> icon = [] {
    constexpr int n = 96;
    const Color32 sky{96, 176, 236, 255}, ground{96, 180, 90, 255}, edge{40, 44, 70, 255};
    const Color32 blocks[] = {{232, 84, 72, 255}, {255, 200, 60, 255}, {150, 88, 224, 255}};
    std::vector<Color32> pixels(n * n);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        Color32 c = py < 26 ? ground : sky;
        for (int i = 0; i < 3; ++i) {
          // Three blocks stacked upwards at heights 34, 53 and 72, the middle one shifted right
          // (54 against 45) so the tower looks unsteady.
          const float cy = 34.0f + static_cast<float>(i) * 19.0f, cx = 48.0f + (i == 1 ? 6.0f : -3.0f);
          const float d = Box(px, py, cx, cy, 17, 9, 3);
          // The outer 2.5 pixels of a block take the outline colour, the rest its own.
          if (d < 0.0f) c = d > -2.5f ? edge : blocks[i];
        }
        const float tile = Box(px, py, n * 0.5f, n * 0.5f, n * 0.5f, n * 0.5f, 20);
        // Rounds the icon's corners through alpha, with a ramp one pixel wide: half a pixel inside
        // the outline is opaque, on it gives 127, half a pixel outside is clear.
        c.a = static_cast<std::uint8_t>(std::clamp(0.5f - tile, 0.0f, 1.0f) * 255.0f);
        pixels[static_cast<std::size_t>(y * n + x)] = c;
      }
    }
    return Sprite::Create(std::make_shared<Texture2D>(n, n, std::move(pixels)));
  }();
  return icon;
}

}  // namespace vz::ads::view
