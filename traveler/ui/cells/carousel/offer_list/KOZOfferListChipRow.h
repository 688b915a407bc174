#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <cstddef>

class KOZFullLabelCollectionViewCellModel;

// The chip text styles of the offer lists: medium 12, centred, gray600
// ("labelStyle") for a neutral chip and blue500 ("labelBlueStyle") for a
// chip whose filter holds a value. Made once, on first use.
const TextStyle& labelStyle();
const TextStyle& labelBlueStyle();

// What the two chip rows of the offer lists share: one horizontal line of
// text chips 30 high, 16 below the row's top, 14 from the leading end and 16
// from the trailing one, 4 apart; a chip is its title's width (measured in a
// 300 by 30 box) plus 28. Both dequeue under the bare carousel cell name. A
// tap deselects the chip, writes a debug line and runs the chip's handler;
// touching a chip shades it gray80 until the finger lifts. updateModel()
// restyles the chip items in place when the section already holds one per
// chip, else makes them, and reloads the strip.
class KOZOfferListChipRow : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { filter = 0 };

    CGFloat collectionViewHeight() const override { return itemHeight; }
    UIEdgeInsets collectionViewMargin() const override { return {16, 0, 0, 0}; }
    UIEdgeInsets sectionInsets() const override { return {0, 14, 0, 16}; }

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                               int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void didHighlightItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void didUnhighlightItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

protected:
    KOZOfferListChipRow();

    virtual std::size_t chipCount() const = 0;
    virtual NSAttributedString chipTitle(std::size_t index) const = 0;
    virtual void touchChip(std::size_t index) = 0;
    // A new chip item for the chip at `index`.
    virtual std::shared_ptr<KOZFullLabelCollectionViewCellModel> makeChip(std::size_t index) const = 0;
    // Restyles the item of the chip at `index`; items of another kind are
    // left alone.
    virtual void restyleChip(std::size_t index, CollectionViewCellModel& item) const = 0;
};
