// Pointer routing: clicks on release over the pressed button, the topmost element
// taking the pointer, enter and exit for game components, canvas groups, sliders.
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace vz {
namespace {

// A game component on a widget that counts what it is told.
class HoverProbe : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  // Public counters that a test reads straight after a pointer frame. They are not reset between
  // steps, so expected numbers add up over a whole test.
  int enters = 0, exits = 0;
  void OnPointerEnter(const PointerEventData&) override { ++enters; }
  void OnPointerExit(const PointerEventData&) override { ++exits; }
};

// Stands in for game code behind a button: a component with a plain method, so onClick can tie the
// handler to an object that may be destroyed.
class Counter : public Component {
 public:
  int clicks = 0;
  void Clicked() { ++clicks; }
};

class PointerTest : public UiTest {
 protected:
  // A 200 x 100 pixel button centred at (cx, cy) pixels.
  Button& MakeButton(float cx, float cy, RectTransform* parent = nullptr) {
    // The canvas is made on the first call and shared by later ones, so buttons of one test are
    // siblings and their order of creation decides which is on top.
    if (!canvas_) canvas_ = &MakeCanvas();
    // Both anchors sit at the parent's bottom-left corner, so the position counts from there. At
    // canvas scale 0.5 each pixel is two units: (270, 480) becomes (540, 960), and 400 x 200 units
    // cover x 170 to 370 and y 430 to 530.
    RectTransform& r = MakeRect(parent ? *parent : canvas_->rectTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f},
                                {cx * 2, cy * 2}, {400, 200});
    // The Image is what the pointer hits and what the button tints; tests reach it again through
    // GetComponent.
    r.gameObject().AddComponent<Image>();
    Button& b = r.gameObject().AddComponent<Button>();
    // Every button made here reports to the same counter. A test that must tell two buttons apart
    // has to clear one of them first.
    b.onClick.Add(&counter(), &Counter::Clicked);
    return b;
  }
  Counter& counter() {
    // Created on first use, so setting counter_ to null after destroying its object makes the next
    // call build a new one.
    if (!counter_) counter_ = &CreateGameObject("Counter").AddComponent<Counter>();
    return *counter_;
  }
  // One frame of the pointer: moved to p, and pressed or released as told.
  void Pointer(Vector2 p, bool down, bool held, bool up) { EventSystem::Process({p, down, held, up}); }
  // The press frame has down and held set together; the release frame has only up. Both come at
  // the same point, so the tap never counts as leaving the button.
  void Tap(Vector2 p) {
    Pointer(p, true, true, false);
    Pointer(p, false, false, true);
  }

  Canvas* canvas_ = nullptr;
  Counter* counter_ = nullptr;
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOverTheSameButton) {
  MakeButton(270, 480);
  // The button spans x 170 to 370 and y 430 to 530, so (200, 450) and (330, 510) are both on it,
  // while (270, 700) is well above it.
  const struct {
    Vector2 press, release;
    int clicks;
  } cases[] = {
      {{270, 480}, {270, 480}, 1},  // a tap on it
      {{200, 450}, {330, 510}, 1},  // moved, still on it
      {{270, 480}, {270, 700}, 0},  // released off it
      {{270, 700}, {270, 480}, 0},  // pressed off it
  };
  for (const auto& c : cases) {
    // The button and its counter serve all cases, so the count starts again for each one.
    counter().clicks = 0;
    Pointer(c.press, true, true, false);
    // A held frame at the release point comes first, so the pointer has already moved there when
    // the button goes up.
    Pointer(c.release, false, true, false);
    Pointer(c.release, false, false, true);
    EXPECT_EQ(counter().clicks, c.clicks)
        << c.press.x << "," << c.press.y << " -> " << c.release.x << "," << c.release.y;
  }
}

TEST_F(PointerTest, NothingClicksWhileNotInteractable) {
  Button& b = MakeButton(270, 480);
  b.set_interactable(false);
  Tap({270, 480});
  EXPECT_EQ(counter().clicks, 0);
  b.set_interactable(true);
  // The group sits on the canvas, an ancestor of the button. The button itself is interactable
  // again, so only the group can stop the next click.
  CanvasGroup& group = canvas_->gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap({270, 480});
  EXPECT_EQ(counter().clicks, 0) << "a group above says no";
  group.interactable = true;
  Tap({270, 480});
  EXPECT_EQ(counter().clicks, 1);
}

TEST_F(PointerTest, TheTopmostElementTakesThePointer) {
  Button& below = MakeButton(270, 480);
  Button& above = MakeButton(300, 480);  // later in the hierarchy: drawn on top
  int aboveClicks = 0;
  // Drops the counter handler MakeButton added, leaving the counter to speak for the lower button
  // alone.
  above.onClick.Clear();
  above.AddListener(nullptr, [&] { ++aboveClicks; });
  // The lower button covers x 170 to 370 and the upper one 200 to 400, so 290 lies on both.
  Tap({290, 480});  // where both are
  EXPECT_EQ(aboveClicks, 1);
  EXPECT_EQ(counter().clicks, 0);
  above.GetComponent<Image>()->raycastTarget = false;
  Tap({290, 480});
  EXPECT_EQ(counter().clicks, 1) << "an element the pointer does not hit lets it through";
  // Made hittable again so that the group added next is the only reason the tap passes through.
  above.GetComponent<Image>()->raycastTarget = true;
  above.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  Tap({290, 480});
  EXPECT_EQ(counter().clicks, 2) << "so does a group that does not block";
  // Still one from the first tap: neither of the later two reached the upper button.
  EXPECT_EQ(aboveClicks, 1);
  (void)below;
}

TEST_F(PointerTest, GameComponentsHearThePointerEnterAndLeave) {
  Button& b = MakeButton(270, 480);
  HoverProbe& probe = b.gameObject().AddComponent<HoverProbe>();
  // Starts off the button, so the next frame is a real change from outside to inside.
  Pointer({10, 10}, false, false, false);
  Pointer({270, 480}, false, false, false);
  EXPECT_EQ(probe.enters, 1);
  EXPECT_TRUE(b.isPointerInside());
  Pointer({280, 480}, false, false, false);
  EXPECT_EQ(probe.enters, 1) << "moving over it is no new enter";
  Pointer({10, 10}, false, false, false);
  EXPECT_EQ(probe.exits, 1);
  EXPECT_FALSE(b.isPointerInside());
  // A touch that lands on the button enters it in the frame of the press.
  Pointer({270, 480}, true, true, false);
  // The exit above ended the first visit, so this press counts as a second enter, with no hover
  // frame before it.
  EXPECT_EQ(probe.enters, 2);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(PointerTest, MovingOntoAChildStaysInsideTheParent) {
  Button& parent = MakeButton(270, 480);
  HoverProbe& parentProbe = parent.gameObject().AddComponent<HoverProbe>();
  // 40 units are 20 pixels, so the child covers only x 260 to 280 and y 470 to 490. The pointer at
  // 230 is on the parent alone; at 270 the child is topmost.
  RectTransform& child = MakeRect(parent.GetComponent<Image>()->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0.5f, 0.5f}, {0, 0}, {40, 40});
  child.gameObject().AddComponent<Image>();
  Pointer({230, 480}, false, false, false);
  Pointer({270, 480}, false, false, false);  // over the child
  EXPECT_EQ(parentProbe.enters, 1);
  EXPECT_EQ(parentProbe.exits, 0);
  // The child has an Image but no Button, so the click has to travel up the hierarchy to find its
  // handler.
  Tap({270, 480});
  EXPECT_EQ(counter().clicks, 1) << "a click on a child reaches the button above it";
}

TEST_F(PointerTest, APressTintsTheButtonUntilRelease) {
  Button& b = MakeButton(270, 480);
  Image& image = *b.GetComponent<Image>();
  Pointer({270, 480}, true, true, false);
  EXPECT_EQ(image.tint(), b.colors.pressedColor);
  // The pointer is still over the button after the release, so the tint goes to highlighted and
  // not back to normal.
  Pointer({270, 480}, false, false, true);
  EXPECT_EQ(image.tint(), b.colors.highlightedColor);
  // The disabled tint is expected straight from the setter, with no pointer frame in between.
  b.set_interactable(false);
  EXPECT_EQ(image.tint(), b.colors.disabledColor);
}

TEST_F(PointerTest, AHandlerWhoseObjectIsGoneIsSkipped) {
  MakeButton(270, 480);
  Destroy(&counter().gameObject());
  // Carries out the pending destruction now, so the tap meets a handler whose target is really
  // gone.
  World::FlushDestroyed();
  // Clears the fixture's own pointer, which would otherwise dangle.
  counter_ = nullptr;
  Tap({270, 480});  // must not call into the destroyed counter
  SUCCEED();
}

TEST_F(PointerTest, ThePointerSourceIsReadInTheFramesInputPhase) {
  MakeButton(270, 480);
  PointerState next;
  // The lambda reads `next` by reference at each call, so assigning it before a Tick decides what
  // that frame sees. Ticks must happen while `next` is in scope.
  EventSystem::SetPointerSource([&] { return next; });
  next = {{270, 480}, true, true, false};
  FrameLoop::Tick(1.0f / 60);
  next = {{270, 480}, false, false, true};
  FrameLoop::Tick(1.0f / 60);
  EXPECT_EQ(counter().clicks, 1);
}

class SliderTest : public PointerTest {
 protected:
  // A 400 x 40 pixel bar from x 70 to 470 with a fill inside it.
  Slider& MakeSlider() {
    // Replaces canvas_ without checking it, so call this once per test.
    canvas_ = &MakeCanvas();
    RectTransform& bar =
        MakeRect(canvas_->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 80});
    bar.gameObject().AddComponent<Image>();
    // Anchors from corner to corner with no extra size make the fill cover the whole bar; the
    // slider then shows its value by moving the fill's anchorMax.
    RectTransform& fill = MakeRect(bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill.gameObject().AddComponent<Image>();
    Slider& s = bar.gameObject().AddComponent<Slider>();
    s.fillRect = &fill;
    // Brings the fill in line with the starting value once fillRect is set.
    s.UpdateVisuals();
    return s;
  }
};

TEST_F(SliderTest, TheValueIsClampedAndMovesTheFill) {
  Slider& s = MakeSlider();
  std::vector<float> heard;
  s.onValueChanged.Add(nullptr, OperationKey::Of(1), [&](float v) { heard.push_back(v); });
  s.set_value(0.25f);
  EXPECT_EQ(s.fillRect->anchorMax(), Vector2(0.25f, 1.0f));
  s.set_value(2.0f);
  EXPECT_EQ(s.value(), 1.0f);
  // The value is already 1 after clamping 2, so this call must add nothing to `heard`.
  s.set_value(1.0f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f})) << "told only of changes";
  s.maxValue = 10;
  s.wholeNumbers = true;
  // With whole numbers on, 3.4 becomes 3, and 3 of a range of 10 gives the normalized 0.3.
  s.set_value(3.4f);
  EXPECT_EQ(s.value(), 3.0f);
  EXPECT_NEAR(s.normalizedValue(), 0.3f, 1e-6f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
  Slider& s = MakeSlider();
  // The bar starts at x 70 and is 400 pixels long: (170 - 70) / 400 = 0.25, and 370 gives 0.75. At
  // 600 the result would be 1.325, which is clamped to 1.
  Pointer({170, 480}, true, true, false);  // a quarter of the way along
  EXPECT_NEAR(s.value(), 0.25f, 1e-3f);
  Pointer({370, 480}, false, true, false);
  EXPECT_NEAR(s.value(), 0.75f, 1e-3f);
  Pointer({600, 480}, false, true, false);  // beyond its end
  EXPECT_EQ(s.value(), 1.0f);
  Pointer({600, 480}, false, false, true);
  s.set_interactable(false);
  // A press at the bar's left end would set 0 if it were heard, so a value still at 1 shows it was
  // ignored.
  Pointer({70, 480}, true, true, false);
  EXPECT_EQ(s.value(), 1.0f);
}

TEST_F(SliderTest, AFilledImageTakesTheValueAsItsFill) {
  Slider& s = MakeSlider();
  Image& fill = *s.fillRect->GetComponent<Image>();
  // For a Filled image the slider writes fillAmount, so the picture is cut at the value.
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  s.set_value(0.4f);
  EXPECT_EQ(fill.fillAmount, 0.4f);
}

}  // namespace
}  // namespace vz
