/*
 * Turns the first level named in the settings into a grid of brick colours. ReadFirstLevel gets
 * the picture path and pixel step from ReadSampling, which follows two JSON files to find them,
 * then loads the picture and takes one pixel for each cell. A failed step puts its message in
 * `error` and returns nothing, and the callers above pass that straight up.
 */
#include "tools/iconart/brick_grid.h"

#include <fstream>
#include <memory>

#include <stb_image.h>
#include <nlohmann/json.hpp>

namespace iconart {
namespace {

namespace fs = std::filesystem;

std::optional<nlohmann::json> ReadJson(const fs::path& file, std::string& error) {
  std::ifstream in(file);
  // With exceptions off, bad syntax gives a discarded value, which is not an object and so fails
  // the test below.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!in.is_open() || !json.is_object()) {
    error = file.string() + ": not a readable JSON object";
    return std::nullopt;
  }
  return json;
}

struct Sampling {
  std::string picture;  // resource path of the level's picture
  int step = 0;         // pixels from one brick to the next
};

// The builder reads a pixel every whole number of pixelStep x brickSize (the brick
// template is a unit cube).
std::optional<Sampling> ReadSampling(const fs::path& assets, std::string& error) {
  const auto order = ReadJson(assets / "Settings" / "LevelSettings.json", error);
  if (!order) return std::nullopt;
  const nlohmann::json& names = (*order)["buildingOrder"];
  if (!names.is_array() || names.empty() || !names[0].is_string()) {
    error = "Settings/LevelSettings.json: buildingOrder names no level";
    return std::nullopt;
  }
  const auto level = ReadJson(assets / "Levels" / (names[0].get<std::string>() + ".json"), error);
  if (!level) return std::nullopt;
  Sampling s;
  s.picture = level->value("textureMap", "");
  // The product is cut to whole pixels: 10 x 0.25 gives 2. A missing member counts as 0 and ends
  // in the error below.
  s.step = static_cast<int>(level->value("pixelStep", 0) * level->value("brickSize", 0.0));
  if (s.picture.empty() || s.step < 1) {
    error = "level " + names[0].get<std::string>() + ": no picture or a sampling step below one pixel";
    return std::nullopt;
  }
  return s;
}

}  // namespace

std::optional<BrickGrid> ReadFirstLevel(const fs::path& assets, std::string& error) {
  const std::optional<Sampling> sampling = ReadSampling(assets, error);
  if (!sampling) return std::nullopt;
  const fs::path file = assets / (sampling->picture + ".png");
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the pixel arithmetic below can count
  // four bytes a pixel; `channels` is not used for it.
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(file.c_str(), &w, &h, &channels, 4),
                                                         stbi_image_free);
  if (!pixels) {
    error = file.string() + ": not a readable PNG";
    return std::nullopt;
  }
  BrickGrid grid;
  // Division drops a partial cell at the right and top: 64 pixels at step 10 give 6 columns, read
  // at 0 to 50.
  grid.width = w / sampling->step;
  grid.height = h / sampling->step;
  for (int row = 0; row < grid.height; ++row) {
    // PNG rows run top down; the builder counts from the bottom.
    const int y = h - 1 - row * sampling->step;
    for (int column = 0; column < grid.width; ++column) {
      const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * w + column * sampling->step) * 4;
      // 128 is the first alpha above one half. An empty cell is stored too, since BrickGrid::At
      // finds cells by position.
      if (p[3] > 127) {
        grid.cells.push_back(shopart::Rgb{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f});
      } else {
        grid.cells.push_back(std::nullopt);
      }
    }
  }
  return grid;
}

}  // namespace iconart
