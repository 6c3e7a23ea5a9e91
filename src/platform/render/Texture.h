#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Painter;

// A picture in memory: the decoded pixels, and their upload to the renderer
// that last drew them. Shared by every widget that shows it; the upload is
// made again if that renderer has gone.
class Texture {
public:
    // Takes ownership of the surface (converted to 32-bit RGBA).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // Decodes a PNG (or any format SDL_image reads); null when the file is
    // missing or damaged, with `error` saying why.
    static std::shared_ptr<Texture> FromFile(const std::string& path, std::string& error);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    // Every pixel fully opaque: drawn without blending when not faded.
    bool IsOpaque() const { return opaque; }

    // This picture with its colour channels multiplied by r, g, b (0..255),
    // made once per tint and kept with the picture. Drawing a tinted copy is
    // several times faster on the software renderer than tinting while
    // drawing, and a portrait is drawn in one of very few tints.
    const Texture& Tinted(std::uint8_t r, std::uint8_t g, std::uint8_t b) const;
    SDL_Surface* Pixels() const { return surface; }

private:
    friend class Painter;
    explicit Texture(SDL_Surface* surface);

    SDL_Surface* surface;
    bool opaque;
    mutable std::map<std::uint32_t, std::unique_ptr<Texture>> tinted;
    mutable SDL_Texture* uploaded = nullptr;
    mutable std::uint64_t uploadedFor = 0;  // renderer generation
};

// Whether the renderer of that generation still exists.
bool IsRendererAlive(std::uint64_t generation);

}  // namespace engine
