#pragma once

#include <cstddef>
#include <cstdio>

struct SDL_Surface;

namespace engine {

// Whether the bytes start as a PNG file does.
bool LooksLikePng(const unsigned char* bytes, std::size_t size);

// A PNG file's picture as an RGBA32 surface, decoded by libpng straight into
// that form; null when it cannot be decoded, with SDL's error saying why.
// The pixels are those SDL_image's decode gives once converted to RGBA32,
// without its intermediate copy in the file's own layout: a third less time
// for a 1920x1080 picture.
SDL_Surface* DecodePngToRgba(const unsigned char* bytes, std::size_t size);

// The same from an open file, from where it stands, read as it is decoded
// rather than all at once. The file stays open.
SDL_Surface* DecodePngStreamToRgba(std::FILE* file);

}  // namespace engine
