#pragma once

#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <functional>
#include <memory>
#include <vector>

class KOZLandmarkProtocol;

// The landmark carousel of the city page: photo tiles 120 wide, 8 apart, 16
// from either end, captioned "#" and the name; the row is 106 high when
// every caption fits one line and 128 when one needs two (the first such
// name decides; later ones are not measured). A tap hands the landmark to
// `touchHandler`.
class KOZCountryCityLandmarksCellViewModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    using Landmarks = std::vector<std::shared_ptr<KOZLandmarkProtocol>>;
    using TouchHandler = std::function<void(const std::shared_ptr<KOZLandmarkProtocol>&)>;

    KOZCountryCityLandmarksCellViewModel(Landmarks landmarks, bool needScrollToTop, TouchHandler touchHandler);

    CGFloat cellViewHeight = 105;
    Landmarks landmarks;
    TouchHandler touchHandler;
    bool needScrollToTop;

    CGFloat collectionViewHeight() const override { return cellViewHeight; }
    UIEdgeInsets sectionInsets() const override { return {0, 16, 0, 16}; }

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};
