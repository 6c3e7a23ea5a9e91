/*
 * Stores the subtree's fade factor, marking the widget dirty only on change.
 */
#include "platform/widgets/GroupFader.h"

namespace engine {

void GroupFader::SetAlpha(float value) {
    if (alpha != value) {
        alpha = value;
        MarkDirty();
    }
}

}  // namespace engine
