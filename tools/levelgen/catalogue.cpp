#include "tools/levelgen/catalogue.h"

#include "tools/levelgen/buildings/buildings.h"

namespace vz::levelgen {

// Bricks of 0.5 m while the buildings are small; later buildings use finer bricks, so
// they stay 8 to 14 m tall while their brick count grows. pixelStep x brickSize lies
// between 2 and 3 (two PNG pixels a brick) and clear of both, so float rounding or a
// brick template a hair off unit scale cannot change the sampling step.
const Catalogue& Levels() {
  static const Catalogue catalogue{
      .levels =
          {
              {"House", DrawHouse, 0.5, 5, "No Obstacle"},
              {"Windmill", DrawWindmill, 0.5, 5, "No Obstacle"},
              {"Lighthouse", DrawLighthouse, 0.5, 5, "No Obstacle"},
              {"Pyramid", DrawPyramid, 0.5, 5, "Low Wall"},
              {"Church", DrawChurch, 0.5, 5, "No Obstacle"},
              {"Town Hall", DrawTownHall, 0.5, 5, "Pillar"},
              {"Ship", DrawShip, 0.5, 5, "No Obstacle"},
              {"Pagoda", DrawPagoda, 0.4, 6, "Floating Beam"},
              {"Castle", DrawCastle, 0.4, 6, "Low Wall"},
              {"Temple", DrawTemple, 0.4, 6, "Twin Pillars"},
              {"Skyscraper", DrawSkyscraper, 0.35, 6, "Pillar"},
              {"Palace", DrawPalace, 0.35, 6, "Floating Beam"},
              {"Fortress", DrawFortress, 0.3, 7, "Low Wall"},
              {"Cathedral", DrawCathedral, 0.3, 7, "Twin Pillars"},
          },
      .bonusLevels =
          {
              {"Candy House", DrawCandyHouse, 0.5, 5, "No Obstacle"},
              {"Rocket", DrawRocket, 0.4, 6, "No Obstacle"},
              {"Ice Castle", DrawIceCastle, 0.35, 6, "No Obstacle"},
          },
      .obstacles =
          {
              {"No Obstacle", ""},
              {"Low Wall", "Obstacles/Low Wall"},
              {"Pillar", "Obstacles/Pillar"},
              {"Floating Beam", "Obstacles/Floating Beam"},
              {"Twin Pillars", "Obstacles/Twin Pillars"},
          },
  };
  return catalogue;
}

}  // namespace vz::levelgen
