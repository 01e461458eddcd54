// Material assets read from JSON under the assets folder.
#include <map>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/reset.h"
#include "platform/render/material.h"
#include "platform/storage/json_file.h"
#include "platform/storage/resources.h"

namespace vz {
namespace {

// The cache by asset path. As a function-local static it is built on first use, whatever order the
// files' statics start in; std::less<> lets a string_view be looked up without making a string.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Loaded() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> loaded;
  return loaded;
}

// Nothing reads the constant; its initialiser registers the cache clearing at startup.
[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Caches, "materials", [] { Material::ClearLoaded(); });

// Takes three or four numbers; alpha defaults to 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). `out`
// is written only after every element passes, so a bad colour leaves the material's old one whole.
bool ReadColor(const Json& j, Color& out) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  float c[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    c[i] = j[i].get<float>();
  }
  out = Color(c[0], c[1], c[2], c[3]);
  return true;
}

// The match is exact, case included; on failure `out` keeps its value.
bool ReadShader(const Json& j, ShaderKind& out) {
  static const std::pair<const char*, ShaderKind> kNames[] = {
      {"Lit", ShaderKind::Lit},
      {"Unlit", ShaderKind::Unlit},
      {"Transparent", ShaderKind::Transparent},
      {"UnlitTransparent", ShaderKind::UnlitTransparent},
      {"Additive", ShaderKind::Additive},
      {"Skybox", ShaderKind::Skybox},
  };
  if (!j.is_string()) return false;
  for (const auto& [name, kind] : kNames) {
    if (j.get<std::string>() == name) {
      out = kind;
      return true;
    }
  }
  return false;
}

// Reads the members it knows; returns the names of those that did not fit.
std::vector<std::string> ReadMaterial(const Json& json, Material& m) {
  std::vector<std::string> bad;
  // An absent member is fine and keeps the default; only one that is present and unreadable is
  // reported.
  if (auto it = json.find("shader"); it != json.end() && !ReadShader(*it, m.shader)) bad.push_back("shader");
  if (auto it = json.find("color"); it != json.end() && !ReadColor(*it, m.color)) bad.push_back("color");
  if (auto it = json.find("texture"); it != json.end()) {
    Texture2D* texture = it->is_string() ? Resources::LoadTexture(it->get<std::string>()) : nullptr;
    if (texture) {
      // The resource cache owns the texture; the material only refers to it.
      m.mainTexture = std::shared_ptr<const Texture2D>(texture, [](const Texture2D*) {});
    } else {
      bad.push_back("texture");
    }
  }
  if (auto it = json.find("colors"); it != json.end() && it->is_object()) {
    // Read after "color", so a "_Color" in here wins over it. One bad member doesn't stop the
    // others, and is reported with its group, as in "colors._TopColor".
    for (const auto& member : it->items()) {
      Color c;
      if (ReadColor(member.value(), c)) {
        m.SetColor(member.key(), c);
      } else {
        bad.push_back("colors." + member.key());
      }
    }
  }
  if (auto it = json.find("floats"); it != json.end() && it->is_object()) {
    for (const auto& member : it->items()) {
      if (member.value().is_number()) {
        m.SetFloat(member.key(), member.value().get<float>());
      } else {
        bad.push_back("floats." + member.key());
      }
    }
  }
  return bad;
}

std::shared_ptr<Material> ReadMaterialFile(std::string_view path) {
  // Checked first so that a missing asset gets its own message.
  if (!Resources::Exists(path)) {
    LogError("material \"" + std::string(path) + "\": no such asset under " + paths::AssetsDir().string());
    return nullptr;
  }
  const std::filesystem::path file = paths::AssetsDir() / (std::string(path) + ".json");
  std::optional<Json> json = ReadJsonFile(file);
  if (!json) return nullptr;
  if (!json->is_object()) {
    LogError(file.string() + ": a material must be a JSON object");
    return nullptr;
  }
  auto material = std::make_shared<Material>();
  material->name = Resources::AssetName(path);
  std::vector<std::string> bad = ReadMaterial(*json, *material);
  // Misfits are logged but don't fail the load: the material comes back with whatever could be
  // read.
  for (const std::string& member : bad) LogError(file.string() + ": member \"" + member + "\" does not fit (skipped)");
  return material;
}

}  // namespace

// Callers asking for one path share one object, so a change to it shows in all of them; Clone
// gives a separate copy.
std::shared_ptr<Material> Material::Load(std::string_view path) {
  auto& loaded = Loaded();
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  std::shared_ptr<Material> material = ReadMaterialFile(path);
  // A failed load is stored as null too, so a missing asset is read and logged once, and adding
  // the file has no effect until ClearLoaded.
  loaded.emplace(std::string(path), material);
  return material;
}

// Materials still held elsewhere live on through their shared pointers, but the next Load of the
// path makes a new object.
void Material::ClearLoaded() { Loaded().clear(); }

}  // namespace vz
