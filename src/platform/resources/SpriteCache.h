#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;
class PicturePrefetch;
class Resources;
class Texture;

// A picture resource as decoding left it: null when absent or damaged, with
// the file it came from (empty when absent) and why a file gave no picture.
struct DecodedPicture {
    std::shared_ptr<Texture> picture;
    std::string path;
    std::string error;
};

// Decodes the picture of a resource name (.png, or .jpg); logs nothing.
DecodedPicture DecodePicture(const Resources& resources, std::string_view name);

// The pictures one scene uses, by resource name. A picture is decoded when
// first asked for and shared while anything holds it; once nothing does, its
// memory goes back and it is decoded again if asked for later. (A scene that
// may show any of thirty full-screen backgrounds holds only those on
// screen.) An absent picture is null without a log line; a damaged one is
// null with one error line, written once however often it is asked for.
// A picture decoded ahead (`prefetched`, when given) is taken from there the
// first time it is asked for.
class SpriteCache {
public:
    SpriteCache(const Resources& assets, Log& cacheLog, PicturePrefetch* prefetched = nullptr)
        : resources(assets), log(cacheLog), prefetch(prefetched) {}

    std::shared_ptr<const Texture> Load(std::string_view name);

private:
    const Resources& resources;
    Log& log;
    PicturePrefetch* prefetch;
    std::map<std::string, std::weak_ptr<const Texture>, std::less<>> loaded;
    std::set<std::string, std::less<>> unusable;  // absent or damaged
};

// A list of pictures by resource name, each loaded through the scene's cache
// when it is asked for rather than all at once.
class SpriteList {
public:
    SpriteList() = default;
    SpriteList(SpriteCache& owner, std::vector<std::string> resourceNames)
        : cache(&owner), names(std::move(resourceNames)) {}

    std::size_t size() const { return names.size(); }
    bool empty() const { return names.empty(); }
    // Null for an index past the end and for a picture that cannot be had.
    std::shared_ptr<const Texture> operator[](std::size_t index) const;
    std::shared_ptr<const Texture> front() const { return (*this)[0]; }

private:
    SpriteCache* cache = nullptr;
    std::vector<std::string> names;
};

}  // namespace engine
