#pragma once

#include "platform/ui/images/UIImage.h"
#include "traveler/config/KOZImageCatalogue.h"

// The application's image catalogue (the source tree's
// traveler/resources/Images) registered for the life of the object, as the
// console's launch registers it; dropped afterwards, so the next test starts
// without it.
class ScopedBundledImages {
public:
    ScopedBundledImages() { KOZImageCatalogue::registerBundled(); }
    ~ScopedBundledImages() { UIImage::removeCatalogue(); }
    ScopedBundledImages(const ScopedBundledImages&) = delete;
    ScopedBundledImages& operator=(const ScopedBundledImages&) = delete;
};
