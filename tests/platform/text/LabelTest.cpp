/*
 * Checks text labels from layout down to the pixels, using the real font of the system. A label
 * takes its text system and log from the widget tree, lays its text out in its box and paints
 * glyphs on an offscreen canvas. Layout tests compare lines of text; paint tests find a glyph's
 * place from the layout and then count or sample pixels there. The last two tests look at how the
 * text system finds its font.
 */
#include "platform/widgets/Label.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/text/TextSystem.h"

namespace {

using engine::Color;
using engine::Label;
using engine::OffscreenCanvas;
using Lines = std::vector<std::string>;

// One text system for the whole suite: looking the font up is the slow part.
class LabelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        textSystem = engine::TextSystem::Create(suiteLog, error);
        ASSERT_NE(textSystem, nullptr) << error;
    }
    static void TearDownTestSuite() { textSystem.reset(); }

    void SetUp() override {
        // Stops the test here when no font was found, before a null text system reaches the tree.
        ASSERT_NE(textSystem, nullptr);
        canvas = OffscreenCanvas::Create();
        ASSERT_NE(canvas, nullptr);
        root.SetRect(engine::Anchor::TopLeft, 0.0f, 0.0f, engine::kCanvasWidth,
                     engine::kCanvasHeight);
        // The tree gets a plain pointer; the suite keeps ownership and frees the text system only
        // after its last test.
        root.SetTextSystem(textSystem.get());
        root.SetLog(&testLog);
        testLog.Subscribe([this](const engine::LogLine& line) { lines.push_back(line); });
    }

    // The label belongs to root, so the reference is good only until the label is removed from the
    // tree.
    Label& AddLabel(float x, float y, float w, float h, std::u16string_view text) {
        Label& label = root.Add<Label>("talkText");
        label.SetRect(engine::Anchor::TopLeft, x, y, w, h);
        label.SetText(text);
        return label;
    }

    // How many pixels of the box satisfy `test`.
    template <class Test>
    int Count(const engine::Rect& box, Test test) const {
        // The right and bottom edges are left out, so boxes that touch do not count a pixel twice.
        int count = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
                count += test(canvas->At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    static inline engine::Log suiteLog;
    static inline std::unique_ptr<engine::TextSystem> textSystem;
    std::unique_ptr<OffscreenCanvas> canvas;
    engine::Widget root{"root"};
    engine::Log testLog;
    std::vector<engine::LogLine> lines;
};

// The thresholds leave out the blended pixels at glyph edges: half-covered red over black is about
// (128, 0, 0) and does not count.
bool IsRed(OffscreenCanvas::Pixel p) {
    return p.r > 200 && p.g < 60 && p.b < 60;
}
bool IsCyan(OffscreenCanvas::Pixel p) {
    return p.r < 60 && p.g > 200 && p.b > 200;
}
bool IsWhite(OffscreenCanvas::Pixel p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
bool IsLit(OffscreenCanvas::Pixel p) {
    return p.r + p.g + p.b > 0;
}

TEST_F(LabelTest, ANarrowLabelWrapsWithTheRealFont) {
    // IPAGothic draws kana and kanji 40 wide and Latin letters 20 at 40 px.
    Label& label = AddLabel(0, 0, 240, 400, u"「Quorlithの伝説」を、ちゃんと読んだ。\nはい");
    ASSERT_NE(label.Layout(), nullptr);
    // The first line fills 240 exactly: two wide characters at 40 and eight Latin letters at 20.
    // On the second, ち would still fit, but the small ゃ after it may not start a line, so both
    // move down.
    EXPECT_EQ(text_testing::LineTexts(*label.Layout()),
              (Lines{"「Quorlithの", "伝説」を、", "ちゃんと読ん", "だ。", "はい"}));

    // Widening the label lays it out again.
    label.SetSize(1000, 400);
    // The long line now needs 15 wide characters and 8 Latin ones, 600 + 160 = 760, and fits in
    // 1000. The newline still breaks.
    EXPECT_EQ(text_testing::LineTexts(*label.Layout()),
              (Lines{"「Quorlithの伝説」を、ちゃんと読んだ。", "はい"}));
}

TEST_F(LabelTest, TagColoursLandOnTheGlyphsTheyColour) {
    Label& label = AddLabel(100, 200, 600, 100, u"<color=red>赤</color>と<color=cyan>青</color>");
    canvas->Draw(root);

    const engine::TextLayout& layout = *label.Layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    // The tags take no room: only the three characters become glyphs.
    ASSERT_EQ(layout.lines[0].glyphs.size(), 3u);
    // Glyph positions are relative to the label, so its corner at (100, 200) is added to reach
    // canvas pixels.
    const auto box = [&](std::size_t i) {
        const engine::PlacedGlyph& glyph = layout.lines[0].glyphs[i];
        return engine::Rect{100 + glyph.x, 200 + layout.lines[0].y, 40, layout.lineHeight};
    };
    EXPECT_GT(Count(box(0), IsRed), 50);
    EXPECT_EQ(Count(box(0), IsCyan), 0);
    EXPECT_GT(Count(box(1), IsWhite), 50);
    EXPECT_EQ(Count(box(1), IsRed) + Count(box(1), IsCyan), 0);
    EXPECT_GT(Count(box(2), IsCyan), 50);
    EXPECT_EQ(Count(box(2), IsRed), 0);
    // Nothing is drawn outside the three glyphs.
    EXPECT_EQ(Count({0, 0, 100, 1080}, IsLit), 0);
    // Three glyphs of 40 from x = 100 end at 220, where this empty strip begins.
    EXPECT_EQ(Count({220, 0, 1700, 1080}, IsLit), 0);
}

// The middle of "■" is fully inked, so its pixel shows the colour drawn.
TEST_F(LabelTest, TheLabelAlphaAndTheFadersAlphaScaleEveryGlyph) {
    // The alphas multiply: 0.5 of 255 is about 128 whether it comes from the label or the fader. A
    // colour tag replaces the label's colour but not its alpha, so red at 0.5 gives (128, 0, 0),
    // and hex 80 in a tag is an alpha of 128 out of 255.
    const struct {
        Color color;
        float faderAlpha;
        std::u16string_view text;
        OffscreenCanvas::Pixel expected;
    } cases[] = {
        {{1, 1, 1, 1}, 1.0f, u"■", {255, 255, 255, 255}},
        {{1, 1, 1, 0.5f}, 1.0f, u"■", {128, 128, 128, 255}},
        {{1, 0, 1, 1}, 0.5f, u"■", {128, 0, 128, 255}},
        {{1, 1, 1, 0.5f}, 1.0f, u"<color=red>■</color>", {128, 0, 0, 255}},
        {{1, 1, 1, 1}, 1.0f, u"<color=#00FF0080>■</color>", {0, 128, 0, 255}},
        {{1, 1, 1, 0}, 1.0f, u"■", {0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        engine::Widget tree("root");
        tree.SetTextSystem(textSystem.get());
        Label& label = tree.Add<Label>("telopText");
        label.SetRect(engine::Anchor::TopLeft, 0, 0, 200, 100);
        label.SetColor(c.color);
        label.SetText(c.text);
        canvas->GetPainter().Clear(Color::Black());
        // Painted directly because Draw has no parameter for the fader's alpha.
        tree.PaintTree(canvas->GetPainter(), c.faderAlpha);
        SDL_RenderPresent(canvas->GetPainter().Native());

        const engine::PlacedGlyph& glyph = label.Layout()->lines[0].glyphs[0];
        // Half of the glyph's 40 pixels to the right of its left edge, so the sample falls in the
        // inked middle.
        const OffscreenCanvas::Pixel p = canvas->At(static_cast<int>(glyph.x) + 20, 20);
        const OffscreenCanvas::Pixel& e = c.expected;
        // A tolerance of 2 absorbs rounding in the blending.
        EXPECT_NEAR(p.r, e.r, 2) << "case #" << (&c - cases);
        EXPECT_NEAR(p.g, e.g, 2) << "case #" << (&c - cases);
        EXPECT_NEAR(p.b, e.b, 2) << "case #" << (&c - cases);
    }
}

TEST_F(LabelTest, TheShadowDarkensThePictureUnderTheText) {
    // The background is about 128 and the text is white, so only a shadow can bring a pixel below
    // 100.
    const auto darkerThanGrey = [](OffscreenCanvas::Pixel p) { return p.r < 100; };
    for (const bool shadow : {false, true}) {
        Label& label = AddLabel(50, 50, 400, 100, u"影のある字");
        label.SetShadow(shadow);
        canvas->GetPainter().Clear({0.5f, 0.5f, 0.5f, 1.0f});
        root.PaintTree(canvas->GetPainter(), 1.0f);
        SDL_RenderPresent(canvas->GetPainter().Native());
        const int dark = Count({50, 50, 400, 100}, darkerThanGrey);
        if (shadow) {
            EXPECT_GT(dark, 100);
        } else {
            EXPECT_EQ(dark, 0);
        }
        // Takes this pass's label out of the tree; otherwise the second pass would paint both
        // labels on top of each other.
        label.Destroy();
        root.RemoveDestroyed();
    }
}

TEST_F(LabelTest, WithoutATextSystemALabelDrawsNothingAndSaysSoOnce) {
    root.SetTextSystem(nullptr);
    Label& label = AddLabel(0, 0, 400, 100, u"見えない");
    canvas->Draw(root);
    canvas->Draw(root);
    // New text must not bring the message back: three draws and one change of text still give a
    // single line, which names the label.
    label.SetText(u"まだ見えない");
    canvas->Draw(root);
    EXPECT_EQ(Count({0, 0, 400, 100}, IsLit), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(lines[0].message.find("talkText"), std::string::npos);
}

TEST_F(LabelTest, UnchangedPropertiesLeaveTheTreeClean) {
    Label& label = AddLabel(0, 0, 400, 100, u"同じ");
    label.SetColor(Color::White());
    // Reading the flag also clears it, so what AddLabel and SetColor marked does not reach the
    // check below.
    root.TakeDirty();
    // The same text given as UTF-8 where it was first set as UTF-16; it must compare equal after
    // conversion.
    label.SetText("同じ");
    label.SetColor(Color::White());
    label.SetFontSize(Label::kDefaultFontSize);
    EXPECT_FALSE(root.TakeDirty());
    // The tag has no characters to colour, yet the text given is different, and that is enough to
    // mark the tree.
    label.SetText(u"同じ<color=red>");
    EXPECT_TRUE(root.TakeDirty());
}

TEST(TextSystemTest, AMissingFontIsAnErrorNamingThePackage) {
    engine::Log log;
    std::string error;
    // Both the family and the language must be unknown here, since a known language alone is
    // enough to find a font.
    const auto system =
        engine::TextSystem::Create(log, error, {"No Such Family Anywhere", "x-no-such-language"});
    EXPECT_EQ(system, nullptr);
    EXPECT_NE(error.find("fonts-ipafont-gothic"), std::string::npos) << error;
}

TEST(TextSystemTest, FindsTheGamesFontByNameAndFallsBackToTheLanguage) {
    engine::Log log;
    std::string error;
    const auto byName = engine::TextSystem::Create(log, error);
    ASSERT_NE(byName, nullptr) << error;
    EXPECT_EQ(byName->File().family, "IPAGothic");

    const auto byLanguage = engine::TextSystem::Create(log, error, {"No Such Family", "ja"});
    ASSERT_NE(byLanguage, nullptr) << error;
    // Which family the language leads to depends on the system, so only a usable font at size 40
    // is asked for.
    EXPECT_NE(byLanguage->FontAt(40), nullptr);
}

}  // namespace
