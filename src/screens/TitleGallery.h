#pragma once

namespace engine {
class Widget;
}

namespace yonkai {

class GalleryManager;

// The extras panel of the title: the grid of the five stills and the three
// dead-end pictures, with its heading rows and close button, and the
// full-screen view a seen tile opens.
void BuildGallery(engine::Widget& root, GalleryManager& gallery);

}  // namespace yonkai
