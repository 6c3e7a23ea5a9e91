#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/capture/RgbImage.h"
#include "platform/core/Component.h"

namespace engine {
struct PixelSize;
class Texture;
class Widget;
}  // namespace engine

namespace yonkai {

// Takes the pictures of the save slots: the stage as the player sees it, with
// no panel, popup or menu over it (they are not part of `mainCamera`).
class ScreenShot final : public engine::Component {
public:
    engine::Widget* mainCamera = nullptr;

    // Captures the stage at the screen's size and writes it, as PNG, to the
    // temporary file beside the slot's picture; the save puts it in place
    // once the slot's keys are committed, so that a crash leaves the old
    // picture with the old keys. Nothing (and one error line) when the
    // capture fails; a picture that can't be written is still returned.
    std::optional<engine::RgbImage> SaveScreen(int num);

    // The slot's picture file in the data folder, "cap_<n>.png".
    std::filesystem::path PicturePath(int num) const;

    // The slot's picture for its button; null, with one error line, when it
    // is missing, damaged, or of a size no screen gives (a 1 x 1 dot, or a
    // header claiming more pixels than any display has), so the slot keeps
    // its plain look and memory stays bounded. A larger picture is shrunk
    // to fit within `most`, the size it is shown at.
    std::shared_ptr<engine::Texture> ReadPicture(int num, engine::PixelSize most) const;
};

}  // namespace yonkai
