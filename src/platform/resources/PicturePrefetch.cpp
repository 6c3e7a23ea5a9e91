/*
 * Decodes a list of pictures on one background thread and, once a painter is known, makes their
 * upload copies on a second, while Take hands them out by name. Both threads walk the names in
 * order and publish how far they have come as counts under one lock, and a shared condition
 * variable wakes whoever waits. Each entry thus passes from the decoder to the preparer, if there
 * is one, and then to the taker.
 */
#include "platform/resources/PicturePrefetch.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/render/UploadPixels.h"

namespace engine {

namespace {

// The output pixels a picture covers when drawn at its own size on the
// canvas, as full-screen art is.
PixelSize CoveredAtOwnSize(const Texture& picture, Vec2 scale) {
    return CoveredPixels(static_cast<float>(picture.Width()), static_cast<float>(picture.Height()),
                         scale.x, scale.y);
}

}  // namespace

PicturePrefetch::PicturePrefetch(const Resources& resources, std::vector<std::string> pictureNames,
                                 std::optional<Vec2> expectedScale)
    : names(std::move(pictureNames)),
      decoded(names.size()),
      taken(names.size(), false),
      decoder([this, &resources, expectedScale] { DecodeAll(resources, expectedScale); }) {}

void PicturePrefetch::DecodeAll(const Resources& resources, std::optional<Vec2> expectedScale) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        DecodedPicture result = DecodePicture(resources, names[i]);
        if (expectedScale && result.picture != nullptr) {
            // The window's pixel format is not known yet: that is left to PrepareAll.
            result.picture->PrepareUpload(CoveredAtOwnSize(*result.picture, *expectedScale),
                                          SDL_PIXELFORMAT_UNKNOWN);
        }
        // The slow decoding is done before the lock is taken, so a caller taking an earlier
        // picture is not held up by it.
        const std::lock_guard hold(lock);
        decoded[i] = std::move(result);
        decodedCount = i + 1;
        progress.notify_all();
    }
}

void PicturePrefetch::PrepareFor(const Painter& painter) {
    {
        const std::lock_guard hold(lock);
        // Only the first call starts the second thread; later calls change nothing, even with
        // another painter or scale.
        if (preparing) {
            return;
        }
        preparing = true;
    }
    // Read here, on the painter's thread.
    const Vec2 scale = painter.OutputScale();
    const std::uint32_t format = painter.WindowFormat();
    preparer.emplace([this, scale, format] { PrepareAll(scale, format); });
}

void PicturePrefetch::PrepareAll(Vec2 scale, std::uint32_t windowFormat) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::shared_ptr<Texture> picture;
        {
            std::unique_lock hold(lock);
            // The preparer may catch up with the decoder, so it waits for this entry; a count
            // above i means entries 0 to i are decoded.
            progress.wait(hold, [&] { return decodedCount > i; });
            picture = decoded[i].picture;
        }
        // No one else holds it until it is taken, which waits for this.
        if (picture != nullptr) {
            picture->PrepareUpload(CoveredAtOwnSize(*picture, scale), windowFormat);
        }
        const std::lock_guard hold(lock);
        // Counted even when there was no picture to prepare, since Take would otherwise wait for
        // this entry forever.
        preparedCount = i + 1;
        progress.notify_all();
    }
}

std::optional<DecodedPicture> PicturePrefetch::Take(std::string_view name) {
    // The first match is used, so a name listed twice can still be taken only once.
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(found - names.begin());
    std::unique_lock hold(lock);
    if (taken[index]) {
        return std::nullopt;
    }
    // Index 2 needs a decoded count of at least 3 and, once preparation has begun, a prepared
    // count of at least 3 too. Waiting for both keeps the caller from sharing a picture with the
    // preparer.
    progress.wait(hold, [&] { return decodedCount > index && (!preparing || preparedCount > index); });
    taken[index] = true;
    return std::move(decoded[index]);
}

}  // namespace engine
