/*
 * Builds sprites over shared textures and keeps the loaded ones in one process-wide map keyed by
 * path. Load looks in that map first and on a miss goes through Resources and Create, while
 * sprites made by calling Create directly never enter it. An engine reset and the callback handed
 * to Resources both empty the map, yet a sprite someone still holds lives on through its shared
 * pointer.
 */
#include "platform/ui/sprite.h"

#include <map>

#include "platform/core/reset.h"
#include "platform/storage/resources.h"

namespace vz {
namespace {

std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Loaded() {
  static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> loaded;
  return loaded;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Caches, "sprites", [] { Sprite::ClearLoaded(); });

}  // namespace

Vector4 Sprite::uvRect() const {
  // The size check keeps the divisions below from dividing by zero. Pixels 32 to 64 of a 128 pixel
  // wide texture give u from 0.25 to 0.5.
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.xMin() / w, rect.yMin() / h, rect.xMax() / w, rect.yMax() / h};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot) {
  auto sprite = std::make_shared<Sprite>();
  // Read the name first: the move on the next line leaves `texture` null.
  if (texture) sprite->name = texture->name;
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture) {
  Rect whole;
  if (texture) whole = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
  Resources::OnCacheCleared(&Sprite::ClearLoaded);  // later loads read the files afresh
  auto& loaded = Loaded();
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  // Resources logs a missing or broken picture once; the sprite shares the texture with
  // the cache, so it stays valid after the cache is cleared.
  if (std::shared_ptr<Texture2D> texture = Resources::LoadTextureShared(path)) {
    sprite = Create(std::move(texture));
    sprite->name = Resources::AssetName(path);
  }
  // A null result is stored too, so a failed path returns nullptr from the map until ClearLoaded.
  loaded.emplace(std::string(path), sprite);
  return sprite;
}

void Sprite::ClearLoaded() { Loaded().clear(); }

}  // namespace vz
