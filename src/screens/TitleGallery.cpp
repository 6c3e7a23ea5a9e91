/*
 * Builds the gallery: a panel with a captioned row of tiles for the stills, another for the dead
 * ends, and a full-screen viewer. Each tile goes into the GalleryManager's list, and its click
 * passes its index there to ShowPicture, so the order of building fixes the numbering. Tiles start
 * locked, with the picture hidden and a question mark shown. The callbacks hold the GalleryManager
 * by reference, so it must outlive the widgets.
 */
#include "screens/TitleGallery.h"

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "screens/GalleryManager.h"
#include "screens/UiStyle.h"
#include "story/StoryPictures.h"

namespace yonkai {

namespace {

using engine::Anchor;

constexpr float kBoxWidth = 1800.0f;
constexpr float kBoxHeight = 720.0f;
constexpr float kMargin = 60.0f;
// Five tiles fill a row of the box; a tile keeps the screen's proportions.
constexpr float kTileGap = 30.0f;
// (1800 - 120 - 120) / 5 = 312, which makes a tile 175.5 high.
constexpr float kTileWidth = (kBoxWidth - 2.0f * kMargin - 4.0f * kTileGap) / 5.0f;
constexpr float kTileHeight = kTileWidth * 9.0f / 16.0f;
constexpr float kCaptionHeight = 60.0f;
constexpr float kStillsTop = 130.0f;
// 130 + 60 + 175.5 + 50 = 415.5, so the second row of tiles runs from 475.5 to 651, inside the
// box's 720.
constexpr float kDeadEndsTop = kStillsTop + kCaptionHeight + kTileHeight + 50.0f;
constexpr int kCaptionTextSize = 34;
constexpr int kLockTextSize = 64;
constexpr engine::Color kTileFill{0.07f, 0.08f, 0.11f, 1.0f};
constexpr engine::Color kTileBorder{0.85f, 0.88f, 0.92f, 0.45f};
constexpr engine::Color kCaption{0.75f, 0.78f, 0.84f, 1.0f};
constexpr engine::Color kLockText{0.45f, 0.48f, 0.55f, 1.0f};

void AddCaption(engine::Widget& box, const char* name, const char* text, float y) {
    auto& caption = box.Add<engine::Label>(name);
    caption.SetRect(Anchor::TopLeft, kMargin, y, 600, kCaptionHeight);
    caption.SetFontSize(kCaptionTextSize);
    caption.SetColor(kCaption);
    caption.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    caption.SetText(text);
}

GalleryManager::Tile AddTile(engine::Widget& box, GalleryManager& gallery, std::size_t index,
                             std::string_view folder, std::string_view name, float x, float y) {
    const std::string tileName = "galleryTile" + std::to_string(index);
    auto& button = box.Add<engine::Button>(tileName);
    button.SetRect(Anchor::TopLeft, x, y, kTileWidth, kTileHeight);
    button.SetColor(kTileFill);
    button.SetBorder(kTileBorder, 2.0f);
    button.SetCornerRadius(10.0f);
    // The index is captured by value and has to stay the tile's position in galleryTile.
    button.SetOnClick([&gallery, index] { gallery.ShowPicture(index); });

    auto& picture = button.Add<engine::Image>(tileName + "Picture");
    // The inset of 6 keeps the tile's border clear of the picture.
    picture.SetRect(Anchor::Fill, 6, 6, 6, 6);
    picture.SetShown(false);

    auto& lock = button.Add<engine::Label>(tileName + "Lock");
    lock.SetRect(Anchor::Fill, 0, 0, 0, 0);
    lock.SetFontSize(kLockTextSize);
    lock.SetColor(kLockText);
    lock.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    lock.SetText("？");
    // The names are copied into strings, first the bare name and then folder and name joined, so
    // the tile does not depend on the views passed in.
    return {std::string(name), std::string(folder) + std::string(name), &button, &picture, &lock};
}

// N follows from the array, so rows may differ in length, but a row does not wrap: five tiles end
// at 1740, and a sixth would start at 1770 and run out of the box.
template <std::size_t N>
void AddTileRow(engine::Widget& box, GalleryManager& gallery, std::string_view folder,
                const std::array<std::string_view, N>& names, float y) {
    float x = kMargin;
    for (std::string_view name : names) {
        // The list's size before the push is the new tile's index. Numbering runs on across rows:
        // after five stills, 0 to 4, the first dead end is 5.
        gallery.galleryTile.push_back(
            AddTile(box, gallery, gallery.galleryTile.size(), folder, name, x, y));
        x += kTileWidth + kTileGap;
    }
}

// The viewer is itself a button over the whole screen, so a click anywhere on it closes the
// picture. Its black fill shows wherever a picture of other proportions leaves room.
void BuildViewer(engine::Widget& root, GalleryManager& gallery) {
    auto& viewer = root.Add<engine::Button>("galleryViewer");
    viewer.SetRect(Anchor::Fill, 0, 0, 0, 0);
    viewer.SetColor(engine::Color::Black());
    viewer.SetShown(false);
    viewer.SetOnClick([&gallery] { gallery.HidePicture(); });
    auto& picture = viewer.Add<engine::Image>("galleryViewerPicture");
    picture.SetRect(Anchor::Fill, 0, 0, 0, 0);
    picture.SetPreserveAspect(true);
    gallery.galleryViewer = &viewer;
    gallery.galleryViewerPicture = &picture;
}

}  // namespace

void BuildGallery(engine::Widget& root, GalleryManager& gallery) {
    engine::Panel& panel = ui::AddModalBase(root, "galleryPanel", 0.85f);
    auto& box = panel.Add<engine::Panel>("galleryBox");
    box.SetRect(Anchor::Centre, 0, 0, kBoxWidth, kBoxHeight);
    ui::StyleTextBox(box);
    // Comes after StyleTextBox, so that this colour is the one that stays.
    box.SetColor({0.04f, 0.05f, 0.08f, 0.97f});
    ui::AddHeading(box, "galleryHeading", "ギャラリー", kMargin, 30);
    ui::AddButton(box, "galleryCloseButton", "閉じる", Anchor::TopRight, -kMargin, 26, 260, 88)
        .SetOnClick([&gallery] { gallery.ShowGallery(false); });

    AddCaption(box, "galleryStillsCaption", "スチル", kStillsTop);
    // The stills have to be added before the dead ends, as this order decides the indices.
    AddTileRow(box, gallery, kStillFolder, kStillNames, kStillsTop + kCaptionHeight);
    AddCaption(box, "galleryDeadEndsCaption", "デッドエンド", kDeadEndsTop);
    AddTileRow(box, gallery, kDeadEndFolder, kDeadEndNames, kDeadEndsTop + kCaptionHeight);
    gallery.galleryPanel = &panel;

    // In front of the grid: the picture a tile opens, over the whole screen.
    BuildViewer(panel, gallery);
}

}  // namespace yonkai
