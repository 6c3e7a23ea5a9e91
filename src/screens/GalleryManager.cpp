/*
 * Runs the picture grid and its full-screen viewer. ShowGallery checks each tile against the store
 * and loads the picture of each seen one; ShowPicture then passes the picture a tile already holds
 * to the viewer, and HidePicture goes back to the grid. BackOut takes off one layer at a time
 * through these same methods, so it plays their cancel sound. The panel, the viewer and the sound
 * manager may be null, but the widgets of each tile must be set.
 */
#include "screens/GalleryManager.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "story/SeenPictures.h"
#include "system/SEManager.h"

namespace yonkai {

namespace {

void Play(SEManager* se, SoundEffect effect) {
    if (se != nullptr) {
        se->PlaySE(effect);
    }
}

}  // namespace

// Asks the store only: a seen picture counts even if its file is gone.
bool GalleryManager::AnySeen() const {
    const engine::PreferencesStore& prefs = GetServices().prefs;
    for (const Tile& tile : galleryTile) {
        if (IsPictureSeen(prefs, tile.name)) {
            return true;
        }
    }
    return false;
}

// Pictures are loaded only for the tiles that show them; a seen picture
// whose file is gone stays a locked tile, and the log says which.
void GalleryManager::ShowGallery(bool show) {
    Play(seManager, show ? SoundEffect::Select : SoundEffect::Cancel);
    if (show) {
        const engine::PreferencesStore& prefs = GetServices().prefs;
        for (Tile& tile : galleryTile) {
            std::shared_ptr<const engine::Texture> picture;
            if (IsPictureSeen(prefs, tile.name)) {
                picture = GetScene().Sprite(tile.resource);
                if (picture == nullptr) {
                    GetServices().log.Error("ギャラリーの絵 " + tile.resource + " がありません");
                }
            }
            // Worked out before the move below, which leaves picture empty.
            const bool open = picture != nullptr;
            tile.picture->SetPicture(std::move(picture));
            tile.picture->SetShown(open);
            tile.lock->SetShown(!open);
            tile.button->SetEnabled(open);
        }
    }
    // The viewer is hidden on opening and on closing alike, so the grid does not open under an old
    // picture.
    engine::ShowIfPresent(galleryViewer, false);
    engine::ShowIfPresent(galleryPanel, show);
}

void GalleryManager::ShowPicture(std::size_t tile) {
    if (tile >= galleryTile.size() || galleryViewerPicture == nullptr) {
        return;
    }
    Play(seManager, SoundEffect::Choice);
    galleryViewerPicture->SetPicture(galleryTile[tile].picture->Picture());
    engine::ShowIfPresent(galleryViewer, true);
}

void GalleryManager::HidePicture() {
    Play(seManager, SoundEffect::Cancel);
    engine::ShowIfPresent(galleryViewer, false);
}

bool GalleryManager::BackOut() {
    if (galleryViewer != nullptr && galleryViewer->IsShownInTree()) {
        HidePicture();
        return true;
    }
    if (galleryPanel != nullptr && galleryPanel->IsShown()) {
        ShowGallery(false);
        return true;
    }
    return false;
}

}  // namespace yonkai
