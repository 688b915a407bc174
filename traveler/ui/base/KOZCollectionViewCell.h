#pragma once

#include "platform/ui/UICollectionViewCell.h"

#include <memory>

class Object;

// An older collection cell base with two hooks a subclass fills; both do
// nothing here. Main thread only.
class KOZCollectionViewCell : public UICollectionViewCell {
public:
    KOZCollectionViewCell() = default;
    explicit KOZCollectionViewCell(const CGRect& frame) : UICollectionViewCell(frame) {}

    virtual void updateCellWithData(const std::shared_ptr<Object>& data) { (void)data; }
    virtual void updateCellWithSelected(bool selected) { (void)selected; }
};
