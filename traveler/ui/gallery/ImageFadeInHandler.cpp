/*
 * Scans the recorded indices from the front; an empty record answers false.
 */
#include "traveler/ui/gallery/ImageFadeInHandler.h"

#include <algorithm>

bool ImageFadeInHandler::wasPresented(int index) const {
    return std::find(presentedImages_.begin(), presentedImages_.end(), index) != presentedImages_.end();
}
