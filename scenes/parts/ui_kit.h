#pragma once
// Small builders for the interface of the scenes: rectangles placed by anchor, panels,
// labels, buttons and bars, in canvas units of the 1080 x 1920 reference screen.
#include <functional>
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/parts/drawn_sprites.h"

namespace scenes::ui {

// Where a rectangle hangs on its parent: the anchor and pivot point (0..1 each axis).
struct Place {
  vz::Vector2 anchor{0.5f, 0.5f};
  vz::Vector2 position{0, 0};
  vz::Vector2 size{100, 100};
};

inline constexpr vz::Vector2 kTop{0.5f, 1.0f};
inline constexpr vz::Vector2 kBottom{0.5f, 0.0f};
inline constexpr vz::Vector2 kCentre{0.5f, 0.5f};
inline constexpr vz::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr vz::Vector2 kTopRight{1.0f, 1.0f};

vz::RectTransform& Rect(const std::string& name, vz::RectTransform& parent, const Place& place);
// A rectangle covering its parent.
vz::RectTransform& Fill(const std::string& name, vz::RectTransform& parent);

vz::Image& Panel(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color color);
// A picture that takes no pointer input: `sprite` in its own colours.
vz::Image& Picture(const std::string& name, vz::RectTransform& parent, const Place& place,
                   std::shared_ptr<vz::Sprite> sprite);
vz::Image& FullScreenShade(const std::string& name, vz::RectTransform& parent, vz::Color color);
vz::Text& Label(const std::string& name, vz::RectTransform& parent, const Place& place, const std::string& text,
                float fontSize, vz::Color color = vz::Color::White(),
                vz::TextAlignment align = vz::TextAlignment::Center);
// A label with a vertical two-colour gradient, for titles.
vz::Text& Title(const std::string& name, vz::RectTransform& parent, const Place& place, const std::string& text,
                float fontSize, vz::Color top, vz::Color bottom);
vz::Button& Button(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color color,
                   const std::string& caption, float fontSize = 54.0f);
// Rounded shapes: corners of `radius` canvas units, the texture drawn at `detail` pixels
// a unit (see drawn_sprites.h). Round shapes an image to its rect's size.
vz::Image& Round(vz::Image& image, float radius, float detail = sprites::kQuarterDetail);
vz::Image& RoundedPanel(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color color,
                        float radius, float detail = sprites::kQuarterDetail);
// A button with corners of `roundness` times its height: 0.5 makes a pill.
vz::Button& RoundedButton(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color color,
                          const std::string& caption, float fontSize, float roundness = 0.5f,
                          float detail = sprites::kQuarterDetail);
// A horizontal bar 0..1 with a background and a fill.
vz::Slider& Bar(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color back, vz::Color fill);

}  // namespace scenes::ui
