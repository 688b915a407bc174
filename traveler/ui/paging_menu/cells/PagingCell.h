#pragma once

#include "platform/ui/UICollectionViewCell.h"

class AnyPagingItem;
class PagingOptions;
class UICollectionViewLayoutAttributes;

// The base of every menu cell. The menu dequeues a cell and hands it its
// item, whether that item is the selected one and the menu's options;
// every concrete cell overrides setPagingItem (the base stops the program:
// a cell that cannot show its item is a programming error). The frames of
// the menu layout stand: a menu cell never asks for its own size.
class PagingCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;

    virtual void setPagingItem(const AnyPagingItem& pagingItem, bool selected, const PagingOptions& options);
    virtual const UICollectionViewLayoutAttributes& preferredLayoutAttributesFitting(
        const UICollectionViewLayoutAttributes& attributes) {
        return attributes;
    }
};
