// shopart --assets DIR: writes the shop's icons, colour materials and hammer paints.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/shopart/canvas.h"
#include "tools/shopart/palettes.h"

namespace fs = std::filesystem;
using namespace shopart;

namespace {

// The shapes are placed in unit coordinates, so this size can change without touching the numbers
// in the drawing code.
constexpr int kIcon = 256;

// Rgb carries no alpha, so the fourth number is fixed at 1.0.
nlohmann::json Json(Rgb c) { return nlohmann::json::array({c.r, c.g, c.b, 1.0}); }

// A file that cannot be opened leaves the stream in a failed state, so this returns false without
// a separate check.
bool WriteJson(const fs::path& file, const nlohmann::json& j) {
  std::ofstream out(file);
  out << j.dump(2) << "\n";
  return static_cast<bool>(out);
}

// The hero's face in the colour: what the hero will look like.
Canvas ColorIcon(Rgb skin) {
  Canvas c(kIcon);
  // The darker disc lies under the face and its centre is 0.01 lower, so the rim it leaves is
  // uneven: 0.04 at the bottom (0.10 - 0.06) but 0.02 at the top (0.86 - 0.84).
  c.Circle(0.5f, 0.46f, 0.4f, Shade(skin, 0.7f));
  c.Circle(0.5f, 0.47f, 0.37f, skin);
  c.Circle(0.42f, 0.58f, 0.12f, Shade(skin, 1.35f), 0.35f);
  const Rgb white{1, 1, 1}, ink{0.05f, 0.05f, 0.08f}, cheek{1.0f, 0.45f, 0.5f};
  // The offsets are added to x, not mirrored, so both pupils and both glints sit to the right and
  // the eyes look the same way.
  for (float x : {0.37f, 0.63f}) {
    c.Ellipse(x, 0.53f, 0.085f, 0.1f, white);
    c.Ellipse(x + 0.01f, 0.52f, 0.045f, 0.055f, ink);
    c.Circle(x + 0.025f, 0.545f, 0.014f, white);
  }
  c.Ellipse(0.3f, 0.4f, 0.05f, 0.03f, cheek);
  c.Ellipse(0.7f, 0.4f, 0.05f, 0.03f, cheek);
  c.Capsule(0.43f, 0.35f, 0.57f, 0.35f, 0.025f, Shade(skin, 0.4f));
  return c;
}

// Handle and head are each painted twice, first darker and larger, then in their own colour, which
// leaves an outline: radius 0.05 under 0.035 gives the handle a rim of 0.015. Grip and head come
// after the handle because they cover its ends.
Canvas HammerIcon(const HammerColors& h) {
  Canvas c(kIcon);
  c.Capsule(0.27f, 0.2f, 0.62f, 0.66f, 0.05f, Shade(h.handle, 0.7f));
  c.Capsule(0.27f, 0.2f, 0.62f, 0.66f, 0.035f, h.handle);
  c.Capsule(0.26f, 0.19f, 0.34f, 0.29f, 0.06f, h.grip);
  c.Box(0.64f, 0.68f, 0.27f, 0.13f, -37, 0.03f, Shade(h.head, 0.7f));
  c.Box(0.64f, 0.68f, 0.25f, 0.11f, -37, 0.03f, h.head);
  c.Box(0.61f, 0.72f, 0.19f, 0.03f, -37, 0.02f, Shade(h.head, 1.4f));
  return c;
}

// `piece` is also the index into kEquipmentFolders, so the cases must keep the order of that
// array. Any value other than 0, 1 or 2 draws gloves.
Canvas EquipmentIcon(int piece, Rgb color) {
  Canvas c(kIcon);
  const Rgb dark = Shade(color, 0.6f);
  switch (piece) {
    case 0:  // hat
      c.Box(0.5f, 0.3f, 0.36f, 0.05f, 0, 0.04f, dark);
      c.Box(0.5f, 0.52f, 0.2f, 0.22f, 0, 0.04f, color);
      c.Box(0.5f, 0.38f, 0.2f, 0.04f, 0, 0.0f, Shade(color, 1.5f));
      break;
    case 1:  // glasses
      c.Ring(0.32f, 0.5f, 0.13f, 0.05f, dark);
      c.Ring(0.68f, 0.5f, 0.13f, 0.05f, dark);
      c.Circle(0.32f, 0.5f, 0.105f, color, 0.6f);
      c.Circle(0.68f, 0.5f, 0.105f, color, 0.6f);
      c.Capsule(0.45f, 0.53f, 0.55f, 0.53f, 0.022f, dark);
      break;
    case 2:  // bracelet
      c.Ring(0.5f, 0.5f, 0.28f, 0.09f, color);
      // Steps of about 60 degrees give six beads: the seventh angle would be 6.282, just past the
      // limit, so no bead is painted twice.
      for (float a = 0; a < 6.28f; a += 1.047f) {
        c.Circle(0.5f + 0.28f * std::cos(a), 0.5f + 0.28f * std::sin(a), 0.05f, Shade(color, 1.4f));
      }
      break;
    default:  // gloves
      c.Ellipse(0.5f, 0.5f, 0.24f, 0.28f, color);
      c.Capsule(0.28f, 0.52f, 0.16f, 0.66f, 0.08f, color);
      c.Box(0.5f, 0.2f, 0.22f, 0.07f, 0, 0.04f, dark);
      break;
  }
  return c;
}

bool WriteColors(const fs::path& dir) {
  fs::create_directories(dir);
  bool ok = true;
  for (int i = 0; i < kColorCount; ++i) {
    const std::string name = std::to_string(i + 1);
    // `&=` does not short-circuit, so one failed file is remembered while the rest are still
    // written. The material and its icon share a number that starts at 1.
    ok &= WriteJson(dir / (name + ".json"), {{"shader", "Lit"}, {"color", Json(kColors[i])}});
    ok &= ColorIcon(kColors[i]).WritePng(dir / (name + ".png"));
  }
  return ok;
}

bool WriteHammer(const fs::path& dir, const std::string& name, const HammerColors& h, bool icon) {
  nlohmann::json paint = {{"handle", Json(h.handle)}, {"grip", Json(h.grip)}, {"head", Json(h.head)}};
  bool ok = WriteJson(dir / (name + ".json"), paint);
  if (icon) ok &= HammerIcon(h).WritePng(dir / (name + ".png"));
  return ok;
}

bool WriteHammers(const fs::path& dir) {
  fs::create_directories(dir);
  bool ok = true;
  for (int i = 0; i < kHammerCount; ++i) ok &= WriteHammer(dir, std::to_string(i + 1), kHammers[i], true);
  // The golden hammer is named -1, outside the 1 to 7 of the loop, and gets paint but no icon. The
  // && skips it when an earlier hammer failed.
  return ok && WriteHammer(dir, "-1", kGoldenHammer, false);
}

bool WriteEquipment(const fs::path& dir) {
  bool ok = true;
  for (int piece = 0; piece < 4; ++piece) {
    const fs::path folder = dir / kEquipmentFolders[piece];
    fs::create_directories(folder);
    for (int i = 0; i < kEquipmentPerPiece; ++i) {
      ok &= EquipmentIcon(piece, kEquipmentColors[i]).WritePng(folder / (std::to_string(i + 1) + ".png"));
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--assets") != 0) {
    std::fprintf(stderr, "usage: shopart --assets DIR\n");
    return 2;
  }
  const fs::path buttons = fs::path(argv[2]) / "Buttons";
  // The groups run from left to right and a failed one stops those after it, although each loop
  // inside a group tries all its items.
  const bool ok = WriteColors(buttons / "Character Colors") && WriteHammers(buttons / "Hammer Models") &&
                  WriteEquipment(buttons / "Equipment");
  return ok ? 0 : 1;
}
