#pragma once

#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <functional>
#include <memory>
#include <vector>

class KOZThemeProtocol;

// The theme carousel: large theme tiles, 250 by 235, 8 apart, 16 from either
// end, that snap to a whole tile when a drag ends: at rest to the nearest
// tile, after a fling one tile on (two when faster than 3 points per
// millisecond) from `currentPage`. A strip brought back to its start by a
// configuration starts counting from page 0 again. A tap hands the tile's
// theme to `selectHandler`.
class KOZCountryCityThemeCellViewModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    using Themes = std::vector<std::shared_ptr<KOZThemeProtocol>>;
    using SelectHandler = std::function<void(const std::shared_ptr<KOZThemeProtocol>&)>;

    KOZCountryCityThemeCellViewModel(Themes themes, SelectHandler selectHandler);

    int currentPage = 0;
    const CGFloat cellViewHeight = 235;
    Themes themes;
    SelectHandler selectHandler;

    CGFloat collectionViewHeight() const override { return cellViewHeight; }
    UIEdgeInsets sectionInsets() const override { return {0, 16, 0, 16}; }

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;
};
