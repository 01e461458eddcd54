/*
 * Layers the UI builders: Rect places an empty object, Panel and Label add an image or a text to
 * one, and TextButton joins a panel, a button and a label, so that callers can nest further pieces
 * under the transform of what they get back.
 */
#include "platform/ads/view_kit.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_object.h"

namespace vz::ads::view {

Canvas& OverlayCanvas(const std::string& name, int sortingOrder) {
  Canvas& canvas = CreateCanvas(name);
  canvas.sortingOrder = sortingOrder;
  DontDestroyOnLoad(canvas.gameObject());
  return canvas;
}

RectTransform& Rect(const std::string& name, RectTransform& parent, const Place& place) {
  RectTransform& r = CreateUIObject(name, parent);
  r.SetAnchors(place.anchor, place.anchor);
  // Pivot and anchor are the same point, so position is the gap between that point on the parent
  // and on the child: with anchor (0.5, 1) and y -40, the top edge hangs 40 below the parent's
  // top.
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

Text& Label(const std::string& name, RectTransform& parent, const Place& place, const std::string& text,
            float fontSize, Color color) {
  Text& label = Rect(name, parent, place).gameObject().AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = TextAlignment::Center;
  // Keeps the text from taking pointer hits meant for a button face behind it.
  label.raycastTarget = false;
  return label;
}

Button& TextButton(const std::string& name, RectTransform& parent, const Place& place, Color color,
                   const std::string& caption, float fontSize) {
  Image& face = Panel(name, parent, place, color);
  Button& button = face.gameObject().AddComponent<Button>();
  Text& text = Label("Caption", face.rectTransform(), {{0.5f, 0.5f}, {0, 0}, place.size}, caption, fontSize,
                     Color::White());
  text.rectTransform().Stretch();
  return button;
}

}  // namespace vz::ads::view
