#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Log;
class Resources;
class Texture;

// The pictures one scene has loaded, by resource name: each file is decoded
// once and shared, and everything goes with the scene. An absent picture is
// null without a log line; a damaged one is null with one error line, written
// once however often it is asked for.
class SpriteCache {
public:
    SpriteCache(const Resources& assets, Log& cacheLog) : resources(assets), log(cacheLog) {}

    std::shared_ptr<const Texture> Load(std::string_view name);

private:
    const Resources& resources;
    Log& log;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> loaded;
};

}  // namespace engine
