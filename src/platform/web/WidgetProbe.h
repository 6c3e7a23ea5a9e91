#pragma once

#include <functional>

namespace engine {

class Widget;

// Lets the page ask where a shown widget is, by its name, the way scripted
// runs find what `press NAME` presses: the browser test then touches the
// screen there, as a player would. `root` gives the current scene's tree.
void ExposeWidgets(std::function<Widget*()> root);

}  // namespace engine

// For the page: the canvas rectangle (x, y, width, height, in the game's
// 1920x1080 coordinates) of the first shown widget of that name, or null.
extern "C" const float* yonkai_widget_rect(const char* name);
