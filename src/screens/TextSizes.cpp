/*
 * Looks up a text size step; 3 or -1 gives the first entry.
 */
#include "screens/TextSizes.h"

namespace yonkai::ui {

const TextSize& TextSizeAt(int step) {
    if (step < 0 || step >= static_cast<int>(kTextSizes.size())) {
        return kTextSizes.front();
    }
    return kTextSizes[static_cast<std::size_t>(step)];
}

}  // namespace yonkai::ui
