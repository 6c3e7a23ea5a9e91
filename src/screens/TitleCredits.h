#pragma once

#include <string_view>

namespace yonkai {

// The credits panel's text: who made the game, and the libraries and fonts
// it runs on with their licences.
inline constexpr std::string_view kCredits =
    "yonkai\n"
    "物語・絵・音楽・効果音：yonkai 制作チーム（すべてこのゲームのために制作）\n"
    "\n"
    "使用しているライブラリとフォント\n"
    "SDL2（本体、ttf、image、mixer）— zlib License\n"
    "FreeType — FreeType License / HarfBuzz — MIT License\n"
    "libpng — libpng License / zlib — zlib License\n"
    "libogg, libvorbis — BSD 3-Clause License\n"
    "SQLite — Public Domain / fontconfig — MIT License\n"
    "libunibreak — zlib License / nlohmann/json — MIT License\n"
    "IPAゴシック — IPAフォントライセンス v1.0";

}  // namespace yonkai
