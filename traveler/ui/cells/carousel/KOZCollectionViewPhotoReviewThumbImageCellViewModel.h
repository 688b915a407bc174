#pragma once

#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZReviewProtocol;

// The photo-review grid of the country page: square thumbnails three to a
// row across the screen, 1 apart, the row as tall as all its rows (each row
// counting one spacing). A tap posts the review selection in both analytics
// generations and opens the review-photo viewer at that review, presented
// over the top-most screen. `selectHandler` is for the creator to hear of
// a tapped review; the grid never calls it.
class KOZCollectionViewPhotoReviewThumbImageCellViewModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    using Reviews = std::vector<std::shared_ptr<KOZReviewProtocol>>;
    using SelectHandler = std::function<void(const std::shared_ptr<KOZReviewProtocol>&)>;

    KOZCollectionViewPhotoReviewThumbImageCellViewModel(std::optional<std::string> countryKeyName,
                                                        std::string countryName, Reviews reviews,
                                                        SelectHandler selectHandler = nullptr);

    const CGFloat cellViewHeight = 1000;
    std::string countryName;
    std::optional<std::string> countryKeyName;
    Reviews reviews;
    SelectHandler selectHandler;

    int itemsPerRow() const { return 3; }
    // rows × (side + spacing), from the review count at every read.
    CGFloat collectionViewHeight() const override;

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    CGFloat side() const;
};
