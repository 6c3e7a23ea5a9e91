#pragma once

// The story's text box on the 1920x1080 canvas, and the area inside it that
// the line's text is typed into (at the body text size): the screen builds
// them from these, and the text path's checks lay text out at the same size.
namespace yonkai::ui {

inline constexpr float kTextBoxWidth = 1760.0f;
// At the standard text size; larger sizes make it taller (TextSizes.h).
inline constexpr float kTextBoxHeight = 290.0f;
inline constexpr float kTextBoxMargin = 28.0f;  // above the bottom edge of the screen

// How far the typed text stands in from the box's edges.
inline constexpr float kTalkTextLeft = 64.0f;
inline constexpr float kTalkTextTop = 58.0f;
inline constexpr float kTalkTextRight = 64.0f;
inline constexpr float kTalkTextBottom = 28.0f;

inline constexpr float kTalkTextWidth = kTextBoxWidth - kTalkTextLeft - kTalkTextRight;
inline constexpr float kTalkTextHeight = kTextBoxHeight - kTalkTextTop - kTalkTextBottom;

}  // namespace yonkai::ui
