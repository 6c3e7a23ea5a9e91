#pragma once

#include <array>

#include "screens/TextBoxSize.h"
#include "system/ReadingLook.h"

// What each step of the text size setting means on the screen: the font
// sizes of the text that is read, and the boxes that grow to hold it.
//
// A larger size makes the text box taller, upwards, rather than paging or
// scrolling the line: a reader sees the whole line as it is typed and keeps
// the place of every word, and the box stands still from line to line. Each
// step holds four lines of body text, which the longest lines of the scripts
// need at the largest size (the scripts' lint holds authors to it); a line
// that needs more makes the box grow further for that line (ReadingFit).
namespace yonkai::ui {

struct TextSize {
    const char* caption;  // on the settings panel
    int body;             // the text box
    float textBoxHeight;
    int name;  // the name tab over the text box
    float nameTabHeight;
    int option;  // choice buttons
    float optionHeight;
    // A backlog entry: the speaker's name and the line. It holds three lines
    // of text and grows for more, so that the list stays compact.
    int backlog;
    float backlogEntryHeight;
    int roomName;  // the map's room popup
    int roomText;
};

inline constexpr std::array<TextSize, ReadingLook::kTextSizeSteps> kTextSizes{{
    {"標準", 44, 290.0f, 40, 80.0f, 42, 112.0f, 40, 176.0f, 40, 34},
    {"大", 52, 300.0f, 46, 86.0f, 48, 120.0f, 46, 196.0f, 46, 40},
    {"特大", 60, 330.0f, 52, 92.0f, 54, 128.0f, 52, 216.0f, 52, 46},
}};

// The name tab overlaps the top edge of the text box by this much, whatever
// its height, and leaves the text's first line clear.
inline constexpr float kNameTabOverlap = 36.0f;

// The width of a choice button.
inline constexpr float kOptionWidth = 1080.0f;

// The step's sizes; a step out of range gives the first.
const TextSize& TextSizeAt(int step);

}  // namespace yonkai::ui
