#pragma once
// The level pictures, one building a file, each drawn on its brick grid.
#include "tools/levelgen/picture.h"

namespace vz::levelgen {

Picture DrawHouse();
Picture DrawWindmill();
Picture DrawLighthouse();
Picture DrawPyramid();
Picture DrawTownHall();
Picture DrawChurch();
Picture DrawShip();
Picture DrawPagoda();
Picture DrawCastle();
Picture DrawTemple();
Picture DrawSkyscraper();
Picture DrawPalace();
Picture DrawCathedral();
Picture DrawFortress();

Picture DrawCandyHouse();
Picture DrawRocket();
Picture DrawIceCastle();

}  // namespace vz::levelgen
