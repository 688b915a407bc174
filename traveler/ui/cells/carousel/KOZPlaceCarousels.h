#pragma once

#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <functional>
#include <memory>
#include <vector>

class KOZCityProtocol;
class KOZHotel;

// The hotel carousel of the city page: one small product tile per hotel,
// 160 by 184, 8 apart, 16 from either end (the stored item values are not
// read). A tap hands the hotel to `touchHandler`.
class KOZSmallHotelsCollectionViewCellModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    using Hotels = std::vector<std::shared_ptr<KOZHotel>>;
    using TouchHandler = std::function<void(const std::shared_ptr<KOZHotel>&)>;

    KOZSmallHotelsCollectionViewCellModel(Hotels hotels, bool needScrollToTop, TouchHandler touchHandler);

    const CGFloat cellViewHeight = 184;
    Hotels hotels;
    TouchHandler touchHandler;
    bool needScrollToTop;
    std::shared_ptr<KOZSeparatorView> separator;

    CGFloat collectionViewHeight() const override { return cellViewHeight; }
    UIEdgeInsets sectionInsets() const override { return {0, 16, 0, 16}; }
    std::shared_ptr<KOZSeparatorView> bottomSeparatorView() const override { return separator; }
    void setBottomSeparatorView(std::shared_ptr<KOZSeparatorView> value) override { separator = std::move(value); }

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};

// The popular cities carousel: the shell of a strip of large city tiles.
// It registers the theme tile and answers a 334 by 301 tile 1 apart, but it
// builds no items and ignores taps, so its row is an empty white strip at
// the default height of 80.
class KOZCountryCityPopularOffersCellViewModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    using Cities = std::vector<std::shared_ptr<KOZCityProtocol>>;

    explicit KOZCountryCityPopularOffersCellViewModel(Cities cities);

    CGFloat collectionMargin = 0;
    Cities cities;

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override {}

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
};
