#pragma once

#include <vector>

// The gallery's record of the photo indices a page has shown, so that each
// photo fades in only the first time it appears during the gallery's life.
// One per gallery, held strongly by the gallery and the page factory and
// weakly by every page. A plain list searched linearly: it grows by one
// entry each time a page shows its image, duplicates included. Main thread
// only.
class ImageFadeInHandler {
public:
    void addPresentedImageIndex(int index) { presentedImages_.push_back(index); }
    bool wasPresented(int index) const;

private:
    std::vector<int> presentedImages_;
};
