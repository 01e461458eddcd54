/*
 * Writes JSON and PNG files into a temporary folder and points the resource paths at it, so that
 * code under test can load them by path. The palette, level, obstacle and bonus writers only build
 * JSON text and hand it to one shared writer, while pictures are flipped and encoded as PNG.
 * Callers pass paths without an extension, and a palette lists its slots by those same paths.
 */
#pragma once
// Level assets written into a fresh resource root for a test: palettes with their slot
// materials, pictures, BuildSettings, bonus levels and obstacles.
#include <stb_image_write.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "platform/storage/resources.h"
#include "platform/storage/texture.h"
#include "tests/support/temp_dir.h"

namespace level_test {

// A scratch folder of this suite's own.
class TempDir : public test_support::TempDir {
 public:
  TempDir() : test_support::TempDir("vz-level") {}
};

// A picture given bottom row first, as the game reads it.
struct Picture {
  int width = 0, height = 0;
  std::vector<vz::Color32> pixels;

  // The pixel count is fixed here, and at() indexes it unchecked as y * width + x: in a picture 4
  // wide, (1, 2) is pixel 9. Callers must keep x and y inside the picture.
  Picture(int w, int h, vz::Color32 fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  vz::Color32& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // The far edges are exclusive and nothing is clipped: FillRect(1, 2, 3, 1, c) paints x 1 to 3 on
  // row 2. A width or height of zero paints nothing.
  void FillRect(int x0, int y0, int w, int h, vz::Color32 c) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) at(x, y) = c;
  }
};

class LevelAssets {
 public:
  LevelAssets() {
    vz::paths::SetAssetsDir(dir_.path());
    // The cache outlives a single test, so it is emptied here lest a path used under an earlier
    // root return that root's asset.
    vz::Resources::ClearCache();
  }
  // Runs before dir_ is destroyed, since members go after the destructor body.
  ~LevelAssets() { vz::Resources::ClearCache(); }

  const std::filesystem::path& root() const { return dir_.path(); }

  void Json(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = dir_.path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    // Writing the same path again replaces the old text.
    std::ofstream(file) << text;
  }

  void Png(const std::string& path, const Picture& picture) const {
    const std::filesystem::path file = dir_.path() / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    // PNG rows run top to bottom.
    std::vector<vz::Color32> topFirst;
    for (int y = picture.height - 1; y >= 0; --y) {
      for (int x = 0; x < picture.width; ++x)
        topFirst.push_back(picture.pixels[static_cast<std::size_t>(y * picture.width + x)]);
    }
    // The row stride of width * 4 relies on Color32 being four packed bytes. A zero result means
    // the write failed, which stops the test here.
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 4, topFirst.data(), picture.width * 4)) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }

  // A palette of `slots` free slot materials.
  void Palette(const std::string& path, int slots) const {
    // For path "P" and two slots the list becomes "P Slot 0", "P Slot 1"; the comma goes before
    // every entry but the first, and zero slots leave an empty array.
    std::string list;
    for (int i = 0; i < slots; ++i) {
      const std::string slot = path + " Slot " + std::to_string(i);
      Json(slot, R"({"color": {"r": 1, "g": 1, "b": 1, "a": 0}})");
      list += (i ? ", \"" : "\"") + slot + "\"";
    }
    Json(path, "{\"cachedMats\": [" + list + "], \"index\": 0}");
  }

  void Level(const std::string& path, const std::string& palette, const std::string& texture, float brickSize,
             int pixelStep, float bound = 0.15f) const {
    // Names go in unescaped, so they must hold no quotes or backslashes. std::to_string keeps six
    // decimals: 0.5 is written as 0.500000.
    Json(path, "{\"materialHolderInfo\": \"" + palette + "\", \"brickSize\": " + std::to_string(brickSize) +
                   ", \"textureMap\": \"" + texture + "\", \"pixelStep\": " + std::to_string(pixelStep) +
                   ", \"materialCheatBound\": " + std::to_string(bound) + "}");
  }

  void Obstacle(const std::string& path, const std::string& prefab) const {
    Json(path, "{\"obtacles\": \"" + prefab + "\"}");
  }

  void Bonus(const std::string& path, const std::string& building) const {
    Json(path, "{\"buildSettings\": \"" + building + "\"}");
  }

 private:
  TempDir dir_;
};

inline vz::Color32 Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }

}  // namespace level_test
