#pragma once
// A clean world, a 540 x 960 screen (canvas scale 0.5 from the 1080 x 1920 reference)
// and the pointer forgotten. No window: layout, geometry and pointer routing work
// without one.
#include <gtest/gtest.h>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/draw_list_2d.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

class UiTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    WithoutWindow();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    WithoutWindow();
  }
  // No window: a 540 x 960 screen and no pointer source.
  static void WithoutWindow() {
    vz::Screen::SetSize(540, 960);
    vz::EventSystem::SetPointerSource(nullptr);
  }

  vz::Canvas& MakeCanvas() { return vz::CreateCanvas("Canvas"); }
  // A rect under `parent` with the given layout (canvas units).
  vz::RectTransform& MakeRect(vz::RectTransform& parent, vz::Vector2 anchorMin, vz::Vector2 anchorMax,
                              vz::Vector2 pivot, vz::Vector2 position, vz::Vector2 size) {
    vz::RectTransform& r = vz::CreateUIObject("Element", parent);
    r.SetAnchors(anchorMin, anchorMax);
    r.set_pivot(pivot);
    r.set_sizeDelta(size);
    r.set_anchoredPosition(position);
    return r;
  }
  vz::DrawList2D Draw() {
    vz::DrawList2D list;
    vz::UiSystem::LayoutAll();
    vz::UiSystem::BuildDrawList(list);
    return list;
  }
  // Sum of the triangles' areas, in screen pixels.
  static float Area(const vz::DrawList2D& list) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3) {
      const vz::Vector2 a = list.vertices()[list.indices()[i]].position;
      const vz::Vector2 b = list.vertices()[list.indices()[i + 1]].position;
      const vz::Vector2 c = list.vertices()[list.indices()[i + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
};
