#include "platform/resources/SpriteCache.h"

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace engine {

std::shared_ptr<const Texture> SpriteCache::Load(std::string_view name) {
    if (const auto it = loaded.find(name); it != loaded.end()) {
        if (auto alive = it->second.lock()) {
            return alive;
        }
    }
    if (unusable.contains(name)) {
        return nullptr;
    }
    std::shared_ptr<const Texture> texture;
    if (const auto path = resources.Find(name, {".png", ".jpg"})) {
        std::string error;
        texture = Texture::FromFile(path->string(), error);
        if (texture == nullptr) {
            log.Error("画像を読み込めません: " + path->string() + " (" + error + ")");
        }
    }
    if (texture == nullptr) {
        unusable.emplace(name);
        return nullptr;
    }
    loaded.insert_or_assign(std::string(name), texture);
    return texture;
}

std::shared_ptr<const Texture> SpriteList::operator[](std::size_t index) const {
    if (cache == nullptr || index >= names.size()) {
        return nullptr;
    }
    return cache->Load(names[index]);
}

}  // namespace engine
