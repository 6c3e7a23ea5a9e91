#include "platform/window/ComposeTable.h"

#include <cstdlib>

namespace engine {

void SkipComposeTable() {
    // X and xkbcommon both read this variable; an empty file is an empty table.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

}  // namespace engine
