#pragma once

#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <memory>
#include <vector>

class KOZGuideProtocol;

// The guide carousel of the country page: guide tiles 86 wide, 10 apart,
// 16 from either end; the whole row is 91 high when every name fits one
// line and 106 when one needs two. A tap on a tile posts the guide selection
// in both analytics generations and then presents the guide's page through
// the navigator; a guide without a usable id (0 or less) opens nothing.
class KOZCountryCityGuideCellViewModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    using Guides = std::vector<std::shared_ptr<KOZGuideProtocol>>;

    explicit KOZCountryCityGuideCellViewModel(Guides guides);

    CGFloat cellViewHeight = 92;
    Guides guides;

    CGFloat collectionViewHeight() const override { return cellViewHeight; }
    UIEdgeInsets collectionViewMargin() const override { return {9, 0, 2, 0}; }
    UIEdgeInsets sectionInsets() const override { return {0, 16, 0, 16}; }

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};
