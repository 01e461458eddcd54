#pragma once
// The colours of the shop's items. Colour 1 is the hero's own orange and hammer 1 the
// plain wooden hammer, so a new player sees the hero as the scene builds him.
#include "tools/shopart/canvas.h"

namespace shopart {

inline constexpr int kColorCount = 7;
inline constexpr Rgb kColors[kColorCount] = {
    {0.98f, 0.58f, 0.18f},  // orange
    {0.25f, 0.62f, 0.95f},  // sky
    {0.36f, 0.78f, 0.3f},   // leaf
    {0.98f, 0.45f, 0.66f},  // bubblegum
    {0.58f, 0.38f, 0.9f},   // grape
    {0.98f, 0.85f, 0.2f},   // lemon
    {0.2f, 0.8f, 0.76f},    // mint
};

struct HammerColors {
  Rgb handle, grip, head;
};

inline constexpr int kHammerCount = 7;
inline constexpr HammerColors kHammers[kHammerCount] = {
    {{0.55f, 0.33f, 0.16f}, {0.2f, 0.2f, 0.24f}, {0.62f, 0.67f, 0.74f}},  // wood and steel
    {{0.85f, 0.2f, 0.18f}, {0.95f, 0.95f, 0.95f}, {0.9f, 0.9f, 0.92f}},   // fire truck
    {{0.2f, 0.45f, 0.85f}, {0.98f, 0.8f, 0.2f}, {0.3f, 0.32f, 0.38f}},    // navy
    {{0.3f, 0.68f, 0.3f}, {0.15f, 0.3f, 0.15f}, {0.55f, 0.85f, 0.4f}},    // jungle
    {{0.95f, 0.6f, 0.75f}, {1.0f, 1.0f, 1.0f}, {0.7f, 0.5f, 0.95f}},      // candy
    {{0.12f, 0.12f, 0.14f}, {0.85f, 0.15f, 0.15f}, {0.2f, 0.2f, 0.24f}},  // shadow
    {{0.45f, 0.85f, 0.95f}, {0.2f, 0.4f, 0.7f}, {0.8f, 0.95f, 1.0f}},     // ice
};
inline constexpr HammerColors kGoldenHammer = {{0.95f, 0.74f, 0.2f}, {0.75f, 0.5f, 0.1f}, {1.0f, 0.84f, 0.3f}};

inline constexpr const char* kEquipmentFolders[4] = {"Hats", "Glasses", "Bracelets", "Gloves"};
inline constexpr int kEquipmentPerPiece = 2;
inline constexpr Rgb kEquipmentColors[kEquipmentPerPiece] = {{0.2f, 0.25f, 0.5f}, {0.85f, 0.25f, 0.3f}};

}  // namespace shopart
