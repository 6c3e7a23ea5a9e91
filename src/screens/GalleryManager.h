#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Button;
class Image;
class Widget;
}  // namespace engine

namespace yonkai {

class SEManager;

// The extras of the title: a grid of the stills and dead-end pictures, each
// seen one as a thumbnail that opens full screen on a press, each unseen one
// a locked tile. What has been seen is read from the store each time the
// grid opens, so a data reset locks them all again.
class GalleryManager final : public engine::Component {
public:
    // One tile of the grid, in order: the picture's name (as the store keeps
    // it), its resource name, and its widgets.
    struct Tile {
        std::string name;
        std::string resource;
        engine::Button* button = nullptr;
        engine::Image* picture = nullptr;
        engine::Widget* lock = nullptr;
    };

    engine::Widget* galleryPanel = nullptr;
    std::vector<Tile> galleryTile;
    engine::Widget* galleryViewer = nullptr;
    engine::Image* galleryViewerPicture = nullptr;
    SEManager* seManager = nullptr;

    // Whether any picture of the grid has been seen in play: the title shows
    // its entry to the extras only then.
    bool AnySeen() const;

    void ShowGallery(bool show);
    void ShowPicture(std::size_t tile);
    void HidePicture();
    // Escape: closes the full-screen picture, else the grid. False when
    // neither was open.
    bool BackOut();
};

}  // namespace yonkai
