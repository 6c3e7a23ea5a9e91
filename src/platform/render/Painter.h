#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/PixelSize.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// Draws on the logical 1920x1080 canvas of one SDL renderer: a window's or an
// off-screen surface's, through the same calls, so tests and screen capture
// see exactly what the player sees. Widgets draw only through a Painter.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Clear(Color color);
    void FillRect(const Rect& rect, Color color);
    // A rectangle with rounded corners of `radius` canvas pixels.
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    // A rounded panel with its border in one picture (the cheapest way to
    // draw both).
    void DrawRoundedPanel(const Rect& rect, float radius, Color fill, Color border,
                          float thickness);

    // Limits drawing to `rect` (intersected with any clip already pushed)
    // until the matching PopClip.
    void PushClip(const Rect& rect);
    void PopClip();

    // Draws the whole texture (or `source`, in texture pixels) into `target`,
    // multiplied by `tint`; `flipX` mirrors it.
    void DrawTexture(const Texture& texture, const Rect& target, Color tint, bool flipX = false,
                     std::optional<Rect> source = std::nullopt);

    // The SDL texture of `texture` for this renderer, uploaded on first use.
    // A large picture first drawn smaller than it is (a 1920x1080 background
    // in a 1280x720 window) is uploaded at the size it is drawn, `drawn` in
    // output pixels: it takes less memory and draws faster with no scaling.
    // Drawn larger later (a larger window), it is uploaded again whole, once.
    SDL_Texture* Upload(const Texture& texture, PixelSize drawn = {});
    // Output pixels per canvas pixel, across and down, now.
    Vec2 OutputScale() const;
    // The pixel format of the window drawn to; unknown off-screen.
    std::uint32_t WindowFormat() const { return windowFormat; }
    // Whether an upload let decoded pixels go since the last call.
    bool TakeReleasedPixels() { return std::exchange(releasedPixels, false); }

    SDL_Renderer* Native() const { return renderer; }
    // Identifies this renderer among all that have lived; textures keep it to
    // know whether their upload still belongs to a living renderer.
    std::uint64_t Generation() const { return generation; }

private:
    void ApplyClip();

    // Rounded panels, made once per look: size, radius and border thickness
    // (in quarter pixels), fill and border colours (8 bits a channel).
    using ShapeKey = std::tuple<int, int, int, int, std::uint32_t, std::uint32_t>;
    std::map<ShapeKey, std::shared_ptr<Texture>> shapes;

    SDL_Renderer* renderer;
    std::vector<Rect> clips;
    std::uint64_t generation;
    // The pixel format of the window drawn to, for opaque pictures; unknown
    // for a renderer that draws to a surface of its own.
    std::uint32_t windowFormat;
    bool releasedPixels = false;
};

}  // namespace engine
