// Text labels: UTF-8 in, words wrapped to the rect, lines aligned in it, auto-size to
// fit, and the four-corner gradient over each character.
#include "platform/ui/text.h"
#include "platform/core/log.h"
#include "ui_fixture.h"

namespace vz {
namespace {

// Base for tests that need real glyphs. Expectations are kept loose or relative, since the default
// font depends on the machine.
class TextTest : public UiTest {
 protected:
  void SetUp() override {
    // The base goes first to reset the world and screen. Skipping here keeps the test body from
    // running, so tests may dereference font_ without a check.
    UiTest::SetUp();
    font_ = Font::Default();
    if (!font_) GTEST_SKIP() << "no default font on this machine";
  }
  // 600 x 300 canvas units (300 x 150 pixels) centred on the screen.
  Text& MakeLabel(const std::string& s) {
    Canvas& canvas = MakeCanvas();
    RectTransform& r = MakeRect(canvas.rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
    Text& t = r.gameObject().AddComponent<Text>();
    t.text = s;
    t.fontSize = 60;
    return t;
  }
  // Starts inside out, so the first vertex replaces both corners. With no vertices it stays inside
  // out, so a test should know something was drawn.
  struct Box {
    Vector2 lo{1e9f}, hi{-1e9f};
  };
  static Box Bounds(const DrawList2D& list) {
    Box b;
    for (const Vertex2D& v : list.vertices()) {
      b.lo = glm::min(b.lo, v.position);
      b.hi = glm::max(b.hi, v.position);
    }
    return b;
  }
  std::shared_ptr<Font> font_;
};

TEST(Utf8Test, DecodesAndReplacesBrokenSequences) {
  // A sequence cut short and a stray byte each give one U+FFFD, and decoding goes on with the next
  // byte, so the z survives. When adding cases, mind that a \x escape swallows all hex digits
  // after it; the letters following one here are not hex digits.
  const struct {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"Ab", U"Ab"},
      {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},  // été
      {"\xE2\x82\xAC", U"\u20AC"},              // euro sign
      {"\xF0\x9F\x94\xA8", U"\U0001F528"},      // four bytes
      {"a\xC3", U"a\uFFFD"},                    // cut short
      {"\xFFz", U"\uFFFDz"},                    // not a lead byte
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
}

TEST_F(TextTest, WordsWrapToTheWidthAndNewlinesBreak) {
  const std::u32string s = DecodeUtf8("tap to throw the hammer at the wall");
  // A width of 0 means no limit, so only newlines break the text.
  TextLayout one = LayOutText(*font_, s, 40, 0);
  EXPECT_EQ(one.lineCount(), 1);
  // The limit comes from the measured width, so the test does not hang on one font. Two lines
  // could hold at most 2 / 2.5 = 0.8 of the text's width, so at least three are needed.
  TextLayout wrapped = LayOutText(*font_, s, 40, one.width() / 2.5f);
  EXPECT_GE(wrapped.lineCount(), 3);
  for (float w : wrapped.lineWidths) EXPECT_LE(w, one.width() / 2.5f + 0.01f);
  // The empty line between the two newlines counts as a line.
  EXPECT_EQ(LayOutText(*font_, DecodeUtf8("a\nb\n\nc"), 40, 0).lineCount(), 4);
  // One ascent-to-descent span plus a line height for each further line: three lines add two.
  EXPECT_NEAR(wrapped.height(), wrapped.ascent - wrapped.descent + wrapped.lineHeight * (wrapped.lineCount() - 1),
              1e-3f);
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRect) {
  // The rect spans x 120..420 and y 405..555 on screen.
  const struct {
    TextAlignment alignment;
    float edge;  // the side or centre the glyphs meet, in pixels
    // Indexes a Vector2: 0 is x, 1 is y. Each case checks only the axis its alignment speaks of.
    int axis;
    int side;  // -1 low edge, 0 centre, 1 high edge
  } cases[] = {
      {TextAlignment::Left, 120, 0, -1}, {TextAlignment::Right, 420, 0, 1},   {TextAlignment::Center, 270, 0, 0},
      {TextAlignment::Top, 555, 1, 1},   {TextAlignment::Bottom, 405, 1, -1}, {TextAlignment::Center, 480, 1, 0},
  };
  for (const auto& c : cases) {
    // Removes the previous case's canvas and label; otherwise the bounds would take in both texts.
    World::Reset();
    Text& t = MakeLabel("Hi");
    t.alignment = c.alignment;
    Box b = Bounds(Draw());
    // Picks the low edge, the high edge or the middle of the drawn glyphs to hold against `edge`.
    float at = c.side < 0 ? b.lo[c.axis] : c.side > 0 ? b.hi[c.axis] : (b.lo[c.axis] + b.hi[c.axis]) / 2;
    // Glyph boxes sit inside the line box by their bearings and the font's spare space.
    EXPECT_NEAR(at, c.edge, 8.0f) << "alignment " << static_cast<int>(c.alignment) << " axis " << c.axis;
  }
}

TEST_F(TextTest, TheGradientColoursEachCharactersCorners) {
  Text& t = MakeLabel("I");
  // The label's own colour multiplies the gradient: white keeps the hues, and alpha 0.5 turns the
  // opaque corners into 0.5 * 255 = 127.5, stored as 128.
  t.color = Color(1, 1, 1, 0.5f);
  t.enableVertexGradient = true;
  // Given as top left, top right, bottom left, bottom right, which is not the vertex order: the
  // first vertex, bottom left, takes the third colour, blue.
  t.colorGradient = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 0)};
  DrawList2D list = Draw();
  // One character is one quad. This must stop the test on failure, since four vertices are read
  // through a raw pointer below.
  ASSERT_EQ(list.vertices().size(), 4u);
  const Vertex2D* v = list.vertices().data();  // bottom-left, top-left, top-right, bottom-right
  auto rgba = [](const Vertex2D& x) { return std::array<int, 4>{x.rgba[0], x.rgba[1], x.rgba[2], x.rgba[3]}; };
  EXPECT_EQ(rgba(v[0]), (std::array<int, 4>{0, 0, 255, 128}));
  EXPECT_EQ(rgba(v[1]), (std::array<int, 4>{255, 0, 0, 128}));
  EXPECT_EQ(rgba(v[2]), (std::array<int, 4>{0, 255, 0, 128}));
  EXPECT_EQ(rgba(v[3]), (std::array<int, 4>{255, 255, 0, 128}));
  EXPECT_NE(list.commands()[0].texture, nullptr) << "glyphs come from the atlas";
}

TEST_F(TextTest, AutoSizeFitsTheRectBetweenItsBounds) {
  Text& t = MakeLabel("a rather long label that cannot fit at the largest size");
  t.enableAutoSizing = true;
  t.fontSizeMin = 10;
  t.fontSizeMax = 200;
  // Sizing happens while drawing, so fontSizeUsed is read only after a Draw.
  Box b = Bounds(Draw());
  // Strictly between the bounds shows the size was fitted to the rect and not just set to a limit.
  EXPECT_LT(t.fontSizeUsed(), 200.0f);
  EXPECT_GT(t.fontSizeUsed(), 10.0f);
  EXPECT_LE(b.hi.x - b.lo.x, 300.0f + 1.0f);
  EXPECT_LE(b.hi.y - b.lo.y, 150.0f + 1.0f);
  t.text = "ok";
  // 400 is more than the rect's 300 units of height, so even a short word cannot reach this
  // maximum.
  t.fontSizeMax = 400;
  Draw();
  EXPECT_LT(t.fontSizeUsed(), 400.0f) << "two letters grow until the height is filled";
  EXPECT_GT(t.fontSizeUsed(), 200.0f);
  EXPECT_LE(Bounds(Draw()).hi.y - Bounds(Draw()).lo.y, 150.0f + 1.0f);
}

TEST_F(TextTest, ASpaceDrawsNothingAndAnEmptyLabelNothingAtAll) {
  Text& t = MakeLabel(" ");
  EXPECT_TRUE(Draw().empty());
  t.text.clear();
  EXPECT_TRUE(Draw().empty());
}

TEST(FontTest, AMissingOrBrokenFontIsLoggedAndAnswersNull) {
  SetLogCapture(true);
  EXPECT_EQ(Font::Load("/nonexistent/Nope.ttf"), nullptr);
  // A file that exists and can be read on Linux but holds plain text, so loading fails on its
  // content and not on opening it.
  EXPECT_EQ(Font::Load("/proc/self/status"), nullptr);
  const std::string log = TakeCapturedLog();
  // Capture is switched off before the checks, so a failing one does not leave it on for later
  // tests.
  SetLogCapture(false);
  EXPECT_NE(log.find("Nope.ttf"), std::string::npos) << log;
  EXPECT_NE(log.find("not a TrueType font"), std::string::npos) << log;
}

}  // namespace
}  // namespace vz
