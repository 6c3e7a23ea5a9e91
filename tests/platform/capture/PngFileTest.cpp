/*
 * Takes pictures of a known scene, writes them as PNG files into a temporary folder and reads them
 * back, comparing pixels, sizes, leftover files and logged errors. SetUp lays a gradient over the
 * quadrant scene, Captured turns the scene into an RgbImage, and SamePixels compares that with a
 * decoded texture. The fixture collects error messages through a log subscription, so tests clear
 * the list before each failure they want to count.
 */
#include "platform/capture/PngFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "CaptureTestSupport.h"
#include "platform/capture/CanvasCapture.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::RgbImage;

// A picture in which nearly every pixel differs from its neighbours, so a
// lossy or shifted round trip cannot pass by luck.
std::shared_ptr<engine::Texture> Gradient(int width, int height) {
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which the
    // byte writes below rely on. Both dimensions must be at least 2, since the ramps divide by
    // width - 1 and height - 1.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        // Rows are found through the pitch, because a surface may pad its rows beyond width * 4
        // bytes.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            row[x * 4 + 0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
            row[x * 4 + 1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
            // Mixes both coordinates and wraps: at (10, 20) it gives 70 + 260 = 330, stored as 74.
            row[x * 4 + 2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
            row[x * 4 + 3] = 255;
        }
    }
    return engine::Texture::FromSurface(surface);
}

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk; text mode may translate line endings on
    // some platforms and corrupt a PNG.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Compares every pixel of a decoded texture with the captured picture.
::testing::AssertionResult SamePixels(const engine::Texture& texture, const RgbImage& image) {
    // Sizes are compared first because the loops below index the texture with the image's bounds.
    if (texture.Width() != image.width || texture.Height() != image.height) {
        return ::testing::AssertionFailure()
               << "size " << texture.Width() << "x" << texture.Height();
    }
    const SDL_Surface* surface = texture.Pixels();
    for (int y = 0; y < image.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = row + x * 4;
            const RgbImage::Pixel expected = image.At(x, y);
            // The captured picture has no alpha channel, so the texture must be fully opaque
            // everywhere.
            if (p[0] != expected.r || p[1] != expected.g || p[2] != expected.b || p[3] != 255) {
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The log is declared before capture, which is built with it, and so is destroyed after it.
struct PngFileTest : ::testing::Test {
    engine::Log log;
    std::vector<std::string> errors;
    testing_support::TempDir dir;
    engine::CanvasCapture capture{log};
    std::unique_ptr<engine::Widget> scene = testing_support::QuadrantScene();

    void SetUp() override {
        log.Subscribe([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line.message);
            }
        });
        auto& picture = scene->Add<engine::Image>("picture");
        // Centred on the canvas, the picture spans x 480 to 1440 and y 270 to 810, so it reaches
        // into all four quadrants while their outer parts stay plain.
        picture.SetRect(engine::Anchor::TopLeft, 480, 270, 960, 540);
        picture.SetPicture(Gradient(256, 128));
    }

    // A failed capture is reported here and yields an empty image, so the calling test goes on
    // without reading an empty optional.
    RgbImage Captured(int width, int height) {
        auto image = capture.Capture(*scene, width, height);
        EXPECT_TRUE(image.has_value());
        return image.value_or(RgbImage{});
    }
};

TEST_F(PngFileTest, ACaptureWrittenAndDecodedKeepsEveryPixel) {
    const RgbImage image = Captured(320, 180);
    const fs::path file = dir / "cap_0.png";
    ASSERT_TRUE(engine::WritePng(image, file, log));

    const std::string bytes = ReadAll(file);
    // The signature takes 8 bytes, the first chunk's length and type 8, and width and height 8
    // more, which puts the bit depth at offset 24 and the colour type at 25. The size check keeps
    // those reads in bounds.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(bytes[24], 8) << "8 bits a channel";
    EXPECT_EQ(bytes[25], 2) << "RGB without alpha";
    EXPECT_FALSE(fs::exists(dir / "cap_0.png.tmp"));

    const auto decoded = engine::ReadPng(file, log);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(SamePixels(*decoded, image));
    const auto shown = engine::ToTexture(image);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(SamePixels(*shown, image)) << "the picture shown without reading the file back";
    EXPECT_TRUE(errors.empty());
}

// A slot's picture is kept at the size its tile shows it, whether read from
// the file or taken from the capture, with its shape kept; a picture that
// already fits is kept as it is.
TEST_F(PngFileTest, APictureShownSmallIsKeptOnlyAsLargeAsItIsShown) {
    struct Case {
        int width, height;
        engine::PixelSize most;
        int keptWidth, keptHeight;
    };
    // The tighter side sets the scale. For 1920x1080 the width ratio 312 / 1920 = 0.1625 is the
    // smaller, giving 312 by 175.5, kept as 176. For 1080x1920 the height ratio 176 / 1920 gives
    // 99 by 176. 200x100 already fits and is not enlarged, and a default PixelSize sets no limit.
    const Case cases[] = {
        {1920, 1080, {312, 176}, 312, 176}, {1280, 720, {312, 176}, 312, 176},
        {1080, 1920, {312, 176}, 99, 176},  {200, 100, {312, 176}, 200, 100},
        {640, 360, {}, 640, 360},
    };
    const fs::path file = dir / "cap_3.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const RgbImage image = Captured(c.width, c.height);
        ASSERT_TRUE(engine::WritePng(image, file, log));
        // Both routes, through the file and straight from the capture, must end at the same size.
        for (const auto& kept :
             {engine::ReadPng(file, log, {}, c.most), engine::ToTexture(image, c.most)}) {
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->Width(), c.keptWidth);
            EXPECT_EQ(kept->Height(), c.keptHeight);
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PngFileTest, AWriteReplacesTheEarlierFileWhole) {
    const fs::path file = dir / "cap_5.png";
    ASSERT_TRUE(engine::WritePng(Captured(320, 180), file, log));
    // Hiding the gradient and asking for a smaller size makes the second picture differ from the
    // first, so an old file left in place could not match.
    scene->FindChild("picture")->SetShown(false);
    const RgbImage second = Captured(64, 36);
    ASSERT_TRUE(engine::WritePng(second, file, log));

    const auto decoded = engine::ReadPng(file, log);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(SamePixels(*decoded, second));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1)
        << "nothing but the picture is left in the folder";
}

TEST_F(PngFileTest, AFailedWriteSaysSoAndLeavesNoFileOfEitherName) {
    const RgbImage image = Captured(64, 36);
    fs::create_directory(dir / "taken.png");  // a folder where the file should go
    // Two different failures: the first target's parent folder does not exist, the second target's
    // name is held by a folder.
    const fs::path targets[] = {dir / "missing" / "cap_1.png", dir / "taken.png"};
    for (const fs::path& target : targets) {
        errors.clear();
        EXPECT_FALSE(engine::WritePng(image, target, log)) << target;
        ASSERT_EQ(errors.size(), 1u) << target;
        EXPECT_NE(errors[0].find(target.filename().string()), std::string::npos) << errors[0];
        // Appending with += adds the suffix to the file name itself, whereas / would look inside a
        // folder of that name.
        EXPECT_FALSE(fs::exists(fs::path(target) += ".tmp")) << target;
    }
    EXPECT_FALSE(fs::exists(targets[0]));
    // The folder in the way must survive the failed write, with nothing put inside it.
    EXPECT_TRUE(fs::is_directory(targets[1]));
    EXPECT_TRUE(fs::is_empty(targets[1]));

    RgbImage torn(64, 36);
    // A 64x36 image needs 64 * 36 * 3 = 6912 bytes; cut to 100, its size fields no longer agree
    // with its data.
    torn.bytes.resize(100);
    // Neither an image without pixels nor one with too few bytes may produce a file or a texture.
    for (const RgbImage& broken : {RgbImage{}, torn}) {
        errors.clear();
        EXPECT_FALSE(engine::WritePng(broken, dir / "cap_2.png", log));
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(fs::exists(dir / "cap_2.png"));
        EXPECT_EQ(engine::ToTexture(broken), nullptr);
    }
}

TEST_F(PngFileTest, AMissingOrDamagedPictureDecodesToNullWithOneErrorLine) {
    const RgbImage image = Captured(320, 180);
    ASSERT_TRUE(engine::WritePng(image, dir / "good.png", log));
    const std::string good = ReadAll(dir / "good.png");
    std::string flipped = good;
    // Inverting all bits guarantees that each of these 16 bytes changes, while the start and end
    // of the file stay intact, so damage has to be noticed in the middle.
    for (std::size_t i = good.size() / 2; i < good.size() / 2 + 16; ++i) {
        flipped[i] = static_cast<char>(~flipped[i]);
    }
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // none: the file is not there
    } cases[] = {
        {"absent.png", std::nullopt},    {"empty.png", ""},
        {"text.png", "not a picture\n"}, {"cut.png", good.substr(0, good.size() / 2)},
        {"flipped.png", flipped},
    };
    for (const auto& c : cases) {
        // A case without bytes writes nothing, which leaves its name absent from the folder.
        if (c.bytes) {
            WriteAll(dir / c.name, *c.bytes);
        }
        errors.clear();
        EXPECT_EQ(engine::ReadPng(dir / c.name, log), nullptr) << c.name;
        ASSERT_EQ(errors.size(), 1u) << c.name;
        // The single error line has to name the file, so that a log shows which picture could not
        // be read.
        EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
    }
}

}  // namespace
