#pragma once

#include "traveler/ui/cells/cards/KOZSmallOfferType1CollectionViewCell.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include <functional>
#include <memory>
#include <vector>

class KOZHotelProtocol;
class KOZOfferLeastProtocol;
class KOZOfferProtocol;

// The type-1 card carousels: offers (160 by 213) or hotels (160 by 192), 8
// apart, 16 from either end, inside a margin of 16 above and 10 below. While
// the list is empty the strip shows three loading placeholders, which a tap
// ignores. `update` replaces the list and brings the strip back to its start
// at the next configuration.
class KOZSmallOffersType1CollectionViewCellModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    using SubtitleType = KOZSmallOfferType1CollectionViewCellModel::SubtitleType;
    using Offers = std::vector<std::shared_ptr<KOZOfferProtocol>>;
    using TouchHandler = std::function<void(const std::shared_ptr<KOZOfferProtocol>&)>;
    using WishHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)>;

    KOZSmallOffersType1CollectionViewCellModel(Offers offers, SubtitleType subtitleType = SubtitleType::category,
                                               UIEdgeInsets collectionViewMargin = {16, 0, 10, 0},
                                               bool needScrollToTop = false,
                                               std::shared_ptr<KOZSeparatorView> bottomSeparatorView = nullptr,
                                               TouchHandler touchHandler = nullptr,
                                               WishHandler wishActionCompleteHandler = nullptr);

    const CGFloat cellViewHeight = 213;
    UIEdgeInsets margin;
    Offers offers;
    TouchHandler touchHandler;
    bool needScrollToTop;
    SubtitleType subtitleType;
    std::shared_ptr<KOZSeparatorView> separator;
    WishHandler wishActionCompleteHandler;

    void update(Offers offers, SubtitleType subtitleType = SubtitleType::category, bool needScrollToTop = false,
                std::shared_ptr<KOZSeparatorView> bottomSeparatorView = nullptr, TouchHandler touchHandler = nullptr,
                WishHandler wishActionCompleteHandler = nullptr);

    CGFloat collectionViewHeight() const override { return cellViewHeight; }
    UIEdgeInsets collectionViewMargin() const override { return margin; }
    UIEdgeInsets sectionInsets() const override { return {0, 16, 0, 16}; }
    std::shared_ptr<KOZSeparatorView> bottomSeparatorView() const override { return separator; }
    void setBottomSeparatorView(std::shared_ptr<KOZSeparatorView> value) override { separator = std::move(value); }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};

class KOZSmallHotelsType1CollectionViewCellModel : public KOZBaseCollectionViewTableViewCellProtocol {
public:
    enum class Section { contents = 0 };
    using Hotels = std::vector<std::shared_ptr<KOZHotelProtocol>>;
    using TouchHandler = std::function<void(const std::shared_ptr<KOZHotelProtocol>&)>;

    KOZSmallHotelsType1CollectionViewCellModel(Hotels hotels, bool needScrollToTop = false,
                                               TouchHandler touchHandler = nullptr);

    const CGFloat cellViewHeight = 192;
    Hotels hotels;
    TouchHandler touchHandler;
    bool needScrollToTop;

    void update(Hotels hotels, bool needScrollToTop = false, TouchHandler touchHandler = nullptr);

    CGFloat collectionViewHeight() const override { return cellViewHeight; }
    UIEdgeInsets collectionViewMargin() const override { return {16, 0, 10, 0}; }
    UIEdgeInsets sectionInsets() const override { return {0, 16, 0, 16}; }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};
