#pragma once

#include "platform/foundation/values/Geometry.h"

#include <memory>

class UICollectionView;

// The horizontal strip of cards of the search rows that list cards (places,
// guides): cards of one size 8 apart, 16 in from the row's sides, no scroll
// indicator, and no part in a status-bar tap (the list above scrolls to its
// top, not the strip).
std::shared_ptr<UICollectionView> makeSearchCardStrip(const CGRect& frame, const CGSize& cardSize);

// Reloads the strip and, one main-queue turn later (once it has taken its new
// cards), returns it to its first card without animation. A strip gone by
// then is left alone.
void reloadSearchCardStripFromStart(const std::shared_ptr<UICollectionView>& strip);
