#pragma once

struct SDL_RWops;
struct SDL_Surface;

namespace engine {

// SDL_image's decoder, for pictures that are not PNG files (PNG files go to
// libpng, PngPixels.h). On the desktop it is looked up the first time such a
// picture is decoded rather than when the program loads: the library brings
// the codecs of a dozen formats the game's own art does not use, which the
// start would otherwise load before main. Safe to call from any thread.
using ImageLoader = SDL_Surface* (*)(SDL_RWops* stream, int closeStream);

// The loader; null, with SDL's error saying why, when the library cannot be
// had.
ImageLoader LoadImageLibrary();

}  // namespace engine
