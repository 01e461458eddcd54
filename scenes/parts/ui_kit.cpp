/*
 * Builds interface objects in layers: Rect and Fill create a placed or a stretched rectangle,
 * Panel and Label add an image or a text to it, and the remaining builders combine these. The
 * builders create their object under the given parent and return a reference to the component the
 * caller is likely to adjust further; Round instead changes an image that already exists. Later
 * siblings draw over earlier ones, so the order of calls sets what covers what.
 */
#include "scenes/parts/ui_kit.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_object.h"

namespace scenes::ui {

// Anchor and pivot are the same point, so `position` runs from that point of the parent to the
// same point of the rectangle. With kTop and {0, -392} the top edge lies 392 units below the
// parent's top.
vz::RectTransform& Rect(const std::string& name, vz::RectTransform& parent, const Place& place) {
  vz::RectTransform& r = vz::CreateUIObject(name, parent);
  // Both anchors coincide, which makes sizeDelta the actual size rather than a difference from the
  // parent's.
  r.SetAnchors(place.anchor, place.anchor);
  r.set_pivot(place.anchor);
  r.set_sizeDelta(place.size);
  r.set_anchoredPosition(place.position);
  return r;
}

vz::RectTransform& Fill(const std::string& name, vz::RectTransform& parent) {
  vz::RectTransform& r = vz::CreateUIObject(name, parent);
  r.Stretch();
  return r;
}

vz::Image& Panel(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color color) {
  vz::Image& image = Rect(name, parent, place).gameObject().AddComponent<vz::Image>();
  image.color = color;
  return image;
}

vz::Image& Picture(const std::string& name, vz::RectTransform& parent, const Place& place,
                   std::shared_ptr<vz::Sprite> sprite) {
  // White leaves the sprite's own colours untinted.
  vz::Image& image = Panel(name, parent, place, vz::Color::White());
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

// Covers its parent, so it fills the screen only when the parent does. Unlike Picture, it leaves
// raycastTarget as the component sets it.
vz::Image& FullScreenShade(const std::string& name, vz::RectTransform& parent, vz::Color color) {
  vz::Image& image = Fill(name, parent).gameObject().AddComponent<vz::Image>();
  image.color = color;
  return image;
}

vz::Text& Label(const std::string& name, vz::RectTransform& parent, const Place& place, const std::string& text,
                float fontSize, vz::Color color, vz::TextAlignment align) {
  vz::Text& label = Rect(name, parent, place).gameObject().AddComponent<vz::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = align;
  // Text takes no pointer input, so a press on a caption reaches the button behind it.
  label.raycastTarget = false;
  return label;
}

vz::Text& Title(const std::string& name, vz::RectTransform& parent, const Place& place, const std::string& text,
                float fontSize, vz::Color top, vz::Color bottom) {
  vz::Text& label = Label(name, parent, place, text, fontSize);
  label.enableVertexGradient = true;
  // The top colour goes to the first two corners and the bottom colour to the last two, which
  // makes the gradient vertical.
  label.colorGradient = {top, top, bottom, bottom};
  return label;
}

vz::Button& Button(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color color,
                   const std::string& caption, float fontSize) {
  vz::Image& face = Panel(name, parent, place, color);
  vz::Button& button = face.gameObject().AddComponent<vz::Button>();
  vz::Text& text = Label("Caption", face.rectTransform(), {kCentre, {0, 0}, place.size}, caption, fontSize);
  // Replaces the fixed size given above, so the caption follows the button if that is resized
  // later.
  text.rectTransform().Stretch();
  return button;
}

// Takes the size from sizeDelta, so the image needs its size before this call, and a later resize
// does not pick a new sprite.
vz::Image& Round(vz::Image& image, float radius, float detail) {
  image.sprite = sprites::SlicedRoundedRect(image.rectTransform().sizeDelta(), radius, detail);
  image.type = vz::ImageType::Sliced;
  return image;
}

vz::Image& RoundedPanel(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color color,
                        float radius, float detail) {
  return Round(Panel(name, parent, place, color), radius, detail);
}

vz::Button& RoundedButton(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color color,
                          const std::string& caption, float fontSize, float roundness, float detail) {
  vz::Button& button = Button(name, parent, place, color, caption, fontSize);
  // Button puts the image and the button on one object, so the image is found here. The radius
  // comes from the height: 70 units at 0.5 gives 35, a full half circle at each end.
  Round(*button.GetComponent<vz::Image>(), place.size.y * roundness, detail);
  return button;
}

vz::Slider& Bar(const std::string& name, vz::RectTransform& parent, const Place& place, vz::Color back,
                vz::Color fill) {
  vz::Image& background = Panel(name, parent, place, back);
  vz::Slider& slider = background.gameObject().AddComponent<vz::Slider>();
  vz::RectTransform& area = Fill("Fill Area", background.rectTransform());
  vz::RectTransform& fillRect = Fill("Fill", area);
  fillRect.gameObject().AddComponent<vz::Image>().color = fill;
  // The slider drives this rectangle to show its value, inside the area that covers the
  // background.
  slider.fillRect = &fillRect;
  // The bar only displays a value; the player cannot drag it.
  slider.set_interactable(false);
  return slider;
}

}  // namespace scenes::ui
