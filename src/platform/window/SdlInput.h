#pragma once

union SDL_Event;

namespace engine {

class Input;

// Pushes the game's input for one SDL event of the mouse or the keyboard:
// the left button as the pointer, a right button's release as the secondary
// click, motion, the wheel, and the keys the game knows (a held key's
// repeats are the game's own to make). The mouse events SDL makes from
// touches are left out unless `withTouchMice`, for a host that reads the
// fingers itself. Any other event is left alone.
void PushMouseOrKey(const SDL_Event& event, Input& input, bool withTouchMice);

}  // namespace engine
