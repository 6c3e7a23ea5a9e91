#include <filesystem>
#include <system_error>

#include "platform/text/FontLocator.h"

// In the browser there is no fontconfig: the game's font is packed into the
// page's data at a fixed path, and that file is the answer to every request.
namespace engine {

std::optional<FontFile> LocateFont(const FontRequest& request, std::string& why) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(YONKAI_WEB_FONT_PATH, error)) {
        why = std::string("the page's data has no font at ") + YONKAI_WEB_FONT_PATH;
        return std::nullopt;
    }
    return FontFile{YONKAI_WEB_FONT_PATH, 0, request.family};
}

}  // namespace engine
