/*
 * Captures the stage for a save slot and reads slot pictures back as textures, with both
 * directions taking the file name from PicturePath so that they agree on one file per slot.
 */
#include "save/ScreenShot.h"

#include <string>

#include "platform/capture/PngFile.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/render/Texture.h"

namespace yonkai {

std::filesystem::path ScreenShot::PicturePath(int num) const {
    return GetServices().dataDir / ("cap_" + std::to_string(num) + ".png");
}

std::shared_ptr<engine::Texture> ScreenShot::ReadPicture(int num, engine::PixelSize most) const {
    // Bounds on a picture's sides: 1920 x 1080 lies within them, a 1 x 1 dot does not.
    constexpr engine::PictureBounds kScreenSides{16, 8192};
    return engine::ReadPng(PicturePath(num), GetServices().log, kScreenSides, most);
}

std::optional<engine::RgbImage> ScreenShot::SaveScreen(int num) {
    engine::Services& services = GetServices();
    if (services.capture == nullptr || mainCamera == nullptr) {
        services.log.Error("スクリーンショットを撮れません (撮影の仕組みがありません)");
        return std::nullopt;
    }
    const engine::ScreenCapture::Size size = services.capture->ScreenSize();
    std::optional<engine::RgbImage> image =
        services.capture->Capture(*mainCamera, size.width, size.height);
    if (!image) {
        return std::nullopt;
    }
    const std::filesystem::path path = PicturePath(num);
    // The result decides only the log line. The image is returned either way, so the slot can show
    // it even when the disk refuses it.
    if (engine::WritePngToTemporaryFile(*image, path, services.log)) {
        services.log.Info("スクリーンショット保存" + path.string());
    }
    return image;
}

}  // namespace yonkai
