#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {

void PersistUserData() {
    // The page script owns the mount and the copy (see page.js).
    EM_ASM({ Module.yonkaiPersist(); });
}

}  // namespace engine
