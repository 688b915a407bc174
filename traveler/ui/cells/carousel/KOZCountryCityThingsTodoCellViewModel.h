#pragma once

#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIImage;

// The things-to-do row: icon-over-title entries side by side across the
// row, 80 high, 1 apart, on gray100 inside a gray200 row, without
// scrolling. Each entry is (W − n) ÷ n − 10 wide for n entries on a strip W
// wide; a row without entries is an empty strip. A tap hands the entry's
// kind to `touchHandler`.
class KOZCountryCityThingsTodoCellViewModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    enum class ThingsTodo { landmarks, tourTicket, hotdeal, accommodations };
    static std::string title(ThingsTodo kind);
    static std::shared_ptr<UIImage> image(ThingsTodo kind);
    // The entry width for `count` entries on a strip `width` wide; 0 for no
    // entries and never below 0.
    static CGFloat entryWidth(CGFloat width, std::size_t count);

    using TouchHandler = std::function<void(ThingsTodo)>;

    KOZCountryCityThingsTodoCellViewModel(std::vector<ThingsTodo> items, TouchHandler touchHandler);

    std::vector<ThingsTodo> items;
    TouchHandler touchHandler;

    CGFloat collectionViewHeight() const override { return 80; }
    CGFloat collectionViewConstraintTop() const { return 8; }
    CGFloat collectionViewConstraintBottom() const { return 8; }

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};
