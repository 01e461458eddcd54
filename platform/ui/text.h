#pragma once
// A text label: UTF-8 text in a TrueType font, sized in canvas units, aligned in its
// rect, wrapped at spaces to the rect's width, optionally shrunk or grown to fit
// (auto-size), coloured by `color` times a four-corner gradient over each character.
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace vz {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct VertexGradient {
  Color topLeft = Color::White();
  Color topRight = Color::White();
  Color bottomLeft = Color::White();
  Color bottomRight = Color::White();
};

class Text : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font;  // null: Font::Default()
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool enableWordWrapping = true;
  float lineSpacing = 0.0f;  // extra units between lines
  bool enableVertexGradient = false;
  VertexGradient colorGradient;
  bool enableAutoSizing = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;

  // The size used at the last layout (the auto-size result when auto-sizing).
  float fontSizeUsed() const { return sizeUsed_; }
  // The width and height the text takes unwrapped at `fontSize`.
  float preferredWidth();
  float preferredHeight();

  void Populate(UiMeshBuilder& builder) override;

 private:
  Font* ResolvedFont();
  float FittingSize(Font& f, const std::u32string& chars, const Rect& r) const;
  std::shared_ptr<Font> resolved_;
  float sizeUsed_ = 36.0f;
};

}  // namespace vz
