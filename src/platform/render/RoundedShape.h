#pragma once

#include <memory>

#include "platform/core/Geometry.h"

namespace engine {

class Texture;

// A rounded rectangle of w x h pixels, anti-aliased: filled with `fill` and
// edged with a border `thickness` pixels wide in `border` (drawn over the
// fill). Made once per look and drawn as one picture, a panel costs a single
// copy on the software renderer, where triangles or a second pass for the
// border cost several times more, and its edges are smooth.
std::shared_ptr<Texture> MakeRoundedShape(int w, int h, float radius, float thickness, Color fill,
                                          Color border);

}  // namespace engine
