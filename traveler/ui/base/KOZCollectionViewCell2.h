#pragma once

#include "platform/ui/lists/UICollectionViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

// The base of the application's collection cells: the platform's cell with
// its identity by class name (ext::reuseIdentifier<T>(), ext::nibName<T>()).
// Owned by its collection view; main thread only.
class KOZCollectionViewCell2 : public UICollectionViewCell, public ReusableView, public NibLoadableView {
public:
    KOZCollectionViewCell2() = default;
    explicit KOZCollectionViewCell2(const CGRect& frame) : UICollectionViewCell(frame) {}
};
