/*
 * Draws rectangles, rounded panels and pictures through one SDL renderer. Panels are made into
 * pictures, cached by look, and drawn by DrawTexture like other pictures. DrawTexture gets its SDL
 * texture from Upload, which keeps it on the Texture together with the generation of the Painter
 * that made it. That number tells whether the handle belongs to this renderer, and whether it may
 * still be destroyed. Clips form a stack, of which the top is in force.
 */
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "platform/render/RoundedShape.h"
#include "platform/render/Texture.h"
#include "platform/render/UploadPixels.h"

namespace engine {

namespace {

// Renderers alive now, by generation. Everything runs on the main thread.
std::unordered_set<std::uint64_t>& LiveRenderers() {
    static std::unordered_set<std::uint64_t> live;
    return live;
}

// Counts up and is not reused, unlike a renderer's address, which a later renderer may get again.
std::uint64_t nextGeneration = 1;

// More panel looks than a screen shows at once.
constexpr std::size_t kMaxCachedShapes = 64;

// Values outside 0 to 1 are clamped before the cast, which would otherwise wrap; 0.5 becomes 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(const Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

}  // namespace

// SDL destroys a renderer's textures along with it, so a handle from a dead generation must not be
// touched.
bool IsRendererAlive(std::uint64_t generation) {
    return LiveRenderers().contains(generation);
}

Painter::Painter(SDL_Renderer* sdlRenderer)
    : renderer(sdlRenderer), generation(nextGeneration++), windowFormat(SDL_PIXELFORMAT_UNKNOWN) {
    // A renderer that draws to a surface has no window, and the format then stays unknown.
    if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
        windowFormat = SDL_GetWindowPixelFormat(window);
    }
    LiveRenderers().insert(generation);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    LiveRenderers().erase(generation);
}

void Painter::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(renderer);
}

void Painter::FillRect(const Rect& rect, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer, &r);
}

void Painter::FillRoundedRect(const Rect& rect, float radius, Color color) {
    DrawRoundedPanel(rect, radius, color, Color::Clear(), 0.0f);
}

void Painter::DrawRoundedPanel(const Rect& rect, float radius, Color fill, Color border,
                               float thickness) {
    // A border without thickness is made clear, so that it neither counts as visible below nor
    // makes a separate cache entry for the same look.
    if (thickness <= 0.0f) {
        border = Color::Clear();
    }
    if ((fill.a <= 0.0f && border.a <= 0.0f) || rect.w < 1.0f || rect.h < 1.0f) {
        return;
    }
    // Square corners without a border need no picture, so these panels stay out of the cache.
    if (radius < 1.0f && border.a <= 0.0f) {
        FillRect(rect, fill);
        return;
    }
    // Size and position are both rounded to whole canvas units, so a panel moved by a fraction
    // keeps its cached picture.
    const int w = static_cast<int>(std::lround(rect.w));
    const int h = static_cast<int>(std::lround(rect.h));
    // Packs a colour with red in the top byte and alpha in the lowest: opaque red is 0xFF0000FF.
    auto pack = [](Color c) {
        return (std::uint32_t{Channel(c.r)} << 24) | (std::uint32_t{Channel(c.g)} << 16) |
               (std::uint32_t{Channel(c.b)} << 8) | Channel(c.a);
    };
    // Radius and thickness in quarter pixels keep the key exact for the
    // fractions the screens use.
    const ShapeKey key{w,
                       h,
                       static_cast<int>(std::lround(radius * 4.0f)),
                       static_cast<int>(std::lround(thickness * 4.0f)),
                       pack(fill),
                       pack(border)};
    auto it = shapes.find(key);
    if (it == shapes.end()) {
        // A panel that changes size as it is used (a slider's fill) would
        // make a picture per size: keep only the recent looks.
        if (shapes.size() >= kMaxCachedShapes) {
            // Drops all looks at once, not the oldest: the 65th look empties the cache, and panels
            // still in use are made again when next drawn.
            shapes.clear();
        }
        it = shapes.emplace(key, MakeRoundedShape(w, h, radius, thickness, fill, border)).first;
    }
    // A null shape stays in the cache as well, so a look that could not be made is skipped without
    // another try until the cache is emptied.
    if (it->second != nullptr) {
        DrawTexture(
            *it->second,
            {std::round(rect.x), std::round(rect.y), static_cast<float>(w), static_cast<float>(h)},
            Color::White());
    }
}

// Each clip is cut to the one around it, so nesting can only narrow the area: x 50 to 130 inside 0
// to 100 leaves 50 to 100. Clips that do not meet give a size of zero, not a negative one.
void Painter::PushClip(const Rect& rect) {
    Rect clip = rect;
    if (!clips.empty()) {
        const Rect& outer = clips.back();
        const float x0 = std::max(clip.x, outer.x);
        const float y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.w, outer.x + outer.w);
        const float y1 = std::min(clip.y + clip.h, outer.y + outer.h);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips.push_back(clip);
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips.empty()) {
        clips.pop_back();
    }
    ApplyClip();
}

void Painter::ApplyClip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Rect& clip = clips.back();
    if (clip.w < 1.0f || clip.h < 1.0f) {
        // SDL takes an empty clip for "no clip": cut everything off instead.
        const SDL_Rect nowhere{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer, &nowhere);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                     static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
    SDL_RenderSetClipRect(renderer, &r);
}

Vec2 Painter::OutputScale() const {
    Vec2 scale{1.0f, 1.0f};
    SDL_RenderGetScale(renderer, &scale.x, &scale.y);
    return scale;
}

// Returns the picture's SDL texture for this renderer, reusing the held one if it is large enough.
// The first upload has the size FirstUploadSize picks for the drawn area; if that proves too
// small, the next takes the whole picture, so one that keeps growing is not uploaded at each step.
SDL_Texture* Painter::Upload(const Texture& texture, PixelSize drawn) {
    const PixelSize whole{texture.Width(), texture.Height()};
    const PixelSize wanted = FirstUploadSize(whole, drawn);
    if (texture.uploaded != nullptr && texture.uploadedFor == generation) {
        // With the one-pixel allowance a held width of 100 serves a wanted 101, but not 102.
        const PixelSize& held = texture.uploadedSize;
        // A pixel of rounding either way is no reason to upload again.
        if (held.width + 1 >= wanted.width && held.height + 1 >= wanted.height) {
            return texture.uploaded;
        }
    }
    const bool firstUpload = texture.uploaded == nullptr || texture.uploadedFor != generation;
    // A texture whose renderer is gone was destroyed with it, and destroying it again would touch
    // freed memory.
    if (texture.uploaded != nullptr && IsRendererAlive(texture.uploadedFor)) {
        SDL_DestroyTexture(texture.uploaded);
    }
    texture.uploaded = nullptr;
    const PixelSize size = firstUpload ? wanted : whole;
    SDL_Surface* pixels = nullptr;
    // A copy prepared beforehand is asked for on the first upload only; without one, the copy is
    // made here from the picture's pixels.
    SDL_Surface* copy = firstUpload ? texture.TakePreparedUpload(size, windowFormat) : nullptr;
    if (copy == nullptr) {
        pixels = texture.Pixels();
        copy = MakeUploadCopy(pixels, size, texture.IsOpaque(), windowFormat);
    }
    // Without a copy the picture's own pixels are uploaded as they are. The size recorded below
    // comes from the surface used, so it stays right in that case too.
    SDL_Surface* source = copy != nullptr ? copy : pixels;
    texture.uploaded = source != nullptr ? SDL_CreateTextureFromSurface(renderer, source) : nullptr;
    texture.uploadedSize = source != nullptr ? PixelSize{source->w, source->h} : PixelSize{};
    // SDL has copied the pixels into the texture, so the copy can go; null is allowed. The surface
    // from Pixels() is not freed here.
    SDL_FreeSurface(copy);
    texture.uploadedFor = generation;
    if (texture.uploaded != nullptr) {
        SDL_SetTextureBlendMode(texture.uploaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.uploaded, SDL_ScaleModeLinear);
        // HoldsPixels has to be asked before the release. Both happen only after a successful
        // upload, so a failed one leaves the pixels for the next draw's attempt.
        releasedPixels = releasedPixels || texture.HoldsPixels();
        texture.ReleasePixels();
    }
    return texture.uploaded;
}

void Painter::DrawTexture(const Texture& texture, const Rect& target, Color tint, bool flipX,
                          std::optional<Rect> source) {
    if (tint.a <= 0.0f) {
        return;
    }
    const Uint8 r = Channel(tint.r);
    const Uint8 g = Channel(tint.g);
    const Uint8 b = Channel(tint.b);
    const bool white = r == 255 && g == 255 && b == 255;
    // Small pictures (glyphs) are tinted while drawing; large ones once.
    const bool large = texture.Width() * texture.Height() >= kLargePicturePixels;
    // A large tinted picture is a Texture of its own, with its own upload, so the colour is worked
    // out once and not at each draw.
    const Texture& picture = white || !large ? texture : texture.Tinted(r, g, b);
    const SDL_FRect dst = ToSdl(target);
    // A part of a picture is drawn from the whole; a whole picture from one
    // uploaded at the size it covers on the output.
    PixelSize drawn;
    // The source rectangle counts pixels of the full picture; on an upload made smaller it would
    // pick the wrong part.
    if (!source) {
        const Vec2 scale = OutputScale();
        drawn = CoveredPixels(dst.w, dst.h, scale.x, scale.y);
    }
    SDL_Texture* sdlTexture = Upload(picture, drawn);
    if (sdlTexture == nullptr) {
        return;
    }
    // SDL keeps the colour on the texture between draws, so it is set each time. A tinted picture
    // already has its colour and gets plain white, or the tint would be applied twice.
    if (&picture != &texture) {
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    } else {
        SDL_SetTextureColorMod(sdlTexture, r, g, b);
    }
    SDL_SetTextureAlphaMod(sdlTexture, Channel(tint.a));
    // Blending is skipped only where nothing can show through. The test uses the rounded alpha:
    // 0.999 becomes 255 and counts as opaque.
    const bool blend = !texture.IsOpaque() || Channel(tint.a) < 255;
    SDL_SetTextureBlendMode(sdlTexture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_Rect src{};
    if (source) {
        src = {static_cast<int>(source->x), static_cast<int>(source->y),
               static_cast<int>(source->w), static_cast<int>(source->h)};
    }
    // The plain copy is much the faster path on the software renderer; the
    // flipping one is only for mirrored pictures.
    if (flipX) {
        // An angle of zero and no centre point leave only the mirroring. A null source means the
        // whole texture, whatever size it was uploaded at.
        SDL_RenderCopyExF(renderer, sdlTexture, source ? &src : nullptr, &dst, 0.0, nullptr,
                          SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopyF(renderer, sdlTexture, source ? &src : nullptr, &dst);
    }
}

}  // namespace engine
