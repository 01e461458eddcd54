/*
 * Builds the banner as one canvas tree and returns its root object, so whoever holds that object
 * holds the strip, icon and labels together. Its sorting order of 900 keeps it beneath the
 * full-screen advertisement and the debugger.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/view_kit.h"
#include "platform/core/game_object.h"

namespace vz::ads {

GameObject& OpenBannerView(BannerPosition position, Color background, const AdInfo& ad) {
  Canvas& canvas = view::OverlayCanvas("Banner", 900);
  // This point becomes both anchor and pivot, so a zero offset puts the strip flush with the
  // screen edge: its top side at the top, or its bottom side at the bottom.
  const Vector2 edge = position == BannerPosition::TopCenter ? Vector2{0.5f, 1.0f} : Vector2{0.5f, 0.0f};
  Image& strip = view::Panel("Strip", canvas.rectTransform(), {edge, {0, 0}, {1080, 150}}, background);
  RectTransform& r = strip.rectTransform();
  view::Panel("Icon", r, {{0.0f, 0.5f}, {30, 0}, {110, 110}}, Color::White()).sprite = view::AdvertisedGameIcon();
  view::Label("Headline", r, {{0.5f, 0.5f}, {20, 18}, {760, 60}}, "Block Tower Rush - play free", 42, Color::White());
  view::Label("Network", r, {{0.5f, 0.5f}, {20, -36}, {760, 40}}, "Ad by " + ad.networkName, 28, Color(1, 1, 1, 0.7f));
  return canvas.gameObject();
}

}  // namespace vz::ads
