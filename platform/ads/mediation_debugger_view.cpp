/*
 * Builds the debugger screen from text prepared by the caller, one label per string from the top
 * down. The labels are a snapshot: later changes in the service do not reach an open view.
 */
#include "platform/ads/mediation_debugger_view.h"

#include "platform/ads/ad_service.h"
#include "platform/ads/view_kit.h"
#include "platform/core/game_object.h"

namespace vz::ads {

GameObject& OpenMediationDebuggerView(const std::vector<std::string>& lines) {
  Canvas& canvas = view::OverlayCanvas("Mediation Debugger", 1100);
  RectTransform& root = canvas.rectTransform();
  view::Shade("Shade", root, Color(0.03f, 0.04f, 0.10f, 0.85f));
  Image& card = view::Panel("Card", root, {{0.5f, 0.5f}, {0, 80}, {940, 1300}}, view::kPaper);
  view::Label("Title", card.rectTransform(), {{0.5f, 1.0f}, {0, -40}, {900, 90}}, "Mediation Debugger", 60, view::kInk);
  // Offsets run down from the card's top edge. The title ends at -130, so the list starts at -150;
  // rows 56 high every 62 leave a gap of 6, and the 1300-high card holds 18 of them.
  float y = -150;
  for (const std::string& line : lines) {
    view::Label("Line", card.rectTransform(), {{0.5f, 1.0f}, {0, y}, {880, 56}}, line, 34, view::kInk);
    y -= 62;
  }
  Button& close = view::TextButton("Close", root, {{0.5f, 0.5f}, {0, -700}, {440, 130}}, view::kGreen, "CLOSE", 56);
  close.AddListener(&canvas, [] { AdService::CloseMediationDebugger(); });
  return canvas.gameObject();
}

// Takes the first button found under the view, which is right as long as the close button is the
// only one there.
Button* MediationDebuggerCloseButton(GameObject& view) { return view.GetComponentInChildren<Button>(); }

}  // namespace vz::ads
