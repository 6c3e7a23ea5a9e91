/*
 * Captures the same four-colour scene in three ways and expects the same pixels, sizes and error
 * counts from each. The parameterised fixture builds the renderer a case needs, hands it to a
 * ScreenCapture and counts logged errors; the tests then work only through that interface. The
 * RendererCapture tests at the end build their own off-screen canvas to check the reported size
 * and that a capture leaves the screen undisturbed.
 */
#include <gtest/gtest.h>

#include "CaptureTestSupport.h"
#include "platform/capture/CanvasCapture.h"
#include "platform/capture/RendererCapture.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/window/WindowHost.h"

namespace {

using engine::RgbImage;
using Pixel = RgbImage::Pixel;

constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kGreen{0, 255, 0};
constexpr Pixel kBlue{0, 0, 255};
constexpr Pixel kBlack{0, 0, 0};

// Every way the game captures: on the window's renderer, on an off-screen
// canvas's renderer, and on a fresh canvas with no screen at all.
enum class Where { Window, CanvasRenderer, FreshCanvas };

// Members are destroyed in reverse order, so capture goes before the window or screen whose
// painter it was given, and the log outlives them all. Only the owner needed by the current
// parameter is filled; the others stay null.
struct ScreenCaptureTest : ::testing::TestWithParam<Where> {
    engine::Log log;
    int errors = 0;
    std::unique_ptr<engine::WindowHost> window;
    std::unique_ptr<engine::OffscreenCanvas> screen;
    std::unique_ptr<engine::ScreenCapture> capture;
    std::unique_ptr<engine::Widget> scene = testing_support::QuadrantScene();

    void SetUp() override {
        log.Subscribe([this](const engine::LogLine& line) {
            // The comparison adds 1 for an error line and 0 for other levels.
            errors += line.level == engine::LogLevel::Error;
        });
        switch (GetParam()) {
            case Where::Window: {
                std::string error;
                window = engine::WindowHost::Create(
                    {false, engine::WindowHost::RendererChoice::Software}, log, error);
                ASSERT_NE(window, nullptr) << error;
                capture = std::make_unique<engine::RendererCapture>(window->GetPainter(), log);
                break;
            }
            case Where::CanvasRenderer:
                screen = engine::OffscreenCanvas::Create();
                ASSERT_NE(screen, nullptr);
                capture = std::make_unique<engine::RendererCapture>(screen->GetPainter(), log);
                break;
            case Where::FreshCanvas:
                capture = std::make_unique<engine::CanvasCapture>(log);
                break;
        }
        // Errors logged while the window or canvas was being created are dropped, so the tests
        // count only what Capture reports.
        errors = 0;
    }
};

TEST_P(ScreenCaptureTest, TheCanvasIsScaledToTheRequestedSize) {
    // All three sizes have the canvas's 16:9 shape, so the scene reaches every edge without bars.
    const struct { int width, height; } sizes[] = {{1920, 1080}, {960, 540}, {320, 180}};
    for (const auto& size : sizes) {
        const auto image = capture->Capture(*scene, size.width, size.height);
        ASSERT_TRUE(image.has_value());
        ASSERT_EQ(image->width, size.width);
        ASSERT_EQ(image->height, size.height);
        // Three bytes a pixel with no padding between rows.
        ASSERT_EQ(image->bytes.size(), std::size_t(size.width) * size.height * 3);
        const int w = size.width;
        const int h = size.height;
        EXPECT_EQ(image->At(0, 0), kRed) << w;
        // The four middle probes sit on either side of the quadrant borders. At 320x180 they are
        // (159, 89) red, (160, 89) and (159, 90) blue and (160, 90) green, so a shift by one pixel
        // in either direction fails.
        EXPECT_EQ(image->At(w / 2 - 1, h / 2 - 1), kRed) << w;
        EXPECT_EQ(image->At(w / 2, h / 2 - 1), kBlue) << w;
        EXPECT_EQ(image->At(w / 2 - 1, h / 2), kBlue) << w;
        EXPECT_EQ(image->At(w / 2, h / 2), kGreen) << w;
        EXPECT_EQ(image->At(w - 1, h - 1), kGreen) << w;
    }
    EXPECT_EQ(errors, 0);
}

TEST_P(ScreenCaptureTest, AnotherShapeIsLetterboxedInBlack) {
    const auto image = capture->Capture(*scene, 800, 800);  // the canvas lands at 800x450
    ASSERT_TRUE(image.has_value());
    // The bars are (800 - 450) / 2 = 175 rows each, so the canvas covers rows 175 to 624 and both
    // 10 and 789 fall in black.
    EXPECT_EQ(image->At(400, 10), kBlack);
    EXPECT_EQ(image->At(400, 789), kBlack);
    // Ten rows inside the top and bottom edges of the canvas part: row 185 is in the red quadrant,
    // row 615 in the green one.
    EXPECT_EQ(image->At(200, 175 + 10), kRed);
    EXPECT_EQ(image->At(600, 175 + 440), kGreen);
}

TEST_P(ScreenCaptureTest, ImpossibleSizesGiveNothingWithOneErrorLineEach) {
    // Zero in either direction, a negative width, and a width beyond what can be captured.
    const struct { int width, height; } sizes[] = {{0, 100}, {100, 0}, {-4, 10}, {100000, 10}};
    for (const auto& size : sizes) {
        EXPECT_FALSE(capture->Capture(*scene, size.width, size.height).has_value()) << size.width;
    }
    // One line for each refused size: a silent refusal or a second message would both change the
    // total.
    EXPECT_EQ(errors, static_cast<int>(std::size(sizes)));
}

// The names become part of the test names, where googletest accepts only unique, non-empty ones
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Everywhere, ScreenCaptureTest,
                         ::testing::Values(Where::Window, Where::CanvasRenderer,
                                           Where::FreshCanvas),
                         [](const ::testing::TestParamInfo<Where>& where) {
                             switch (where.param) {
                                 case Where::Window:
                                     return "Window";
                                 case Where::CanvasRenderer:
                                     return "CanvasRenderer";
                                 case Where::FreshCanvas:
                                     return "FreshCanvas";
                             }
                             return "";
                         });

// A screen of another shape than the canvas letterboxes it: the size a
// picture of the game is taken at is the canvas's part of it.
TEST(RendererCapture, TakesTheScreenSizeWithoutTheLetterboxBars) {
    struct Case {
        int width, height, canvasWidth, canvasHeight;
    };
    for (const Case& c :
         {Case{1280, 720, 1280, 720}, Case{2532, 1170, 2080, 1170}, Case{1000, 1000, 1000, 563}}) {
        engine::Log log;
        auto screen = engine::OffscreenCanvas::Create(c.width, c.height);
        ASSERT_NE(screen, nullptr);
        engine::RendererCapture capture(screen->GetPainter(), log);
        EXPECT_EQ(capture.ScreenSize().width, c.canvasWidth) << c.width << "x" << c.height;
        EXPECT_EQ(capture.ScreenSize().height, c.canvasHeight) << c.width << "x" << c.height;
    }
}

TEST(RendererCapture, LeavesTheScreenItCapturesOnAsItWas) {
    engine::Log log;
    auto screen = engine::OffscreenCanvas::Create(1280, 720);
    ASSERT_NE(screen, nullptr);
    engine::RendererCapture capture(screen->GetPainter(), log);
    EXPECT_EQ(capture.ScreenSize().width, 1280);
    EXPECT_EQ(capture.ScreenSize().height, 720);

    auto scene = testing_support::QuadrantScene();
    screen->Draw(*scene);
    // A square picture needs another scale and letterbox than the screen has, so any drawing state
    // that is not put back would affect the next Draw.
    ASSERT_TRUE(capture.Capture(*scene, 200, 200).has_value());
    auto at = [&](int x, int y) {
        const auto p = screen->At(x, y);
        return Pixel{p.r, p.g, p.b};
    };
    EXPECT_EQ(at(1279, 719), kGreen) << "the capture drew on the screen";

    // Drawn again, the screen keeps its own scale, viewport and clip.
    auto& cover = scene->Add<testing_support::FillBox>("cover", engine::Color{1, 1, 1, 1});
    // Added last and stretched over the canvas, the white cover hides everything else. If a
    // smaller viewport or clip were left behind, the far corner would keep its green.
    cover.SetRect(engine::Anchor::Fill, 0, 0, 0, 0);
    screen->Draw(*scene);
    EXPECT_EQ(at(0, 0), (Pixel{255, 255, 255}));
    EXPECT_EQ(at(1279, 719), (Pixel{255, 255, 255}));
}

}  // namespace
