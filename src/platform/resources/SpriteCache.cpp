/*
 * Gives out pictures by resource name, decoding only when no live copy exists. Load tries the weak
 * references first, then the names known to be unusable, then the prefetch, and last decodes on
 * the calling thread. SpriteList checks the index and leaves the rest to Load.
 */
#include "platform/resources/SpriteCache.h"

#include <optional>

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
    std::optional<DecodedPicture> ready =
        prefetch != nullptr ? prefetch->Take(name) : std::nullopt;
    // A prefetched failure counts as a result too: it is handled below, not decoded again.
    const DecodedPicture decoded = ready ? std::move(*ready) : DecodePicture(resources, name);
    if (decoded.picture == nullptr) {
        if (!decoded.path.empty()) {
            log.Error("画像を読み込めません: " + decoded.path + " (" + decoded.error + ")");
        }
        unusable.emplace(name);
        return nullptr;
    }
    // Overwrites because an expired entry may remain under this name; emplace would keep it, and
    // later calls would decode again.
    loaded.insert_or_assign(std::string(name), decoded.picture);
    return decoded.picture;
}

DecodedPicture DecodePicture(const Resources& resources, std::string_view name) {
    DecodedPicture decoded;
    if (const auto file = resources.Find(name, {".png", ".jpg"})) {
        decoded.path = file->string();
        decoded.picture = Texture::FromFile(decoded.path, decoded.error);
    }
    return decoded;
}

std::shared_ptr<const Texture> SpriteList::operator[](std::size_t index) const {
    if (cache == nullptr || index >= names.size()) {
        return nullptr;
    }
    return cache->Load(names[index]);
}

}  // namespace engine
