#include "platform/resources/SpriteCache.h"

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/resources/PicturePrefetch.h"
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
    std::string path;
    std::string error;
    std::shared_ptr<const Texture> texture = Decode(name, path, error);
    if (texture == nullptr && !path.empty()) {
        log.Error("画像を読み込めません: " + path + " (" + error + ")");
    }
    if (texture == nullptr) {
        unusable.emplace(name);
        return nullptr;
    }
    loaded.insert_or_assign(std::string(name), texture);
    return texture;
}

std::shared_ptr<const Texture> SpriteCache::Decode(std::string_view name, std::string& path,
                                                   std::string& error) {
    if (prefetch != nullptr) {
        if (auto ready = prefetch->Take(name)) {
            path = std::move(ready->path);
            error = std::move(ready->error);
            return std::move(ready->picture);
        }
    }
    const auto file = resources.Find(name, {".png", ".jpg"});
    if (!file) {
        return nullptr;
    }
    path = file->string();
    return Texture::FromFile(path, error);
}

std::shared_ptr<const Texture> SpriteList::operator[](std::size_t index) const {
    if (cache == nullptr || index >= names.size()) {
        return nullptr;
    }
    return cache->Load(names[index]);
}

}  // namespace engine
