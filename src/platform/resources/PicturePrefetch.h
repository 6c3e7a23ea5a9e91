#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/ParallelJob.h"
#include "platform/resources/SpriteCache.h"

namespace engine {

class Painter;
class Resources;

// Pictures decoded on a thread of their own while the game starts: a
// full-screen picture takes about as long to decode as the window takes to
// open, so the first scene's pictures are decoded beside the window rather
// than after it, and shrunk there for the window about to open when its
// scale is known. Once the window is open, each can be readied for its
// first draw there too. A damaged picture is reported by the scene that
// takes it, as if it had decoded it itself.
class PicturePrefetch {
public:
    // Starts decoding the pictures of those resource names, in that order;
    // with `expectedScale`, the scale the canvas will be drawn at in the
    // window (as its painter will report it), each is also shrunk for it.
    PicturePrefetch(const Resources& resources, std::vector<std::string> names,
                    std::optional<Vec2> expectedScale = std::nullopt);
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // Readies every picture, on another thread as each is decoded, for a
    // first draw at its own size on the canvas `painter` draws now (how full
    // screen art is shown): the copy the painter would make at that draw is
    // made here. At most once.
    void PrepareFor(const Painter& painter);

    // The decoded (and, once asked, readied) picture of that name, waited
    // for if it is not done yet; handed out once. Nothing when the name was
    // not asked for or was taken.
    std::optional<DecodedPicture> Take(std::string_view name);

private:
    void DecodeAll(const Resources& resources, std::optional<Vec2> expectedScale);
    void PrepareAll(Vec2 scale, std::uint32_t windowFormat);

    const std::vector<std::string> names;
    std::mutex lock;
    std::condition_variable progress;
    std::vector<DecodedPicture> decoded;  // one per name; the first `decodedCount` are done
    std::vector<bool> taken;
    std::size_t decodedCount = 0;
    std::size_t preparedCount = 0;
    bool preparing = false;
    // Last: each starts once everything above exists, and is waited for
    // before any of it goes.
    ParallelJob decoder;
    std::optional<ParallelJob> preparer;
};

}  // namespace engine
