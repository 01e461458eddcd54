#pragma once
// The interface's colours, shared by every scene part so the screens read as one game.
#include "platform/math/color.h"

namespace scenes::palette {

using vz::Color;

inline constexpr Color kInk = Color::FromBytes(40, 44, 70);         // text and outlines
inline constexpr Color kGold = Color::FromBytes(255, 200, 60);      // coins, titles
inline constexpr Color kGoldDeep = Color::FromBytes(236, 130, 30);  // the gold's outline
inline constexpr Color kGreen = Color::FromBytes(70, 190, 100);     // go, claim, on
inline constexpr Color kRed = Color::FromBytes(226, 80, 70);        // warnings, prices out of reach
inline constexpr Color kViolet = Color::FromBytes(150, 88, 224);    // ad and bonus badges
inline constexpr Color kGrey = Color::FromBytes(150, 150, 160);     // off, later, no thanks
inline constexpr Color kCard = Color::FromBytes(250, 246, 236);     // the face of a pop-up card
inline constexpr Color kShade = Color(0.05f, 0.07f, 0.15f, 0.55f);  // dims the game behind a pop-up
inline constexpr Color kWindow = Color::FromBytes(48, 62, 120);     // the shop's window

}  // namespace scenes::palette
