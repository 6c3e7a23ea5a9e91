/*
 * Builds pictures from surfaces, maker functions or files, all as RGBA32, and manages how long
 * their decoded pixels stay in memory. Pixels are read through Pixels(), which runs the maker
 * again if they were released; a picture without a maker keeps its surface until it is destroyed.
 * Tinted copies are cached inside their parent with makers of their own, and an upload copy can be
 * prepared ahead, to be taken once if its size and format still match.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/render/ImageLibrary.h"
#include "platform/render/PngPixels.h"
#include "platform/render/ScaledSurface.h"
#include "platform/render/UploadPixels.h"

namespace engine {

namespace {

SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The caller's surface is consumed whether or not the conversion worked, so callers must not
    // use or free it afterwards.
    SDL_FreeSurface(surface);
    return rgba;
}

// An RGBA32 surface shrunk to fit within `most`, or itself when it fits.
SDL_Surface* ShrinkToFit(SDL_Surface* rgba, PixelSize most) {
    if (rgba == nullptr) {
        return nullptr;
    }
    // The tighter limit wins, and a limit of 0 counts as 1.0: 1920x1080 within 960x0 gives 0.5,
    // hence 960x540. A scale of 1 or more returns early, so pictures are never enlarged.
    const double scale =
        std::min(most.width > 0 ? static_cast<double>(most.width) / rgba->w : 1.0,
                 most.height > 0 ? static_cast<double>(most.height) / rgba->h : 1.0);
    if (scale >= 1.0) {
        return rgba;
    }
    // Adding 0.5 rounds to nearest, and the minimum of 1 keeps thin pictures alive: a height of 2
    // at scale 0.1 would otherwise become 0.
    const int width = std::max(1, static_cast<int>(rgba->w * scale + 0.5));
    const int height = std::max(1, static_cast<int>(rgba->h * scale + 0.5));
    SDL_Surface* small = ScaledCopy(rgba, {width, height});
    SDL_FreeSurface(rgba);
    return small;
}

SDL_Surface* Decode(const std::vector<unsigned char>& bytes) {
    if (LooksLikePng(bytes.data(), bytes.size())) {
        return DecodePngToRgba(bytes.data(), bytes.size());
    }
    const ImageLoader load = LoadImageLibrary();
    SDL_RWops* stream = load != nullptr
                            ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))
                            : nullptr;
    return stream != nullptr ? ToRgba(load(stream, 1)) : nullptr;
}

// Multiplies the colour channels of an RGBA32 surface by the tint 0xRRGGBB.
void ApplyTint(SDL_Surface* surface, std::uint32_t tint) {
    const std::uint32_t factor[3] = {(tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF};
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        Uint8* pixel = bytes + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            // RGBA32: red, green, blue, alpha in memory order.
            for (int c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest value: 101 times 128 gives 51 rather than 50. A
                // factor of 255 leaves the channel exactly as it was.
                pixel[c] = static_cast<Uint8>((pixel[c] * factor[c] + 127) / 255);
            }
        }
    }
}

bool AllOpaque(const SDL_Surface* surface) {
    const auto* bytes = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(bytes + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & surface->format->Amask) != surface->format->Amask) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, PixelSize most) {
    SDL_Surface* rgba = ShrinkToFit(ToRgba(surface), most);
    if (rgba == nullptr) {
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(rgba, nullptr));
}

std::shared_ptr<Texture> Texture::FromMaker(Maker make) {
    SDL_Surface* rgba = ToRgba(make());
    if (rgba == nullptr) {
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(rgba, [make] { return ToRgba(make()); }));
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so the position is the file's size. A failed open gives
    // -1, and an empty file is refused below along with it.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    auto bytes = std::make_shared<std::vector<unsigned char>>(size > 0 ? size : 0);
    if (size <= 0 || !in.seekg(0) ||
        !in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size))) {
        error = "cannot read the file";
        return nullptr;
    }
    SDL_Surface* rgba = Decode(*bytes);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // The bytes decoded once, so only a lack of memory stops them later.
    return std::shared_ptr<Texture>(new Texture(rgba, [bytes] { return Decode(*bytes); }));
}

// The surface must not be null, as its size and opacity are read here. They are stored because
// they must still be known after the pixels are released.
Texture::Texture(SDL_Surface* pixels, Maker pixelMaker)
    : surface(pixels),
      width(pixels->w),
      height(pixels->h),
      opaque(AllOpaque(pixels)),
      maker(std::move(pixelMaker)) {}

Texture::~Texture() {
    // SDL destroys a renderer's textures together with the renderer, so the upload may only be
    // destroyed while its renderer lives.
    if (uploaded != nullptr && IsRendererAlive(uploadedFor)) {
        SDL_DestroyTexture(uploaded);
    }
    SDL_FreeSurface(surface);
    SDL_FreeSurface(preparedUpload);
}

void Texture::PrepareUpload(PixelSize drawn, std::uint32_t windowFormat) {
    const PixelSize size = FirstUploadSize({width, height}, drawn);
    SDL_Surface* ahead = std::exchange(preparedUpload, nullptr);
    // A copy made earlier at this size, before the format was known, needs only the format change.
    // Anything else is dropped and made afresh from the pixels.
    const bool shrunkAhead = ahead != nullptr && preparedFormat == SDL_PIXELFORMAT_UNKNOWN &&
                             ahead->w == size.width && ahead->h == size.height;
    if (shrunkAhead) {
        preparedUpload = InWindowFormat(ahead, opaque, windowFormat);
    } else {
        SDL_FreeSurface(ahead);
        preparedUpload = MakeUploadCopy(Pixels(), size, opaque, windowFormat);
    }
    preparedFormat = windowFormat;
}

SDL_Surface* Texture::TakePreparedUpload(PixelSize size, std::uint32_t windowFormat) const {
    // The member is cleared first, so a copy that does not match is freed here and cannot be
    // offered again.
    SDL_Surface* copy = std::exchange(preparedUpload, nullptr);
    if (copy != nullptr &&
        (copy->w != size.width || copy->h != size.height || preparedFormat != windowFormat)) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

SDL_Surface* Texture::Pixels() const {
    if (surface == nullptr && maker) {
        surface = maker();
    }
    return surface;
}

void Texture::ReleasePixels() const {
    // Without a maker this surface is the only source of the pixels, so it has to stay.
    if (maker) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
}

const Texture& Texture::Tinted(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    // One byte per channel: 255, 128, 0 becomes 0xFF8000, the same layout ApplyTint takes apart.
    const std::uint32_t key = (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    if (const auto it = tinted.find(key); it != tinted.end()) {
        return *it->second;
    }
    SDL_Surface* source = Pixels();
    SDL_Surface* copy = source != nullptr ? SDL_DuplicateSurface(source) : nullptr;
    if (copy == nullptr) {
        // Lack of memory falls back to the untinted picture. Nothing is cached, so the next call
        // tries again.
        return *this;
    }
    ApplyTint(copy, key);
    Maker again;
    if (maker) {
        // The parent's maker and the key are captured by value, so the tint can be made again
        // without the parent's pixels being in memory.
        again = [make = maker, key]() -> SDL_Surface* {
            SDL_Surface* pixels = make();
            if (pixels != nullptr) {
                ApplyTint(pixels, key);
            }
            return pixels;
        };
    }
    auto made = std::unique_ptr<Texture>(new Texture(copy, std::move(again)));
    const Texture& ref = *made;
    // The map owns the copy through a pointer, so the returned reference stays valid as later
    // tints are added, for as long as this picture lives.
    tinted.emplace(key, std::move(made));
    ReleasePixels();  // made again if this picture is ever drawn untinted
    return ref;
}

}  // namespace engine
