#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/PixelSize.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Painter;

// A picture in memory: the decoded pixels, and their upload to the renderer
// that last drew them. Shared by every widget that shows it; the upload is
// made again if that renderer has gone.
//
// A picture that can be made again (read from a file, whose encoded bytes
// it keeps, a tenth of its decoded size or less; or drawn by a function)
// lets go of its decoded pixels once a renderer holds its own copy of them:
// a full-screen picture is 8 MB a copy, and the software renderer keeps its
// copy in memory too. The pixels are made again when they are needed once
// more (a tint not made before, another renderer); what they are never
// changes. Other pictures (text, screenshots) keep their pixels.
class Texture {
public:
    // Makes the pixels of a picture, as a new surface; null when it cannot.
    using Maker = std::function<SDL_Surface*()>;

    // Takes ownership of the surface (converted to 32-bit RGBA), shrunk with
    // its shape kept to fit within `most` when it is larger: a picture shown
    // small keeps only the pixels it is shown with.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, PixelSize most = {});
    // The picture `make` draws, made now and again whenever its pixels are
    // wanted after they were let go; null when it cannot be made.
    static std::shared_ptr<Texture> FromMaker(Maker make);
    // Decodes a PNG (or any format SDL_image reads); null when the file is
    // missing or damaged, with `error` saying why.
    static std::shared_ptr<Texture> FromFile(const std::string& path, std::string& error);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    // Every pixel fully opaque: drawn without blending when not faded.
    bool IsOpaque() const { return opaque; }

    // This picture with its colour channels multiplied by r, g, b (0..255),
    // made once per tint and kept with the picture. Drawing a tinted copy is
    // several times faster on the software renderer than tinting while
    // drawing, and a portrait is drawn in one of very few tints.
    const Texture& Tinted(std::uint8_t r, std::uint8_t g, std::uint8_t b) const;
    // The decoded pixels, decoded again if they were let go; null only if
    // memory runs out.
    SDL_Surface* Pixels() const;
    // Whether the decoded pixels are in memory now.
    bool HoldsPixels() const { return surface != nullptr; }

    // Makes now the copy a painter uploads when it first draws this picture
    // covering `drawn` output pixels of a window in `windowFormat`, so that
    // the first draw only hands it over. For a picture no one else holds
    // yet, on any thread: the game's start prepares the first scene's
    // pictures while the window opens. With SDL_PIXELFORMAT_UNKNOWN the copy
    // is only shrunk, before the window's format is known; asked again with
    // the format for the same size, only the format is then changed. A copy
    // that does not fit the first draw after all is let go unused.
    void PrepareUpload(PixelSize drawn, std::uint32_t windowFormat);

private:
    friend class Painter;
    Texture(SDL_Surface* surface, Maker maker);
    // After an upload: lets the decoded pixels go if they can be had again.
    void ReleasePixels() const;
    // The prepared copy, the caller's to free, if it was made for that size
    // and format; null otherwise. Either way the texture holds none after.
    SDL_Surface* TakePreparedUpload(PixelSize size, std::uint32_t windowFormat) const;

    mutable SDL_Surface* surface;
    int width;
    int height;
    bool opaque;
    Maker maker;  // empty for pictures that cannot be made again
    mutable std::map<std::uint32_t, std::unique_ptr<Texture>> tinted;
    mutable SDL_Texture* uploaded = nullptr;
    mutable std::uint64_t uploadedFor = 0;  // renderer generation
    mutable PixelSize uploadedSize;
    mutable SDL_Surface* preparedUpload = nullptr;
    std::uint32_t preparedFormat = 0;
};

// Whether the renderer of that generation still exists.
bool IsRendererAlive(std::uint64_t generation);

}  // namespace engine
